// main.cpp: turtle: a tour of the sprite layer. A turtle with its pen down draws a square spiral
// with forward and right; around it stand polygons, rectangles, lines, texts and two
// composite flowers, placed, turned and scaled. Depends on the canvas and the sprites.
//
// Usage: turtle            draws, then waits for a click in the window
//        turtle --png FILE draws, writes the window to FILE and exits
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <spritecanvas/canvas.h>
#include <spritecanvas/composite.h>
#include <spritecanvas/graphics.h>
#include <spritecanvas/line.h>
#include <spritecanvas/polygon.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>

namespace {

using canvas::kPi;
constexpr int kWidth = 520;
constexpr int kHeight = 360;

// A small arrow-head pointing along +x: the turtle's own shape, which turns with it.
const double kTurtleShape[3][2] = {{9, 0}, {-6, -6}, {-6, 6}};

// The spiral leaves its trail on the background; the turtle stays on top of it.
void drawSpiral(Polygon& turtle) {
    turtle.penDown(true);
    for (int step = 1; step <= 36; ++step) {
        turtle.forward(5.0 * step);
        turtle.right(90, false);
        canvas::wait(0.02f);
    }
    turtle.penUp(true);
}

// A five-pointed star: ten vertices, alternately on two circles.
std::vector<double> starPoints(double outer, double inner) {
    std::vector<double> xy;
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 ? inner : outer;
        double a = -kPi / 2 + i * kPi / 5;
        xy.push_back(r * std::cos(a));
        xy.push_back(r * std::sin(a));
    }
    return xy;
}

// A flower: six petals turned about the composite's origin, then a heart over them (a
// composite paints its parts in the order they joined it).
struct Flower {
    Composite whole;
    std::vector<std::unique_ptr<Rectangle>> parts;

    Flower(double x, double y, Color petal) : whole(x, y) {
        for (int i = 0; i < 6; ++i) {
            auto p = std::make_unique<Rectangle>(0, 0, 26, 10, &whole);
            p->setColor(petal, false);
            p->setFill(true, false);
            p->rotate(i * kPi / 3, false);
            p->forward(18);  // outwards along its own heading, in the flower's frame
            parts.push_back(std::move(p));
        }
        auto heart = std::make_unique<Rectangle>(0, 0, 12, 12, &whole);
        heart->setColor(COLOR(200, 120, 0), false);
        heart->setFill(true, false);
        parts.push_back(std::move(heart));
    }
};

}  // namespace

int main(int argc, char** argv) {
    const char* png = argc == 3 && std::strcmp(argv[1], "--png") == 0 ? argv[2] : nullptr;
    canvas::initCanvas("Turtle", kWidth, kHeight);

    Text title(kWidth / 2.0, 16, "Turtle, shapes and composites");
    title.setColor(COLOR(20, 60, 140), true);

    Polygon turtle(130, 200, kTurtleShape, 3);
    turtle.setColor(COLOR(0, 140, 60), false);
    turtle.setFill(true, true);
    turtle.left(90, true);
    drawSpiral(turtle);

    canvas::beginFrame();
    // Rectangles of one size, each turned a little more and scaled a little larger.
    std::vector<std::unique_ptr<Rectangle>> row;
    for (int i = 0; i < 5; ++i) {
        auto r = std::make_unique<Rectangle>(290 + 45 * i, 70, 24, 24);
        r->setColor(COLOR(60 * i, 80, 220 - 40 * i), false);
        r->setFill(i % 2 == 1, false);
        r->right(18.0 * i, false);
        r->scale(1 + 0.15 * i, false);
        row.push_back(std::move(r));
    }
    std::vector<double> xy = starPoints(38, 15);
    Polygon star(330, 170, reinterpret_cast<const double(*)[2]>(xy.data()), 10);
    star.setColor(COLOR(230, 180, 0), false);
    star.setFill(true, false);
    Polygon outline(330, 170, reinterpret_cast<const double(*)[2]>(xy.data()), 10);
    outline.setColor(COLOR(150, 90, 0), false);

    // A fan of lines, one pixel thicker each.
    std::vector<std::unique_ptr<Line>> fan;
    for (int i = 0; i < 5; ++i) {
        double a = -kPi / 2 + (i - 2) * kPi / 10;
        auto l = std::make_unique<Line>(440, 230, 440 + 55 * std::cos(a), 230 + 55 * std::sin(a));
        l->setColor(COLOR(180, 40 * i, 40), false);
        l->setThickness(1 + i);
        fan.push_back(std::move(l));
    }

    Text third(330, 228, 1.0 / 3);
    Text million(330, 246, 1234567.0);
    third.setColor(COLOR(20, 60, 140), false);
    million.setColor(COLOR(20, 60, 140), false);

    Flower small(290, 300, COLOR(220, 60, 120));
    Flower turned(420, 300, COLOR(120, 60, 220));
    turned.whole.rotate(kPi / 12, false);
    turned.whole.scale(1.4, false);
    const Color grey = COLOR(100, 100, 100);
    Text captions[] = {Text(135, 330, "forward and right, pen down"),
                       Text(380, 112, "each turned 18 degrees more, 15% larger"),
                       Text(440, 250, "thickness 1 to 5"),
                       Text(360, 348, "composites: as built, and turned and scaled")};
    for (Text& caption : captions) caption.setColor(grey, false);
    canvas::endFrame();

    int status = 0;
    if (png) {
        if (!writepagepng(0, png)) {
            std::fprintf(stderr, "turtle: cannot write %s\n", png);
            status = 1;
        }
    } else if (!bgi_headless()) {
        canvas::getClick();
    }
    canvas::beginFrame();  // the sprites leave without a repaint each
    return status;
}
