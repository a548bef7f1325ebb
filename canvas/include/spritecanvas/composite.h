// composite.h: a sprite made of other sprites, moved, turned and scaled as one.
#pragma once

#include <vector>

#include "sprite.h"

/// A sprite made of other sprites. Its parts are drawn, in the order they joined it, with
/// the composite's pose composed onto theirs, so moving, turning or scaling the composite
/// moves, turns or scales them. It does not own its parts: a destroyed part leaves the
/// composite, and a destroyed composite leaves its parts alone.
/// @ingroup sprites
class Composite : public Sprite {
public:
    /// An empty composite whose origin is (x, y); the parts' coordinates are relative to it.
    Composite(double x, double y, Composite* owner = nullptr);
    ///@{
    /// Not copyable: a copy would hold parts that do not know it, and keep them after they
    /// are gone.
    Composite(const Composite&) = delete;
    Composite& operator=(const Composite&) = delete;
    ///@}
    ~Composite();  ///< lets its parts go

    void addPart(Sprite* p);  ///< appends p; no repaint (parts join by their owner argument)
    void paint(Pose* p) override;
    DeviceBox getBox(const Pose* p) const override;

private:
    friend class CompositeLink;  // the one writer of parts
    std::vector<Sprite*> parts;
};

namespace spritecanvas {
using Composite = class ::Composite;  ///< Composite by the library's own name
}  // namespace spritecanvas
