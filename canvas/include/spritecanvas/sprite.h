// sprite.h: the base of everything in the canvas scene: placed by a Pose, steered like a
// turtle, in the scene from construction to destruction.
#pragma once

#include <string>

#include "common_def.h"
#include "pose.h"
#include "spriteInterface.h"

class Composite;

/// The base of everything in the canvas scene. A sprite enters the scene when constructed
/// (or joins its owner composite) and leaves it when destroyed; it is placed by a Pose and
/// can be steered like a turtle, leaving a trail on the background with its pen down.
/// Operations with a repaintP argument repaint where the scene changed when it is true.
///
/// Make sprites after canvas::initCanvas: a shape made before it (its constructor
/// repaints) prints "You must first call initCanvas before using any graphics features.",
/// pauses 5 seconds and ends the program with status 1.
/// @ingroup sprites
class Sprite : public virtual SpriteInterface {
public:
    /// A sprite at (0, 0): visible, black, unfilled, pen up, with the next z-index. It joins
    /// owner when given, else the canvas's scene. No repaint.
    explicit Sprite(Composite* owner = nullptr);
    /// A sprite at (dx, dy), as Sprite(Composite*) otherwise.
    Sprite(double dx, double dy, Composite* owner = nullptr);
    /// A copy with other's pose, state and z-index (so drawn over it), in the scene.
    Sprite(const Sprite& other);
    /// Hides this sprite (one repaint), then takes other's pose and state.
    Sprite& operator=(const Sprite& other);

    void forward(double distance) override;
    void penDown(bool down) override;
    void penUp(bool up) override;
    void left(double Dangle, bool repaintP = true) override;
    void right(double Dangle, bool repaintP = true) override;
    void paint(Pose* p) override;
    void show() override;
    void hide() override;
    void rotate(double angle, bool repaintP = true) override;
    void face(Sprite& s) override;
    void face(double x, double y, bool repaintP = true) override;
    void setScale(double factor, bool repaintP = true) override;
    void scale(double factor, bool repaintP = true) override;
    void move(double xshift, double yshift, bool repaintP = true) override;
    void moveTo(double x, double y, bool repaintP = true) override;
    void print(std::string msg) override;
    Position getOrigin() const override;
    void setZIndex(float new_z_index) override;
    float getZIndex() const override;
    Position getAtan2() const override;
    double getOrientation() const override;
    virtual double getX() const;      ///< the sprite's position, x
    virtual double getY() const;      ///< the sprite's position, y
    virtual double getScale() const;  ///< the pose's scale
    /// A box holding every pixel paint(p) would draw now (none when it draws nothing). The
    /// canvas repaints only where boxes changed; a class that paints but does not say where
    /// answers everywhere(), and while it is in the scene every repaint is whole.
    virtual DeviceBox getBox(const Pose* p) const;
    /// A box every pixel of which paint(p) draws opaquely now (none by default, or when it
    /// is not sure): the repaint does not paint what lies beneath it there.
    virtual DeviceBox getCover(const Pose* p) const;
    /// Virtual, so that a sprite of any kind can be deleted through a Sprite* or a pointer to
    /// any shape it derives from; declared after every other virtual operation, so that the
    /// operations keep their order.
    virtual ~Sprite();

    /// Places the sprite at (dx, dy), discarding turn and scale; repaints. owner is not used.
    void reset(double dx, double dy, Composite* owner = nullptr);
    /// Colour of outline, fill, line or text: COLOR(r, g, b), a palette colour (RED is
    /// (128, 0, 0)) or COLOR("red") (255, 0, 0). The pen's trail stays black.
    Sprite& setColor(Color c, bool repaintP = true);
    void setFill(bool v = true, bool repaintP = true);  ///< polygons and rectangles filled
    /// Paints the sprite once onto the background, where it stays under every sprite.
    void imprint(bool repaintP = true);

protected:
    /// Enters the scene, or owner when given, with the next z-index and the default state.
    void init(Composite* owner);
    /// Tells the canvas that this sprite paints differently now, so that the next repaint
    /// redraws where it painted and where it paints. Every operation here calls it; a
    /// subclass calls it after changing its own state that paint reads.
    void changed();

    float z_index;   ///< key of the drawing order: higher is drawn later, on top
    Pose pose;       ///< places the sprite's own coordinates on the canvas
    bool visible;    ///< paints itself only when true
    Color color;     ///< of outline, fill, line or text
    bool fill;       ///< polygons and rectangles are drawn filled
    bool penIsDown;  ///< moves leave a trail

    static float max_z_index;  ///< the last z-index handed out by construction

private:
    friend class CompositeLink;   // the one writer of owner_
    Composite* owner_ = nullptr;  // the composite this sprite is a part of, if any
};

namespace spritecanvas {
using Sprite = class ::Sprite;  ///< Sprite by the library's own name
}  // namespace spritecanvas
