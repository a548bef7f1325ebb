// bgi_api_fuzz.cpp: libFuzzer target for the classic BGI C API, headless: the input bytes are
// a sequence of calls (any function, arguments drawn from edge values), made on small windows
// and on initgraph's 640 x 480, open or closed. After each call: no sanitizer report; the
// pages outside what the call may write are as they were (drawing stays within the page, the
// clip rectangle and a clipping viewport, and on the active page); a setter given an argument
// the classic API calls an error sets graphresult and changes nothing; a valid one is read
// back by its query; with no window every call does nothing and reports grNoInitGraph.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bgi_testing.h"
#include "fuzz_values.h"

namespace {

using fuzz::Expect;

// Everything the query functions report, to compare before and after a call.
struct Observed {
    unsigned long color, bkcolor;
    linesettingstype line;
    fillsettingstype fill;
    char tile[8];
    viewporttype view;
    textsettingstype text;
    int x, y, xasp, yasp, active, visual;
    palettetype palette;

    // Reads the whole state through the public queries alone, so a snapshot sees what a program
    // would see. The value initialisation zeroes the fields first; the palette is later compared
    // as raw bytes, so none of them may be left indeterminate.
    static Observed now() {
        Observed o{};
        o.color = getcolor();
        o.bkcolor = getbkcolor();
        getlinesettings(&o.line);
        getfillsettings(&o.fill);
        getfillpattern(o.tile);
        getviewsettings(&o.view);
        gettextsettings(&o.text);
        o.x = getx();
        o.y = gety();
        getaspectratio(&o.xasp, &o.yasp);
        o.active = getactivepage();
        o.visual = getvisualpage();
        getpalette(&o.palette);
        return o;
    }
    // Two snapshots are equal when every field matches, with the viewport's clip flag compared as
    // true or false, so 1 and 2 count as the same. Write mode, user character size and RGB entries
    // have no field here, so this comparison says nothing about them.
    bool operator==(const Observed& b) const {
        return color == b.color && bkcolor == b.bkcolor && line.linestyle == b.line.linestyle &&
               line.upattern == b.line.upattern && line.thickness == b.line.thickness &&
               fill.pattern == b.fill.pattern && fill.color == b.fill.color &&
               std::memcmp(tile, b.tile, 8) == 0 && view.left == b.view.left &&
               view.top == b.view.top && view.right == b.view.right &&
               view.bottom == b.view.bottom && (view.clip != 0) == (b.view.clip != 0) &&
               text.font == b.text.font && text.direction == b.text.direction &&
               text.charsize == b.text.charsize && text.horiz == b.text.horiz &&
               text.vert == b.text.vert && x == b.x && y == b.y && xasp == b.xasp &&
               yasp == b.yasp && active == b.active && visual == b.visual &&
               std::memcmp(&palette, &b.palette, sizeof palette) == 0;
    }
};

// The three pages' pixels, to see what a call wrote.
using Pages = std::vector<bgi::Pixel>[BGI_PAGES];

// Copies the pixels rather than pointing at them, so the drawing call that follows cannot alter
// the picture it is compared with. It goes through bgi::window(), so callers run it only while a
// window is open.
void Capture(Pages& pages) {
    for (int k = 0; k < BGI_PAGES; ++k) pages[k] = bgi::window().pages[k].pixels;
}

// API_FUZZ_TRACE=1 prints each call made, to see what a finding did.
const bool kTrace = std::getenv("API_FUZZ_TRACE") != nullptr;

// Whether a pixel of page k differs between before and now outside the rectangle r (page
// pixels, corners included; empty lets nothing through).
bool ChangedOutside(const Pages& before, int k, const bgi::PixelRect& r) {
    const bgi::Page& page = bgi::window().pages[k];
    // The length comes from the page as it is now, so the copy must have been taken from the same
    // window at the same size. DrawingCalls keeps to this: no call between its Capture and this
    // check opens or closes a window.
    const std::size_t bytes = page.pixels.size() * sizeof(bgi::Pixel);
    // One comparison of the whole page settles the case where nothing changed; the loop over
    // pixels is needed only to learn where a difference lies.
    if (std::memcmp(page.pixels.data(), before[k].data(), bytes) == 0) return false;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const bool inside = x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
            // Row-major index, widened before the multiplication so that it is not done in int. On
            // a page 96 wide, pixel (5, 2) is at 2 * 96 + 5 = 197.
            const std::size_t at = static_cast<std::size_t>(y) * page.width + x;
            if (!inside && page.pixels[at] != before[k][at]) {
                if (kTrace)
                    std::fprintf(stderr,
                                 "page %d pixel (%d, %d) written outside (%d, %d)-(%d, %d)\n", k, x,
                                 y, r.x0, r.y0, r.x1, r.y1);
                return true;
            }
        }
    return false;
}

