// graphics.h: our implementation of the classic BGI function set with the common window,
// page, mouse-queue and RGB-colour extensions. Pages are 32-bit pixel buffers drawn by our
// own rasterizer; the window runs on SDL2 on a thread of its own, or headless for tests
// (BGI_HEADLESS=1). Nothing here exposes SDL.
//
// Conventions for every drawing call: coordinates are pixels of the active page, origin at
// the top-left, y downwards. Anything outside the page is clipped; no call writes outside a
// buffer, whatever its arguments. Drawing before initwindow, or on a page that does not
// exist, does nothing (queries answer 0).
#pragma once

#include "bgi_colors.h"  // the colours: palette names, COLOR(r, g, b) and its components

// ---- Windows and pages -----------------------------------------------------------------
enum { ALL_WINDOWS = -2, CURRENT_WINDOW = -1 };
enum { BGI_PAGES = 3 };  // pages per window; page 0 is the one the window shows

// Opens the window (drawing area width x height, each 1 to 16384) at (left, top) and
// creates its pages, cleared to black; the window shows page 0 and runs on a thread of its
// own. Returns the window number, 0 for the first window; -1 if a window is already open
// or the size is out of range. With closeflag true, closing the window ends the program
// at once with status 0; with false, a close request is ignored. With no display it
// prints one line to standard error and exits with status 1. BGI_HEADLESS=1: no window
// (see "Headless mode" below).
int initwindow(int width, int height, const char* title = "Windows BGI", int left = 0, int top = 0,
               bool dbflag = false, bool closeflag = true);
// Closes the window and empties the queues; drawing calls then do nothing, and
// initwindow may open a new window.
void closegraph(int window = ALL_WINDOWS);
// Outer size of the window in pixels: the drawing area until the player resizes the
// window, after that the new size (the picture is scaled into it, letterboxed).
int getwindowwidth();
int getwindowheight();         // (see getwindowwidth)
int getmaxx();                 // drawing-area width - 1
int getmaxy();                 // drawing-area height - 1
void setactivepage(int page);  // later drawing goes to page (0..BGI_PAGES-1); others ignored
// The page drawing goes to.
int getactivepage();

// ---- Drawing state ---------------------------------------------------------------------
// Line styles of setlinestyle (their patterns below).
enum line_styles { SOLID_LINE, DOTTED_LINE, CENTER_LINE, DASHED_LINE, USERBIT_LINE };
// Fill patterns of setfillstyle.
enum fill_styles { EMPTY_FILL, SOLID_FILL };
void setcolor(unsigned long color);  // colour of lines, outlines and text
// The drawing colour.
unsigned long getcolor();
void setbkcolor(unsigned long color);  // background: cleardevice and the box behind text
// The background colour.
unsigned long getbkcolor();
// style: a line_styles value; pattern: the 16-bit pattern of USERBIT_LINE (its low 16
// bits); thickness in pixels, clamped to 1..1024. A style outside line_styles leaves the
// style as it was. Patterns, first pixel in the top bit: SOLID 0xFFFF, DOTTED 0xCCCC,
// CENTER 0xFC78, DASHED 0xF8F8. Each line (and each segment of drawpoly/fillpoly) counts
// its pixels from its first end point along its longer axis; pixel i is drawn when bit
// 15 - i % 16 is set. Thick lines are drawn with a round pen (2 and 3 are square).
// Arcs and ellipses use the thickness but are always solid.
void setlinestyle(int style, unsigned pattern, int thickness);
// Fill of fillpoly and fillellipse: EMPTY_FILL fills in the background colour, any other
// pattern solid in color.
void setfillstyle(int pattern, unsigned long color);

// Clip rectangle (an extension): the drawing calls below (putpixel, line, the curves,
// drawpoly, fillpoly and outtextxy) write only the pixels of the active page within
// (left, top)-(right, bottom), corners included, in page pixels; within it each writes
// exactly the pixels it writes without a clip (a line's style pattern runs on across the
// edge). An empty rectangle (left > right or top > bottom) lets nothing through. It holds
// for every page until changed; cleardevice, getimage and putimage ignore it. A new
// window starts without one.
void setcliprect(int left, int top, int right, int bottom);
void resetcliprect();  // no clip rectangle: the whole page

