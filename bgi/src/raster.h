// raster.h: the rasterizer's outline for the filled shapes that draw one with their fill
// (bar3d) in the same drawing call. Depends on target.h.
#pragma once

#include "target.h"

namespace bgi {

// The path through the points (viewport coordinates) in the drawing colour, line style,
// thickness and write mode, as drawpoly draws it on t.
void draw_path(const Target& t, const DrawState& d, int numpoints, const int* pointsxy);

}  // namespace bgi
