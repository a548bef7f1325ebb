// state_test.cpp: modes and drivers, graphresult and its messages, calls before graphics
// are open, bad arguments, line settings, the aspect ratio and the XOR write mode.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "classic_fixture.h"

namespace {

using State = Classic;

// Plain TEST, not the Classic fixture: initgraph's own results are under test, so every case opens
// and closes graphics itself and the headless setting must be made here first.
TEST(Modes, InitgraphOpensVgaHiOrSaysWhyNot) {
    setenv("BGI_HEADLESS", "1", 1);
    // want_driver is what initgraph leaves in the caller's driver variable: VGA on success,
    // otherwise the same error code graphresult gives. With DETECT the mode passed in is ignored,
    // so 12345 still opens VGAHI, while a named VGA driver with mode 7 is refused.
    const struct {
        int driver, mode, want_driver, want_result;
    } cases[] = {
        {DETECT, 0, VGA, grOk},
        {DETECT, 12345, VGA, grOk},
        {VGA, VGAHI, VGA, grOk},
        {VGA, VGALO, grInvalidMode, grInvalidMode},
        {VGA, 7, grInvalidMode, grInvalidMode},
        {EGA, 1, grInvalidDriver, grInvalidDriver},
        {-7, 0, grInvalidDriver, grInvalidDriver},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.driver << "/" << c.mode);
        // initgraph writes through both pointers, so each case works on copies and the const table
        // stays as it is.
        int driver = c.driver, mode = c.mode;
        initgraph(&driver, &mode, nullptr);
        EXPECT_EQ(graphresult(), c.want_result);
        EXPECT_EQ(driver, c.want_driver);
        // The mode variable and the page are checked only after a successful open; a refused case
        // has no page to ask about.
        if (c.want_result == grOk) {
            EXPECT_EQ(mode, VGAHI);
            EXPECT_EQ(getmaxx(), 639);
            EXPECT_EQ(getmaxy(), 479);
            EXPECT_EQ(getgraphmode(), VGAHI);
            EXPECT_EQ(getcolor(), static_cast<unsigned long>(getmaxcolor()));
            EXPECT_EQ(getpixel(639, 479), static_cast<unsigned long>(BLACK));
        }
        // Runs after refused cases too, so no case inherits open graphics from the one before.
        closegraph();
    }
    // A null mode pointer is refused with grError even though DETECT would not need the mode.
    // Graphics stay closed, and the queries below answer all the same.
    int driver = DETECT;
    initgraph(&driver, nullptr, "");
    EXPECT_EQ(graphresult(), grError);
    int lo = 0, hi = 0;
    // VGA offers a single mode here, so both ends of the range are VGAHI.
    getmoderange(VGA, &lo, &hi);
    EXPECT_EQ(lo, VGAHI);
    EXPECT_EQ(hi, VGAHI);
    // An unsupported driver sets the error and also overwrites lo with -1, replacing the VGAHI
    // left by the call above.
    getmoderange(CGA, &lo, &hi);
    EXPECT_EQ(graphresult(), grInvalidDriver);
    EXPECT_EQ(lo, -1);
    EXPECT_EQ(std::string(getmodename(VGAHI)), "640 x 480 VGA");
    EXPECT_EQ(std::string(getmodename(99)), "Invalid mode");
    EXPECT_EQ(std::string(getdrivername()), "VGA");
    detectgraph(&driver, &lo);
    EXPECT_EQ(driver, VGA);
    EXPECT_EQ(lo, VGAHI);
}

