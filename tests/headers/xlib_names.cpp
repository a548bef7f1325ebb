// xlib_names.cpp: the canvas beside <X11/Xlib.h>, included first: XPoint and XEvent stay
// Xlib's, the canvas's are spritecanvas::XPoint and spritecanvas::XEvent, and X's macros
// ButtonPress, KeyPress, ... survive the canvas's header.
#include <X11/Xlib.h>

#include <spritecanvas/canvas.h>
#include <spritecanvas/composite.h>
#include <spritecanvas/line.h>
#include <spritecanvas/polygon.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>

#include <type_traits>

static_assert(!std::is_same<XPoint, spritecanvas::XPoint>::value, "XPoint stays Xlib's");
static_assert(!std::is_same<XEvent, spritecanvas::XEvent>::value, "XEvent stays Xlib's");
static_assert(ButtonPress == 4 && ButtonRelease == 5 && MotionNotify == 6 && KeyPress == 2,
              "X's event macros stay");

// Draws and polls with the canvas's names; never run.
void canvasBesideXlib(XPoint xlibPoint) {
    spritecanvas::XPoint a{xlibPoint.x, xlibPoint.y};
    spritecanvas::XPoint b = Pose(10.0, 10.0).prod(Position(1, 2));
    canvas::drawLine(a, b, COLOR("blue"), 2);
    spritecanvas::XEvent event;
    if (canvas::checkEvent(event) && canvas::mouseButtonPressEvent(event)) {
        Rectangle r(event.xbutton.x, event.xbutton.y, 20, 20);
        r.setFill();
    }
}
