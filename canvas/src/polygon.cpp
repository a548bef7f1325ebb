// polygon.cpp: a closed polygon in the sprite's own coordinates, drawn through
// canvas::drawPolygon as a 2-pixel outline or filled. Depends on the sprite base and canvas.
#include <spritecanvas/polygon.h>

#include <spritecanvas/canvas.h>
#include "paint_box.h"
#include "scratch.h"

// A polygon given an owner joins that composite, as lines and texts do.
Polygon::Polygon(Composite* owner) : Sprite(owner) {
    const int cx = canvas::canvas_width() / 2, cy = canvas::canvas_height() / 2;  // whole pixels
    init(cx, cy, nullptr, 0, owner);
}

Polygon::Polygon(double x, double y, const double points[][2], int no, Composite* owner)
    : Sprite(owner) {
    init(x, y, points, no, owner);
}

Polygon::~Polygon() {}

void Polygon::init(double x, double y, const double points[][2], int no, Composite* owner) {
    reset(x, y, points, no, owner);
    show();
}

void Polygon::reset(double x, double y, const double points[][2], int no, Composite* owner) {
    vertex.clear();
    if (points)
        for (int i = 0; i < no; ++i) vertex.emplace_back(points[i][0], points[i][1]);
    Sprite::reset(x, y, owner);
}

namespace {

using DevicePoints = Scratch<XPoint, 8>;

// The polygon's pen: 2 pixels, solid.
constexpr unsigned kLineWidth = 2;

// The vertices in window pixels, under p (when given) composed with the sprite's own pose.
void placeVertices(const Pose* p, const Pose& own, const std::vector<Position>& vertex,
                   DevicePoints& out) {
    const Pose placed = p ? Pose(*p, own) : own;
    placed.compute_res_vertex(out.data(), vertex, static_cast<int>(vertex.size()));
}

}  // namespace

void Polygon::paint(Pose* p) {
    if (!visible || vertex.empty()) return;
    DevicePoints points(vertex.size());
    placeVertices(p, pose, vertex, points);
    canvas::drawPolygon(points.data(), static_cast<int>(vertex.size()), color, fill, kLineWidth, 0);
}

DeviceBox Polygon::getBox(const Pose* p) const {
    if (!visible || vertex.empty()) return DeviceBox::none();
    DevicePoints points(vertex.size());
    placeVertices(p, pose, vertex, points);
    return canvas::penBox(points.data(), static_cast<int>(vertex.size()), kLineWidth);
}

DeviceBox Polygon::getCover(const Pose* p) const {
    if (!visible || vertex.empty()) return DeviceBox::none();
    DevicePoints points(vertex.size());
    placeVertices(p, pose, vertex, points);
    return canvas::polygonCover(points.data(), static_cast<int>(vertex.size()), fill, kLineWidth);
}
