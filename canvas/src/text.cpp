// text.cpp: a string centred on the sprite's position, drawn through the canvas's centred
// text. Depends on the sprite base and the canvas primitives.
#include <spritecanvas/text.h>

#include <charconv>
#include <cstdio>

#include <spritecanvas/canvas.h>
#include "centred_text.h"
#include "paint_box.h"

namespace {

// %g with six significant digits, as a default output stream writes a double, but never
// touched by a locale: std::to_chars always writes '.' as the decimal point. The browser
// build's C++ library has no floating-point to_chars, and its C library no locales.
std::string formatNumber(double m) {
    char buffer[32];
#if __cpp_lib_to_chars >= 201611L
    auto result = std::to_chars(buffer, buffer + sizeof buffer, m, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
#else
    std::snprintf(buffer, sizeof buffer, "%g", m);
    return buffer;
#endif
}

}  // namespace

Text::Text(Composite* owner) : Sprite(owner) { Text::reset(0, 0, std::string()); }

Text::Text(double cx, double cy, std::string m, Composite* owner) : Sprite(cx, cy, owner) {
    Text::reset(cx, cy, std::move(m));
}

Text::Text(double cx, double cy, double m, Composite* owner) : Sprite(cx, cy, owner) {
    Text::reset(cx, cy, m);
}

Text::~Text() {}

void Text::init(double cx, double cy, std::string m) { reset(cx, cy, std::move(m)); }

void Text::reset(double cx, double cy, std::string m) {
    pose = Pose(cx, cy);
    message = std::move(m);
    show();
}

void Text::init(double cx, double cy, double m) { reset(cx, cy, m); }

void Text::reset(double cx, double cy, double m) { reset(cx, cy, formatNumber(m)); }

void Text::setMessage(std::string s) {
    message = std::move(s);
    changed();
    canvas::repaint();
}

void Text::paint(Pose* p) {
    if (!visible) return;
    Pose placed = p ? Pose(*p, pose) : pose;
    canvas::drawCentredText(placed.prod(Position(0, 0)), message.c_str(), color);
}

DeviceBox Text::getBox(const Pose* p) const {
    if (!visible) return DeviceBox::none();
    const Pose placed = p ? Pose(*p, pose) : pose;
    return canvas::centredTextBox(placed.prod(Position(0, 0)), message.c_str());
}

DeviceBox Text::getCover(const Pose* p) const { return getBox(p); }
