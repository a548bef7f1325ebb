// text.h: the Text sprite, a string or a number centred on its position.
#pragma once

#include <string>

#include "sprite.h"

/// A string centred on the sprite's position, in the sprite's colour. Numbers are written
/// as %g with six significant digits. Only the position goes through the pose: the letters
/// are never turned or scaled.
/// @ingroup sprites
class Text : public Sprite {
public:
    explicit Text(Composite* owner = nullptr);  ///< empty text at (0, 0)
    ///@{
    /// m centred on (cx, cy): a string, or a number written as %g; repaints once.
    Text(double cx, double cy, std::string m, Composite* owner = nullptr);
    Text(double cx, double cy, double m, Composite* owner = nullptr);
    ///@}
    ~Text();  ///< leaves the scene; repaints

    virtual void init(double cx, double cy, std::string m);  ///< the same as reset
    /// m centred on (cx, cy), discarding turn and scale, and shown; repaints.
    virtual void reset(double cx, double cy, std::string m);
    virtual void init(double cx, double cy, double m);  ///< the same as reset
    /// The number m, written as %g, centred on (cx, cy), discarding turn and scale; repaints.
    virtual void reset(double cx, double cy, double m);
    void setMessage(std::string s);  ///< keeps position and visibility; repaints
    void paint(Pose* p) override;
    DeviceBox getBox(const Pose* p) const override;
    DeviceBox getCover(const Pose* p) const override;  ///< its opaque box: its box

protected:
    std::string message;  ///< the characters shown
};

namespace spritecanvas {
using Text = class ::Text;  ///< Text by the library's own name
}  // namespace spritecanvas
