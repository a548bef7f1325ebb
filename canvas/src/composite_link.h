// composite_link.h: the one place where a sprite becomes a part of a composite or stops
// being one. Both sides of the link, the part's owner and the composite's parts, are
// written there and nowhere else (composite.cpp).
#pragma once

class Composite;
class Sprite;

class CompositeLink {
public:
    // part leaves the registry or the composite it was in (no repaint) and is appended to
    // whole's parts, unless it is one already or whole lies within it: a composite never
    // becomes a part of itself or of one of its own parts, which would make painting
    // recurse without end.
    static void attach(Composite& whole, Sprite& part);
    // part leaves the composite it is a part of, if any; no repaint.
    static void detach(Sprite& part);
    // Every part of whole is let go, undrawn until it is given a place again.
    static void releaseAll(Composite& whole);
    // What the scene draws part through: itself, or its outermost composite.
    static Sprite* top(Sprite& part);
};