// Needs graphics closed on entry, hence no fixture; it holds in any test order because the
// fixture's TearDown and the test above both close what they open.
TEST(Modes, CallsBeforeGraphicsAreOpenFailWithNoInitGraph) {
    const std::vector<void (*)()> calls = {
        [] { circle(1, 1, 1); },
        [] { line(0, 0, 5, 5); },
        [] { bar(0, 0, 5, 5); },
        [] { floodfill(1, 1, WHITE); },
        [] { setcolor(RED); },
        [] { setpalette(1, 2); },
        [] { setviewport(0, 0, 5, 5, 1); },
        [] { moveto(1, 1); },
        [] { cleardevice(); },
        [] { setfillstyle(SOLID_FILL, RED); },
        [] { setvisualpage(0); },
        [] { graphdefaults(); },
        [] { putimage(0, 0, "", COPY_PUT); },
        [] { (void)getpixel(0, 0); },
        [] { setgraphmode(VGAHI); },
        [] { setwritemode(XOR_PUT); },
        [] { clearviewport(); },
        [] { pieslice(5, 5, 0, 90, 5); },
        [] { setrgbpalette(1, 0, 0, 0); },
        // With graphics closed, a bad argument too is first of all a call too early.
        [] { bar3d(0, 0, 5, 5, -1, 1); },
        [] { setfillstyle(USER_FILL, RED); },
        [] { setfillpattern(nullptr, RED); },
        [] { setwritemode(7); },
        [] { setaspectratio(0, 0); },
        [] { setpalette(99, 99); },
        [] { setrgbpalette(-1, 0, 0, 0); },
        [] { bgi_copy_rects(0, 1, nullptr, 0); },
        [] { settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2); },
        [] { settextjustify(CENTER_TEXT, CENTER_TEXT); },
        [] { setusercharsize(1, 2, 1, 2); },
        [] { outtextxy(1, 1, "a"); },
        [] { outtext("a"); },
    };
    // The first graphresult must directly follow the call, since reading clears the code; the
    // second proves the clearing, so an error seen at index i belongs to call i alone.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        calls[i]();
        EXPECT_EQ(graphresult(), grNoInitGraph) << "call " << i;
        EXPECT_EQ(graphresult(), grOk);  // read once, then reset
    }
    // Calls that return a value report the closed state through it: getgraphmode gives the error
    // code itself and imagesize gives 0. The arc fields start at 1 so that the 0 read back proves
    // getarccoords wrote to the struct.
    EXPECT_EQ(getgraphmode(), grNoInitGraph);
    EXPECT_EQ(imagesize(0, 0, 1, 1), 0u);
    arccoordstype a{1, 1, 1, 1, 1, 1};
    getarccoords(&a);
    EXPECT_EQ(a.xstart, 0);
}

TEST(Messages, EveryErrorHasItsOwnMessage) {
    const int codes[] = {
        grOk,        grNoInitGraph, grNotDetected,    grFileNotFound,  grInvalidDriver, grNoLoadMem,
        grNoScanMem, grNoFloodMem,  grFontNotFound,   grNoFontMem,     grInvalidMode,   grError,
        grIOerror,   grInvalidFont, grInvalidFontNum, grInvalidVersion};
    std::vector<std::string> seen;
    for (int c : codes) {
        const std::string m = grapherrormsg(c);
        EXPECT_FALSE(m.empty());
        // Counted before m is added, so each message is compared with all earlier ones and two
        // codes sharing a text fail at the second.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), m), 0) << m;
        seen.push_back(m);
    }
    EXPECT_EQ(std::string(grapherrormsg(-15)), "Unknown error");
    EXPECT_EQ(std::string(grapherrormsg(1)), "Unknown error");
    EXPECT_EQ(std::string(grapherrormsg(-1000)), "Unknown error");
    // INT_MIN has no positive counterpart in int, so a lookup that negated the code before
    // checking its range would overflow.
    EXPECT_EQ(std::string(grapherrormsg(INT_MIN)), "Unknown error");
}

TEST_F(State, LineSettingsAndBadStyles) {
    // Only the low 16 bits of the user pattern are kept: 0x1234F is read back as 0x234F.
    setlinestyle(USERBIT_LINE, 0x1234F, THICK_WIDTH);
    linesettingstype l{};
    getlinesettings(&l);
    EXPECT_EQ(l.linestyle, USERBIT_LINE);
    EXPECT_EQ(l.upattern, 0x234Fu);
    EXPECT_EQ(l.thickness, 3);
    // A refused style must leave the earlier settings whole, so USERBIT_LINE is still read back
    // below.
    setlinestyle(5, 0, NORM_WIDTH);
    EXPECT_EQ(graphresult(), grError);
    getlinesettings(&l);
    EXPECT_EQ(l.linestyle, USERBIT_LINE);
    // USER_FILL is 12, the last pattern, so 13 is the first number out of range.
    setfillstyle(13, RED);
    EXPECT_EQ(graphresult(), grError);
    setwritemode(2);
    EXPECT_EQ(graphresult(), grError);
    drawpoly(0, nullptr);
    EXPECT_EQ(graphresult(), grError);
    circle(5, 5, -1);
    EXPECT_EQ(graphresult(), grError);
    // Neither the empty polygon nor the negative radius may leave a pixel behind.
    EXPECT_TRUE(inked().empty());
}

// Every setting is first moved off its default, so a value that graphdefaults forgot to restore
// would show up below.
TEST_F(State, GraphdefaultsRestoresTheStartingState) {
    setcolor(RED);
    setbkcolor(BLUE);
    setlinestyle(DASHED_LINE, 0, 3);
    setfillstyle(HATCH_FILL, GREEN);
    setwritemode(XOR_PUT);
    setviewport(10, 10, 100, 100, 0);
    moveto(5, 5);
    setaspectratio(1, 2);
    graphdefaults();
    EXPECT_EQ(getcolor(), static_cast<unsigned long>(WHITE));
    EXPECT_EQ(getbkcolor(), static_cast<unsigned long>(BLACK));
    linesettingstype l{};
    getlinesettings(&l);
    EXPECT_EQ(l.linestyle, SOLID_LINE);
    EXPECT_EQ(l.thickness, 1);
    fillsettingstype f{};
    getfillsettings(&f);
    EXPECT_EQ(f.pattern, SOLID_FILL);
    EXPECT_EQ(f.color, WHITE);
    viewporttype v{};
    getviewsettings(&v);
    EXPECT_EQ(std::vector<int>({v.left, v.top, v.right, v.bottom, v.clip}),
              std::vector<int>({0, 0, 639, 479, 1}));
    EXPECT_EQ(getx(), 0);
    int xasp = 0, yasp = 0;
    getaspectratio(&xasp, &yasp);
    EXPECT_EQ(xasp, 10000);
    EXPECT_EQ(yasp, 10000);
}

