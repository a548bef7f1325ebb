// monkey_script.cpp: the script generator. Its own small random source (splitmix64), so
// that a seed replays alike with any standard library.
#include "monkey_script.h"

#include <sstream>

namespace monkey {

namespace {

constexpr int kWidth = 400, kHeight = 630;

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }  // inclusive
    bool Chance(int percent) { return Below(100) < percent; }

private:
    uint64_t state_;
};

// Where the player aims, weighted: the inclusive rectangles the game tests clicks against.
struct Target {
    int left, top, right, bottom;
    int weight;
};
constexpr Target kTargets[] = {
    {40, 388, 140, 412, 6},              // Newgame
    {220, 388, 320, 412, 1},             // Quit
    {130, 238, 230, 262, 3},             // Easy
    {130, 288, 230, 312, 3},             // Medium
    {130, 338, 230, 362, 3},             // Hard
    {30, 290, 50, 310, 2},               // number boxes 1 to 4
    {90, 290, 110, 310, 2},              //
    {150, 290, 170, 310, 2},             //
    {210, 290, 230, 310, 2},             //
    {0, 0, 359, 359, 24},                // the grid
    {370, 10, 390, 390, 10},             // the palette column
    {130, 388, 230, 412, 3},             // VERIFY
    {130, 428, 230, 452, 3},             // Hint
    {130, 598, 230, 622, 1},             // ANSWER
    {0, 0, kWidth - 1, kHeight - 1, 6},  // anywhere
};

struct Point {
    int x, y;
};

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// A point on the target; one time in five on its border or just beyond it, where
// off-by-one faults live.
Point Aim(Random& r) {
    int total = 0;
    for (const Target& t : kTargets) total += t.weight;
    int pick = r.Below(total);
    const Target* t = kTargets;
    while (pick >= t->weight) pick -= (t++)->weight;
    Point p{r.Between(t->left, t->right), r.Between(t->top, t->bottom)};
    if (r.Chance(20)) {
        const int beyond = r.Below(2);
        if (r.Chance(50))
            p.x = Clamp(r.Chance(50) ? t->left - beyond : t->right + beyond, 0, kWidth - 1);
        else
            p.y = Clamp(r.Chance(50) ? t->top - beyond : t->bottom + beyond, 0, kHeight - 1);
    }
    return p;
}

// A point on the window's edge or corner: the nearest a script comes to outside it.
Point Edge(Random& r) {
    const int x = r.Chance(50) ? r.Between(0, kWidth - 1) : (r.Chance(50) ? 0 : kWidth - 1);
    const int y =
        x == 0 || x == kWidth - 1 ? r.Between(0, kHeight - 1) : (r.Chance(50) ? 0 : kHeight - 1);
    return {x, y};
}

std::string Mouse(const char* verb, Point p) {
    return std::string(verb) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
}

std::string Key(Random& r) {
    static const char* const names[] = {"Enter", "Backspace", "Escape", "Space", "Tab"};
    if (r.Chance(30)) return std::string("key ") + names[r.Below(5)];
    char c = static_cast<char>(r.Between('!', '~'));
    if (c == '#') c = '0';  // "#" would start a comment
    return std::string("key ") + c;
}

}  // namespace

Script MakeScript(uint64_t seed) {
    Random r(seed);
    Script s;
    auto snapshot = [&s] {
        s.snapshots.push_back("shot" + std::to_string(s.snapshots.size()) + ".png");
        s.lines.push_back("snapshot " + s.snapshots.back());
    };
    const int steps = r.Between(10, 300);
    const int closeAt = r.Chance(25) ? r.Below(steps) : -1;
    int nextSnapshot = r.Between(2, 10);
    for (int step = 0; step < steps; ++step) {
        if (step == closeAt) s.lines.push_back("close");
        if (step == nextSnapshot) {
            snapshot();
            nextSnapshot += r.Between(2, 10);
        }
        const Point p = r.Chance(8) ? Edge(r) : Aim(r);
        const int what = r.Below(100);
        if (what < 55) {
            s.lines.push_back(Mouse("click", p));
        } else if (what < 65) {
            s.lines.push_back(Mouse("press", p));
        } else if (what < 75) {
            s.lines.push_back(Mouse("release", p));
        } else if (what < 85) {
            s.lines.push_back(Mouse("move", p));
        } else if (what < 92) {
            s.lines.push_back(Key(r));
        } else {  // a drag, sometimes left unfinished
            s.lines.push_back(Mouse("press", p));
            for (int k = r.Between(1, 4); k > 0; --k) s.lines.push_back(Mouse("move", Aim(r)));
            if (r.Chance(80)) s.lines.push_back(Mouse("release", r.Chance(80) ? Aim(r) : Edge(r)));
        }
    }
    snapshot();
    return s;
}

bool PressesIn(const std::string& line, int left, int top, int right, int bottom) {
    std::istringstream in(line);
    std::string verb;
    int x = 0, y = 0;
    if (!(in >> verb >> x >> y) || (verb != "click" && verb != "press")) return false;
    return left <= x && x <= right && top <= y && y <= bottom;
}

}  // namespace monkey
