// image_test.cpp: imagesize, getimage and putimage: round trips, clipping of both, the raster ops,
// the canvas's full-page copy between pages; bgi_copy_rects; and writepagepng read back
// through libpng.
#include <png.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "draw_fixture.h"

namespace {

using Buffer = std::vector<unsigned char>;

// Fixture whose pages hold random noise, so a pixel copied from the wrong place, row or page
// almost surely differs from the expected one. The tests read an image buffer as 32-bit words:
// width, height, then the pixels row by row.
class Images : public Draw {
protected:
    void SetUp() override {
        Draw::SetUp();
        // The fixed seed gives the same noise on every run. One generator runs on through the
        // three pages, which is what makes them differ.
        std::mt19937 rng(7);
        auto byte = [&rng] { return static_cast<int>(rng() & 255); };
        for (int page : {2, 1, 0}) {  // a different noise on every page, page 0 left active
            setactivepage(page);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    // One at a time: the order of a call's arguments is the compiler's.
                    const int r = byte(), g = byte(), b = byte();
                    putpixel(x, y, COLOR(r, g, b));
                }
        }
    }
    // Reads from the active page, so a test must call setactivepage first when it wants another
    // one. The buffer has exactly the size imagesize reports, and getimage must fit in it.
    static Buffer get(int l, int t, int r, int b) {
        Buffer buf(imagesize(l, t, r, b));
        getimage(l, t, r, b, buf.data());
        return buf;
    }
    // The index counts 4-byte words, not bytes: 0 is the width, 1 the height, and pixel (x, y) of
    // an image w wide is word 2 + y * w + x. memcpy reads the word without aliasing the byte
    // buffer as another type.
    static std::uint32_t word(const Buffer& b, int i) {
        std::uint32_t w;
        std::memcpy(&w, b.data() + 4 * i, 4);
        return w;
    }
};

// Each case pairs the corners as passed with the part expected after ordering and clipping.
// (-5,-6)-(3,4) keeps columns 0 to 3 and rows 0 to 4, so 4 x 5. The INT_MIN to INT_MAX row has a
// width that does not fit an int unless it is clipped first.
TEST_F(Images, GetimageCopiesTheClippedRectangleCornersIncluded) {
    const struct {
        int l, t, r, b;    // as passed
        int x0, y0, w, h;  // the part on the page
    } cases[] = {
        {10, 20, 19, 24, 10, 20, 10, 5},
        {19, 24, 10, 20, 10, 20, 10, 5},
        {0, 0, kW, kH, 0, 0, kW, kH},
        {-5, -6, 3, 4, 0, 0, 4, 5},
        {390, 620, 500, 700, 390, 620, 10, 10},
        {7, 8, 7, 8, 7, 8, 1, 1},
        {INT_MIN, 100, INT_MAX, 100, 0, 100, kW, 1},
    };
    const std::vector<bgi::Pixel> page = pixels(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l << "," << c.t << " " << c.r << "," << c.b);
        const Buffer buf = get(c.l, c.t, c.r, c.b);
        // The size is that of the clipped part: 10 x 5 pixels take 8 + 200 = 208 bytes.
        ASSERT_EQ(buf.size(), 8u + 4u * c.w * c.h);
        EXPECT_EQ(word(buf, 0), static_cast<std::uint32_t>(c.w));
        EXPECT_EQ(word(buf, 1), static_cast<std::uint32_t>(c.h));
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                ASSERT_EQ(word(buf, 2 + y * c.w + x), page[(c.y0 + y) * kW + c.x0 + x])
                    << x << "," << y;
    }
}

TEST_F(Images, PutimageClipsWherePlaced) {
    const Buffer buf = get(100, 200, 149, 229);  // 50 x 30
    // A copy, since pixels() returns a reference to the live page.
    const std::vector<bgi::Pixel> src = pixels(0);
    const struct {
        int x, y;
    } places[] = {{0, 0},    {-10, -5}, {kW - 20, kH - 8},  {-49, 300},         {300, -29},
                  {-50, 10}, {kW, 10},  {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MAX - 10, 5}};
    for (const auto& p : places) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        // The image came from page 0 and is drawn on page 1, which is cleared for each place so
        // that nothing of the previous one remains.
        setactivepage(1);
        setbkcolor(BLACK);
        cleardevice();
        putimage(p.x, p.y, buf.data(), COPY_PUT);
        const std::vector<bgi::Pixel> out = pixels(1);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Widened before subtracting, because x - INT_MIN overflows an int.
                const long long ix = static_cast<long long>(x) - p.x,
                                iy = static_cast<long long>(y) - p.y;
                const bool in = ix >= 0 && ix < 50 && iy >= 0 && iy < 30;
                // Placed at (-10,-5), the image shows its pixel (10,5) at the page's corner, which
                // is (110,205) on page 0. At x = -49 only its last column is left, and at x = -50
                // nothing is.
                const bgi::Pixel want = in ? src[(200 + iy) * kW + 100 + ix] : bgi::to_pixel(BLACK);
                ASSERT_EQ(out[y * kW + x], want) << x << "," << y;
            }
    }
}

