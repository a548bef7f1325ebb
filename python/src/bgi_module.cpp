// bgi_module.cpp: the classic BGI functions in Python under their C names. Out-parameters
// become return values (tuples, or the settings structures), point arrays lists of (x, y)
// tuples, strings str, images and fill tiles bytes; arguments a C call could not take
// safely raise ValueError. Handlers called from the window thread are not offered.
// Depends on graphics.h.
#include <pybind11/stl.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <spritecanvas/graphics.h>

#include "bindings.h"

namespace bindings {

namespace {

using Points = std::vector<std::pair<int, int>>;

// Lays the pairs out as x0, y0, x1, y1 and so on, the flat array that drawpoly and fillpoly read.
// [(1, 2), (3, 4)] becomes 1, 2, 3, 4: n points give 2n ints, so callers pass points.size() as the
// count, not the size of this vector. An empty list gives an empty vector.
std::vector<int> flat(const Points& points) {
    std::vector<int> xy;
    for (const auto& p : points) {
        xy.push_back(p.first);
        xy.push_back(p.second);
    }
    return xy;
}

// An image from getimage: a header of width and height, then width * height pixels.
void checkImage(const std::string& image) {
    std::uint32_t size[2] = {0, 0};
    if (image.size() >= sizeof size) std::memcpy(size, image.data(), sizeof size);
    const unsigned long long pixels = static_cast<unsigned long long>(size[0]) * size[1];
    // The length test comes first because the subtraction is unsigned: on a string shorter than
    // the 8-byte header it would wrap to a huge number. Each pixel takes 4 bytes, so a 2 by 3
    // image needs 8 + 24 = 32 bytes. A longer string passes, and its tail is ignored here.
    if (image.size() < sizeof size || image.size() - sizeof size < pixels * 4)
        throw py::value_error("putimage: not an image from getimage");
}

// The C call that fills a settings structure, as a function that returns it.
template <class T>
auto filled(void (*get)(T*)) {
    // The lambda holds the function pointer by value, so it stays valid after filled returns and
    // for as long as the module keeps it. T is deduced from the getter's parameter:
    // &getlinesettings gives a function returning linesettingstype. Python can receive that result
    // only if the structure is registered with py::class_.
    return [get] {
        T settings{};
        get(&settings);
        return settings;
    };
}

// Functions whose C parameters and results convert directly are bound by address; those with
// strings or out-parameters go through a lambda. The py::arg names are part of the Python
// interface, since scripts may pass arguments by keyword, so renaming one breaks such calls.
void bindSetUp(py::module_& m) {
    m.def("graphresult", &graphresult);
    m.def(
        "grapherrormsg", [](int code) { return std::string(grapherrormsg(code)); },
        py::arg("errorcode"));
    m.def(
        "initgraph",
        [](int driver, int mode, const std::string& path) {
            // In C both numbers are read and then overwritten through the pointers. Here they are
            // the lambda's own copies, so the caller's Python ints cannot change and the resulting
            // values travel back in the tuple.
            initgraph(&driver, &mode, path.c_str());
            return py::make_tuple(driver, mode);
        },
        py::arg("graphdriver") = static_cast<int>(DETECT), py::arg("graphmode") = 0,
        py::arg("pathtodriver") = "", "Opens graphics; returns (graphdriver, graphmode).");
    m.def("detectgraph", [] {
        int driver = 0, mode = 0;
        detectgraph(&driver, &mode);
        return py::make_tuple(driver, mode);
    });
    m.def("getgraphmode", &getgraphmode);
    m.def("setgraphmode", &setgraphmode, py::arg("mode"));
    m.def("restorecrtmode", &restorecrtmode);
    m.def("getdrivername", [] { return std::string(getdrivername()); });
    m.def(
        "getmodename", [](int mode) { return std::string(getmodename(mode)); },
        py::arg("mode_number"));
    m.def("getmaxmode", &getmaxmode);
    m.def(
        "getmoderange",
        [](int driver) {
            // The zeros are what Python sees if the call writes nothing for this driver.
            int lo = 0, hi = 0;
            getmoderange(driver, &lo, &hi);
            return py::make_tuple(lo, hi);
        },
        py::arg("graphdriver"));
    m.def("setgraphbufsize", &setgraphbufsize, py::arg("bufsize"));
    m.def(
        "initwindow",
        [](int width, int height, const std::string& title, int left, int top, bool db,
           bool closeflag) {
            return initwindow(width, height, title.c_str(), left, top, db, closeflag);
        },
        py::arg("width"), py::arg("height"), py::arg("title") = "Windows BGI", py::arg("left") = 0,
        py::arg("top") = 0, py::arg("dbflag") = false, py::arg("closeflag") = true);
    // A function pointer carries no C++ default arguments, so a default that Python should have
    // must be stated with py::arg. Here closegraph() without an argument means ALL_WINDOWS.
    m.def(
        "closegraph", [](int window) { closegraph(window); },
        py::arg("window") = static_cast<int>(ALL_WINDOWS));
    m.def("getwindowwidth", &getwindowwidth);
    m.def("getwindowheight", &getwindowheight);
    m.def("getmaxx", &getmaxx);
    m.def("getmaxy", &getmaxy);
    m.def("setactivepage", &setactivepage, py::arg("page"));
    m.def("getactivepage", &getactivepage);
    m.def("setvisualpage", &setvisualpage, py::arg("page"));
    m.def("getvisualpage", &getvisualpage);
}

void bindColours(py::module_& m) {
    // bindCanvas defines another COLOR, which takes a colour name. When both fill the same module,
    // pybind11 chains them as overloads and chooses by the arguments: three numbers come here, one
    // string goes there.
    m.def("COLOR", &COLOR, py::arg("r"), py::arg("g"), py::arg("b"));
    m.def("RED_VALUE", &RED_VALUE, py::arg("color"));
    m.def("GREEN_VALUE", &GREEN_VALUE, py::arg("color"));
    m.def("BLUE_VALUE", &BLUE_VALUE, py::arg("color"));
    m.def("setcolor", &setcolor, py::arg("color"));
    m.def("getcolor", &getcolor);
    m.def("setbkcolor", &setbkcolor, py::arg("color"));
    m.def("getbkcolor", &getbkcolor);
    m.def("getmaxcolor", &getmaxcolor);
    m.def("getpalettesize", &getpalettesize);
    m.def("setpalette", &setpalette, py::arg("colornum"), py::arg("color"));
    m.def(
        "setallpalette",
        [](const std::vector<signed char>& colors) {
            palettetype p{};
            // The copy below takes a fixed sizeof p.colors bytes, so a shorter list would be read
            // past its end. An entry is one byte, which is why sizeof serves as the count. List
            // items outside the range of signed char never get here: the conversion raises
            // TypeError. Smaller numbers are passed on without a range check.
            if (colors.size() != sizeof p.colors)
                throw py::value_error("setallpalette: 16 colours (-1 keeps an entry)");
            p.size = sizeof p.colors;
            std::memcpy(p.colors, colors.data(), sizeof p.colors);
            setallpalette(&p);
        },
        py::arg("colors"), "Sets entry i to colors[i] (0-63; -1 keeps it).");
    // Copies only the first p.size entries, widened from signed char to int, so Python gets a list
    // as long as the palette says it is. The lambda captures nothing and is copied into both
    // functions below, which outlive this call.
    auto colours = [](const palettetype& p) {
        return std::vector<int>(p.colors, p.colors + p.size);
    };
    m.def("getpalette", [colours] {
        palettetype p{};
        getpalette(&p);
        return colours(p);
    });
    m.def("getdefaultpalette", [colours] { return colours(*getdefaultpalette()); });
    m.def("setrgbpalette", &setrgbpalette, py::arg("colornum"), py::arg("red"), py::arg("green"),
          py::arg("blue"));
}

void bindStyles(py::module_& m) {
    // The structures are results only. They have no constructor in Python, and their fields are
    // read-only because each object is a copy: an assignment raises AttributeError instead of
    // changing the copy and leaving the drawing state as it was.
    py::class_<linesettingstype>(m, "linesettingstype")
        .def_readonly("linestyle", &linesettingstype::linestyle)
        .def_readonly("upattern", &linesettingstype::upattern)
        .def_readonly("thickness", &linesettingstype::thickness);
    py::class_<fillsettingstype>(m, "fillsettingstype")
        .def_readonly("pattern", &fillsettingstype::pattern)
        .def_readonly("color", &fillsettingstype::color);
    m.def("setlinestyle", &setlinestyle, py::arg("style"), py::arg("pattern"),
          py::arg("thickness"));
    // Stands after the py::class_ above so that pybind11 already knows the type when it writes the
    // function's signature into the docstring; the other structures and their getters keep the
    // same order.
    m.def("getlinesettings", filled(&getlinesettings));
    m.def("setwritemode", &setwritemode, py::arg("mode"));
    m.def("setfillstyle", &setfillstyle, py::arg("pattern"), py::arg("color"));
    m.def(
        "setfillpattern",
        [](const py::bytes& tile, unsigned long color) {
            // The conversion copies the bytes with their length, zero bytes included, so size()
            // counts the whole tile. The check is needed because setfillpattern gets a bare
            // pointer and no length. bytes([0xAA, 0x55] * 4) has 8 rows and passes; a str is
            // refused with TypeError before this line.
            const std::string rows = tile;
            if (rows.size() != 8) throw py::value_error("setfillpattern: a tile is 8 bytes");
            setfillpattern(rows.data(), color);
        },
        py::arg("upattern"), py::arg("color"));
    m.def("getfillpattern", [] {
        char rows[8];
        getfillpattern(rows);
        // The length is explicit because a row may be zero: taken as a C string, a tile of 0xFF,
        // 0, 0xFF and so on would end after its first byte.
        return py::bytes(rows, sizeof rows);
    });
    m.def("getfillsettings", filled(&getfillsettings));
    m.def("graphdefaults", &graphdefaults);
    m.def("getaspectratio", [] {
        int x = 0, y = 0;
        getaspectratio(&x, &y);
        return py::make_tuple(x, y);
    });
    m.def("setaspectratio", &setaspectratio, py::arg("xasp"), py::arg("yasp"));
}

// The calls here take plain numbers, so they are bound by address and the values reach the C
// functions as given. Only the getter needs the filled adapter, to turn its out-parameter into a
// result.
void bindViewport(py::module_& m) {
    py::class_<viewporttype>(m, "viewporttype")
        .def_readonly("left", &viewporttype::left)
        .def_readonly("top", &viewporttype::top)
        .def_readonly("right", &viewporttype::right)
        .def_readonly("bottom", &viewporttype::bottom)
        .def_readonly("clip", &viewporttype::clip);
    m.def("setviewport", &setviewport, py::arg("left"), py::arg("top"), py::arg("right"),
          py::arg("bottom"), py::arg("clip"));
    m.def("getviewsettings", filled(&getviewsettings));
    m.def("clearviewport", &clearviewport);
    m.def("moveto", &moveto, py::arg("x"), py::arg("y"));
    m.def("moverel", &moverel, py::arg("dx"), py::arg("dy"));
    m.def("getx", &getx);
    m.def("gety", &gety);
    m.def("lineto", &lineto, py::arg("x"), py::arg("y"));
    m.def("linerel", &linerel, py::arg("dx"), py::arg("dy"));
    m.def("setcliprect", &setcliprect, py::arg("left"), py::arg("top"), py::arg("right"),
          py::arg("bottom"));
    m.def("resetcliprect", &resetcliprect);
}

void bindDrawing(py::module_& m) {
    py::class_<arccoordstype>(m, "arccoordstype")
        .def_readonly("x", &arccoordstype::x)
        .def_readonly("y", &arccoordstype::y)
        .def_readonly("xstart", &arccoordstype::xstart)
        .def_readonly("ystart", &arccoordstype::ystart)
        .def_readonly("xend", &arccoordstype::xend)
        .def_readonly("yend", &arccoordstype::yend);
    m.def("cleardevice", &cleardevice);
    m.def("putpixel", &putpixel, py::arg("x"), py::arg("y"), py::arg("color"));
    m.def("getpixel", &getpixel, py::arg("x"), py::arg("y"));
    m.def("line", &line, py::arg("x1"), py::arg("y1"), py::arg("x2"), py::arg("y2"));
    m.def("rectangle", &rectangle, py::arg("left"), py::arg("top"), py::arg("right"),
          py::arg("bottom"));
    m.def("bar", &bar, py::arg("left"), py::arg("top"), py::arg("right"), py::arg("bottom"));
    m.def("bar3d", &bar3d, py::arg("left"), py::arg("top"), py::arg("right"), py::arg("bottom"),
          py::arg("depth"), py::arg("topflag"));
    m.def("circle", &circle, py::arg("x"), py::arg("y"), py::arg("radius"));
    m.def("arc", &arc, py::arg("x"), py::arg("y"), py::arg("stangle"), py::arg("endangle"),
          py::arg("radius"));
    // Returns a copy taken at the time of the call, so a script that wants the end points of one
    // arc has to ask before it draws the next.
    m.def("getarccoords", filled(&getarccoords));
    m.def("ellipse", &ellipse, py::arg("x"), py::arg("y"), py::arg("stangle"), py::arg("endangle"),
          py::arg("xradius"), py::arg("yradius"));
    m.def("fillellipse", &fillellipse, py::arg("x"), py::arg("y"), py::arg("xradius"),
          py::arg("yradius"));
    m.def("pieslice", &pieslice, py::arg("x"), py::arg("y"), py::arg("stangle"),
          py::arg("endangle"), py::arg("radius"));
    m.def("sector", &sector, py::arg("x"), py::arg("y"), py::arg("stangle"), py::arg("endangle"),
          py::arg("xradius"), py::arg("yradius"));
    m.def(
        "drawpoly",
        [](const Points& points) {
            // The named vector keeps the array alive while drawpoly reads it. The count passed is
            // in points: three points make six ints in xy, but the argument is 3.
            const std::vector<int> xy = flat(points);
            drawpoly(static_cast<int>(points.size()), xy.data());
        },
        py::arg("points"), "The open path through a list of (x, y) points.");
    m.def(
        "fillpoly",
        [](const Points& points) {
            const std::vector<int> xy = flat(points);
            fillpoly(static_cast<int>(points.size()), xy.data());
        },
        py::arg("points"), "The closed polygon through a list of (x, y) points.");
    m.def("floodfill", &floodfill, py::arg("x"), py::arg("y"), py::arg("border"));
}

void bindText(py::module_& m) {
    py::class_<textsettingstype>(m, "textsettingstype")
        .def_readonly("font", &textsettingstype::font)
        .def_readonly("direction", &textsettingstype::direction)
        .def_readonly("charsize", &textsettingstype::charsize)
        .def_readonly("horiz", &textsettingstype::horiz)
        .def_readonly("vert", &textsettingstype::vert);
    m.def("settextstyle", &settextstyle, py::arg("font"), py::arg("direction"),
          py::arg("charsize"));
    m.def("settextjustify", &settextjustify, py::arg("horiz"), py::arg("vert"));
    m.def("gettextsettings", filled(&gettextsettings));
    m.def("setusercharsize", &setusercharsize, py::arg("multx"), py::arg("divx"), py::arg("multy"),
          py::arg("divy"));
    // A Python str arrives as UTF-8 bytes, so a character outside ASCII takes more than one char.
    // The C call stops at the first zero byte: "a\0b" is drawn as "a". The same holds for the
    // other text functions below.
    m.def(
        "outtextxy", [](int x, int y, const std::string& s) { outtextxy(x, y, s.c_str()); },
        py::arg("x"), py::arg("y"), py::arg("s"));
    m.def(
        "outtext", [](const std::string& s) { outtext(s.c_str()); }, py::arg("s"));
    m.def(
        "installuserfont", [](const std::string& name) { return installuserfont(name.c_str()); },
        py::arg("name"));
    m.def(
        "textwidth", [](const std::string& s) { return textwidth(s.c_str()); }, py::arg("s"));
    m.def(
        "textheight", [](const std::string& s) { return textheight(s.c_str()); },
        py::arg("s") = "");
}

void bindImages(py::module_& m) {
    m.def("imagesize", &imagesize, py::arg("left"), py::arg("top"), py::arg("right"),
          py::arg("bottom"));
    m.def(
        "getimage",
        [](int left, int top, int right, int bottom) {
            const unsigned size = imagesize(left, top, right, bottom);
            // A size of 0 is the failure answer of imagesize. It is turned into an exception
            // before the buffer is made, since getimage would otherwise write into an empty
            // string.
            if (size == 0) throw py::value_error("getimage: no graphics, or too large");
            // getimage is told no buffer size, so the buffer must come from imagesize with the
            // same four edges. In the layout checkImage reads, 10 by 10 pixels take 8 + 10 * 10 *
            // 4 = 408 bytes.
            std::string image(size, '\0');
            getimage(left, top, right, bottom, image.data());
            // Wrapped as bytes because pybind11 decodes a returned std::string as UTF-8, which
            // fails on arbitrary pixel data.
            return py::bytes(image);
        },
        py::arg("left"), py::arg("top"), py::arg("right"), py::arg("bottom"),
        "The rectangle as bytes for putimage.");
    m.def(
        "putimage",
        [](int left, int top, const py::bytes& bitmap, int op) {
            const std::string image = bitmap;
            // Must run before putimage, which gets only a pointer and has to take the image's
            // extent from the header inside it. A header that promises more pixels than the string
            // holds would send it past the end.
            checkImage(image);
            putimage(left, top, image.data(), op);
        },
        py::arg("left"), py::arg("top"), py::arg("bitmap"), py::arg("op"));
    m.def("writepagepng", &writepagepng, py::arg("page"), py::arg("filename"));
}

void bindInput(py::module_& m) {
    // Polls may sleep a millisecond or so on an empty queue: other threads run meanwhile.
    const auto release = py::call_guard<py::gil_scoped_release>();
    m.def("setmousequeuestatus", &setmousequeuestatus, py::arg("kind"), py::arg("status") = true);
    m.def("ismouseclick", &ismouseclick, py::arg("kind"), release);
    m.def(
        "getmouseclick",
        [](int kind) {
            // The call writes through references, so the starting values are what remains when no
            // event of this kind is queued. A script tells the empty case by -1.
            int x = -1, y = -1;
            {
                // Released by hand in an inner block, not with the call guard used for the other
                // polls: a guard would cover the whole lambda, and make_tuple creates Python
                // objects, which needs the interpreter lock. The block ends, and the lock is taken
                // back, before the tuple is built.
                py::gil_scoped_release unlocked;
                getmouseclick(kind, x, y);
            }
            return py::make_tuple(x, y);
        },
        py::arg("kind"), "Takes the oldest event of kind: its (x, y), or (-1, -1).");
    m.def("clearmouseclick", &clearmouseclick, py::arg("kind"), release);
    m.def("mousex", &mousex);
    m.def("mousey", &mousey);
    m.def("kbhit", &kbhit, release);
}

void bindExtensions(py::module_& m) {
    m.def("bgi_headless", &bgi_headless);
    m.def("bgi_clock_ms", &bgi_clock_ms);
    m.def("bgi_inject_mouse", &bgi_inject_mouse, py::arg("kind"), py::arg("x"), py::arg("y"));
    m.def("bgi_inject_key", &bgi_inject_key, py::arg("key"));
    m.def("bgi_page_writes", &bgi_page_writes, py::arg("page"));
    m.def(
        "bgi_copy_rects",
        [](int from, int to, const std::vector<std::array<int, 4>>& rects) {
            // A vector of four-int arrays lies in memory as one run of ints, so it is passed
            // without copying. The count is in rectangles: two of them are 8 ints and the argument
            // is 2. A Python item without exactly four numbers is refused during conversion, so
            // each rectangle is whole.
            bgi_copy_rects(from, to, reinterpret_cast<const int*>(rects.data()),
                           static_cast<int>(rects.size()));
        },
        py::arg("from"), py::arg("to"), py::arg("rects"),
        "Copies (left, top, right, bottom) rectangles of page from onto page to.");
}

}  // namespace

// Each group registers its own structures ahead of the functions that return them, so the groups
// do not depend on each other's order. Defaults such as DETECT come from the C header, not from
// the Python constants, so those may be added before or after.
void bindBgi(py::module_& m) {
    bindSetUp(m);
    bindColours(m);
    bindStyles(m);
    bindViewport(m);
    bindDrawing(m);
    bindText(m);
    bindImages(m);
    bindInput(m);
    bindExtensions(m);
}

}  // namespace bindings
