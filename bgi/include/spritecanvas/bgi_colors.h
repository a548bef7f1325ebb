// bgi_colors.h: the colours of the BGI function set, apart from the rest of graphics.h so
// that the canvas headers, which take and give colours, expose no more of the platform.
#pragma once

/// @file
/// Colour values: the sixteen palette colours and COLOR(r, g, b).

#ifdef __cplusplus
extern "C" {
#endif

/// @addtogroup bgi
/// @{

/// A colour is 0-15 (an index into the palette below) or COLOR(r, g, b): the palette index
/// when (r, g, b) is a palette entry exactly, else 0x03000000 | b << 16 | g << 8 | r.
enum colors {
    BLACK,         ///< (0, 0, 0)
    BLUE,          ///< (0, 0, 128)
    GREEN,         ///< (0, 128, 0)
    CYAN,          ///< (0, 128, 128)
    RED,           ///< (128, 0, 0), half-bright: the canvas's COLOR("red") is (255, 0, 0)
    MAGENTA,       ///< (128, 0, 128)
    BROWN,         ///< (128, 128, 0)
    LIGHTGRAY,     ///< (192, 192, 192)
    DARKGRAY,      ///< (128, 128, 128)
    LIGHTBLUE,     ///< (128, 128, 255)
    LIGHTGREEN,    ///< (128, 255, 128)
    LIGHTCYAN,     ///< (128, 255, 255)
    LIGHTRED,      ///< (255, 128, 128)
    LIGHTMAGENTA,  ///< (255, 128, 255)
    YELLOW,        ///< (255, 255, 0)
    WHITE          ///< (255, 255, 255)
};
/// Colour value of (r, g, b); each component is taken modulo 256.
unsigned long COLOR(int r, int g, int b);
unsigned long RED_VALUE(unsigned long color);    ///< red component 0-255 of a colour value
unsigned long GREEN_VALUE(unsigned long color);  ///< green component
unsigned long BLUE_VALUE(unsigned long color);   ///< blue component

/// @}

#ifdef __cplusplus
}  // extern "C"
#endif
