// paint_box.h: the boxes of what the canvas's own primitives draw, for the sprites that
// paint with them to say where they paint. Each is the primitive's pixels exactly bounded.
#pragma once

#include <spritecanvas/common_def.h>

namespace canvas {

// What drawPolygon (outline or fill) or drawLine draws through n > 0 points with a pen of
// line_width: the points' box grown by the pen.
DeviceBox penBox(const XPoint* points, int n, unsigned line_width);
// The part of that box every pixel of which drawPolygon draws with a solid pen: all of it
// for a dot, or for a filled rectangle with sides along the axes; none otherwise.
DeviceBox polygonCover(const XPoint* points, int n, bool fill, unsigned line_width);
// What the centred text draws: its opaque box.
DeviceBox centredTextBox(XPoint position, const char* text);

}  // namespace canvas
