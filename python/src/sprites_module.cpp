// sprites_module.cpp: the sprites and poses in Python. Lifetime: a sprite stays in the
// scene while a Python object holds it, and a composite holds the parts made with it as
// their owner (keep_alive), so a flower's petals need no names. Every operation needs an
// open canvas. Depends on the sprites' public headers.
#include <pybind11/stl.h>

#include <array>
#include <string>
#include <vector>

#include <spritecanvas/composite.h>
#include <spritecanvas/line.h>
#include <spritecanvas/polygon.h>
#include <spritecanvas/pose.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>

#include "bindings.h"

namespace bindings {

namespace {

using Points = std::vector<std::array<double, 2>>;
// Views the vector's buffer as C rows of two doubles, the form the Polygon calls below pass on; it
// relies on each std::array holding just its two doubles. The pointer is borrowed: it is good only
// while points lives and is not resized.
const double (*rows(const Points& points))[2] {
    return reinterpret_cast<const double(*)[2]>(points.data());
}
// Counts vertices, not coordinates: [(0, 0), (4, 0), (4, 3)] gives 3, the number of rows that
// rows() exposes.
int count(const Points& points) { return static_cast<int>(points.size()); }

// The member f with the open-canvas check before it.
template <class R, class C, class... A>
auto guarded(R (C::*f)(A...)) {
    // The lambda holds f by value, so it outlives this call. The written return type R keeps a
    // member's reference result a reference, where a deduced one would decay to a copy.
    return [f](C& self, A... a) -> R {
        requireCanvas();
        return (self.*f)(a...);
    };
}
template <class R, class C, class... A>
auto guarded(R (C::*f)(A...) const) {
    // Pointers to const members have a type of their own that the overload above cannot match, so
    // they need this twin.
    return [f](const C& self, A... a) -> R {
        requireCanvas();
        return (self.*f)(a...);
    };
}

// A new T made by make(args...), after the open-canvas check.
template <class T, class... A>
auto make() {
    // A constructor has no address to deduce from, so callers spell out the argument types, as in
    // make<Text, double, double, double, Composite*>. The check precedes new, so a refusal leaves
    // nothing allocated; pybind11 takes ownership of the returned pointer and deletes the object
    // with its Python one.
    return py::init([](A... a) {
        requireCanvas();
        return new T(a...);
    });
}

// Leaving owner out passes None, which pybind11 hands to C++ as a null Composite*.
auto owner() { return py::arg("owner") = py::none(); }
// The default is a Python object built while the library loads, which works because a running
// interpreter is importing it. The bindings below copy it.
const auto repaintP = py::arg("repaintP") = true;

// Poses are plain values and can be made and used before the canvas is open, so nothing here calls
// requireCanvas. The constructors overload one name; keywords tell them apart, as in
// Pose(theta=1.5) against Pose(scale=2, scaling=True).
void bindPose(py::module_& m) {
    py::class_<Pose>(m, "Pose", "An affine map placing local coordinates on the canvas.")
        .def(py::init<>())
        .def(py::init<double, double>(), py::arg("dx"), py::arg("dy"))
        .def(py::init<double>(), py::arg("theta"))
        .def(py::init<double, bool>(), py::arg("scale"), py::arg("scaling"))
        .def(py::init<const Pose&, const Pose&>(), py::arg("p"), py::arg("q"))
        .def(
            "prod",
            [](const Pose& pose, std::pair<double, double> p) {
                // prod yields an XPoint, which point() does not take, so the tuple is built by
                // hand.
                const XPoint x = pose.prod(Position(p.first, p.second));
                return py::make_tuple(x.x, x.y);
            },
            py::arg("p"))
        .def(
            "prodPosition",
            [](const Pose& pose, std::pair<double, double> p) {
                // The result here is a Position, so point() turns it into the (x, y) tuple.
                return point(pose.prodPosition(Position(p.first, p.second)));
            },
            py::arg("p"))
        .def("unitX", [](const Pose& p) { return point(p.unitX()); })
        .def("getOrigin", [](const Pose& p) { return point(p.getOrigin()); })
        .def("getAtan2", [](const Pose& p) { return point(p.getAtan2()); })
        .def("getOrientation", &Pose::getOrientation)
        .def("X", &Pose::X)
        .def("Y", &Pose::Y)
        .def("getScale", &Pose::getScale)
        .def("setScale", &Pose::setScale, py::arg("s"));
}

// Calls that change a sprite go through the canvas check, while the plain getters read without it.
// In keep_alive<4, 1> argument 1 is the new sprite and 4 its owner, counted with self first: the
// owner keeps the sprite alive, and an owner of None ties nothing. Overloaded members such as face
// need the static_cast to pick one.
void bindSprite(py::module_& m) {
    py::class_<Sprite>(m, "Sprite", "The base of everything in the scene.")
        .def(make<Sprite, double, double, Composite*>(), py::arg("dx") = 0.0, py::arg("dy") = 0.0,
             owner(), py::keep_alive<4, 1>())
        .def("forward", guarded(&Sprite::forward), py::arg("distance"))
        .def("penDown", guarded(&Sprite::penDown), py::arg("down"))
        .def("penUp", guarded(&Sprite::penUp), py::arg("up"))
        .def("left", guarded(&Sprite::left), py::arg("Dangle"), repaintP)
        .def("right", guarded(&Sprite::right), py::arg("Dangle"), repaintP)
        .def("show", guarded(&Sprite::show))
        .def("hide", guarded(&Sprite::hide))
        .def("rotate", guarded(&Sprite::rotate), py::arg("angle"), repaintP)
        .def("face", guarded(static_cast<void (Sprite::*)(Sprite&)>(&Sprite::face)), py::arg("s"))
        .def("face", guarded(static_cast<void (Sprite::*)(double, double, bool)>(&Sprite::face)),
             py::arg("x"), py::arg("y"), repaintP)
        .def("setScale", guarded(&Sprite::setScale), py::arg("factor"), repaintP)
        .def("scale", guarded(&Sprite::scale), py::arg("factor"), repaintP)
        .def("move", guarded(&Sprite::move), py::arg("xshift"), py::arg("yshift"), repaintP)
        .def("moveTo", guarded(&Sprite::moveTo), py::arg("x"), py::arg("y"), repaintP)
        .def("print", guarded(&Sprite::print), py::arg("msg"))
        .def("getOrigin", [](const Sprite& s) { return point(s.getOrigin()); })
        .def("setZIndex", guarded(&Sprite::setZIndex), py::arg("new_z_index"))
        .def("getZIndex", &Sprite::getZIndex)
        .def("getAtan2", [](const Sprite& s) { return point(s.getAtan2()); })
        .def("getOrientation", &Sprite::getOrientation)
        .def("getX", &Sprite::getX)
        .def("getY", &Sprite::getY)
        .def("getScale", &Sprite::getScale)
        .def(
            "reset",
            [](Sprite& s, double dx, double dy) {
                // Same check as guarded, written out because this binding is a lambda and not a
                // member pointer.
                requireCanvas();
                s.reset(dx, dy);
            },
            py::arg("dx"), py::arg("dy"))
        .def(
            "setColor",
            [](py::object self, Color c, bool repaint) {
                // self is taken as a Python object so that the very same object goes back, with
                // its Python type: line.setColor(c) is still that Line, and calls can be chained.
                // The cast throws when self is no Sprite.
                requireCanvas();
                self.cast<Sprite&>().setColor(c, repaint);
                return self;
            },
            py::arg("c"), repaintP, "Colour of outline, fill, line or text; returns the sprite.")
        .def("setFill", guarded(&Sprite::setFill), py::arg("v") = true, repaintP)
        .def("imprint", guarded(&Sprite::imprint), repaintP);
}

// A base class must be registered before its subclasses, so Polygon comes before Rectangle. The
// keep_alive numbers follow each constructor's argument count: owner is argument 4 here for
// Composite but 6 for Rectangle and Line.
void bindShapes(py::module_& m) {
    // In addPart the composite is argument 1 and the part 2, hence keep_alive<1, 2>: again the
    // composite holds the part. Sprite's constructor already names Composite*, which works because
    // pybind11 looks the type up at each call.
    py::class_<Composite, Sprite>(m, "Composite", "A sprite made of parts, moving as one.")
        .def(make<Composite, double, double, Composite*>(), py::arg("x"), py::arg("y"), owner(),
             py::keep_alive<4, 1>())
        .def("addPart", guarded(&Composite::addPart), py::arg("p"), py::keep_alive<1, 2>());
    // A Python sequence of pairs is converted to Points first; an entry without exactly two
    // numbers is refused before the lambda runs.
    py::class_<Polygon, Sprite>(m, "Polygon", "A closed polygon through (x, y) vertices.")
        .def(py::init([](double x, double y, const Points& points, Composite* owner) {
                 requireCanvas();
                 // The vector is a temporary of this call, so the pointer from rows() must not be
                 // kept past it.
                 return new Polygon(x, y, rows(points), count(points), owner);
             }),
             py::arg("x"), py::arg("y"), py::arg("points"), owner(), py::keep_alive<5, 1>())
        .def(
            "reset",
            [](Polygon& p, double x, double y, const Points& points) {
                // A subclass's reset hides its base's in Python instead of joining its overloads,
                // so a Polygon no longer accepts reset(dx, dy).
                requireCanvas();
                p.reset(x, y, rows(points), count(points));
            },
            py::arg("x"), py::arg("y"), py::arg("points"));
    // Its reset in turn hides Polygon's: a Rectangle takes centre, width and height, not a list of
    // vertices.
    py::class_<Rectangle, Polygon>(m, "Rectangle", "A rectangle around its centre.")
        .def(make<Rectangle, double, double, double, double, Composite*>(), py::arg("cx"),
             py::arg("cy"), py::arg("w"), py::arg("h"), owner(), py::keep_alive<6, 1>())
        .def(
            "reset",
            [](Rectangle& r, double cx, double cy, double w, double h) {
                requireCanvas();
                r.reset(cx, cy, w, h);
            },
            py::arg("cx"), py::arg("cy"), py::arg("w"), py::arg("h"))
        .def("getWidth", &Rectangle::getWidth)
        .def("getHeight", &Rectangle::getHeight);
    // The end points come back as (x, y) tuples and, like the thickness, are read without the
    // canvas check.
    py::class_<Line, Sprite>(m, "Line", "A straight segment, turned about its midpoint.")
        .def(make<Line, double, double, double, double, Composite*>(), py::arg("x1"), py::arg("y1"),
             py::arg("x2"), py::arg("y2"), owner(), py::keep_alive<6, 1>())
        .def("reset", guarded(&Line::reset), py::arg("x1"), py::arg("y1"), py::arg("x2"),
             py::arg("y2"))
        .def("setThickness", guarded(&Line::setThickness), py::arg("value"))
        .def("getThickness", &Line::getThickness)
        .def("getStart", [](const Line& l) { return point(l.getStart(nullptr)); })
        .def("getEnd", [](const Line& l) { return point(l.getEnd(nullptr)); });
    // The type of m picks the overload: "7" stays a string, while 7 is refused as a string and
    // goes to the double version.
    py::class_<Text, Sprite>(m, "Text", "A string, or a number written as %g, centred.")
        .def(make<Text, double, double, std::string, Composite*>(), py::arg("cx"), py::arg("cy"),
             py::arg("m"), owner(), py::keep_alive<5, 1>())
        .def(make<Text, double, double, double, Composite*>(), py::arg("cx"), py::arg("cy"),
             py::arg("m"), owner(), py::keep_alive<5, 1>())
        .def("reset",
             guarded(static_cast<void (Text::*)(double, double, std::string)>(&Text::reset)),
             py::arg("cx"), py::arg("cy"), py::arg("m"))
        .def("reset", guarded(static_cast<void (Text::*)(double, double, double)>(&Text::reset)),
             py::arg("cx"), py::arg("cy"), py::arg("m"))
        .def("setMessage", guarded(&Text::setMessage), py::arg("s"));
}

}  // namespace

// Sprite must be registered before the shapes, which name it as their base; otherwise the import
// fails. Pose has no base and could stand anywhere.
void bindSprites(py::module_& m) {
    bindPose(m);
    bindSprite(m);
    bindShapes(m);
}

}  // namespace bindings