// The right and bottom edges lie before the left and top ones, so no x meets both x >= 0 and x <=
// -1, and ChangedOutside treats every pixel as outside.
constexpr bgi::PixelRect kNothing{0, 0, -1, -1};
// Serves two purposes: as a permitted area it lets a call write anywhere on the page, and as
// Model::clip it stands for no clip rectangle, since meeting it with the page leaves the page.
constexpr bgi::PixelRect kAll{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// The fuzzer's picture of the state it set, where the queries cannot tell it.
struct Model {
    // Set from what the library reports after opening, not from the arguments. It decides whether
    // a call is held to its normal effects or to grNoInitGraph.
    bool open = false;
    bgi::PixelRect clip = kAll;  // setcliprect's rectangle
    int empty_polls = 0;         // input answers since the last take (the wait rule's count)
};

// Mixes arbitrary integers with the three real message numbers, so the queue functions also meet
// kinds that name no mouse event.
int MouseKind(fuzz::Values& v) {
    static constexpr int kKinds[] = {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP};
    return v.pick(5) == 0 ? v.any_int() : kKinds[v.pick(3)];
}

std::vector<int> Points(fuzz::Values& v) {
    // Usually 0 to 11 points, now and then up to 2999. Zero is possible and gives an empty vector,
    // which the polygon cases count as an error.
    const int count = v.pick(9) == 0 ? v.pick(3000) : v.pick(12);
    std::vector<int> points(2 * static_cast<std::size_t>(count));
    for (int& c : points) c = v.coord();
    return points;
}

// Opens graphics one way or another (or fails to, as the arguments ask).
void Open(fuzz::Values& v, Model& m) {
    if (v.pick(8) == 0) {
        // Driver and mode need variables of their own because initgraph takes their addresses.
        // Each is replaced by an arbitrary integer independently, so a good driver can come with a
        // bad mode and the other way round.
        int driver = v.pick(4) == 0 ? v.any_int() : DETECT,
            mode = v.pick(4) == 0 ? v.any_int() : VGAHI;
        initgraph(&driver, &mode, "");
    } else {
        const bool bad = v.pick(8) == 0;
        // Good sizes run from 1 to 96 each way, so a page has at most 96 * 96 = 9216 pixels to
        // copy and compare after each drawing call. One-pixel windows are included.
        const int w = bad ? v.any_int() : 1 + v.pick(96), h = bad ? v.any_int() : 1 + v.pick(96);
        initwindow(w, h, "fuzz");
    }
    // Asks the library whether a window exists, since the arguments may have made the opening
    // fail. The clip rectangle and the poll count then start afresh with it.
    m.open = bgi::open_window() != nullptr;
    m.clip = kAll;
    m.empty_polls = 0;
    // Reading the result also resets it, so an error from a failed opening is not taken for the
    // result of the next call.
    graphresult();
}

// Each case draws arguments, makes one call and works out for itself, in valid, whether the
// library should accept them. Accepted values are read back in the case where a query exists; the
// shared end then checks the error code and, for a refused call, that the snapshot is unchanged.
// Cases that leave valid true have no argument counted as an error.
void SetterCalls(fuzz::Values& v, Model& m, int op) {
    if (kTrace) std::fprintf(stderr, "  setter %d\n", op);
    const Observed before = Observed::now();
    bool valid = true;
    switch (op) {
        case 0: {
            const int page = v.pick(3) == 0 ? v.any_int() : v.pick(BGI_PAGES);
            const bool visual = v.flag();
            valid = page >= 0 && page < BGI_PAGES;
            visual ? setvisualpage(page) : setactivepage(page);
            if (valid && m.open) Expect((visual ? getvisualpage() : getactivepage()) == page);
            break;
        }
        case 1: {
            const int style = v.pick(3) == 0 ? v.any_int() : v.pick(5);
            const unsigned pattern = static_cast<unsigned>(v.any_int());
            const int thickness = v.any_int();
            setlinestyle(style, pattern, thickness);
            valid = style >= SOLID_LINE && style <= USERBIT_LINE;
            linesettingstype s;
            getlinesettings(&s);
            if (m.open) {
                // The thickness is taken and clamped even when the style is refused. Style 9 with
                // thickness 5000 must leave the old style and a thickness of 1024.
                Expect(s.thickness == std::clamp(thickness, 1, 1024));
                Expect(s.linestyle == (valid ? style : before.line.linestyle));
            }
            // Returns before the shared end, which would demand an unchanged state although the
            // thickness may have changed. The result is read here, once, because reading resets
            // it. With no window the case goes on to the shared end, which expects grNoInitGraph.
            if (!valid && m.open) {
                Expect(graphresult() == grError);
                return;
            }
            break;
        }
        case 2: {
            const int pattern = v.pick(3) == 0 ? v.any_int() : v.pick(USER_FILL + 1);
            setfillstyle(pattern, v.colour());
            // USER_FILL is drawn on purpose by the pick above but counts as refused here: only
            // setfillpattern, which brings the tile, may select it.
            valid = pattern >= EMPTY_FILL && pattern < USER_FILL;
            if (valid && m.open) Expect(Observed::now().fill.pattern == pattern);
            break;
        }
        case 3: {
            char tile[8];
            for (char& row : tile) row = static_cast<char>(v.byte());
            const bool null = v.pick(6) == 0;
            setfillpattern(null ? nullptr : tile, v.colour());
            valid = !null;
            if (valid && m.open) {
                const Observed now = Observed::now();
                Expect(now.fill.pattern == USER_FILL && std::memcmp(now.tile, tile, 8) == 0);
            }
            break;
        }
        case 4: {
            const int xasp = v.any_int(), yasp = v.any_int();
            setaspectratio(xasp, yasp);
            valid = xasp >= 1 && yasp >= 1;
            if (valid && m.open) {
                const Observed now = Observed::now();
                Expect(now.xasp == xasp && now.yasp == yasp);
            }
            break;
        }
        case 5: {
            const int l = v.coord(), t = v.coord(), r = v.coord(), b = v.coord(), clip = v.pick(3);
            setviewport(l, t, r, b, clip);
            // Corners are inclusive and must lie on the page in order, so a one-pixel viewport
            // with l == r and t == b is valid, while l = 10, r = 5 is not.
            valid = l >= 0 && t >= 0 && l <= r && t <= b && r <= getmaxx() && b <= getmaxy();
            if (valid && m.open) {
                const Observed now = Observed::now();
                Expect(now.view.left == l && now.view.top == t && now.view.right == r &&
                       now.view.bottom == b && (now.view.clip != 0) == (clip != 0));
                // Setting a viewport also moves the current position to its origin, whatever it
                // was before.
                Expect(now.x == 0 && now.y == 0);
            }
            break;
        }
        case 6: {
            const int font = v.pick(3) == 0 ? v.any_int() : v.pick(WINDOW_FONT + 1);
            const int direction = v.pick(4) == 0 ? v.any_int() : v.pick(2);
            const int size = v.pick(3) == 0 ? v.any_int() : v.pick(12);
            settextstyle(font, direction, size);
            // All three arguments must be good together; size 0 is accepted. The read-back covers
            // font and direction only, not the size.
            valid = font >= DEFAULT_FONT && font <= WINDOW_FONT &&
                    (direction == HORIZ_DIR || direction == VERT_DIR) && size >= 0;
            if (valid && m.open) {
                const Observed now = Observed::now();
                Expect(now.text.font == font && now.text.direction == direction);
            }
            break;
        }
        case 7: {
            const int h = v.pick(3) == 0 ? v.any_int() : v.pick(3),
                      vert = v.pick(3) == 0 ? v.any_int() : v.pick(3);
            settextjustify(h, vert);
            valid = h >= 0 && h <= 2 && vert >= 0 && vert <= 2;
            if (valid && m.open) {
                const Observed now = Observed::now();
                Expect(now.text.horiz == h && now.text.vert == vert);
            }
            break;
        }
        case 8: {
            const int a = v.any_int(), b = v.any_int(), c = v.any_int(), d = v.any_int();
            setusercharsize(a, b, c, d);
            valid = a >= 1 && b >= 1 && c >= 1 && d >= 1;
            break;
        }
        case 9: {
            const int entry = v.pick(3) == 0 ? v.any_int() : v.pick(16);
            const int colour = v.pick(3) == 0 ? v.any_int() : v.pick(64);
            setpalette(entry, colour);
            valid = entry >= 0 && entry <= 15 && colour >= 0 && colour <= 63;
            if (valid && m.open) Expect(Observed::now().palette.colors[entry] == colour);
            break;
        }
        case 10: {
            const int entry = v.pick(3) == 0 ? v.any_int() : v.pick(64);
            setrgbpalette(entry, v.any_int(), v.any_int(), v.any_int());
            valid = entry >= 0 && entry <= 63;
            break;
        }
        case 11: {
            palettetype p{};
            p.size = 16;
            bool in_range = true;
            for (signed char& c : p.colors) {
                // Normally -1 to 63, the accepted range; a raw byte turned into a signed char can
                // be anything from -128 to 127. One entry out of range makes the whole table
                // invalid, so the shared end then expects no entry to have changed.
                c = static_cast<signed char>(v.pick(4) == 0 ? v.byte() : v.pick(65) - 1);
                in_range = in_range && c >= -1 && c <= 63;
            }
            const bool null = v.pick(8) == 0;
            setallpalette(null ? nullptr : &p);
            valid = !null && in_range;
            if (valid && m.open) {
                const Observed now = Observed::now();
                // An entry of -1 means keep the present colour, so it is compared with the
                // snapshot taken before the call. With -1 in entry 0 and 5 in entry 1, entry 0
                // must be as it was and entry 1 must be 5.
                for (int k = 0; k < 16; ++k)
                    Expect(now.palette.colors[k] ==
                           (p.colors[k] == -1 ? before.palette.colors[k] : p.colors[k]));
            }
            break;
        }
        case 12: {
            const int mode = v.pick(3) == 0 ? v.any_int() : v.pick(2);
            setwritemode(mode);
            valid = mode == COPY_PUT || mode == XOR_PUT;
            break;
        }
        case 13: {
            const unsigned long c = v.colour();
            const bool background = v.flag();
            background ? setbkcolor(c) : setcolor(c);
            // Only the 16 palette numbers are required to come back as given; for larger values
            // the case checks just the shared conditions.
            if (m.open && c < 16) Expect((background ? getbkcolor() : getcolor()) == c);
            break;
        }
        case 14: {
            const int x = v.any_int(), y = v.any_int();
            moveto(x, y);
            if (m.open) Expect(getx() == x && gety() == y);
            break;
        }
        case 15: {
            // Held in long long so that the sums below cannot overflow in the test itself. From x
            // = INT_MAX with dx = 1 the sum is 2147483648, fits is false, and no particular
            // position is demanded.
            const long long x = getx(), y = gety();
            const int dx = v.any_int(), dy = v.any_int();
            moverel(dx, dy);
            const bool fits =
                x + dx >= INT_MIN && x + dx <= INT_MAX && y + dy >= INT_MIN && y + dy <= INT_MAX;
            if (m.open && fits) Expect(getx() == x + dx && gety() == y + dy);
            break;
        }
        case 16: {
            graphdefaults();
            // graphdefaults lifts the clip rectangle too, and no query used here would show it, so
            // the model has to follow or DrawingArea would be too small.
            m.clip = kAll;
            if (m.open) {
                const Observed now = Observed::now();
                Expect(now.view.left == 0 && now.view.top == 0 && now.view.right == getmaxx() &&
                       now.view.bottom == getmaxy() && now.x == 0 && now.y == 0 &&
                       now.color == WHITE && now.bkcolor == BLACK &&
                       now.line.linestyle == SOLID_LINE && now.line.thickness == 1 &&
                       now.fill.pattern == SOLID_FILL && now.text.font == DEFAULT_FONT);
            }
            break;
        }
        default: {
            const int l = v.coord(), t = v.coord(), r = v.coord(), b = v.coord();
            if (v.flag()) {
                setcliprect(l, t, r, b);
                // Any corners are stored, even reversed ones; DrawingArea turns an empty meeting
                // into kNothing. With no window the call does nothing, so the model stays as it
                // is.
                if (m.open) m.clip = {l, t, r, b};
            } else {
                resetcliprect();
                if (m.open) m.clip = kAll;
            }
            break;
        }
    }
    // Must come after the one call under test and be read once, since reading resets it.
    const int result = graphresult();
    if (!m.open) {
        Expect(result == grNoInitGraph);
        return;
    }
    if (!valid) {
        Expect(result != grOk);
        Expect(Observed::now() == before);
    }
}

// The part of the active page that a drawing call may write: the page within the clip
// rectangle, and within the viewport when it clips.
bgi::PixelRect DrawingArea(const Model& m) {
    viewporttype view;
    getviewsettings(&view);
    // On a 40 x 30 page, a clip of (10, 10)-(50, 50) becomes (10, 10)-(39, 29); a clipping
    // viewport of (0, 0)-(19, 19) then narrows it to (10, 10)-(19, 19).
    bgi::PixelRect r = m.clip.meet({0, 0, getmaxx(), getmaxy()});
    if (view.clip) r = r.meet({view.left, view.top, view.right, view.bottom});
    return r.empty() ? kNothing : r;
}

// Copies the pages, works out where the call may write, makes the call, then compares every page
// with its copy. Cases that differ from plain drawing widen may_write, redirect may_write_page or
// set error. What was drawn is not judged, only where.
void DrawingCalls(fuzz::Values& v, Model& m, int op) {
    if (kTrace) std::fprintf(stderr, "  drawing call %d\n", op);
    Pages before;
    if (m.open) Capture(before);
    const int active = getactivepage();
    // Taken before the call, so the limits are those in force when it starts. The whole-page cases
    // replace it below.
    bgi::PixelRect may_write = m.open ? DrawingArea(m) : kNothing;
    int may_write_page = active;
    bool error = false;
    switch (op) {
        case 0:
            putpixel(v.coord(), v.coord(), v.colour());
            break;
        case 1:
            line(v.coord(), v.coord(), v.coord(), v.coord());
            break;
        case 2:
            rectangle(v.coord(), v.coord(), v.coord(), v.coord());
            break;
        case 3:
            bar(v.coord(), v.coord(), v.coord(), v.coord());
            break;
        case 4: {
            const int l = v.coord(), t = v.coord(), r = v.coord(), b = v.coord(),
                      depth = v.any_int();
            bar3d(l, t, r, b, depth, v.flag());
            // Any other depth, however large, is legal and must still stay within the drawing
            // area.
            error = depth < 0;
            break;
        }
        case 5:
            circle(v.coord(), v.coord(), v.any_int());
            break;
        case 6:
            arc(v.coord(), v.coord(), v.any_int(), v.any_int(), v.any_int());
            break;
        case 7:
            ellipse(v.coord(), v.coord(), v.any_int(), v.any_int(), v.any_int(), v.any_int());
            break;
        case 8:
            fillellipse(v.coord(), v.coord(), v.any_int(), v.any_int());
            break;
        case 9:
            pieslice(v.coord(), v.coord(), v.any_int(), v.any_int(), v.any_int());
            break;
        case 10:
            sector(v.coord(), v.coord(), v.any_int(), v.any_int(), v.any_int(), v.any_int());
            break;
        case 11:
        case 12: {
            std::vector<int> points = Points(v);
            // The drawn count may be anything, but what is passed never exceeds the points held.
            // With 5 points, a count of 9 is passed as 5, while -3 stays -3 and must be reported
            // as an error.
            const int count = v.pick(6) == 0 ? v.any_int() : static_cast<int>(points.size() / 2);
            const bool null = v.pick(10) == 0;
            // A count beyond the points given would read past them: that is the caller's fault.
            const int passed = std::min<long long>(count, points.size() / 2);
            op == 11 ? drawpoly(passed, null ? nullptr : points.data())
                     : fillpoly(passed, null ? nullptr : points.data());
            error = passed < 1 || null;
            break;
        }
        case 13:
            floodfill(v.coord(), v.coord(), v.colour());
            break;
        case 14: {
            const std::string text = v.text(64);
            v.flag() ? outtextxy(v.coord(), v.coord(), text.c_str())
                     : outtext(v.pick(8) ? text.c_str() : nullptr);
            (void)textwidth(text.c_str());
            (void)textheight(text.c_str());
            break;
        }
        case 15:
            lineto(v.coord(), v.coord());
            break;
        case 16:
            linerel(v.any_int(), v.any_int());
            break;
        case 17:
            cleardevice();
            // The clear is not held to the clip rectangle or viewport, so the whole active page
            // may change; the other pages still may not.
            may_write = kAll;
            break;
        case 18:
            clearviewport();
            may_write = kAll;
            break;
        case 19: {
            // An image of any size, from a rectangle of the page or from made-up bytes.
            const int l = v.coord(), t = v.coord(), r = v.coord(), b = v.coord();
            const unsigned size = imagesize(l, t, r, b);
            // At least 8 bytes, the size of the width and height header, even when imagesize
            // returns 0. In that case getimage is skipped and an image is made up instead.
            std::vector<unsigned char> image(std::max(size, 8u));
            if (v.flag() && size > 0) {
                getimage(l, t, r, b, image.data());
            } else {
                // A header no bigger than the bytes behind it.
                const std::uint32_t w = v.pick(9), h = v.pick(9);
                // Eight header bytes and four for each pixel: 3 x 2 needs 8 + 4 * 6 = 32. Width
                // and height can be 0, leaving a header alone. The buffer must match the header
                // written next, or putimage would read past its end.
                image.assign(8 + 4 * w * h, 0x5A);
                std::memcpy(image.data(), &w, 4);
                std::memcpy(image.data() + 4, &h, 4);
            }
            putimage(v.coord(), v.coord(), v.pick(8) ? image.data() : nullptr, v.pick(7) - 1);
            may_write = kAll;
            break;
        }
        default: {
            int rects[4 * 4];
            // From -1 to 4, and never above the four rectangles the array holds; a larger pick
            // needs a larger array.
            const int count = v.pick(6) - 1;
            for (int& c : rects) c = v.coord();
            const int from = v.pick(BGI_PAGES + 1) - 1, to = v.pick(BGI_PAGES + 1) - 1;
            bgi_copy_rects(from, to, rects, count);
            may_write = kAll;
            // The copy writes to the page it names, not to the active one. When to is -1 it
            // matches no page, so every page must stay as it was.
            may_write_page = to;
            break;
        }
    }
    const int result = graphresult();
    if (!m.open) {
        Expect(result == grNoInitGraph);
        return;
    }
    // Checked one way only: a call marked as an error must report one, but an unmarked call may
    // report one too, as with the arbitrary radii and angles above.
    if (error) Expect(result != grOk);
    for (int k = 0; k < BGI_PAGES; ++k)
        Expect(!ChangedOutside(before, k, k == may_write_page ? may_write : kNothing));
}

// Input: events injected and taken, never so many empty answers that the program would
// wait (headless, a wait with no script ends the program as a closed window does).
void InputCalls(fuzz::Values& v, Model& m, int op) {
    switch (op) {
        case 0:
            setmousequeuestatus(MouseKind(v), v.flag());
            break;
        case 1:
            bgi_inject_mouse(MouseKind(v), v.coord(), v.coord());
            break;
        case 2:
            bgi_inject_key(v.pick(4) == 0 ? v.any_int() : v.pick(128));
            break;
        default: {
            // Each empty answer adds one, so polling stops for good at 151: the resets below are
            // then out of reach and only Open starts the count again.
            if (!m.open || m.empty_polls > 150) return;
            const int kind = MouseKind(v);
            if (v.flag()) {
                // getch is called only when a key is known to be waiting, because otherwise it
                // would wait for one and end the headless program.
                if (kbhit()) {
                    Expect(getch() != 0);
                    m.empty_polls = 0;
                } else {
                    ++m.empty_polls;
                }
            } else if (ismouseclick(kind)) {
                int x, y;
                // Follows a positive ismouseclick for the same kind, so there is an event to take,
                // and taking it restarts the count.
                getmouseclick(kind, x, y);
                m.empty_polls = 0;
            } else {
                ++m.empty_polls;
                clearmouseclick(kind);
            }
            (void)mousex();
            (void)mousey();
            break;
        }
    }
}

}  // namespace

