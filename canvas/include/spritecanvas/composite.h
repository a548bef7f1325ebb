// composite.h: a sprite made of other sprites. Its parts are drawn, in the order they
// joined it, with the composite's pose composed onto theirs, so moving, turning or scaling
// the composite moves, turns or scales them. It does not own its parts: a destroyed part
// leaves the composite, and a destroyed composite leaves its parts alone.
#pragma once

#include <vector>

#include "sprite.h"

class Composite : public Sprite {
public:
    Composite(double x, double y, Composite* owner = nullptr);
    // A copy would hold parts that do not know it, and keep them after they are gone.
    Composite(const Composite&) = delete;
    Composite& operator=(const Composite&) = delete;
    ~Composite();

    void addPart(Sprite* p);
    void paint(Pose* p) override;

private:
    friend class Sprite;
    void removePart(Sprite* p);

    std::vector<Sprite*> parts;
};
