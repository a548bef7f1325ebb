// sudokan_icon: draws the game's icon, a Sudoku grid with a few given, selected and verified
// cells, through the canvas, headless, and writes it as a PNG of the size asked for. The
// icon is designed on a 256-pixel square: one composite, scaled down as a whole.
//
// Usage: BGI_HEADLESS=1 sudokan_icon SIZE FILE.png
#include <spritecanvas/canvas.h>
#include <spritecanvas/composite.h>
#include <spritecanvas/graphics.h>
#include <spritecanvas/rectangle.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr double kDesign = 256;
constexpr double kBoard = 16;  // the board's left and top edge
constexpr double kCell = (kDesign - 2 * kBoard) / 9;

struct Mark {
    int i, j;
    Color color;
};

class Icon {
public:
    explicit Icon(double scale) : whole_(0, 0), outline_(2 / scale) {
        Add(kDesign / 2, kDesign / 2, kDesign, kDesign, COLOR(40, 70, 120));
        Add(kDesign / 2, kDesign / 2, 9 * kCell, 9 * kCell, COLOR(255, 255, 255));
        const Color given = COLOR(83, 104, 120);
        for (const Mark& m :
             {Mark{0, 0, given}, Mark{2, 1, given}, Mark{4, 0, given}, Mark{7, 2, given},
              Mark{1, 4, given}, Mark{4, 4, given}, Mark{7, 4, given}, Mark{1, 6, given},
              Mark{6, 7, given}, Mark{8, 8, given}, Mark{3, 7, given}, Mark{5, 2, given},
              Mark{6, 5, COLOR(255, 220, 0)}, Mark{2, 7, COLOR(0, 160, 60)}}) {
            Add(kBoard + (m.i + 0.5) * kCell, kBoard + (m.j + 0.5) * kCell, kCell, kCell, m.color);
        }
        // Cell lines only where there are pixels enough to tell them from the box lines.
        const bool cellLines = scale * kCell >= 5;
        for (int k = 1; k < 9; ++k) {
            const bool box = k % 3 == 0;
            if (!box && !cellLines) continue;
            const double at = kBoard + k * kCell, width = box ? 5 : 1.5;
            const Color ink = box ? COLOR(20, 30, 50) : COLOR(150, 160, 170);
            Add(at, kDesign / 2, width, 9 * kCell, ink);
            Add(kDesign / 2, at, 9 * kCell, width, ink);
        }
        whole_.scale(scale, false);
    }

private:
    // A filled rectangle also gets its 2-pixel outline: the rectangle is made smaller by
    // it, so that what shows has the size designed.
    void Add(double cx, double cy, double w, double h, Color color) {
        w = std::max(w - outline_, 0.0), h = std::max(h - outline_, 0.0);
        parts_.push_back(std::make_unique<Rectangle>(cx, cy, w, h, &whole_));
        parts_.back()->setColor(color, false);
        parts_.back()->setFill(true, false);
    }

    Composite whole_;
    double outline_;  // 2 pixels in design units
    std::vector<std::unique_ptr<Rectangle>> parts_;
};

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 8 || size > 1024) {
        std::fprintf(stderr, "usage: BGI_HEADLESS=1 sudokan_icon SIZE(8-1024) FILE.png\n");
        return 2;
    }
    canvas::initCanvas("Sudoku icon", size, size);
    canvas::beginFrame();
    Icon icon(size / kDesign);
    canvas::endFrame();
    const bool written = writepagepng(0, argv[2]);
    canvas::beginFrame();  // the parts leave without a repaint each
    if (written) return 0;
    std::fprintf(stderr, "sudokan_icon: cannot write %s\n", argv[2]);
    return 1;
}
