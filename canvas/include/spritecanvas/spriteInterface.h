// spriteInterface.h: the abstract interface of everything that can stand in the canvas
// scene. The order of the operations below is the slot order every sprite shares.
#pragma once

#include <string>

#include "common_def.h"

class Pose;
class Sprite;

class SpriteInterface {
public:
    virtual void forward(double distance) = 0;
    virtual void penDown(bool down) = 0;
    virtual void penUp(bool up) = 0;
    virtual void left(double Dangle, bool repaintP) = 0;
    virtual void right(double Dangle, bool repaintP) = 0;
    // Draws the sprite through the canvas primitives onto the page they currently draw on,
    // its geometry mapped through its own pose, composed with *p when p is given.
    virtual void paint(Pose* p) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void rotate(double angle, bool repaintP) = 0;
    virtual void face(Sprite& s) = 0;
    virtual void face(double x, double y, bool repaintP) = 0;
    virtual void setScale(double factor, bool repaintP) = 0;
    virtual void scale(double factor, bool repaintP) = 0;
    virtual void move(double xshift, double yshift, bool repaintP) = 0;
    virtual void moveTo(double x, double y, bool repaintP) = 0;
    virtual void print(std::string msg) = 0;
    virtual Position getOrigin() const = 0;
    virtual void setZIndex(float new_z_index) = 0;
    virtual float getZIndex() const = 0;
    virtual Position getAtan2() const = 0;
    virtual double getOrientation() const = 0;

protected:
    // Sprites are destroyed through their own type, never through this interface.
    ~SpriteInterface() = default;
};
