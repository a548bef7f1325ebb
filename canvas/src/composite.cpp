// composite.cpp: a sprite made of other sprites, drawn with its pose composed onto theirs.
// It holds plain pointers: a part that dies leaves it (Sprite's destructor), and when the
// composite dies its parts are let go, undrawn until they are given a place again.
#include <spritecanvas/composite.h>

#include <algorithm>

Composite::Composite(double x, double y, Composite* owner) : Sprite(x, y, owner) {}

Composite::~Composite() {
    for (Sprite* part : parts) part->owner_ = nullptr;
}

// A sprite is drawn by one painter only: added to a composite it leaves the registry or
// the composite it was in (no repaint), and it is added once. A composite never becomes a
// part of itself or of one of its own parts, which would make painting recurse without end.
void Composite::addPart(Sprite* p) {
    if (!p || p->owner_ == this) return;
    for (Sprite* up = this; up; up = up->owner_)
        if (up == p) return;
    if (p->owner_) p->owner_->removePart(p);
    leaveRegistry(p);
    p->owner_ = this;
    parts.push_back(p);
    changed();
}

void Composite::removePart(Sprite* p) {
    parts.erase(std::remove(parts.begin(), parts.end(), p), parts.end());
    p->owner_ = nullptr;
    changed();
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
