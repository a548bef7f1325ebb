// text.h: a string centred on the sprite's position, in the sprite's colour. Numbers are
// written as %g with six significant digits. Only the position goes through the pose: the
// letters are never turned or scaled.
#pragma once

#include <string>

#include "sprite.h"

class Text : public Sprite {
public:
    explicit Text(Composite* owner = nullptr);  // empty text at (0, 0)
    Text(double cx, double cy, std::string m, Composite* owner = nullptr);
    Text(double cx, double cy, double m, Composite* owner = nullptr);
    ~Text();

    virtual void init(double cx, double cy, std::string m);
    virtual void reset(double cx, double cy, std::string m);
    virtual void init(double cx, double cy, double m);
    virtual void reset(double cx, double cy, double m);
    void setMessage(std::string s);  // keeps position and visibility; repaints
    void paint(Pose* p) override;

protected:
    std::string message;
};