TEST_F(Images, CanvasFullPageCopyMovesAPageWhole) {
    // The canvas copies background -> compose -> visible with (0, 0, w, h) each time.
    setactivepage(2);
    // The corner (kW, kH) lies one past the last pixel, so clipping must bring the size down to
    // 400 x 630 pixels, not 401 x 631.
    Buffer buf(imagesize(0, 0, kW, kH));
    ASSERT_EQ(buf.size(), 8u + 4u * kW * kH);
    getimage(0, 0, kW, kH, buf.data());
    setactivepage(1);
    putimage(0, 0, buf.data(), COPY_PUT);
    EXPECT_EQ(pixels(1), pixels(2));
    setactivepage(0);
    // Read after the put on page 1, so the increase checked below can come only from the put on
    // page 0.
    const std::uint64_t before = bgi::window().visible_version.load();
    putimage(0, 0, buf.data(), COPY_PUT);
    EXPECT_EQ(pixels(0), pixels(2));
    EXPECT_GT(bgi::window().visible_version.load(), before);  // the window sees a new frame
}

// Page to page, several rectangles in one drawing call: the repaint's copies.
TEST_F(Images, CopyRectsCopiesEachClippedRectangleInOneCall) {
    using Rects = std::vector<std::array<int, 4>>;
    const Rects cases[] = {
        {{10, 20, 19, 24}},
        {{19, 24, 10, 20}},                     // corners in either order
        {{0, 0, kW, kH}},                       // the whole page
        {{0, 100, kW - 1, 139}, {5, 5, 5, 5}},  // whole rows and a pixel
        {{-5, -6, 3, 4}, {390, 620, 500, 700}, {INT_MIN, 300, INT_MAX, 300}},
        {{50, 50, 99, 99}, {80, 80, 149, 129}, {1000, 0, 1010, 5}},  // overlapping; one off
    };
    for (const Rects& rects : cases) {
        SCOPED_TRACE(testing::Message() << rects.size() << " rectangles, the first " << rects[0][0]
                                        << "," << rects[0][1]);
        // x1 < x0 makes this an empty rectangle, so what is read back later covers this call's
        // changes alone.
        bgi::window().visible_changed = {0, 0, -1, -1};  // as a backend leaves it
        const std::vector<bgi::Pixel> before = pixels(0), before1 = pixels(1);
        const unsigned long long writes = bgi_page_writes(0);
        const std::uint64_t version = bgi::window().visible_version.load();
        // Page 1 is active and the clip rectangle is a single pixel. If the copy obeyed either,
        // the comparisons below would fail.
        setactivepage(1);         // neither the active page
        setcliprect(0, 0, 0, 0);  // nor the clip rectangle matter
        bgi_copy_rects(2, 0, rects[0].data(), static_cast<int>(rects.size()));
        resetcliprect();
        // Saved before the second copy, so that it describes the copy to page 0 only.
        const bgi::PixelRect changed = bgi::window().visible_changed;
        // Page 0 already holds page 2's pixels inside the rectangles, so page 1 must end up with
        // them too. Page 0 is only read here, which is why its write count and the visible version
        // may rise by just one over both calls.
        bgi_copy_rects(0, 1, rects[0].data(), static_cast<int>(rects.size()));  // not shown
        EXPECT_EQ(bgi_page_writes(0), writes + 1);
        EXPECT_EQ(bgi::window().visible_version.load(), version + 1);
        // Starts inside out, so the first covered pixel sets all four sides. For the whole rows
        // 100 to 139 with the pixel (5,5) it ends as (0,5)-(399,139). A rectangle off the page
        // adds no pixel and must not stretch it.
        bgi::PixelRect covered{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                bool in = false;
                for (const auto& r : rects)
                    in = in || (x >= std::min(r[0], r[2]) && x <= std::max(r[0], r[2]) &&
                                y >= std::min(r[1], r[3]) && y <= std::max(r[1], r[3]));
                if (in)
                    covered = {std::min(covered.x0, x), std::min(covered.y0, y),
                               std::max(covered.x1, x), std::max(covered.y1, y)};
                const std::size_t i = static_cast<std::size_t>(y) * kW + x;
                ASSERT_EQ(pixels(0)[i], in ? pixels(2)[i] : before[i]) << x << "," << y;
                ASSERT_EQ(pixels(1)[i], in ? pixels(2)[i] : before1[i]) << x << "," << y;
            }
        const std::array<int, 4> got{changed.x0, changed.y0, changed.x1, changed.y1},
            want{covered.x0, covered.y0, covered.x1, covered.y1};
        EXPECT_EQ(got, want);
    }
}

