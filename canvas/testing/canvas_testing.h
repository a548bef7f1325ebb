// canvas_testing.h: the one door for tests and benchmarks into the canvas's insides: the
// scene object (scene.h) with its registry bookkeeping, the damaged region's geometry
// (damage_region.h), and the switch between the two repaint paths, so that they can be
// compared. Tests include this, linking the target canvas_testing, instead of reaching
// into canvas/src; it is not installed, and nothing but tests and benchmarks may include it.
#pragma once

#include "../src/damage_region.h"
#include "../src/scene.h"

namespace canvas {

// On: every repaint redraws the whole canvas, as if every sprite had changed; off (the
// default): a repaint redraws only what changed.
inline void forceWholeRepaints(bool on) { scene().forceWholeRepaints(on); }

}  // namespace canvas
