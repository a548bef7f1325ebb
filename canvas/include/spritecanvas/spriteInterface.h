// spriteInterface.h: the abstract interface of everything that can stand in the canvas
// scene. The order of the operations below is the slot order every sprite shares.
#pragma once

#include <string>

#include "common_def.h"

class Pose;
class Sprite;

/// The operations every sprite offers; Sprite implements them all. Distances are pixels.
/// Operations with a repaintP argument repaint when it is true (where the scene changed);
/// with false, the change shows at the next repaint.
///
/// Turns: rotate takes radians, clockwise on the screen; left and right take degrees,
/// left counter-clockwise and right clockwise, as a turtle turns. So rotate(canvas::kPi / 2),
/// right(90) and left(-90) are the same quarter turn.
/// @ingroup sprites
class SpriteInterface {
public:
    /// Moves distance pixels along the heading (the local x axis); always repaints.
    virtual void forward(double distance) = 0;
    /// With the pen down, moves (forward, move, moveTo) leave a trail on the background: a
    /// line always black and 2 pixels thick, whatever the sprite's colour. For a trail of
    /// another colour or width, imprint a Line of your own at each step.
    virtual void penDown(bool down) = 0;
    virtual void penUp(bool up) = 0;  ///< penUp(true) lifts the pen
    /// Turns Dangle degrees counter-clockwise as seen on the screen (rotate takes radians).
    virtual void left(double Dangle, bool repaintP) = 0;
    /// Turns Dangle degrees clockwise as seen on the screen (rotate takes radians).
    virtual void right(double Dangle, bool repaintP) = 0;
    /// Draws the sprite through the canvas primitives onto the page they currently draw on,
    /// its geometry mapped through its own pose, composed with *p when p is given.
    virtual void paint(Pose* p) = 0;
    virtual void show() = 0;  ///< visible again; repaints
    virtual void hide() = 0;  ///< out of the picture, still in the scene; repaints
    /// Turns by angle radians (not degrees: left and right take degrees) about the sprite's
    /// own origin, clockwise on the screen; a quarter turn is canvas::kPi / 2.
    virtual void rotate(double angle, bool repaintP) = 0;
    virtual void face(Sprite& s) = 0;  ///< turns the heading towards s's origin; repaints
    /// Turns the heading towards the point (x, y).
    virtual void face(double x, double y, bool repaintP) = 0;
    /// Sets the scale to factor, keeping turn and position.
    virtual void setScale(double factor, bool repaintP) = 0;
    /// Multiplies the scale by factor, about the sprite's own origin.
    virtual void scale(double factor, bool repaintP) = 0;
    /// Moves by (xshift, yshift) in canvas coordinates; with the pen down, leaves a trail.
    virtual void move(double xshift, double yshift, bool repaintP) = 0;
    virtual void moveTo(double x, double y, bool repaintP) = 0;  ///< moves its origin to (x, y)
    virtual void print(std::string msg) = 0;  ///< writes msg and " Undefined." to standard output
    virtual Position getOrigin() const = 0;   ///< the sprite's position in canvas coordinates
    /// Moves the sprite in the drawing order (higher is drawn later, on top); one repaint.
    virtual void setZIndex(float new_z_index) = 0;
    virtual float getZIndex() const = 0;        ///< the key of the drawing order
    virtual Position getAtan2() const = 0;      ///< the heading vector, scaled, not normalised
    virtual double getOrientation() const = 0;  ///< the heading angle in radians, in [-pi, pi]

protected:
    /// Sprites are destroyed through Sprite (whose destructor is virtual) or a shape, never
    /// through this interface.
    ~SpriteInterface() = default;
};

namespace spritecanvas {
using SpriteInterface = class ::SpriteInterface;  ///< SpriteInterface by the library's own name
}  // namespace spritecanvas