// In order: a rectangle off the page, a page copied onto itself, a source and then a target that
// is no page, a count of zero, and a null list.
TEST_F(Images, CopyRectsWithNothingToCopyIsNoDrawingCall) {
    const std::array<int, 4> inside{1, 1, 9, 9}, off{-9, -9, -1, -1};
    const struct {
        int from, to;
        const int* rects;
        int count;
    } cases[] = {
        {2, 0, off.data(), 1},     {2, 2, inside.data(), 1}, {3, 0, inside.data(), 1},
        {2, -1, inside.data(), 1}, {2, 0, inside.data(), 0}, {2, 0, nullptr, 1},
    };
    const std::vector<bgi::Pixel> before = pixels(0);
    // Page 2 is counted as well because it is the target of the copy onto itself. Its pixels would
    // look the same even if that copy were carried out.
    const unsigned long long writes[] = {bgi_page_writes(0), bgi_page_writes(2)};
    for (const auto& c : cases) bgi_copy_rects(c.from, c.to, c.rects, c.count);
    EXPECT_EQ(pixels(0), before);
    EXPECT_EQ(bgi_page_writes(0), writes[0]);
    EXPECT_EQ(bgi_page_writes(2), writes[1]);
}

TEST_F(Images, WholeRowImagesLandRowForRowAtAnyHeight) {
    // Images as wide as the page are copied in bands of rows: a whole page and a few rows,
    // placed so that they start and end inside a band, across the page's edges, or exactly on it.
    setactivepage(2);
    // Both images are taken from page 2, which is active here. The second holds rows 100 to 140,
    // 41 in all.
    const Buffer page = get(0, 0, kW - 1, kH - 1), rows = get(0, 100, kW - 1, 140);
    const struct {
        const Buffer* image;
        // The extreme tops leave one row: at 1 - kH or -40 only the image's last row lands, on row
        // 0 of the page, and at kH - 1 only its first.
        int top, height;
    } cases[] = {{&page, 0, kH},      {&page, -7, kH},      {&page, 13, kH},
                 {&page, 1 - kH, kH}, {&page, kH - 41, kH}, {&rows, 0, 41},
                 {&rows, -40, 41},    {&rows, 300, 41},     {&rows, kH - 1, 41}};
    const std::vector<bgi::Pixel> src = pixels(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << " " << c.height);
        const int first = c.image == &page ? 0 : 100;  // its first row on page 2
        setactivepage(1);
        setbkcolor(BLACK);
        cleardevice();
        putimage(0, c.top, c.image->data(), COPY_PUT);
        const std::vector<bgi::Pixel> out = pixels(1);
        for (int y = 0; y < kH; ++y) {
            // For the 41-row image at -40, page row 0 gives iy = 40, which is row 140 of page 2.
            const int iy = y - c.top;
            const bool in = iy >= 0 && iy < c.height;
            for (int x = 0; x < kW; ++x)
                ASSERT_EQ(out[y * kW + x], in ? src[(first + iy) * kW + x] : bgi::to_pixel(BLACK))
                    << x << "," << y;
        }
    }
}

TEST_F(Images, OpsCombineRgbComponents) {
    // a becomes the image and b the pixel under it, so each f below gets b's component as dst and
    // a's as src. XOR on red, for example, gives 0x96 ^ 0xC3 = 0x55.
    const unsigned long a = COLOR(0xC3, 0x5A, 0x0F), b = COLOR(0x96, 0x3C, 0xF0);
    const struct {
        int op;
        int (*f)(int dst, int src);
    } cases[] = {
        {COPY_PUT, [](int, int s) { return s; }},
        {XOR_PUT, [](int d, int s) { return d ^ s; }},
        {OR_PUT, [](int d, int s) { return d | s; }},
        {AND_PUT, [](int d, int s) { return d & s; }},
        {NOT_PUT, [](int, int s) { return 255 - s; }},
        {99, [](int, int s) { return s; }},  // unknown ops copy
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        putpixel(0, 0, a);
        const Buffer img = get(0, 0, 0, 0);
        // Set again for every op, because the previous putimage left its result here.
        putpixel(5, 5, b);
        putimage(5, 5, img.data(), c.op);
        const unsigned long got = getpixel(5, 5);
        EXPECT_EQ(RED_VALUE(got), static_cast<unsigned long>(c.f(0x96, 0xC3)));
        EXPECT_EQ(GREEN_VALUE(got), static_cast<unsigned long>(c.f(0x3C, 0x5A)));
        EXPECT_EQ(BLUE_VALUE(got), static_cast<unsigned long>(c.f(0xF0, 0x0F)));
        // The op must not reach the top byte: XOR of two opaque pixels would turn 0xFF into 0.
        EXPECT_EQ(pixels(0)[5 * kW + 5] >> 24, 0xFFu);  // still opaque
    }
}

