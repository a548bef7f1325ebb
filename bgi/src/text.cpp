// text.cpp: the text calls: the text settings, a string's size in them, where its box lies
// for the justification, and which painter draws it (text_bitmap.cpp, text_stroke.cpp);
// and the classic calls that load fonts, which find the built-in ones. Depends on
// text_render.h, and raster.h for the clip.
#include <algorithm>
#include <cctype>
#include <climits>
#include <iterator>

#include "target.h"
#include "text_render.h"

namespace {

using bgi::TextSettings;

// Stroked sizes 1..10 as ratios of the normal size, 4.
struct Ratio {
    int num, den;
};
constexpr Ratio kStrokeSizes[] = {{3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3},
                                  {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}};
constexpr int kMaxCharSize = static_cast<int>(std::size(kStrokeSizes));

// How text is measured and drawn in a set of text settings: a bitmap font at a whole
// scale, or a stroked font at sx, sy pixels per font unit.
struct Style {
    const bgi::BitmapFont* bitmap = nullptr;
    int scale = 1;
    const bgi::stroke::StrokeFont* strokes = nullptr;
    double sx = 1, sy = 1;
};

Style style_of(const TextSettings& t) {
    Style s;
    if (t.font == DEFAULT_FONT || t.font == WINDOW_FONT) {
        s.bitmap = t.font == DEFAULT_FONT ? &bgi::kFont8x8 : &bgi::kWindowFont;
        s.scale = std::max(t.charsize, 1);
        return s;
    }
    s.strokes = &bgi::stroke_font(t.font);
    const double unit = static_cast<double>(s.strokes->num) / s.strokes->den;
    if (t.charsize == USER_CHAR_SIZE) {
        s.sx = unit * t.multx / t.divx;
        s.sy = unit * t.multy / t.divy;
    } else {
        const Ratio r = kStrokeSizes[t.charsize - 1];
        s.sx = s.sy = unit * r.num / r.den;
    }
    return s;
}

long long width_of(const Style& s, const char* text) {
    if (s.bitmap) return bgi::bitmap_width(*s.bitmap, text) * s.scale;
    return bgi::stroke_pixels(static_cast<double>(bgi::stroke_units(*s.strokes, text)) * s.sx);
}

long long height_of(const Style& s) {
    if (s.bitmap) return static_cast<long long>(s.bitmap->height) * s.scale;
    // The rows from the capitals' tops to the descenders' bottoms, both included.
    return bgi::stroke_pixels((s.strokes->ascent + s.strokes->descent) * s.sy) + 1;
}

// The settings text is measured in: the open window's, or before one is open those that
// initwindow starts with.
TextSettings settings() {
    if (const bgi::Window* w = bgi::open_window()) return w->draw.text;
    TextSettings t;
    t.font = WINDOW_FONT;
    return t;
}

// How far before the point a box of this extent starts for a justification: none, half
// of it, or all but its last pixel.
long long lead(int justification, long long extent) {
    return justification == CENTER_TEXT ? extent / 2 : justification == LEFT_TEXT ? 0 : extent - 1;
}

// The box of a string width x height about the point (x, y) for the justification.
bgi::TextBox place(long long x, long long y, long long width, long long height,
                   const TextSettings& t) {
    const bool vertical = t.direction == VERT_DIR;
    const long long across = vertical ? height : width, down = vertical ? width : height;
    // TOP_TEXT starts the box at the point; BOTTOM_TEXT ends it there.
    const int vert = t.vert == TOP_TEXT      ? LEFT_TEXT
                     : t.vert == CENTER_TEXT ? CENTER_TEXT
                                             : RIGHT_TEXT;
    return {x - lead(t.horiz, across), y - lead(vert, down), width, vertical};
}

// Draws s about (x, y), in viewport coordinates; returns its width, or -1 when nothing
// could be drawn (no window, or a null string).
long long draw(long long x, long long y, const char* s) {
    bgi::ActivePageLock lock;
    if (!lock.page || !s) return -1;
    const bgi::DrawState& d = lock.draw();
    const Style style = style_of(d.text);
    const long long width = width_of(style, s);
    const bgi::Target target = bgi::target(lock);
    const bgi::TextPaint t{target.page, target.clip,
                           place(x + d.view.left, y + d.view.top, width, height_of(style), d.text),
                           bgi::to_pixel(d.color)};
    if (style.bitmap)
        bgi::paint_bitmap(t, s, *style.bitmap, style.scale, bgi::to_pixel(d.bkcolor));
    else
        bgi::paint_strokes(t, s, *style.strokes, style.sx, style.sy);
    return width;
}

// The classic font files, by font number, whose fonts are built in.
constexpr const char* kFontFiles[] = {"",         "TRIP.CHR", "LITT.CHR", "SANS.CHR",
                                      "GOTH.CHR", "SCRI.CHR", "SIMP.CHR", "TSCR.CHR",
                                      "LCOM.CHR", "EURO.CHR", "BOLD.CHR"};

// The open window's text settings to change, or null (and grNoInitGraph) with none open.
TextSettings* open_settings() {
    bgi::DrawState* d = bgi::state_to_change();
    return d ? &d->text : nullptr;
}

}  // namespace

