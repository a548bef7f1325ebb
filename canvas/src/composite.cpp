// composite.cpp: a sprite made of other sprites, drawn with its pose composed onto theirs,
// and the link between parts and composites. A composite holds plain pointers: a part that
// dies leaves it (Sprite's destructor), and when the composite dies its parts are let go,
// undrawn until they are given a place again.
#include <spritecanvas/composite.h>

#include <algorithm>

#include "composite_link.h"
#include "scene.h"

// ---- The link --------------------------------------------------------------------------

void CompositeLink::attach(Composite& whole, Sprite& part) {
    if (part.owner_ == &whole) return;
    for (Sprite* up = &whole; up; up = up->owner_)
        if (up == &part) return;
    detach(part);
    canvas::scene().remove(&part);
    part.owner_ = &whole;
    whole.parts.push_back(&part);
    whole.changed();
}

void CompositeLink::detach(Sprite& part) {
    Composite* whole = part.owner_;
    if (!whole) return;
    whole->parts.erase(std::remove(whole->parts.begin(), whole->parts.end(), &part),
                       whole->parts.end());
    part.owner_ = nullptr;
    whole->changed();
}

void CompositeLink::releaseAll(Composite& whole) {
    for (Sprite* part : whole.parts) part->owner_ = nullptr;
    whole.parts.clear();
}

Sprite* CompositeLink::top(Sprite& part) {
    Sprite* top = &part;
    while (top->owner_) top = top->owner_;
    return top;
}

// ---- Composite -------------------------------------------------------------------------

Composite::Composite(double x, double y, Composite* owner) : Sprite(x, y, owner) {}

Composite::~Composite() { CompositeLink::releaseAll(*this); }

// A sprite is drawn by one painter only: added to a composite it leaves the registry or
// the composite it was in (no repaint), and it is added once.
void Composite::addPart(Sprite* p) {
    if (p) CompositeLink::attach(*this, *p);
}

void Composite::paint(Pose* p) {
    if (!visible) return;
    Pose placed = p ? Pose(*p, pose) : pose;
    for (Sprite* part : parts) part->paint(&placed);
}

DeviceBox Composite::getBox(const Pose* p) const {
    if (!visible) return DeviceBox::none();
    const Pose placed = p ? Pose(*p, pose) : pose;
    DeviceBox box = DeviceBox::none();
    for (const Sprite* part : parts) box = box.join(part->getBox(&placed));
    return box;
}