TEST_F(Images, BlockCopiesEqualThePixelByPixelPath) {
    // Full-width copies go in one block; XOR onto black goes pixel by pixel.
    const Buffer whole = get(0, 0, kW - 1, kH - 1);
    setactivepage(1);
    setbkcolor(BLACK);
    cleardevice();
    // 0 ^ s = s, so XOR onto black must give the same page as a plain copy.
    putimage(0, 0, whole.data(), XOR_PUT);
    EXPECT_EQ(pixels(1), pixels(0));
    setactivepage(2);
    putimage(0, 0, whole.data(), COPY_PUT);
    EXPECT_EQ(pixels(2), pixels(0));
    // A band of full rows read in one block equals the rows read one by one.
    setactivepage(0);
    const Buffer band = get(0, 10, kW - 1, 19);
    // The band's offset is in bytes, past the 8-byte header, while the page's is in pixels: row y
    // of the band is row 10 + y of the page.
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(
            0, std::memcmp(band.data() + 8 + 4 * y * kW, pixels(0).data() + (10 + y) * kW, 4 * kW));
}

TEST_F(Images, EmptyImagesDrawNothing) {
    const std::vector<bgi::Pixel> before = pixels(0);
    // Rectangles wholly off the page: beyond its top left corner, right of it and below it.
    for (auto r : {std::array<int, 4>{-10, -10, -1, -1}, {kW, 0, kW + 5, 5}, {0, kH, 5, INT_MAX}}) {
        EXPECT_EQ(imagesize(r[0], r[1], r[2], r[3]), 8u);
        // Filled with a non-zero byte, so the zero width and height must have been written by
        // getimage.
        Buffer buf(8, 0xAB);
        getimage(r[0], r[1], r[2], r[3], buf.data());
        EXPECT_EQ(word(buf, 0), 0u);
        EXPECT_EQ(word(buf, 1), 0u);
        putimage(3, 3, buf.data(), COPY_PUT);
    }
    // No pixel words follow this header, so putimage must stop at the zero height in spite of the
    // width of 1000.
    const std::uint32_t wide_but_empty[2] = {1000, 0};
    putimage(0, 0, wide_but_empty, COPY_PUT);
    getimage(0, 0, 10, 10, nullptr);
    putimage(0, 0, nullptr, COPY_PUT);
    EXPECT_EQ(pixels(0), before);
}

// ---- PNG ---------------------------------------------------------------------------------

std::string temp_path(const char* name) {
    // An empty TMPDIR counts as unset.
    const char* dir = std::getenv("TMPDIR");
    // The process id keeps test processes running side by side from using the same file.
    return std::string(dir && *dir ? dir : "/tmp") + "/bgi_draw_" + std::to_string(getpid()) + name;
}

TEST_F(Images, PngReadsBackPixelEqual) {
    for (int page = 0; page < BGI_PAGES; ++page) {
        SCOPED_TRACE(page);
        const std::string path = temp_path(".png");
        ASSERT_TRUE(writepagepng(page, path.c_str()));
        // libpng's simplified API wants the struct zeroed and its version set before reading
        // begins.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
        EXPECT_EQ(image.width, static_cast<png_uint_32>(kW));
        EXPECT_EQ(image.height, static_cast<png_uint_32>(kH));
        // Set after the header is read and before the pixels are, since it selects the layout that
        // png_image_finish_read converts to.
        image.format = PNG_FORMAT_BGRA;  // the bytes of 0xAARRGGBB on this little-endian machine
        std::vector<bgi::Pixel> read(static_cast<std::size_t>(kW) * kH);
        // A row stride of 0 means rows packed without gaps, which matches the page's own layout
        // and lets the vectors be compared directly.
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr));
        EXPECT_EQ(read, pixels(page));
        std::remove(path.c_str());
    }
}

TEST_F(Images, PngFailuresWriteNothing) {
    const std::string missing_dir = temp_path("_no_such_dir/page.png");
    EXPECT_FALSE(writepagepng(0, missing_dir.c_str()));
    const std::string path = temp_path("_bad.png");
    // BGI_PAGES is one past the last page. The cast gives the list a single element type.
    for (int page : {-1, static_cast<int>(BGI_PAGES), INT_MIN})
        EXPECT_FALSE(writepagepng(page, path.c_str()));
    EXPECT_FALSE(writepagepng(0, nullptr));
    // The bad page numbers must be refused before the file is opened, or an empty file would be
    // found here.
    EXPECT_EQ(std::fopen(path.c_str(), "rb"), nullptr);
}

}  // namespace