void settextstyle(int font, int direction, int charsize) {
    TextSettings* t = open_settings();
    if (!t) return;
    if (font < DEFAULT_FONT || font > WINDOW_FONT) return bgi::set_result(grInvalidFontNum);
    if ((direction != HORIZ_DIR && direction != VERT_DIR) || charsize < 0)
        return bgi::set_result(grError);
    t->font = font;
    t->direction = direction;
    t->charsize = std::min(charsize, kMaxCharSize);
}

void settextjustify(int horiz, int vert) {
    TextSettings* t = open_settings();
    if (!t) return;
    if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT)
        return bgi::set_result(grError);
    t->horiz = horiz;
    t->vert = vert;
}

void gettextsettings(textsettingstype* texttypeinfo) {
    const bgi::Window* w = bgi::open_window();
    if (!w || !texttypeinfo) return;
    const TextSettings& t = w->draw.text;
    *texttypeinfo = {t.font, t.direction, t.charsize, t.horiz, t.vert};
}

void setusercharsize(int multx, int divx, int multy, int divy) {
    TextSettings* t = open_settings();
    if (!t) return;
    if (multx < 1 || divx < 1 || multy < 1 || divy < 1) return bgi::set_result(grError);
    t->multx = multx;
    t->divx = divx;
    t->multy = multy;
    t->divy = divy;
}

int textwidth(const char* s) {
    return s ? static_cast<int>(std::min<long long>(width_of(style_of(settings()), s), INT_MAX))
             : 0;
}

int textheight(const char*) {
    return static_cast<int>(std::min<long long>(height_of(style_of(settings())), INT_MAX));
}

void outtextxy(int x, int y, const char* s) { draw(x, y, s); }

void outtext(const char* s) {
    const bgi::DrawState& d = bgi::state_to_report();
    const long long width = draw(d.cp_x, d.cp_y, s);
    if (width < 0 || d.text.direction != HORIZ_DIR || d.text.horiz != LEFT_TEXT) return;
    bgi::window().draw.cp_x = bgi::saturated_sum(d.cp_x, width);
}

int installuserfont(const char* name) {
    if (!name) {
        bgi::set_result(grError);
        return grError;
    }
    // The file's name without its folders, in any case.
    const char* base = name;
    for (const char* c = name; *c; ++c)
        if (*c == '/' || *c == '\\' || *c == ':') base = c + 1;
    for (int font = TRIPLEX_FONT; font <= BOLD_FONT; ++font) {
        const char* file = kFontFiles[font];
        const char* b = base;
        while (*file && std::toupper(static_cast<unsigned char>(*b)) == *file) ++b, ++file;
        if (!*file && !*b) return font;
    }
    bgi::set_result(grFontNotFound);
    return grFontNotFound;
}

// Stand-ins for the classic fonts linked into a program: registering one chooses the
// built-in font.
void triplex_font(void) {}
void small_font(void) {}
void sansserif_font(void) {}
void gothic_font(void) {}

int registerbgifont(void (*font)(void)) {
    const struct {
        void (*font)(void);
        int number;
    } linked[] = {{triplex_font, TRIPLEX_FONT},
                  {small_font, SMALL_FONT},
                  {sansserif_font, SANS_SERIF_FONT},
                  {gothic_font, GOTHIC_FONT}};
    for (const auto& l : linked)
        if (l.font == font) return l.number;
    bgi::set_result(grInvalidFont);
    return grInvalidFont;
}
