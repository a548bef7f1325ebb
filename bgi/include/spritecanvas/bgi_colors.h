// bgi_colors.h: the colours of the BGI function set, apart from the rest of graphics.h so
// that the canvas headers, which take and give colours, expose no more of the platform.
#pragma once

// ---- Colours ---------------------------------------------------------------------------
// A colour is 0-15 (an index into the palette below) or COLOR(r, g, b): the palette index
// when (r, g, b) is a palette entry exactly, else 0x03000000 | b << 16 | g << 8 | r.
enum colors {
    BLACK,
    BLUE,
    GREEN,
    CYAN,
    RED,
    MAGENTA,
    BROWN,
    LIGHTGRAY,
    DARKGRAY,
    LIGHTBLUE,
    LIGHTGREEN,
    LIGHTCYAN,
    LIGHTRED,
    LIGHTMAGENTA,
    YELLOW,
    WHITE
};
// Colour value of (r, g, b); each component is taken modulo 256.
unsigned long COLOR(int r, int g, int b);
// Components 0-255 of a colour value (of the palette entry for 0-15).
unsigned long RED_VALUE(unsigned long color);    // red component 0-255 of a colour value
unsigned long GREEN_VALUE(unsigned long color);  // green component
unsigned long BLUE_VALUE(unsigned long color);   // blue component
