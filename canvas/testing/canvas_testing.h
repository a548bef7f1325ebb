// canvas_testing.h: the one door for tests and benchmarks into the canvas's insides: the
// switch between the two repaint paths, so that they can be compared. Not installed.
#pragma once

namespace canvas {

// On: every repaint redraws the whole canvas, as if every sprite had changed; off (the
// default): a repaint redraws only what changed.
void forceWholeRepaints(bool on);

}  // namespace canvas
