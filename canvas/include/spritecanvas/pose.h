// pose.h: a 2x3 affine map (turn, uniform scale, translation) placing local coordinates
// on the canvas: x' = a11 x + a12 y + a13, y' = a21 x + a22 y + a23.
#pragma once

#include <vector>

#include "common_def.h"

/// @file
/// Pose: the affine map that places a sprite.

/// A 2x3 affine map (turn, uniform scale, translation) placing local coordinates on the
/// canvas: x' = a11 x + a12 y + a13, y' = a21 x + a22 y + a23. Angles are radians; a
/// positive turn is clockwise on the screen, whose y axis points down.
/// @ingroup poses
class Pose {
public:
    Pose();                              ///< identity
    Pose(double dx, double dy);          ///< translation by (dx, dy)
    explicit Pose(double theta);         ///< turn by theta radians about the origin
    Pose(double scale, bool);            ///< uniform scaling; the flag only tells it from a turn
    Pose(const Pose& p, const Pose& q);  ///< composition: q first, then p

    /// Canvas image of p as a device point: each coordinate + 0.5, truncated toward zero,
    /// low 16 bits kept.
    spritecanvas::XPoint prod(Position p) const;
    Position prodPosition(Position p) const;  ///< canvas image of p, not rounded
    ///@{
    /// xpt[i] = prod(vertex[i]) for i < count: the caller gives room for count points.
    void compute_res_vertex(spritecanvas::XPoint* xpt, const std::vector<Position>& vertex,
                            int count) const;
    void compute_res_vertex(spritecanvas::XPoint* xpt, const Position* vertex, int count) const;
    ///@}

    Position unitX() const;           ///< unit vector of the heading
    Position getOrigin() const;       ///< image of the local origin
    Position getAtan2() const;        ///< heading vector, not normalised
    double getOrientation() const;    ///< heading angle in radians, in [-pi, pi]
    double X() const { return a13; }  ///< image of the local origin, x
    double Y() const { return a23; }  ///< image of the local origin, y
    double getScale() const;          ///< the uniform scale
    void setScale(double s);          ///< keeps turn and translation

private:
    double a11, a12, a13, a21, a22, a23;
};

namespace spritecanvas {
using Pose = class ::Pose;  ///< Pose by the library's own name
}  // namespace spritecanvas
