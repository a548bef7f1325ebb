// text_settings.h: the text part of the drawing state, as settextstyle, settextjustify and
// setusercharsize leave it. Its initial values are the classic defaults. Depends on
// graphics.h for the font, direction and justification names.
#pragma once

#include <spritecanvas/graphics.h>

namespace bgi {

struct TextSettings {
    int font = DEFAULT_FONT;
    int direction = HORIZ_DIR;
    int charsize = 1;  // 1..10, or USER_CHAR_SIZE
    int horiz = LEFT_TEXT;
    int vert = TOP_TEXT;
    int multx = 1, divx = 1, multy = 1, divy = 1;  // setusercharsize's ratios
};

}  // namespace bgi
