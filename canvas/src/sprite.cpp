// sprite.cpp: the sprite base: entering and leaving the scene, placement by pose, turtle
// steering and pen trails. Depends on the canvas registry and repaint, and on Line, which
// draws the trails.
//
// Sections: lifetime - turtle steering - placement - drawing order - appearance.
#include <spritecanvas/sprite.h>

#include <cmath>
#include <iostream>
#include <typeinfo>

#include <spritecanvas/canvas.h>
#include <spritecanvas/line.h>
#include "composite_link.h"
#include "scene.h"

float Sprite::max_z_index = 0;

namespace {

using canvas::kPi;

void repaintIf(bool repaintP) {
    if (repaintP) canvas::repaint();
}

// A pose of scale 0 (or NaN) has lost its heading: there is no direction to go or turn from.
bool hasHeading(const Pose& pose) { return pose.getScale() > 0; }

}  // namespace

// ---- Lifetime --------------------------------------------------------------------------

Sprite::Sprite(Composite* owner) : pose() { init(owner); }

Sprite::Sprite(double dx, double dy, Composite* owner) : pose(dx, dy) { init(owner); }

Sprite::Sprite(const Sprite& other)
    : SpriteInterface(),
      z_index(other.z_index),
      pose(other.pose),
      visible(other.visible),
      color(other.color),
      fill(other.fill),
      penIsDown(other.penIsDown) {
    canvas::addSprite(this);
}

Sprite& Sprite::operator=(const Sprite& other) {
    if (this == &other) return *this;
    hide();
    // The registry is ordered by z-index: take this sprite out while its key changes.
    const bool registered = canvas::scene().remove(this);
    z_index = other.z_index;
    pose = other.pose;
    visible = other.visible;
    color = other.color;
    fill = other.fill;
    penIsDown = other.penIsDown;
    if (registered) canvas::addSprite(this);
    changed();
    return *this;
}

// Leaves the composite first, so that the repaint of removeSprite never reaches this
// half-destroyed sprite through its composite.
Sprite::~Sprite() {
    CompositeLink::detach(*this);
    canvas::removeSprite(this);
}

void Sprite::init(Composite* owner) {
    visible = true;
    color = COLOR(0, 0, 0);
    fill = false;
    penIsDown = false;
    max_z_index = max_z_index + 1.0f;
    z_index = max_z_index;
    if (owner)
        CompositeLink::attach(*owner, *this);
    else
        canvas::addSprite(this);
}

// ---- Turtle steering -------------------------------------------------------------------

void Sprite::forward(double distance) {
    if (!hasHeading(pose)) {
        canvas::repaint();
        return;
    }
    Position u = pose.unitX();
    move(u.x * distance, u.y * distance, true);
}

void Sprite::penDown(bool down) { penIsDown = down; }

void Sprite::penUp(bool up) { penIsDown = !up; }

void Sprite::left(double Dangle, bool repaintP) { rotate(Dangle * (-kPi) / 180, repaintP); }

void Sprite::right(double Dangle, bool repaintP) { rotate(Dangle * kPi / 180, repaintP); }

void Sprite::face(Sprite& s) {
    Position o = s.getOrigin();
    face(o.x, o.y, true);
}

void Sprite::face(double x, double y, bool repaintP) {
    if (!hasHeading(pose)) {
        repaintIf(repaintP);
        return;
    }
    Position u = pose.unitX();
    double a = std::atan2(u.y, u.x);
    Position o = getOrigin();
    double t = std::atan2(y - o.y, x - o.x);
    rotate(t - a, repaintP);
}

// With the pen down a temporary line from the old to the new position is imprinted on
// the background: always black and 2 pixels thick. Its construction and destruction
// repaint, so the move shows even when repaintP is false.
void Sprite::move(double xshift, double yshift, bool repaintP) {
    Position old = pose.getOrigin();
    pose = Pose(Pose(xshift, yshift), pose);
    changed();
    if (penIsDown) {
        Line trail(old.x, old.y, old.x + xshift, old.y + yshift, nullptr);
        trail.imprint(false);
    }
    repaintIf(repaintP);
}

void Sprite::moveTo(double x, double y, bool repaintP) {
    Position o = pose.getOrigin();
    move(x - o.x, y - o.y, repaintP);
}

// ---- Placement -------------------------------------------------------------------------

void Sprite::rotate(double angle, bool repaintP) {
    pose = Pose(pose, Pose(angle));
    changed();
    repaintIf(repaintP);
}

// A sprite scaled to 0 has no turn left to keep; it comes back heading along +x.
void Sprite::setScale(double factor, bool repaintP) {
    if (hasHeading(pose))
        pose.setScale(factor);
    else
        pose = Pose(Pose(pose.X(), pose.Y()), Pose(factor, true));
    changed();
    repaintIf(repaintP);
}

void Sprite::scale(double factor, bool repaintP) {
    pose = Pose(pose, Pose(factor, true));
    changed();
    repaintIf(repaintP);
}

void Sprite::reset(double dx, double dy, Composite*) {
    pose = Pose(dx, dy);
    changed();
    canvas::repaint();
}

Position Sprite::getOrigin() const { return pose.getOrigin(); }
Position Sprite::getAtan2() const { return pose.getAtan2(); }
double Sprite::getOrientation() const { return pose.getOrientation(); }
double Sprite::getX() const { return pose.X(); }
double Sprite::getY() const { return pose.Y(); }
double Sprite::getScale() const { return pose.getScale(); }

// ---- Drawing order ---------------------------------------------------------------------

// A part of a composite that is given its own z-index becomes a top-level sprite: it
// leaves the composite, so that it is never drawn twice.
void Sprite::setZIndex(float new_z_index) {
    canvas::beginFrame();
    canvas::removeSprite(this);
    CompositeLink::detach(*this);
    z_index = new_z_index;
    canvas::addSprite(this);
    canvas::endFrame();
}

float Sprite::getZIndex() const { return z_index; }

// ---- Appearance ------------------------------------------------------------------------

void Sprite::paint(Pose*) {}

// A plain sprite paints nothing; a subclass that does not say where it paints may paint
// anywhere.
DeviceBox Sprite::getBox(const Pose*) const {
    return typeid(*this) == typeid(Sprite) ? DeviceBox::none() : DeviceBox::everywhere();
}

DeviceBox Sprite::getCover(const Pose*) const { return DeviceBox::none(); }

void Sprite::changed() { canvas::scene().changed(CompositeLink::top(*this)); }

void Sprite::show() {
    visible = true;
    changed();
    canvas::repaint();
}

void Sprite::hide() {
    visible = false;
    changed();
    canvas::repaint();
}

void Sprite::print(std::string msg) { std::cout << msg << " Undefined." << std::endl; }

Sprite& Sprite::setColor(Color c, bool repaintP) {
    color = c;
    changed();
    repaintIf(repaintP);
    return *this;
}

void Sprite::setFill(bool v, bool repaintP) {
    fill = v;
    changed();
    repaintIf(repaintP);
}

void Sprite::imprint(bool repaintP) {
    canvas::c_imprint(this);
    repaintIf(repaintP);
}