// ---- Drawing ---------------------------------------------------------------------------
void cleardevice();  // fills the active page with bkcolor
// Sets one pixel; nothing off the page.
void putpixel(int x, int y, unsigned long color);
unsigned long getpixel(int x, int y);       // as COLOR(r, g, b) would give it; 0 off the page
void line(int x1, int y1, int x2, int y2);  // both ends included
// Angles in degrees, counter-clockwise from 3 o'clock: the curve from stangle counter-
// clockwise to endangle, taken modulo 360; a sweep of 360 or more (0 to 360) is the whole
// curve. An arc keeps the pixels whose direction from the centre lies in the sweep. A
// negative radius draws nothing; radius 0 is a dot (both 0) or a straight line.
void arc(int x, int y, int stangle, int endangle, int radius);
// The part of an ellipse, as arc does for a circle.
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
void fillellipse(int x, int y, int xradius, int yradius);  // filled, outlined in color
// points: numpoints (x, y) pairs. drawpoly draws the open path through them (one point:
// a dot); fillpoly fills the closed polygon in the fill colour and outlines it in the
// drawing colour and line style. The fill takes the pixels whose centres are inside by the
// even-odd rule. numpoints < 1 or null points draw nothing.
void drawpoly(int numpoints, const int* points);
void fillpoly(int numpoints, const int* points);  // (see drawpoly)

// ---- Text ------------------------------------------------------------------------------
// A string is drawn in the drawing colour, in the font, direction and size of settextstyle,
// placed by settextjustify about the point given, clipped like every drawing call. Bytes
// outside 32..126 draw as '?'; a null string draws nothing and measures 0. Only ink is
// drawn, except in WINDOW_FONT, whose box is opaque (see there). Before initgraph or
// initwindow the calls that set do nothing and textwidth and textheight measure in
// WINDOW_FONT.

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
/// The width of s in pixels along its direction, in the current settings (at most INT_MAX).
int textwidth(const char* s);
/// The height of a line across its direction: 8n in DEFAULT_FONT, 16n in WINDOW_FONT at
/// size n, in stroked fonts the rows from the capitals' tops to the descenders' bottoms.
int textheight(const char* s);

// ---- Images ----------------------------------------------------------------------------
// A rectangle's corners are both included (in any order) and it is clipped to the page.
// The buffer holds a header of two 32-bit words (width, height of the clipped rectangle)
// and its pixels; imagesize gives its size in bytes: 8 for a rectangle off the page
// (an empty image, which putimage draws as nothing), 0 before initwindow. Null buffers are
// ignored. putimage clips too; ops combine the pixels' RGB values, an unknown op copies.
enum putimage_ops { COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT };
// The bytes a getimage of the rectangle needs.
unsigned imagesize(int left, int top, int right, int bottom);
// Copies the rectangle of the active page into bitmap.
void getimage(int left, int top, int right, int bottom, void* bitmap);
// Draws bitmap with its top-left corner at (left, top), combined by op (putimage_ops).
void putimage(int left, int top, const void* bitmap, int op);

// Writes a page to an 8-bit RGB PNG file; returns false (and writes nothing) on failure.
bool writepagepng(int page, const char* filename);

