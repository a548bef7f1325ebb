// state.h: the error of the last failed call (graphresult) and the open window's drawing
// state as the calls change and report it. Depends on page.h.
#pragma once

#include <string>

#include "page.h"

namespace bgi {

// Records a failed call's error for graphresult.
void set_result(int code);
// Records grNotDetected, and why no window could be opened for grapherrormsg to add.
void set_not_detected(const std::string& why);
// The open window's drawing state to change, or null (and grNoInitGraph) with none open.
DrawState* state_to_change();
// The open window's drawing state, or the default one with none open.
const DrawState& state_to_report();

}  // namespace bgi
