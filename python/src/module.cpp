// module.cpp: the Python module spritecanvas: the canvas, its sprites and the classic BGI
// functions under their C++ names (see docs/python.md). Depends on pybind11.
#include <stdexcept>

#include <spritecanvas/canvas.h>

#include "bindings.h"

namespace bindings {

namespace {
bool canvasOpen = false;

// Raised for use before initCanvas; CanvasError in Python.
struct CanvasNotOpen : std::runtime_error {
    CanvasNotOpen()
        : std::runtime_error("You must first call initCanvas before using any graphics features.") {
    }
};
}  // namespace

void setCanvasOpen(bool open) { canvasOpen = open; }

void requireCanvas() {
    if (!canvasOpen) throw CanvasNotOpen();
}

py::tuple point(Position p) { return py::make_tuple(p.x, p.y); }

}  // namespace bindings

PYBIND11_MODULE(spritecanvas, m) {
    m.doc() = "A retained-mode canvas of sprites and the classic BGI functions";
    py::register_exception<bindings::CanvasNotOpen>(m, "CanvasError", PyExc_RuntimeError);
    bindings::bindCanvas(m);
    bindings::bindSprites(m);
    bindings::bindWaits(m);
    bindings::bindBgi(m);
    bindings::bindBgiConstants(m);
    // The sprites Python still holds at exit leave the scene without a repaint each.
    py::module_::import("atexit").attr("register")(py::cpp_function([] { canvas::beginFrame(); }));
}
