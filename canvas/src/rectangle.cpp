// rectangle.cpp: a polygon of four vertices around its centre. Depends on Polygon.
#include <spritecanvas/rectangle.h>

// The polygon part joins the owner, if any; the rectangle then shows through init.
Rectangle::Rectangle(Composite* owner) : Polygon(0, 0, nullptr, 0, owner) {
    init(0, 0, 0, 0, nullptr);
}

Rectangle::Rectangle(double cx, double cy, double w, double h, Composite* owner)
    : Polygon(cx, cy, nullptr, 0, owner) {
    init(cx, cy, w, h, nullptr);
}

Rectangle::~Rectangle() {}

void Rectangle::init(double cx, double cy, double w, double h, Composite* owner) {
    reset(cx, cy, w, h, owner);
}

// Vertices top-left, bottom-left, bottom-right, top-right (y grows downwards).
void Rectangle::reset(double cx, double cy, double w, double h, Composite* owner) {
    if (w == -1) w = 10;
    if (h == -1) h = w;
    width = w;
    height = h;
    double hw = w / 2;
    double hh = h / 2;
    const double corners[4][2] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
    Polygon::reset(cx, cy, corners, 4, owner);
}