TEST_F(State, AspectRatioSquashesCirclesArcsAndSlices) {
    // The vertical radius is scaled by xasp / yasp: 40 * 10000 / 20000 = 20, which is why the
    // circle must match an ellipse of 40 by 20. The arc's 90-degree end then lies at y = 240 - 20
    // = 220.
    setaspectratio(10000, 20000);  // pixels twice as tall as wide
    circle(320, 240, 40);
    const Points c = inked();
    cleardevice();
    ellipse(320, 240, 0, 360, 40, 20);
    EXPECT_EQ(c, inked());
    cleardevice();
    arc(320, 240, 0, 90, 40);
    arccoordstype a{};
    getarccoords(&a);
    EXPECT_EQ(a.yend, 220);
    setaspectratio(0, 1);
    EXPECT_EQ(graphresult(), grError);
}

TEST_F(State, XorLinesDrawnTwiceRestoreThePage) {
    // Over a page of many colours, with every style and pens thin and thick: each pixel is
    // xored once per drawing, even where the outline's sides and pen stamps overlap.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) putpixel(x, y, COLOR(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    // A copy of the pixels, not a reference, as the page itself changes under the drawings.
    const std::vector<bgi::Pixel> before = bgi::window().pages[0].pixels;
    const std::vector<void (*)()> drawings = {
        [] { line(10, 10, 600, 400); },
        [] { rectangle(50, 50, 300, 200); },
        [] {
            // Six points with the last repeating the first, which closes the star; its sides
            // cross, so some pixels belong to more than one side.
            const int star[] = {100, 300, 200, 100, 300, 300, 80, 180, 320, 180, 100, 300};
            drawpoly(6, star);
        },
        [] {
            // moveto has to open this drawing: lineto and linerel leave the position at (400,
            // 300), and the second pass must retrace the first exactly to cancel it.
            moveto(400, 400);
            lineto(500, 300);
            linerel(-100, 0);
        },
    };
    setwritemode(XOR_PUT);
    setcolor(WHITE);
    for (int thickness : {1, 3, 7})
        for (int style : {SOLID_LINE, DOTTED_LINE, CENTER_LINE}) {
            setlinestyle(style, 0, thickness);
            for (std::size_t i = 0; i < drawings.size(); ++i) {
                SCOPED_TRACE(testing::Message() << thickness << "/" << style << "/" << i);
                drawings[i]();
                // Without this check a drawing that did nothing would pass the restore test. The
                // second pass also hands the next case an unchanged page, so one saved copy serves
                // all of them.
                EXPECT_NE(bgi::window().pages[0].pixels, before);
                drawings[i]();
                EXPECT_EQ(bgi::window().pages[0].pixels, before);
            }
        }
    // XOR over black draws the colour itself.
    cleardevice();
    // The loop ends with a pen 7 wide in CENTER_LINE style, whose gaps could fall on the pixel
    // read below.
    setlinestyle(SOLID_LINE, 0, 1);
    setcolor(YELLOW);
    line(0, 0, 10, 0);
    EXPECT_EQ(getpixel(5, 0), static_cast<unsigned long>(YELLOW));
}

TEST_F(State, PutimageXorTwiceRestoresThePage) {
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) putpixel(x, y, COLOR(x * 2, y * 2, x + y));
    // Both corners are included, so 0..49 is an image of 50 x 50 pixels.
    std::vector<char> image(imagesize(0, 0, 49, 49));
    getimage(0, 0, 49, 49, image.data());
    const std::vector<bgi::Pixel> before = bgi::window().pages[0].pixels;
    // Lands on 30..79, overlapping the area it was taken from, but the image is a separate copy,
    // so both calls xor the same values and the second undoes the first.
    putimage(30, 30, image.data(), XOR_PUT);
    EXPECT_NE(bgi::window().pages[0].pixels, before);
    putimage(30, 30, image.data(), XOR_PUT);
    EXPECT_EQ(bgi::window().pages[0].pixels, before);
    putimage(0, 0, nullptr, COPY_PUT);
    EXPECT_EQ(graphresult(), grError);
}

}  // namespace