// ---- Mouse and keyboard ----------------------------------------------------------------
// Events are queued by kind, oldest first; each queue is switched off until
// setmousequeuestatus and holds at most 65536 events (beyond that the oldest is dropped).
// Positions are drawing-area pixels. Safe while the window thread appends. In the window
// a quick click's release is queued only once its press has left the queue (taken or
// cleared), or once the program has passed 16 quiet points (see the recording below)
// since it came, as one that reads no presses does: a poll that checks presses before
// releases takes such a click whole, however long the program was busy meanwhile.
//
// Polling is cheap: an answer that finds its queue empty, other than the first one after
// something was taken, sleeps until any event arrives or about 1 ms passes (10 ms after
// a second or so of idleness).
//
// The wait rule: the program waits for input when 200 answers in a row (ismouseclick,
// getmouseclick or kbhit) found the asked queue empty with nothing taken in between
// (by getmouseclick, getch, or a clearmouseclick that dropped an event), or when getch
// finds no key. Clears of empty queues, answers that find an event, mousex/mousey and
// delay neither count nor reset. A poll that has just taken a click and finds the key
// queue empty is therefore no wait, nor are a few polls on empty queues; a program
// polling in a loop for a click reaches a wait after about 70 canvas polls. Headless,
// each wait delivers the next script command, or closes the window (status 0) when
// there is none.
// Windows' <windows.h> defines the same three names as macros of the same values.
#ifndef WM_MOUSEMOVE
enum mouse_kinds { WM_MOUSEMOVE = 512, WM_LBUTTONDOWN = 513, WM_LBUTTONUP = 514 };
#endif
void setmousequeuestatus(int kind, bool status = true);  // queue events of this kind
bool ismouseclick(int kind);                             // an event of kind is queued
void getmouseclick(int kind, int& x, int& y);            // takes the oldest; (-1, -1) when none
void clearmouseclick(int kind);                          // drops the oldest event of kind, if any
// h(x, y) runs on the window thread for every later event of kind, after it is queued
// (whether or not the kind is queued); null removes it.
void registermousehandler(int kind, void (*h)(int x, int y));
int mousex();  // position of the latest mouse event of any kind; 0 before the first
// The y of that position.
int mousey();
int kbhit();  // a key is waiting
// The next key, waiting for one: printable keys as their ASCII characters, Enter 13,
// Backspace 8, Escape 27, Tab 9; other keys are not reported. 0 with no window open.
int getch();

// ---- Time ------------------------------------------------------------------------------
void delay(int ms);  // sleeps; headless: advances the virtual clock and returns at once

// ---- Headless mode and extensions for tests and tools ----------------------------------
// BGI_HEADLESS=1 (any value but empty or 0): no window; the same pages and queues; delay
// advances a virtual clock. BGI_SCRIPT=<file> names an input script, one command a line:
//   click X Y | press X Y | release X Y | move X Y    left press and release, press,
//                                                      release, move at drawing-area X, Y
//   key C         C: one printable character, or Enter, Backspace, Escape, Space, Tab,
//                 Hash (#, which otherwise starts a comment)
//   snapshot F    writes page 0 to the PNG file F (no spaces in F)
//   close         closes the window: status 0, as a real close
// "#" starts a comment; blank lines are skipped. Mouse and key commands are delivered one
// per wait for input (the wait rule above); a click's press comes at one wait and its
// release at the next, so a poller never sees the release before the press. Snapshots
// and close run at the next wait of either kind: for input, or inside delay (so a
// snapshot catches a flash shown during a delay). A wait for input with no command left, or without
// a script, closes the window with status 0. The whole script is checked in initwindow: a bad line
// ends the program with status 2 and a message naming the file and line, as does a snapshot that
// cannot be written.
//
// Recording: BGI_RECORD=<file> (in the window or headless) writes, as the program runs, every
// input it takes (by getmouseclick, clearmouseclick or getch) as such a script, so that the
// replay gives the program the same answers in the same order. A quiet point is an answer of
// ismouseclick, getmouseclick or kbhit that found its queue empty, a check of getch that found
// no key, or a delay. Each recorded command starts with "after N": it is carried out at the
// N-th quiet point since the program last took input (not at a wait), its events seen from
// the next answer on; events taken with no quiet point between them are one group, the
// first "after N", the others "and" (delivered with it). A close request ends the file with
// "after N close"; the file is written line by line, whole even when the program crashes. A
// file that cannot be written ends the program at initwindow with one line, status 2.
bool bgi_headless();       // true when running without a window (BGI_HEADLESS=1)
long long bgi_clock_ms();  // ms since initwindow; the virtual clock when headless
// Queue input as the window thread does (handlers included); from any thread.
void bgi_inject_mouse(int kind, int x, int y);
void bgi_inject_key(int key);  // (see bgi_inject_mouse)
// How many drawing calls (any call that may write pixels: drawing, cleardevice, putimage)
// have targeted page so far; 0 for a bad page or with no window. A program that keeps a
// page's contents compares it with the count it left, to notice drawing by others.
unsigned long long bgi_page_writes(int page);
