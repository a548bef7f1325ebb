// centred_text.h: the canvas's centred text for its own sprites, which draw a string they
// keep: the published drawText takes its string by value, a copy on every repaint.
#pragma once

#include <spritecanvas/common_def.h>

namespace canvas {

// text centred on position, as drawText(XPoint, std::string, Color) draws it.
void drawCentredText(XPoint position, const char* text, Color clr);

}  // namespace canvas
