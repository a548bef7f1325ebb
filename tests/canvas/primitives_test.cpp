// primitives_test.cpp: drawing primitive tests: pixels read back from the window page (the
// primitives draw there outside a repaint), the drawing colour they leave, and colour names.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "canvas_fixture.h"

namespace {

// An RGB colour rather than the library's RED constant. Pixel checks compare with exactly this
// value, so ink in another colour counts as wrong.
const Color kRed = COLOR(255, 0, 0);

// A string of the default font that is exactly width pixels wide.
std::string stringOfWidth(int width) {
    // Tries the shortest strings first, each a single character repeated n times, so the widths
    // reachable depend on the font. An empty result means that no such string of up to 16
    // characters fits, and callers must check for it.
    for (int n = 1; n <= 16; ++n)
        for (char c = '!'; c <= '~'; ++c) {
            std::string s(static_cast<std::size_t>(n), c);
            if (textwidth(s.c_str()) == width) return s;
        }
    return std::string();
}

// The centred form puts the top-left corner at (x - width / 2, y - 8): it draws the same
// pixels as the corner form at that corner.
TEST_F(CanvasTest, CentredTextSitsAtHalfItsWidthAndHalfALine) {
    // left and top are worked out by hand with integer division: width 7 at x = 10 gives 10 - 3 =
    // 7, and y = 10 gives 10 - 8 = 2. The odd widths 7 and 9 show that the half is rounded down.
    struct Case {
        short x, y;
        int width;
        short left, top;
    };
    const Case cases[] = {
        {200, 100, 40, 180, 92},
        {10, 10, 7, 7, 2},
        {300, 300, 9, 296, 292},
    };
    // Large enough for all three texts: the lowest starts at row 292 and is 16 rows high, so it
    // ends at row 307.
    const Box region{0, 0, 399, 339};
    for (const Case& c : cases) {
        std::string s = stringOfWidth(c.width);
        // Without a string of the exact width, the expected corners would not apply, so the test
        // stops here.
        ASSERT_FALSE(s.empty()) << "no string " << c.width << " pixels wide";
        EXPECT_EQ(canvas::textWidth(s), c.width);
        clearPage(0);
        canvas::drawText(XPoint{c.x, c.y}, s, kRed);
        std::vector<unsigned long> centred = pixelsOf(0, region);
        clearPage(0);
        // The argument type picks the form: with an XPoint, a std::string is centred, while a
        // const char* starts at the given corner. Dropping c_str() would compare the centred form
        // with itself.
        canvas::drawText(XPoint{c.left, c.top}, s.c_str(), kRed);
        // Guards the comparison below, which two blank pages would also pass.
        EXPECT_LE(inkBox(0, region).left, inkBox(0, region).right) << s << ": no ink";
        EXPECT_EQ(centred, pixelsOf(0, region)) << s;
    }
}

// The Position and float forms truncate toward zero and do not centre.
TEST_F(CanvasTest, CornerTextFormsTruncateTheirCoordinates) {
    // The inputs tell truncation from its neighbours: 10.9 must give 10 where rounding gives 11,
    // and -0.5 must give 0 where rounding down gives -1.
    struct Case {
        std::function<void(const std::string&)> draw;
        short left, top;
    };
    const Case cases[] = {
        {[](const std::string& s) { canvas::drawText(Position(10.9, 20.9), s, kRed); }, 10, 20},
        {[](const std::string& s) { canvas::drawText(10.9f, 20.9f, s, kRed); }, 10, 20},
        {[](const std::string& s) { canvas::drawText(Position(-0.5, 5.7), s, kRed); }, 0, 5},
        {[](const std::string& s) { canvas::drawText(-0.5f, 30.2f, s, kRed); }, 0, 30},
    };
    const std::string s = "Hi";
    const Box region{0, 0, 99, 59};
    for (const Case& c : cases) {
        clearPage(0);
        c.draw(s);
        std::vector<unsigned long> got = pixelsOf(0, region);
        clearPage(0);
        // The corner form with whole coordinates serves as the reference, drawn on a cleared page
        // so that nothing of the first drawing is left to match.
        canvas::drawText(XPoint{c.left, c.top}, s.c_str(), kRed);
        EXPECT_EQ(got, pixelsOf(0, region)) << c.left << "," << c.top;
    }
}

TEST_F(CanvasTest, TextWidthMeasuresCharactersAndStrings) {
    EXPECT_EQ(canvas::textWidth('W'), textwidth("W"));
    EXPECT_EQ(canvas::textWidth(std::string("Wii")), textwidth("Wii"));
    EXPECT_GT(canvas::textWidth(std::string("Wii")), canvas::textWidth('W'));
    EXPECT_EQ(canvas::textWidth(std::string()), 0);
    // Half of this height is the 8 rows by which the centred drawText moves up.
    EXPECT_EQ(canvas::textHeight(), 16);
    EXPECT_EQ(canvas::textDescent(), 0);
}

struct Probe {
    int x, y;
    bool inked;
};

// Checks single pixels of the window page: an inked probe must be exactly kRed and any other
// exactly WHITE, so a stray colour fails both kinds.
void expectPixels(const char* what, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes)
        EXPECT_EQ(pixelOn(0, p.x, p.y), p.inked ? kRed : Color{WHITE})
            << what << " at (" << p.x << ", " << p.y << ")";
}

