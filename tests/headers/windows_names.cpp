// windows_names.cpp: the sprites beside <windows.h>, whose functions Rectangle and Polygon
// hide the classes of the same names; spritecanvas:: names them. Elsewhere the two
// declarations windows.h makes stand in for it.
#ifdef _WIN32
#include <windows.h>
#else
int Rectangle(void* hdc, int left, int top, int right, int bottom);
int Polygon(void* hdc, const void* points, int count);
#endif

#include <spritecanvas/canvas.h>
#include <spritecanvas/composite.h>
#include <spritecanvas/line.h>
#include <spritecanvas/polygon.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>

#include <type_traits>

static_assert(std::is_base_of<spritecanvas::Polygon, spritecanvas::Rectangle>::value,
              "spritecanvas::Rectangle is the canvas's Rectangle");
static_assert(std::is_function<decltype(::Rectangle)>::value &&
                  std::is_function<decltype(::Polygon)>::value,
              "the global Rectangle and Polygon stay the functions");

// Builds a small scene with the library's names; never run.
void sceneBesideWindowsNames() {
    spritecanvas::Rectangle r(50, 50, 20, 20);
    const double triangle[][2] = {{0, -10}, {10, 10}, {-10, 10}};
    spritecanvas::Polygon p(100, 100, triangle, 3);
    spritecanvas::Composite c(200, 200);
    spritecanvas::Line l(0, 0, 10, 10, &c);
    spritecanvas::Text t(0, 20, "windows.h", &c);
    spritecanvas::Sprite& s = r;
    s.setColor(COLOR(255, 0, 0)).rotate(canvas::kPi / 4);
    p.left(90);
}
