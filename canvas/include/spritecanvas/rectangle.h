// rectangle.h: the Rectangle sprite, a polygon of four vertices around its centre.
#pragma once

#include "polygon.h"

/// A polygon of four vertices around its centre, width x height. In a file that includes
/// <windows.h>, whose Rectangle function hides this class (`Rectangle r(50, 50, 20, 20);`
/// does not compile there), write spritecanvas::Rectangle.
/// @ingroup sprites
class Rectangle : public Polygon {
public:
    explicit Rectangle(Composite* owner = nullptr);  ///< 0 x 0 at (0, 0)
    /// Centred on (cx, cy), w x h; repaints once.
    Rectangle(double cx, double cy, double w, double h, Composite* owner = nullptr);
    ~Rectangle();  ///< leaves the scene; repaints

    /// The same as reset.
    virtual void init(double cx, double cy, double w, double h, Composite* owner = nullptr);
    /// w == -1 means 10; h == -1 means w. Discards turn and scale; repaints once.
    virtual void reset(double cx, double cy, double w, double h, Composite* owner = nullptr);
    double getWidth() const { return width; }    ///< before scaling
    double getHeight() const { return height; }  ///< before scaling

protected:
    double width;   ///< before scaling
    double height;  ///< before scaling
};

namespace spritecanvas {
using Rectangle = class ::Rectangle;  ///< Rectangle by a name <windows.h> does not hide
}  // namespace spritecanvas
