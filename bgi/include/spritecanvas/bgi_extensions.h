// bgi_extensions.h: this library's additions to the classic BGI functions: windows of any
// size (initwindow), mouse queues, a clip rectangle, pages written to PNG files, and the
// calls headless runs, tests and tools use. graphics.h includes it.
#pragma once

/// @file
/// The additions to the classic BGI functions. The rules of the input queues and of waits
/// for input, and headless runs with scripts and recordings, are on \ref md_docs_bgi
/// "the BGI page" (docs/bgi.md, "Input, waits and headless runs").

#ifdef __cplusplus
/// In C++ a parameter may have a default value; C programs pass every argument.
#define BGI_DEFAULT(value) = value
extern "C" {
#else
#include <stdbool.h>
/// In C a parameter has no default value: C programs pass every argument.
#define BGI_DEFAULT(value)
#endif

/// @addtogroup bgi_extensions
/// @{

// ---- Windows ---------------------------------------------------------------------------

/// Window numbers for closegraph.
enum bgi_windows {
    ALL_WINDOWS = -2,    ///< every window
    CURRENT_WINDOW = -1  ///< the current window
};
/// Pages per window; page 0 is the one the window shows until setvisualpage.
enum bgi_limits { BGI_PAGES = 3 };

/// Opens the window (drawing area width x height, each 1 to 16384) at (left, top) and
/// creates its pages, cleared to black; the window shows page 0. Returns the window
/// number, 0 for the first window; -1 if a window is already open or the size is out of
/// range. With closeflag true, closing the window ends the program at once with status 0;
/// with false, a close request is ignored. With no display it prints one line to standard
/// error and exits with status 1. BGI_HEADLESS=1: no window, the same pages and queues
/// (see "Headless runs" on \ref md_docs_bgi "the BGI page").
int initwindow(int width, int height, const char* title BGI_DEFAULT("Windows BGI"),
               int left BGI_DEFAULT(0), int top BGI_DEFAULT(0), bool dbflag BGI_DEFAULT(false),
               bool closeflag BGI_DEFAULT(true));
/// Outer size of the window in pixels: the drawing area until the player resizes the
/// window, after that the new size (the picture is scaled into it, letterboxed).
int getwindowwidth(void);
/// Outer height of the window in pixels (see getwindowwidth).
int getwindowheight(void);

// ---- Clip rectangle --------------------------------------------------------------------

/// The drawing calls write only the pixels of the active page within (left, top)-(right,
/// bottom), corners included, in page pixels, and within the viewport when it clips; within
/// it each writes exactly the pixels it writes without a clip (a line's style pattern runs
/// on across the edge). An empty rectangle (left > right or top > bottom) lets nothing
/// through. It holds for every page until changed (graphdefaults removes it); cleardevice,
/// getimage and putimage ignore it. A new window starts without one.
void setcliprect(int left, int top, int right, int bottom);
void resetcliprect(void);  ///< no clip rectangle: the whole page

// ---- Pages to files --------------------------------------------------------------------

/// Writes a page, as the window would show it, to an 8-bit RGB PNG file; returns false
/// (and writes nothing) on failure.
bool writepagepng(int page, const char* filename);

// ---- Mouse queues ----------------------------------------------------------------------

/// Mouse event kinds, the message codes of the window system. Windows' <windows.h> defines
/// the same three names as macros of the same values.
#ifndef WM_MOUSEMOVE
enum mouse_kinds {
    WM_MOUSEMOVE = 512,    ///< the mouse moved
    WM_LBUTTONDOWN = 513,  ///< the left button went down
    WM_LBUTTONUP = 514     ///< the left button went up
};
#endif
/// Queue (status true) or stop queuing events of this kind.
void setmousequeuestatus(int kind, bool status BGI_DEFAULT(true));
bool ismouseclick(int kind);  ///< an event of kind is queued
#ifdef __cplusplus
/// Takes the oldest event of kind into (x, y); (-1, -1) when none.
void getmouseclick(int kind, int& x, int& y);
#else
/// Takes the oldest event of kind into (*x, *y); (-1, -1) when none.
void getmouseclick(int kind, int* x, int* y);
#endif
void clearmouseclick(int kind);  ///< drops the oldest event of kind, if any
/// h(x, y) runs on the window thread for every later event of kind, after it is queued
/// (whether or not the kind is queued); null removes it.
void registermousehandler(int kind, void (*h)(int x, int y));
int mousex(void);  ///< position of the latest mouse event of any kind; 0 before the first
int mousey(void);  ///< see mousex

// ---- Headless runs, tests and tools ----------------------------------------------------

bool bgi_headless(void);       ///< true when running without a window (BGI_HEADLESS=1)
long long bgi_clock_ms(void);  ///< ms since initwindow; the virtual clock when headless
/// Queue a mouse event as the window thread does (handlers included); from any thread.
void bgi_inject_mouse(int kind, int x, int y);
/// Queue a key as the window thread does; from any thread.
void bgi_inject_key(int key);
/// How many drawing calls (any call that may write pixels: drawing, cleardevice, putimage)
/// have targeted page so far; 0 for a bad page or with no window. A program that keeps a
/// page's contents compares it with the count it left, to notice drawing by others.
unsigned long long bgi_page_writes(int page);
/// Copies count rectangles of page from (rects holds left, top, right, bottom of each,
/// corners included) onto the same places of page to, as one drawing call: when to is the
/// visual page, the window shows them all changed at once. In page pixels, each clipped to
/// the page: the viewport and the clip rectangle play no part. Nothing for a bad page or
/// count <= 0.
void bgi_copy_rects(int from, int to, const int* rects, int count);

#ifdef __cplusplus
}  // extern "C"

/// Closes the window (window: ALL_WINDOWS or CURRENT_WINDOW; there is one window), as
/// closegraph().
void closegraph(int window);
#endif

/// @}
