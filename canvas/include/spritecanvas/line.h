// line.h: one straight segment stored around its midpoint (the sprite's origin), so that
// turning or scaling the line turns or stretches it about its midpoint.
#pragma once

#include "sprite.h"

class Line : public Sprite {
public:
    explicit Line(Composite* owner = nullptr);  // length 0 at (0, 0)
    Line(double x1, double y1, double x2, double y2, Composite* owner = nullptr);
    ~Line();

    void reset(double x1, double y1, double x2, double y2);  // thickness back to 2; shows
    void paint(Pose* p) override;
    void setThickness(double value);  // > 0 only; paints the line once, no repaint
    double getThickness() const { return thickness; }
    Position getStart(Pose* p) const;
    Position getEnd(Pose* p) const;

protected:
    void init(double x1, double y1, double x2, double y2);

    Position vertex[2];
    double thickness;
};
