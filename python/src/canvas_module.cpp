// canvas_module.cpp: the canvas's free functions in Python: lifecycle, frames, drawing
// primitives with points as (x, y) tuples, events and colour names. The waits are in
// waits_module.cpp. Depends on the canvas's public header.
#include <pybind11/stl.h>

#include <string>
#include <vector>

#include <spritecanvas/canvas.h>

#include "bindings.h"

namespace bindings {

namespace {

// f with the open-canvas check before it.
template <class R, class... A>
auto guarded(R (*f)(A...)) {
    // The lambda repeats f's exact parameter and return types, from which pybind11 derives the
    // Python conversions; a reference parameter stays a reference, so what f writes reaches the
    // caller's object. Arguments are converted first, so a wrong type raises TypeError even with
    // no canvas open. Returning f(a...) is also valid when R is void.
    return [f](A... a) -> R {
        requireCanvas();
        return f(a...);
    };
}

// The three parts of an event record have the same two fields.
template <class Part>
void bindEventPart(py::module_& m, const char* name) {
    // pybind11 refuses to register one C++ type twice, so the parts bound through this template
    // must be distinct types, not aliases of one structure.
    py::class_<Part>(m, name)
        .def(py::init<>())
        .def_readwrite("x", &Part::x)
        .def_readwrite("y", &Part::y);
}

// Functions wrapped in guarded raise CanvasError while no canvas is open. Those bound by plain
// address, such as canvas_width, beginFrame and srand, make no such check and can be called before
// initCanvas.
void bindLifecycle(py::module_& m) {
    m.def(
        "initCanvas",
        [](const std::string& title, int width, int height) {
            const int result = canvas::initCanvas(title.c_str(), width, height);
            // Only a result of 0 sets the flag. After a failed first attempt it stays down, so
            // guarded calls go on raising CanvasError.
            if (result == 0) setCanvasOpen(true);
            return result;
        },
        py::arg("window_title"), py::arg("width"), py::arg("height"),
        "Opens the canvas: 0, or -1 when no window could be opened.");
    m.def(
        "closeCanvas",
        [] {
            // From here on guarded calls raise CanvasError until another initCanvas succeeds.
            setCanvasOpen(false);
            canvas::closeCanvas();
        },
        "Closes the window and empties the scene.");
    m.def("canvas_width", &canvas::canvas_width, "The canvas width in pixels.");
    m.def("canvas_height", &canvas::canvas_height, "The canvas height in pixels.");
    m.def("repaint", guarded(&canvas::repaint), "Redraws the scene where it changed.");
    m.def("beginFrame", &canvas::beginFrame, "Skips every repaint until endFrame.");
    m.def("endFrame", guarded(&canvas::endFrame), "Ends a frame with one repaint.");
    m.def("spriteStatus", guarded(&canvas::spriteStatus), "Prints the scene's entries.");
    m.def("srand", &canvas::srand, py::arg("seed"), "Seeds randuv.");
    m.def("randuv", &canvas::randuv, py::arg("u"), py::arg("v"), "Uniform in [u, v).");
}

// The pair is already in shorts: pybind11 raises TypeError for a coordinate outside -32768 to
// 32767 or for a float, so 40000 is refused, not wrapped to a negative number.
XPoint toXPoint(std::pair<short, short> p) { return XPoint{p.first, p.second}; }

// Functions taking points need a lambda to convert the tuples, so they call requireCanvas
// themselves, ahead of the canvas call; a new one must do the same. imprintLine takes separate
// coordinates and can use guarded.
void bindPrimitives(py::module_& m) {
    using Pt = std::pair<short, short>;
    m.def(
        "drawLine",
        [](Pt start, Pt end, Color color, unsigned width) {
            requireCanvas();
            canvas::drawLine(toXPoint(start), toXPoint(end), color, width);
        },
        py::arg("start"), py::arg("end"), py::arg("line_color"), py::arg("line_width"));
    m.def("imprintLine", guarded(&canvas::imprintLine), py::arg("x1"), py::arg("y1"), py::arg("x2"),
          py::arg("y2"), py::arg("line_color"), py::arg("line_width"));
    m.def(
        "drawPoint",
        [](Pt p, Color color) {
            requireCanvas();
            canvas::drawPoint(toXPoint(p), color);
        },
        py::arg("point"), py::arg("point_color"));
    m.def(
        "drawCircle",
        [](Pt centre, int radius, Color color, bool fill, unsigned width, int style) {
            requireCanvas();
            canvas::drawCircle(toXPoint(centre), radius, color, fill, width, style);
        },
        py::arg("centre"), py::arg("radius"), py::arg("fill_color"), py::arg("fill"),
        py::arg("line_width"), py::arg("line_style"));
    m.def(
        "drawEllipse",
        [](Pt centre, int w, int h, Color color, bool fill, unsigned width, int style) {
            requireCanvas();
            canvas::drawEllipse(toXPoint(centre), w, h, color, fill, width, style);
        },
        py::arg("centre"), py::arg("width"), py::arg("height"), py::arg("fill_color"),
        py::arg("fill"), py::arg("line_width"), py::arg("line_style"));
    m.def(
        "drawPolygon",
        [](const std::vector<Pt>& points, Color color, bool fill, unsigned width, int style) {
            requireCanvas();
            std::vector<XPoint> xs;
            for (const Pt& p : points) xs.push_back(toXPoint(p));
            // The count is in XPoints, one for each tuple, and xs keeps the array alive during the
            // call.
            canvas::drawPolygon(xs.data(), static_cast<int>(xs.size()), color, fill, width, style);
        },
        py::arg("points"), py::arg("fill_color"), py::arg("fill"), py::arg("line_width"),
        py::arg("line_style"));
    // The cast picks the std::string version, since the address of an overloaded function is
    // ambiguous by itself.
    m.def("textWidth", py::overload_cast<std::string>(&canvas::textWidth), py::arg("text"),
          "Width in pixels in the canvas's font.");
    m.def("textHeight", &canvas::textHeight, "16: the font's line.");
    m.def("textDescent", &canvas::textDescent, "0.");
    // Both drawText definitions stay available as overloads. drawText((10, 20), "hi", c) has three
    // arguments and matches this one; drawText(10, 20, "hi", c) has four and matches the next.
    m.def(
        "drawText",
        [](std::pair<double, double> p, const std::string& text, Color color) {
            requireCanvas();
            canvas::drawText(Position(p.first, p.second), text, color);
        },
        py::arg("position"), py::arg("text"), py::arg("clr"),
        "Text with its top-left at position.");
    m.def(
        "drawText",
        [](float x, float y, const std::string& text, Color color) {
            requireCanvas();
            canvas::drawText(x, y, text, color);
        },
        py::arg("x"), py::arg("y"), py::arg("text"), py::arg("clr"));
}

void bindEvents(py::module_& m) {
    bindEventPart<XKeyEvent>(m, "XKeyEvent");
    bindEventPart<XButtonEvent>(m, "XButtonEvent");
    bindEventPart<XMotionEvent>(m, "XMotionEvent");
    // Reading a part yields a reference into the event, not a copy, so event.xbutton.x = 5 changes
    // the event itself, and the part keeps its event alive.
    py::class_<XEvent>(m, "XEvent", "An event record, written by nextEvent and checkEvent.")
        .def(py::init([] { return XEvent{}; }))
        .def_readwrite("type", &XEvent::type)
        .def_readwrite("xkey", &XEvent::xkey)
        .def_readwrite("xbutton", &XEvent::xbutton)
        .def_readwrite("xmotion", &XEvent::xmotion);
    // The script creates the XEvent and the call fills it in place, so one object can serve a
    // whole polling loop. Its fields are worth reading only after a True.
    m.def("checkEvent", guarded(&canvas::checkEvent), py::arg("event"),
          "One poll: True when it took an event.");
    m.def("mouseButtonPressEvent", &canvas::mouseButtonPressEvent, py::arg("event"));
    m.def("mouseButtonReleaseEvent", &canvas::mouseButtonReleaseEvent, py::arg("event"));
    m.def("mouseDragEvent", &canvas::mouseDragEvent, py::arg("event"));
    m.def("keyPressEvent", &canvas::keyPressEvent, py::arg("event"));
    m.def(
        "charFromEvent",
        [](XEvent& event) {
            requireCanvas();
            // Built from a count and a char, the string has length 1 even for character code 0,
            // which a C string would turn into an empty one.
            return std::string(1, canvas::charFromEvent(event));
        },
        py::arg("event"), "A waiting key, else the latest key taken, as a one-letter str.");
    m.def("echoKey", guarded(&canvas::echoKey), py::arg("event"));
}

}  // namespace

void bindCanvas(py::module_& m) {
    bindLifecycle(m);
    bindPrimitives(m);
    bindEvents(m);
    m.def(
        "COLOR",
        [](const std::string& name) {
            // The colour name form needs an open canvas, unlike the three-number COLOR in
            // bindColours.
            requireCanvas();
            return COLOR(name.c_str());
        },
        py::arg("color_string"),
        "\"red\", \"green\", \"blue\", \"yellow\", \"black\"; else white.");
}

}  // namespace bindings
