// batch.cpp: a few hundred sprites made, recoloured and destroyed, each step in one frame: a
// repaint at its end instead of one per sprite.
#include <memory>
#include <vector>

#include <spritecanvas/canvas.h>
#include <spritecanvas/rectangle.h>

int main() {
    canvas::initCanvas("Batch", 240, 120);
    std::vector<std::unique_ptr<Rectangle>> cells;

    canvas::beginFrame();  // from here on no repaint...
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; column < 23; ++column) {
            auto cell = std::make_unique<Rectangle>(10 + column * 10, 10 + row * 10, 8, 8);
            cell->setColor(COLOR(column * 11, row * 23, 160));
            cell->setFill(true);
            cells.push_back(std::move(cell));
        }
    }
    canvas::endFrame();  // ...until this one
    canvas::getClick();

    canvas::beginFrame();  // destroying repaints too
    cells.clear();
    canvas::endFrame();
    canvas::getClick();
}
