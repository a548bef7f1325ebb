// line.cpp: a segment stored around its midpoint, drawn through canvas::drawLine.
// Depends on the sprite base and the canvas primitives.
#include <spritecanvas/line.h>

#include <spritecanvas/canvas.h>
#include "paint_box.h"
#include "scene.h"

namespace {

// Widest line a device can show: a thickness beyond it (or an infinite one) draws the same
// and must not overflow the conversion to an integer width.
constexpr double kMaxLineWidth = 32767;

unsigned lineWidth(double thickness) {
    return thickness < kMaxLineWidth ? static_cast<unsigned>(thickness)
                                     : static_cast<unsigned>(kMaxLineWidth);
}

}  // namespace

Line::Line(Composite* owner) : Sprite(0, 0, owner), thickness(2) { init(0, 0, 0, 0); }

Line::Line(double x1, double y1, double x2, double y2, Composite* owner)
    : Sprite((x1 + x2) / 2, (y1 + y2) / 2, owner), thickness(2) {
    init(x1, y1, x2, y2);
}

Line::~Line() {}

void Line::init(double x1, double y1, double x2, double y2) { reset(x1, y1, x2, y2); }

void Line::reset(double x1, double y1, double x2, double y2) {
    pose = Pose((x1 + x2) / 2, (y1 + y2) / 2);
    double dx = (x1 - x2) / 2;
    double dy = (y1 - y2) / 2;
    vertex[0] = Position(dx, dy);
    vertex[1] = Position(-dx, -dy);
    thickness = 2;
    show();
}

void Line::paint(Pose* p) {
    if (!visible) return;
    Pose placed = p ? Pose(*p, pose) : pose;
    XPoint ends[2];
    placed.compute_res_vertex(ends, vertex, 2);
    canvas::drawLine(ends[0], ends[1], color, lineWidth(thickness));
}

DeviceBox Line::getBox(const Pose* p) const {
    if (!visible) return DeviceBox::none();
    const Pose placed = p ? Pose(*p, pose) : pose;
    XPoint ends[2];
    placed.compute_res_vertex(ends, vertex, 2);
    return canvas::penBox(ends, 2, lineWidth(thickness));
}

// Drawn once, at once, onto the current page, not repainted: the next repaint redraws
// where it drew, from the scene.
void Line::setThickness(double value) {
    if (!(value > 0)) return;
    thickness = value;
    changed();
    canvas::scene().paintNow(this);
}

Position Line::getStart(Pose* p) const {
    return (p ? Pose(*p, pose) : pose).prodPosition(vertex[0]);
}

Position Line::getEnd(Pose* p) const { return (p ? Pose(*p, pose) : pose).prodPosition(vertex[1]); }
