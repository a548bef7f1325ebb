// registry.cpp: the registry of top-level sprites in drawing order, with the box each
// painted in at the last repaint. A plain container: the scene does the bookkeeping.
#include <spritecanvas/canvas.h>

#include <algorithm>

#include <spritecanvas/sprite.h>

bool LtSprite::operator()(const Sprite* a, const Sprite* b) const {
    return a->getZIndex() < b->getZIndex();
}

void SpriteRegistry::insert(Sprite* s) {
    // Among equal z-indices the newcomer goes last and so is painted on top. The search relies on
    // entries being sorted by z-index.
    const auto at = std::upper_bound(entries.begin(), entries.end(), s, LtSprite());
    const std::ptrdiff_t i = at - entries.begin();
    // Index i must mean the same sprite in entries, boxes, covers and the four sides. An empty box
    // stands in until setPaintedBox records a real one.
    boxes.insert(boxes.begin() + i, DeviceBox::none());
    covers.insert(covers.begin() + i, DeviceBox::none());
    const DeviceBox none = DeviceBox::none();
    const int noSides[4] = {none.x0, none.y0, none.x1, none.y1};
    for (int k = 0; k < 4; ++k) sides[k].insert(sides[k].begin() + i, noSides[k]);
    // Inserted last, because changing entries invalidates the iterator at.
    entries.insert(at, s);
}

// Takes out the first occurrence only; insert does not reject a sprite that is already there.
bool SpriteRegistry::remove(Sprite* s) {
    const std::size_t i = find(s);
    if (i == entries.size()) return false;
    erase(i);
    return true;
}

// Needs i < entries.size(); the indices of later entries drop by one.
void SpriteRegistry::erase(std::size_t i) {
    const auto at = static_cast<std::ptrdiff_t>(i);
    entries.erase(entries.begin() + at);
    boxes.erase(boxes.begin() + at);
    covers.erase(covers.begin() + at);
    for (std::vector<int>& side : sides) side.erase(side.begin() + at);
}

void SpriteRegistry::clear() {
    entries.clear();
    boxes.clear();
    covers.clear();
    for (std::vector<int>& side : sides) side.clear();
}

void SpriteRegistry::setPaintedBox(std::size_t i, const DeviceBox& box, const DeviceBox& cover) {
    boxes[i] = box;
    covers[i] = cover;
    // The same corners again, one array per coordinate, which Scene::entriesNear scans; they must
    // change together with boxes.
    sides[0][i] = box.x0;
    sides[1][i] = box.y0;
    sides[2][i] = box.x1;
    sides[3][i] = box.y1;
}

// Gives entries.size() when s is absent, which callers must test before using the index.
std::size_t SpriteRegistry::find(const Sprite* s) const {
    return static_cast<std::size_t>(std::find(entries.begin(), entries.end(), s) - entries.begin());
}

std::size_t SpriteRegistry::count(const Sprite* s) const {
    return static_cast<std::size_t>(std::count(entries.begin(), entries.end(), s));
}
