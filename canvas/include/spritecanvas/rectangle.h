// rectangle.h: a polygon of four vertices around its centre, width x height.
#pragma once

#include "polygon.h"

class Rectangle : public Polygon {
public:
    explicit Rectangle(Composite* owner = nullptr);  // 0 x 0 at (0, 0)
    Rectangle(double cx, double cy, double w, double h, Composite* owner = nullptr);
    ~Rectangle();

    virtual void init(double cx, double cy, double w, double h, Composite* owner = nullptr);
    // w == -1 means 10; h == -1 means w. Discards turn and scale; repaints once.
    virtual void reset(double cx, double cy, double w, double h, Composite* owner = nullptr);
    double getWidth() const { return width; }
    double getHeight() const { return height; }

protected:
    double width;
    double height;
};
