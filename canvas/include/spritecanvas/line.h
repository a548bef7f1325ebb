// line.h: the Line sprite, one straight segment of any thickness.
#pragma once

#include "sprite.h"

/// One straight segment stored around its midpoint (the sprite's origin), so that turning
/// or scaling the line turns or stretches it about its midpoint.
/// @ingroup sprites
class Line : public Sprite {
public:
    explicit Line(Composite* owner = nullptr);  ///< length 0 at (0, 0)
    /// The segment from (x1, y1) to (x2, y2), 2 pixels thick; repaints once.
    Line(double x1, double y1, double x2, double y2, Composite* owner = nullptr);
    ~Line();  ///< leaves the scene; repaints

    void reset(double x1, double y1, double x2, double y2);  ///< thickness back to 2; shows
    void paint(Pose* p) override;
    /// Where paint(p) draws: the ends grown by the pen.
    DeviceBox getBox(const Pose* p) const override;
    void setThickness(double value);  ///< > 0 only; paints the line once, no repaint
    double getThickness() const { return thickness; }  ///< in pixels
    ///@{
    /// The canvas position of the start or the end, through the pose (composed with *p).
    Position getStart(Pose* p) const;
    Position getEnd(Pose* p) const;
    ///@}

protected:
    void init(double x1, double y1, double x2, double y2);  ///< the same as reset

    Position vertex[2];  ///< the two ends, around the midpoint
    double thickness;    ///< in pixels; drawn truncated to whole ones
};

namespace spritecanvas {
using Line = class ::Line;  ///< Line by the library's own name
}  // namespace spritecanvas