TEST_F(CanvasTest, PolygonOutlineClosesAndFillCoversTheInside) {
    // The slanted side runs along x + y = 200. So (100, 100) lies on it, (55, 140) with sum 195 is
    // inside, and (110, 110) with sum 220 is outside. The probe at (50, 100) lies on the side from
    // the last point back to the first, which shows that the outline closes itself.
    XPoint triangle[3] = {{50, 50}, {150, 50}, {50, 150}};
    canvas::drawPolygon(triangle, 3, kRed, false, 1, SOLID_LINE);
    expectPixels("outline", {{100, 50, true}, {100, 100, true}, {50, 100, true}, {70, 70, false}});
    clearPage(0);
    canvas::drawPolygon(triangle, 3, kRed, true, 1, SOLID_LINE);
    expectPixels("filled", {{70, 70, true}, {55, 140, true}, {140, 55, true}, {110, 110, false}});
    clearPage(0);
    // A count of 0 must draw nothing, even though the array holds three points.
    canvas::drawPolygon(triangle, 0, kRed, false, 1, SOLID_LINE);
    expectPixels("no points", {{50, 50, false}, {100, 50, false}});
}

TEST_F(CanvasTest, CircleOutlineUsesTheRadiusAndFilledUsesAHalfRadiusWidePen) {
    canvas::drawCircle(XPoint{100, 100}, 20, kRed, false, 1, SOLID_LINE);
    expectPixels("outline", {{120, 100, true},
                             {100, 80, true},
                             {80, 100, true},
                             {110, 100, false},
                             {100, 100, false},
                             {123, 100, false}});
    clearPage(0);
    // The filled probes expect ink from 5 to 15 pixels from the centre and none at 24 or 25. The
    // centre itself and the band in between are left open.
    canvas::drawCircle(XPoint{100, 100}, 20, kRed, true, 1, SOLID_LINE);
    expectPixels("filled", {{105, 100, true},
                            {110, 100, true},
                            {115, 100, true},
                            {100, 114, true},
                            {124, 100, false},
                            {100, 125, false}});
}

TEST_F(CanvasTest, EllipseRadiiAreHalfTheSizeRoundedDown) {
    // The two numbers are full width and height: 5 by 3 gives radii 2 and 1, so x = 102 is inked
    // and 103 is not. Below, 21 by 11 gives radii 10 and 5.
    canvas::drawEllipse(XPoint{100, 100}, 5, 3, kRed, false, 1, SOLID_LINE);
    expectPixels("outline", {{102, 100, true},
                             {98, 100, true},
                             {100, 101, true},
                             {100, 99, true},
                             {103, 100, false},
                             {100, 102, false}});
    clearPage(0);
    canvas::drawEllipse(XPoint{100, 100}, 21, 11, kRed, true, 1, SOLID_LINE);
    expectPixels("filled", {{100, 100, true},
                            {110, 100, true},
                            {100, 105, true},
                            {111, 100, false},
                            {100, 106, false}});
}

