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

#include <cstddef>

// ---- Colours ---------------------------------------------------------------------------
// A colour is 0-15 (an index into the palette below) or COLOR(r, g, b): the palette index
// when (r, g, b) is a palette entry exactly, else 0x03000000 | b << 16 | g << 8 | r.
enum colors {
    BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY,
    DARKGRAY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE
};
// Colour value of (r, g, b); each component is taken modulo 256.
unsigned long COLOR(int r, int g, int b);
unsigned long RED_VALUE(unsigned long color);    // red component 0-255 of a colour value
unsigned long GREEN_VALUE(unsigned long color);  // green component
unsigned long BLUE_VALUE(unsigned long color);   // blue component

// ---- Windows and pages -----------------------------------------------------------------
enum { ALL_WINDOWS = -2, CURRENT_WINDOW = -1 };
enum { BGI_PAGES = 3 };  // pages per window; page 0 is the one the window shows

// Opens the window (drawing area width x height) at (left, top) and creates its pages,
// cleared to black. Returns the window number, 0 for the first window; -1 if a window is
// already open. With closeflag true, closing the window ends the program with status 0.
int initwindow(int width, int height, const char* title = "Windows BGI", int left = 0,
               int top = 0, bool dbflag = false, bool closeflag = true);
void closegraph(int window = ALL_WINDOWS);  // closes the window; drawing calls then do nothing
int getwindowwidth();                       // outer width of the window in pixels
int getwindowheight();                      // outer height of the window in pixels
int getmaxx();                              // drawing-area width - 1
int getmaxy();                              // drawing-area height - 1
void setactivepage(int page);               // later drawing goes to page (0..BGI_PAGES-1)
int getactivepage();

// ---- Drawing state ---------------------------------------------------------------------
enum line_styles { SOLID_LINE, DOTTED_LINE, CENTER_LINE, DASHED_LINE, USERBIT_LINE };
enum fill_styles { EMPTY_FILL, SOLID_FILL };
void setcolor(unsigned long color);    // colour of lines, outlines and text
unsigned long getcolor();
void setbkcolor(unsigned long color);  // background: cleardevice and the box behind text
unsigned long getbkcolor();
// style: a line_styles value; pattern: the 16-bit pattern of USERBIT_LINE; thickness >= 1.
void setlinestyle(int style, unsigned pattern, int thickness);
void setfillstyle(int pattern, unsigned long color);  // fill of fillpoly and fillellipse

// ---- Drawing ---------------------------------------------------------------------------
void cleardevice();                                   // fills the active page with bkcolor
void putpixel(int x, int y, unsigned long color);
unsigned long getpixel(int x, int y);                 // as COLOR(r, g, b) would give it
void line(int x1, int y1, int x2, int y2);            // both ends included
// Angles in degrees, counter-clockwise from 3 o'clock; 0 to 360 is the whole curve.
void arc(int x, int y, int stangle, int endangle, int radius);
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
void fillellipse(int x, int y, int xradius, int yradius);  // filled, outlined in color
// points: numpoints (x, y) pairs. drawpoly draws the open path through them; fillpoly
// fills the closed polygon in the fill colour and outlines it in the drawing colour.
void drawpoly(int numpoints, const int* points);
void fillpoly(int numpoints, const int* points);

// ---- Text (the baked default font: proportional, 16-pixel lines) -----------------------
// Draws s with its top-left corner at (x, y) in the drawing colour, on an opaque box of
// the background colour. A null s draws nothing.
void outtextxy(int x, int y, const char* s);
int textwidth(const char* s);   // width in pixels; 0 for null
int textheight(const char* s);  // 16

// ---- Images ----------------------------------------------------------------------------
// A rectangle's corners are both included and it is clipped to the page. The buffer holds
// a small header and the pixels; imagesize gives its size in bytes.
enum putimage_ops { COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT };
unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* bitmap);
void putimage(int left, int top, const void* bitmap, int op);

// Writes a page to a PNG file; returns false (and writes nothing) on failure.
bool writepagepng(int page, const char* filename);

// ---- Mouse and keyboard ----------------------------------------------------------------
enum mouse_kinds { WM_MOUSEMOVE = 512, WM_LBUTTONDOWN = 513, WM_LBUTTONUP = 514 };
void setmousequeuestatus(int kind, bool status = true);  // queue events of this kind
bool ismouseclick(int kind);                              // an event of kind is queued
void getmouseclick(int kind, int& x, int& y);  // takes the oldest; (-1, -1) when none
void clearmouseclick(int kind);                // drops the oldest event of kind, if any
// h(x, y) runs on the window thread for every later event of kind, after it is queued.
void registermousehandler(int kind, void (*h)(int x, int y));
int mousex();  // position of the latest mouse event
int mousey();
int kbhit();   // a key is waiting
int getch();   // the next key, waiting for one; Enter 13, Backspace 8, Escape 27

// ---- Time ------------------------------------------------------------------------------
void delay(int ms);  // sleeps; headless: advances the virtual clock and returns at once

// ---- Extensions for tests and tools ----------------------------------------------------
bool bgi_headless();            // true when running without a window (BGI_HEADLESS=1)
long long bgi_clock_ms();       // ms since initwindow; the virtual clock when headless
void bgi_inject_mouse(int kind, int x, int y);  // queue an event as the window thread does
void bgi_inject_key(int key);                   // queue a key as the window thread does
