// polygon.h: the Polygon sprite, a closed outline or a filled area.
#pragma once

#include <vector>

#include "sprite.h"

/// A closed polygon through vertices in the sprite's own coordinates, drawn as a 2-pixel
/// outline in the sprite's colour, or filled with it. In a file that includes
/// <windows.h>, whose Polygon function hides this class, write spritecanvas::Polygon.
/// @ingroup sprites
class Polygon : public Sprite {
public:
    explicit Polygon(Composite* owner = nullptr);  ///< no vertices, at the canvas centre
    /// The polygon through no points, given around its origin, placed at (x, y); repaints.
    Polygon(double x, double y, const double points[][2], int no, Composite* owner = nullptr);
    ~Polygon();  ///< leaves the scene; repaints

    /// New vertices at (x, y), discarding turn and scale; repaints. owner is not used.
    void reset(double x, double y, const double points[][2], int no, Composite* owner = nullptr);
    void paint(Pose* p) override;
    DeviceBox getBox(const Pose* p) const override;
    /// Its box when it is a filled axis-aligned rectangle or a dot, else none.
    DeviceBox getCover(const Pose* p) const override;

protected:
    /// The same as reset.
    void init(double x, double y, const double points[][2], int no, Composite* owner);

    std::vector<Position> vertex;  ///< in the sprite's own coordinates
};

namespace spritecanvas {
using Polygon = class ::Polygon;  ///< Polygon by a name <windows.h> does not hide
}  // namespace spritecanvas
