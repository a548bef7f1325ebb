// graphics.h: our implementation of the classic BGI function set. Pages are 32-bit pixel
// buffers drawn by our own rasterizer and shown by the platform's window (SDL2 on Linux,
// Win32 on Windows, a canvas in the browser) or by none (headless). Usable from C and C++
// alike. This library's additions (initwindow, mouse queues, headless runs, ...) are in
// bgi_extensions.h, which it includes, so a classic program needs this header alone.
#pragma once

/// @file
/// The classic BGI graphics functions.
///
/// Conventions for every drawing call: coordinates are pixels of the active page relative
/// to the viewport's origin (the page's top-left until setviewport), y downwards. Anything
/// outside the page, or outside the viewport when it clips, is clipped; no call writes
/// outside a buffer, whatever its arguments. A call before initgraph or initwindow does
/// nothing and sets graphresult() to grNoInitGraph (queries answer 0 or the default). A
/// call with an argument out of range sets the error named on it and changes nothing.

#include "bgi_colors.h"      // the colours: palette names, COLOR(r, g, b) and its components
#include "bgi_extensions.h"  // initwindow, mouse queues, clip rectangle, headless runs

#ifdef __cplusplus
extern "C" {
#endif

/// @addtogroup bgi
/// @{

// ---- Errors ----------------------------------------------------------------------------

/// Results of graphresult(): what went wrong in the last failed call.
enum graphics_errors {
    grOk = 0,                ///< no error
    grNoInitGraph = -1,      ///< graphics not open: call initgraph or initwindow first
    grNotDetected = -2,      ///< no graphics hardware detected
    grFileNotFound = -3,     ///< driver file not found
    grInvalidDriver = -4,    ///< unknown or unsupported graphics driver
    grNoLoadMem = -5,        ///< not enough memory to load the driver
    grNoScanMem = -6,        ///< not enough memory for a scan fill
    grNoFloodMem = -7,       ///< not enough memory for a flood fill
    grFontNotFound = -8,     ///< font file not found
    grNoFontMem = -9,        ///< not enough memory to load the font
    grInvalidMode = -10,     ///< mode not supported by the driver
    grError = -11,           ///< an argument out of range, or another error
    grIOerror = -12,         ///< input or output error
    grInvalidFont = -13,     ///< invalid font file
    grInvalidFontNum = -14,  ///< unknown font number
    grInvalidVersion = -18   ///< wrong driver or font version
};
/// The result of the last failed call since the previous graphresult(), or grOk; resets it
/// to grOk.
int graphresult(void);
/// A one-line message for an error code; "Unknown error" for a code not in graphics_errors.
char* grapherrormsg(int errorcode);

// ---- Drivers and modes -----------------------------------------------------------------

/// Graphics drivers for initgraph; only DETECT and VGA open graphics.
enum graphics_drivers {
    CURRENT_DRIVER = -1,  ///< (for getmoderange) the driver in use
    DETECT = 0,           ///< let initgraph choose: VGA, VGAHI
    CGA,                  ///< not supported (grInvalidDriver)
    MCGA,                 ///< not supported
    EGA,                  ///< not supported
    EGA64,                ///< not supported
    EGAMONO,              ///< not supported
    IBM8514,              ///< not supported
    HERCMONO,             ///< not supported
    ATT400,               ///< not supported
    VGA,                  ///< the one driver: a 640 x 480 window in 16 palette colours
    PC3270                ///< not supported
};
/// Modes of the VGA driver; only VGAHI opens (the others give grInvalidMode).
enum graphics_modes {
    VGALO = 0,   ///< 640 x 200, 16 colours (not supported)
    VGAMED = 1,  ///< 640 x 350, 16 colours (not supported)
    VGAHI = 2    ///< 640 x 480, 16 colours
};
/// Opens a 640 x 480 window (BGI_HEADLESS=1: none, as initwindow) showing page 0, cleared
/// to black, with the default state of graphdefaults(). *graphdriver DETECT or VGA and
/// *graphmode VGAHI (any mode with DETECT) are accepted and set to VGA, VGAHI; otherwise
/// *graphdriver is set to the error (grInvalidDriver, grInvalidMode; grError for a null
/// pointer), as is graphresult(). Graphics already open are closed first. pathtodriver
/// is ignored: there are no driver files. With no display to open a window on (and
/// BGI_HEADLESS unset), *graphdriver and graphresult() are grNotDetected, grapherrormsg of
/// it names the cause and the way out (xvfb-run, BGI_HEADLESS=1), and the program goes on.
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
/// Sets *graphdriver to VGA and *graphmode to VGAHI (null pointers are skipped).
void detectgraph(int* graphdriver, int* graphmode);
/// VGAHI while graphics are open; grNoInitGraph before.
int getgraphmode(void);
/// Clears the active page and resets the state (graphdefaults); only VGAHI is a mode
/// (others: grInvalidMode).
void setgraphmode(int mode);
/// The classic return to text mode: the window stays as it is (there is no text screen).
void restorecrtmode(void);
/// "VGA".
char* getdrivername(void);
/// The mode's name ("640 x 480 VGA" for VGAHI); "Invalid mode" for a number not in
/// graphics_modes.
char* getmodename(int mode_number);
/// The largest mode number of the driver: VGAHI.
int getmaxmode(void);
/// The modes initgraph accepts for the driver (VGA, DETECT or CURRENT_DRIVER): VGAHI to
/// VGAHI; -1 and -1 (and grInvalidDriver) for any other driver.
void getmoderange(int graphdriver, int* lomode, int* himode);
/// There are no loadable drivers: returns grError and sets it.
int installuserdriver(const char* name, int (*detect)(void));
/// There are no loadable drivers: returns grInvalidDriver and sets it.
int registerbgidriver(void (*driver)(void));
/// Accepted and ignored (no fixed buffers here); returns the classic default, 4096.
unsigned setgraphbufsize(unsigned bufsize);

// ---- Windows and pages -----------------------------------------------------------------

/// Closes the window and empties the queues; drawing calls then do nothing, and
/// initgraph or initwindow may open a new window.
void closegraph(void);
int getmaxx(void);  ///< drawing-area width - 1 (639 after initgraph)
int getmaxy(void);  ///< drawing-area height - 1 (479 after initgraph)
/// Later drawing goes to page (0..BGI_PAGES-1); others: grError.
void setactivepage(int page);
int getactivepage(void);  ///< the page drawing goes to
/// The window shows page (0..BGI_PAGES-1) from now on; others: grError.
void setvisualpage(int page);
int getvisualpage(void);  ///< the page the window shows

// ---- Colours and palette ---------------------------------------------------------------
// Pages hold colours, not palette numbers, so the palette is applied where a page is
// shown (the window, snapshots, writepagepng): a pixel in one of the sixteen colours of
// enum colors shows as its palette entry does now, as on the classic hardware, and a
// COLOR(r, g, b) colour that is no palette colour shows as itself. getpixel still answers
// the colour drawn. The hardware behind the palette is the classic VGA's: each of the 16
// entries names one of 64 hardware colours (setpalette), and each hardware colour's RGB
// value can be set (setrgbpalette). By default entry i names the hardware colour that
// shows as colour i (getdefaultpalette); the other hardware colours show as the classic
// 64-colour set (0, 85, 170 or 255 per component).

/// Largest number in a palette: palettetype holds MAXCOLORS + 1 entries.
#define MAXCOLORS 15
/// A palette: its size and, for each entry, the hardware colour (0-63) it shows;
/// -1 in setallpalette leaves an entry as it is.
struct palettetype {
    unsigned char size;                 ///< entries in use: 16
    signed char colors[MAXCOLORS + 1];  ///< hardware colour of each entry
};
/// The colour of lines, outlines and text: 0-15 or COLOR(r, g, b).
void setcolor(unsigned long color);
unsigned long getcolor(void);  ///< the drawing colour
/// Background: cleardevice, clearviewport, the box behind text, EMPTY_FILL and the clear
/// bits of fill patterns.
void setbkcolor(unsigned long color);
unsigned long getbkcolor(void);  ///< the background colour
int getmaxcolor(void);           ///< 15: the largest palette colour number
int getpalettesize(void);        ///< 16 entries
/// Entry colornum (0-15) shows hardware colour color (0-63); others: grError.
void setpalette(int colornum, int color);
/// Sets every entry whose colour is not -1; an entry outside 0-63 or a null palette: grError
/// and nothing changes.
void setallpalette(const struct palettetype* palette);
/// Copies the current palette into *palette (null: ignored).
void getpalette(struct palettetype* palette);
/// The palette initgraph starts with: 0, 1, 2, 3, 4, 5, 20, 7, 56, 57, ..., 63.
struct palettetype* getdefaultpalette(void);
/// Hardware colour colornum (0-63) shows as (red, green, blue), each taken modulo 256
/// (all 8 bits count); colornum out of range: grError.
void setrgbpalette(int colornum, int red, int green, int blue);

// ---- Line style and write mode ---------------------------------------------------------

/// Line styles of setlinestyle.
enum line_styles {
    SOLID_LINE,   ///< every pixel
    DOTTED_LINE,  ///< 2 on, 2 off (0xCCCC)
    CENTER_LINE,  ///< dash and dot (0xFC78)
    DASHED_LINE,  ///< 5 on, 3 off (0xF8F8)
    USERBIT_LINE  ///< the caller's 16-bit pattern
};
/// Line thicknesses of the classic library; any thickness 1-1024 is accepted.
enum line_widths {
    NORM_WIDTH = 1,  ///< one pixel
    THICK_WIDTH = 3  ///< three pixels
};
/// A line style as getlinesettings gives it.
struct linesettingstype {
    int linestyle;      ///< a line_styles value
    unsigned upattern;  ///< the pattern of USERBIT_LINE
    int thickness;      ///< in pixels
};
/// style: a line_styles value; pattern: the 16-bit pattern of USERBIT_LINE (its low 16
/// bits); thickness in pixels, clamped to 1..1024. A style outside line_styles sets
/// grError and leaves the style (not the thickness) as it was. Each line (and each segment of a
/// polygon) counts its pixels from its first end point along its longer axis; pixel i is drawn when
/// bit 15 - i % 16 of the pattern is set. Thick lines are drawn with a round pen (2 and 3 are
/// square). Arcs, circles and ellipses use the thickness but are always solid.
void setlinestyle(int style, unsigned pattern, int thickness);
/// Copies the line style into *settings (null: ignored).
void getlinesettings(struct linesettingstype* settings);
/// How lines (line, lineto, linerel, rectangle, drawpoly) combine with the page:
/// COPY_PUT draws, XOR_PUT xors the colour's RGB value into the page (drawing it twice
/// restores the page); others: grError. Other shapes and fills always draw.
void setwritemode(int mode);

// ---- Fill style ------------------------------------------------------------------------

/// Fill patterns of setfillstyle: 8 x 8 tiles laid from the page's top-left corner, set
/// bits in the fill colour and clear bits in the background colour.
enum fill_patterns {
    EMPTY_FILL,       ///< the background colour
    SOLID_FILL,       ///< the fill colour
    LINE_FILL,        ///< --- horizontal lines
    LTSLASH_FILL,     ///< /// thin slashes
    SLASH_FILL,       ///< /// thick slashes
    BKSLASH_FILL,     ///< \\\ thick backslashes
    LTBKSLASH_FILL,   ///< \\\ thin backslashes
    HATCH_FILL,       ///< light hatch: a square grid
    XHATCH_FILL,      ///< heavy cross-hatch: a diagonal grid
    INTERLEAVE_FILL,  ///< interleaved lines
    WIDE_DOT_FILL,    ///< widely spaced dots
    CLOSE_DOT_FILL,   ///< closely spaced dots
    USER_FILL         ///< the tile of setfillpattern
};
/// A fill style as getfillsettings gives it.
struct fillsettingstype {
    int pattern;  ///< a fill_patterns value
    int color;    ///< the fill colour
};
/// Fill of bar, bar3d, fillpoly, fillellipse, pieslice, sector and floodfill: a
/// fill_patterns value below USER_FILL, in color; USER_FILL and others: grError and no
/// change (setfillpattern chooses the user's tile).
void setfillstyle(int pattern, unsigned long color);
/// Fills with the user's tile: 8 bytes, the first the top row, the top bit of each the
/// left column; a null pattern: grError.
void setfillpattern(const char* upattern, unsigned long color);
/// Copies the user's tile (8 bytes; all set until setfillpattern) into pattern.
void getfillpattern(char* pattern);
/// Copies the fill style into *settings (null: ignored).
void getfillsettings(struct fillsettingstype* settings);

// ---- State -----------------------------------------------------------------------------

/// Back to the state graphics start with: viewport the whole page, current position
/// (0, 0), palette default, drawing colour getmaxcolor() (white), background black,
/// solid thin lines, solid fill in white, COPY_PUT, default text settings, aspect ratio
/// 10000:10000. Pages and their pixels are left as they are.
void graphdefaults(void);
/// The aspect ratio, xasp : yasp, that circle, arc and pieslice use: their vertical
/// radius is radius * xasp / yasp. 10000 : 10000, square pixels, by default.
void getaspectratio(int* xasp, int* yasp);
/// Sets the aspect ratio; either value below 1: grError.
void setaspectratio(int xasp, int yasp);

// ---- Viewport and current position -----------------------------------------------------

/// A viewport as getviewsettings gives it: its corners on the page, both included.
struct viewporttype {
    int left;    ///< left column on the page
    int top;     ///< top row on the page
    int right;   ///< right column on the page
    int bottom;  ///< bottom row on the page
    int clip;    ///< non-zero: drawing is clipped to it
};
/// Drawing coordinates start at (left, top); with clip non-zero nothing is drawn outside
/// the viewport. Moves the current position to (0, 0). Corners off the page or in the
/// wrong order: grError and no change.
void setviewport(int left, int top, int right, int bottom, int clip);
/// Copies the viewport into *viewport (null: ignored).
void getviewsettings(struct viewporttype* viewport);
/// Fills the viewport with the background colour and moves the current position to (0, 0).
void clearviewport(void);
/// Moves the current position, which lineto, linerel and outtext draw from, to (x, y).
void moveto(int x, int y);
/// Moves the current position by (dx, dy).
void moverel(int dx, int dy);
int getx(void);  ///< the current position's x, relative to the viewport
int gety(void);  ///< the current position's y
/// A line from the current position to (x, y), which becomes the current position.
void lineto(int x, int y);
/// A line from the current position by (dx, dy), moving the current position there.
void linerel(int dx, int dy);

// ---- Drawing ---------------------------------------------------------------------------

/// Fills the active page with the background colour (whatever the viewport) and moves the
/// current position to (0, 0).
void cleardevice(void);
/// Sets one pixel to color (0-15 or COLOR(r, g, b)).
void putpixel(int x, int y, unsigned long color);
/// The pixel's colour as COLOR(r, g, b) would give it (0-15 for the palette colours,
/// whatever the palette shows); 0 off the page.
unsigned long getpixel(int x, int y);
void line(int x1, int y1, int x2, int y2);  ///< both ends included; the current position stays
/// The outline of the rectangle with corners (left, top) and (right, bottom), in any order.
void rectangle(int left, int top, int right, int bottom);
/// The rectangle with corners (left, top) and (right, bottom) filled, without an outline.
void bar(int left, int top, int right, int bottom);
/// A filled front face (as bar) outlined, and its right side and (with topflag non-zero)
/// its top drawn receding up and right by depth pixels (depth < 0: grError).
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
/// The circle of radius about (x, y) by the midpoint rule: for each column x from the
/// centre the pixel row y nearest the exact circle, chosen by the sign of x^2 + (y - 1/2)^2
/// - r^2, in each of the eight octants. Drawn in the drawing colour and thickness; with an
/// aspect ratio other than 1:1, the ellipse of radii radius and radius * xasp / yasp.
void circle(int x, int y, int radius);
/// The centre and end points of the last arc: getarccoords' answer.
struct arccoordstype {
    int x;       ///< the centre's x
    int y;       ///< the centre's y
    int xstart;  ///< the start point's x
    int ystart;  ///< the start point's y
    int xend;    ///< the end point's x
    int yend;    ///< the end point's y
};
/// Angles in degrees, counter-clockwise from 3 o'clock: the curve from stangle counter-
/// clockwise to endangle, taken modulo 360; a sweep of 360 or more (0 to 360) is the whole
/// curve. An arc keeps the pixels whose direction from the centre lies in the sweep. A
/// negative radius draws nothing; radius 0 is a dot (both 0) or a straight line. arc uses
/// the aspect ratio as circle does, and records its end points for getarccoords.
void arc(int x, int y, int stangle, int endangle, int radius);
/// The centre and end points of the last arc, pieslice or ellipse (null: ignored).
void getarccoords(struct arccoordstype* arccoords);
/// An elliptic arc with radii xradius and yradius (angles as arc).
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
/// A filled ellipse outlined in the drawing colour.
void fillellipse(int x, int y, int xradius, int yradius);
/// A filled circular sector outlined in the drawing colour (angles as arc).
void pieslice(int x, int y, int stangle, int endangle, int radius);
/// A filled elliptic sector outlined in the drawing colour (angles as arc).
void sector(int x, int y, int stangle, int endangle, int xradius, int yradius);
/// points: numpoints (x, y) pairs. drawpoly draws the open path through them (one point:
/// a dot; to close it, repeat the first point); fillpoly fills the closed polygon with
/// the fill style and outlines it in the drawing colour and line style. The fill takes
/// the pixels whose centres are inside by the even-odd rule. numpoints < 1 or null
/// points: grError, nothing drawn.
void drawpoly(int numpoints, const int* points);
/// Fills and outlines the closed polygon through the points (see drawpoly).
void fillpoly(int numpoints, const int* points);
/// Fills, with the fill style, the area around (x, y) bounded by pixels of colour border
/// (and the viewport): every pixel 4-connected to the seed without crossing border. A
/// seed on the border colour, or outside the viewport, fills nothing.
void floodfill(int x, int y, unsigned long border);

// ---- Text ------------------------------------------------------------------------------
// A string is drawn in the drawing colour, in the font, direction and size of settextstyle,
// placed by settextjustify about the point given, clipped like every drawing call. Bytes
// outside 32..126 draw as '?'; a null string draws nothing and measures 0. Only ink is
// drawn, except in WINDOW_FONT, whose box is opaque (see there). Before initgraph or
// initwindow the calls that set change nothing (grNoInitGraph), and textwidth and
// textheight measure in WINDOW_FONT.

/// The fonts of settextstyle.
enum font_names {
    DEFAULT_FONT,      ///< the classic 8 x 8 bitmap font, scaled by whole pixels (size n: 8n x 8n)
    TRIPLEX_FONT,      ///< stroked: Hershey Roman triplex
    SMALL_FONT,        ///< stroked: Hershey Futura light, at half the others' size
    SANS_SERIF_FONT,   ///< stroked: Hershey Futura medium
    GOTHIC_FONT,       ///< stroked: Hershey Gothic English
    SCRIPT_FONT,       ///< stroked: Hershey Script simplex
    SIMPLEX_FONT,      ///< stroked: Hershey Roman simplex
    TRIPLEX_SCR_FONT,  ///< stroked: Hershey Times italic (a triplex)
    COMPLEX_FONT,      ///< stroked: Hershey Roman duplex (complex)
    EUROPEAN_FONT,     ///< stroked: Hershey Times Roman
    BOLD_FONT,         ///< stroked: Hershey Times bold
    /// This library's own: the proportional 16-pixel font (DejaVu Sans) that initwindow
    /// starts with, drawn on an opaque box of the background colour, textwidth x 16n at
    /// size n. initgraph and graphdefaults start with DEFAULT_FONT instead.
    WINDOW_FONT
};
/// Text directions of settextstyle.
enum text_directions {
    HORIZ_DIR,  ///< left to right
    VERT_DIR    ///< bottom to top: turned a quarter turn counter-clockwise
};
/// The charsize of settextstyle that scales stroked fonts by setusercharsize's ratios.
enum text_sizes { USER_CHAR_SIZE = 0 };
/// Justifications of settextjustify: where the text's box lies about the point given.
enum text_justifications {
    LEFT_TEXT = 0,    ///< horizontal: the box's left column at x
    CENTER_TEXT = 1,  ///< either: the box's middle (left + extent / 2) at the point
    RIGHT_TEXT = 2,   ///< horizontal: the box's right column at x
    BOTTOM_TEXT = 0,  ///< vertical: the box's bottom row at y
    TOP_TEXT = 2      ///< vertical: the box's top row at y
};
/// The text settings as gettextsettings gives them.
struct textsettingstype {
    int font;       ///< a font_names value
    int direction;  ///< HORIZ_DIR or VERT_DIR
    int charsize;   ///< 1..10, or USER_CHAR_SIZE
    int horiz;      ///< LEFT_TEXT, CENTER_TEXT or RIGHT_TEXT
    int vert;       ///< BOTTOM_TEXT, CENTER_TEXT or TOP_TEXT
};

/// Chooses the font, the direction and the size of later text. The box of a string is
/// textwidth x textheight along its direction (turned for VERT_DIR). charsize 1..10 (larger
/// ones draw as 10): bitmap fonts scale each pixel to a charsize x charsize block; stroked
/// fonts scale by 3/5, 2/3, 3/4, 1, 4/3, 5/3, 2, 5/2, 3, 4 (size 4 the normal size: a line
/// of 29 pixels from the capitals' tops to the descenders' bottoms, capitals 22 of them tall),
/// and USER_CHAR_SIZE by setusercharsize's ratios (bitmap
/// fonts draw it as size 1). An unknown font sets grInvalidFontNum, an unknown direction or
/// a negative size grError; either leaves the settings as they were.
void settextstyle(int font, int direction, int charsize);
/// Chooses where text lies about its point: horiz LEFT_TEXT, CENTER_TEXT or RIGHT_TEXT,
/// vert BOTTOM_TEXT, CENTER_TEXT or TOP_TEXT (classic default: LEFT_TEXT, TOP_TEXT), along
/// the page's axes in either direction. Others set grError and change nothing.
void settextjustify(int horiz, int vert);
/// Copies the text settings into *texttypeinfo (null: ignored).
void gettextsettings(struct textsettingstype* texttypeinfo);
/// Stroked text at USER_CHAR_SIZE is multx / divx of the normal size wide and multy / divy
/// tall. Any value below 1 sets grError and changes nothing.
void setusercharsize(int multx, int divx, int multy, int divy);
/// Draws s about (x, y) as the settings say (by default its top-left corner at (x, y)). In
/// WINDOW_FONT at size 1 and HORIZ_DIR this is what the canvas relies on: ink on an opaque
/// box of the background colour, textwidth(s) x 16 pixels.
void outtextxy(int x, int y, const char* s);
/// Draws s at the current position as outtextxy would; for HORIZ_DIR text with LEFT_TEXT
/// the current position then moves right by textwidth(s) (other settings leave it).
void outtext(const char* s);
/// Reads no font file: the classic files' stroked fonts are built in. The name of one (any
/// folder, any case: TRIP.CHR, LITT.CHR, SANS.CHR, GOTH.CHR, SCRI.CHR, SIMP.CHR, TSCR.CHR,
/// LCOM.CHR, EURO.CHR, BOLD.CHR) gives its font number for settextstyle; another name
/// sets and returns grFontNotFound, a null one grError.
int installuserfont(const char* name);
/// The classic fonts a program links in are built in: registering triplex_font,
/// small_font, sansserif_font or gothic_font returns its font number; anything else sets
/// and returns grInvalidFont.
int registerbgifont(void (*font)(void));
void triplex_font(void);    ///< stands for the triplex font linked in, for registerbgifont
void small_font(void);      ///< as triplex_font, for the small font
void sansserif_font(void);  ///< as triplex_font, for the sans serif font
void gothic_font(void);     ///< as triplex_font, for the gothic font
/// The width of s in pixels along its direction, in the current settings (at most INT_MAX).
int textwidth(const char* s);
/// The height of a line across its direction: 8n in DEFAULT_FONT, 16n in WINDOW_FONT at
/// size n, in stroked fonts the rows from the capitals' tops to the descenders' bottoms.
int textheight(const char* s);

// ---- Images ----------------------------------------------------------------------------

/// How putimage combines an image with the page. The operations work on the pixels' RGB
/// values: XOR twice restores; NOT copies the inverse.
enum putimage_ops {
    COPY_PUT,  ///< copy
    XOR_PUT,   ///< exclusive or
    OR_PUT,    ///< inclusive or
    AND_PUT,   ///< and
    NOT_PUT    ///< copy the inverse
};
/// A rectangle's corners are both included (in any order) and it is clipped to the page.
/// The buffer holds a header of two 32-bit words (width, height of the clipped rectangle)
/// and its pixels; imagesize gives its size in bytes: 8 for a rectangle off the page
/// (an empty image, which putimage draws as nothing), 0 before initwindow or when it would
/// exceed 4 GiB (grError). Null buffers are ignored. putimage clips too; an unknown op
/// copies.
unsigned imagesize(int left, int top, int right, int bottom);
/// Copies the rectangle of the active page into bitmap (imagesize bytes).
void getimage(int left, int top, int right, int bottom, void* bitmap);
/// Draws an image from getimage with its top-left corner at (left, top).
void putimage(int left, int top, const void* bitmap, int op);

// ---- Keyboard and time -----------------------------------------------------------------

int kbhit(void);  ///< a key is waiting
/// The next key, waiting for one: printable keys as their ASCII characters, Enter 13,
/// Backspace 8, Escape 27, Tab 9; other keys are not reported. 0 with no window open.
int getch(void);
/// Sleeps ms milliseconds; headless: advances the virtual clock and returns at once.
void delay(int ms);

/// @}

#ifdef __cplusplus
}  // extern "C"
#endif
