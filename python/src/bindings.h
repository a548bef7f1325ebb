// bindings.h: what the parts of the Python module share: the calls that fill it, and the
// check that stands for the canvas's fatal use before initCanvas. Depends on pybind11.
#pragma once

#include <pybind11/pybind11.h>

#include <spritecanvas/common_def.h>

namespace py = pybind11;

namespace bindings {

// Fill the module: the canvas and its events, the sprites and poses, the waits, the BGI
// functions and their constants.
void bindCanvas(py::module_& m);
void bindSprites(py::module_& m);
void bindWaits(py::module_& m);
void bindBgi(py::module_& m);
void bindBgiConstants(py::module_& m);

// The canvas ends the program when it is used before initCanvas; from Python that use
// raises CanvasError with the canvas's message instead, checked before calling into it.
void setCanvasOpen(bool open);
void requireCanvas();

// (x, y) of a canvas position.
py::tuple point(Position p);

}  // namespace bindings