TEST_F(CanvasTest, LineAndPointDrawInTheirColour) {
    // Both end points belong to the line: x = 60 is inked and 61 is not. Row 21 staying white
    // shows that thickness 1 covers a single row.
    canvas::drawLine(XPoint{10, 20}, XPoint{60, 20}, kRed, 1);
    canvas::imprintLine(10, 40, 10, 90, kRed, 1);
    canvas::drawPoint(XPoint{200, 200}, kRed);
    expectPixels("lines and point", {{10, 20, true},
                                     {35, 20, true},
                                     {60, 20, true},
                                     {61, 20, false},
                                     {10, 65, true},
                                     {200, 200, true},
                                     {201, 200, false},
                                     {35, 21, false}});
}

// Every primitive but drawLine sets the drawing colour back to black.
TEST_F(CanvasTest, PrimitivesLeaveTheDrawingColourBlackButDrawLine) {
    // Captured by reference in the drawPolygon case, so it must outlive the calls in the loop
    // below.
    XPoint tri[3] = {{1, 1}, {9, 1}, {1, 9}};
    struct Case {
        const char* name;
        std::function<void()> draw;
        unsigned long colourAfter;
    };
    const Case cases[] = {
        {"drawLine",
         [] {
             canvas::drawLine(XPoint{1, 1}, XPoint{5, 5}, kRed, 1);
         },
         kRed},
        {"imprintLine", [] { canvas::imprintLine(1, 1, 5, 5, kRed, 1); }, BLACK},
        {"drawPoint",
         [] {
             canvas::drawPoint(XPoint{1, 1}, kRed);
         },
         BLACK},
        {"drawCircle",
         [] {
             canvas::drawCircle(XPoint{9, 9}, 4, kRed, false, 1, 0);
         },
         BLACK},
        {"drawEllipse",
         [] {
             canvas::drawEllipse(XPoint{9, 9}, 6, 4, kRed, true, 1, 0);
         },
         BLACK},
        {"drawPolygon", [&tri] { canvas::drawPolygon(tri, 3, kRed, true, 1, 0); }, BLACK},
        {"centred drawText",
         [] {
             canvas::drawText(XPoint{20, 20}, std::string("a"), kRed);
         },
         BLACK},
        {"corner drawText",
         [] {
             canvas::drawText(XPoint{20, 20}, "a", kRed);
         },
         BLACK},
        {"Position drawText", [] { canvas::drawText(Position(2, 2), "a", kRed); }, BLACK},
        {"float drawText", [] { canvas::drawText(2.0f, 2.0f, "a", kRed); }, BLACK},
    };
    for (const Case& c : cases) {
        // Yellow is neither of the expected results, so a primitive that left the colour alone
        // would fail, and no case can pass on what the one before it left.
        setcolor(YELLOW);
        c.draw();
        EXPECT_EQ(getcolor(), c.colourAfter) << c.name;
    }
}

TEST(CanvasColour, NamesAreCaseSensitiveAndUnknownOnesAreWhite) {
    // The expected RGB values are this tag plus red + 256 * green + 65536 * blue, whereas "yellow"
    // and "black" give the library's own constants.
    const unsigned long tag = 0x03000000;
    struct Case {
        const char* name;
        unsigned long colour;
    };
    // Only an exact match counts: a capital, a trailing space or a mere prefix gives WHITE, as do
    // the empty string and a null pointer. "white" gives the same result as an unknown name, so
    // callers cannot tell them apart.
    const Case cases[] = {
        {"red", tag + 255},
        {"green", tag + 255 * 256},
        {"blue", tag + 255 * 65536},
        {"yellow", YELLOW},
        {"black", BLACK},
        {"Red", WHITE},
        {"RED", WHITE},
        {"", WHITE},
        {"white", WHITE},
        {"purple", WHITE},
        {"red ", WHITE},
        {"re", WHITE},
        {nullptr, WHITE},
    };
    for (const Case& c : cases) EXPECT_EQ(COLOR(c.name), c.colour) << (c.name ? c.name : "(null)");
    // The names red, green and blue must not give the library constants of the same name, so a
    // colour set by name and one set by constant do not compare equal.
    EXPECT_NE(COLOR("red"), static_cast<Color>(RED));
    EXPECT_NE(COLOR("green"), static_cast<Color>(GREEN));
    EXPECT_NE(COLOR("blue"), static_cast<Color>(BLUE));
}

}  // namespace
