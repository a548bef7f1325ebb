// canvas.cpp: the canvas's published lifecycle and scene functions and globals, each a
// thin door to the one Scene (scene.h), and the small utilities beside them: wait, random
// numbers, abort.
#include <spritecanvas/canvas.h>

#include <climits>
#include <cstdlib>
#include <iostream>

#include <spritecanvas/graphics.h>
#include "scene.h"

namespace canvas {

SpriteRegistry& s_sprite = scene().sprites;
bool& globalRepaintFlag = scene().repaintOn;

int initCanvas(const char* window_title, int width, int height) {
    return scene().open(window_title, width, height);
}

void closeCanvas() { scene().close(); }

int canvas_width() { return scene().width(); }
int canvas_height() { return scene().height(); }

void addSprite(Sprite* t) {
    if (t) scene().add(t);
}

// By pointer, not by z-index: a sprite's z-index may have changed since it was inserted.
void removeSprite(Sprite* t) {
    if (t) scene().remove(t);
    scene().repaint();
}

void damageSprite(Sprite* s) { scene().changed(s); }

void repaint() { scene().repaint(); }

void beginFrame() { scene().repaintOn = false; }

void endFrame() {
    scene().repaintOn = true;
    scene().repaint();
}

void c_imprint(Sprite* s) { scene().imprint(s); }

void spriteStatus() {
    std::cout << "Count: " << scene().sprites.size() << std::endl;
    for (Sprite* s : scene().sprites)
        std::cout << "["
                  << "]-->" << static_cast<void*>(s) << std::endl;
}

void wait(float duration) {
    // Truncated toward zero. A duration beyond int's range of milliseconds (or NaN) has no
    // int value, so it is clamped first; nothing is slept for a negative one.
    double ms = static_cast<double>(duration) * 1000;
    if (!(ms > 0)) ms = 0;
    delay(ms < INT_MAX ? static_cast<int>(ms) : INT_MAX);
}

void srand(unsigned seed) { std::srand(seed); }

// Scaled by the C library's real range, which is often wider than 0-32767.
double randuv(double u, double v) { return u + (v - u) * (std::rand() / (RAND_MAX + 1.0)); }

void abort() { std::abort(); }

}  // namespace canvas