// libFuzzer calls this once before the first input. The settings override whatever the environment
// holds, so no run opens a real window, and no script or recording named outside affects a
// finding.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("BGI_HEADLESS", "1", 1);
    unsetenv("BGI_SCRIPT");
    unsetenv("BGI_RECORD");
    return 0;
}

// Each input opens a window first, then makes up to 200 calls or as many as its bytes allow. All
// choices come from the bytes and the model is new each time, but the library's state lives on in
// the process, hence the closing steps at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Values v(data, size);
    Model m;
    Open(v, m);
    for (int calls = 0; calls < 200 && v.more(); ++calls) {
        // Of 16 values, 6 go to setters, 7 to drawing, 2 to input and 1 to reopening or closing.
        // The picks of 18, 21 and 4 equal the number of cases in each switch; a new case is not
        // reached until its pick grows.
        const int group = v.pick(16);
        if (kTrace) std::fprintf(stderr, "call %d: group %d\n", calls, group);
        if (group < 6)
            SetterCalls(v, m, v.pick(18));
        else if (group < 13)
            DrawingCalls(v, m, v.pick(21));
        else if (group < 15)
            InputCalls(v, m, v.pick(4));
        else if (v.flag())
            Open(v, m);
        else {
            closegraph(v.flag() ? ALL_WINDOWS : CURRENT_WINDOW);
            // From here until Open succeeds, setters and drawing calls are expected to report
            // grNoInitGraph.
            m.open = false;
        }
        if (m.open && v.pick(16) == 0) delay(v.pick(3) == 0 ? v.any_int() : v.pick(100));
    }
    // Leaves no window and no pending error for the next input, which runs in the same process;
    // otherwise a finding could depend on the inputs before it.
    closegraph();
    graphresult();
    return 0;
}
