// sprite.h: the base of everything in the canvas scene. A sprite enters the scene when
// constructed (or joins its owner composite) and leaves it when destroyed; it is placed by
// a Pose and can be steered like a turtle, leaving a trail on the background with its pen
// down. Operations ending in repaintP redraw the whole scene when it is true.
#pragma once

#include <string>

#include "common_def.h"
#include "pose.h"
#include "spriteInterface.h"

class Composite;

class Sprite : public virtual SpriteInterface {
public:
    explicit Sprite(Composite* owner = nullptr);
    Sprite(double dx, double dy, Composite* owner = nullptr);
    Sprite(const Sprite& other);
    Sprite& operator=(const Sprite& other);
    ~Sprite();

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
    virtual double getX() const;
    virtual double getY() const;
    virtual double getScale() const;

    void reset(double dx, double dy, Composite* owner = nullptr);
    Sprite& setColor(Color c, bool repaintP = true);
    void setFill(bool v = true, bool repaintP = true);
    void imprint(bool repaintP = true);

protected:
    void init(Composite* owner);

    float z_index;
    Pose pose;
    bool visible;
    Color color;
    bool fill;
    bool penIsDown;

    static float max_z_index;  // the last z-index handed out by construction

private:
    friend class Composite;
    // Takes s out of the canvas registry without a repaint; true when it was there.
    static bool leaveRegistry(Sprite* s);

    Composite* owner_ = nullptr;  // the composite this sprite is a part of, if any
};
