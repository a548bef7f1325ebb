// colours.cpp: colours by name.
#include <spritecanvas/canvas.h>

#include <cstring>

#include "scene.h"

// Compares the name, case included, with a small fixed table and builds the colour from the
// matching entry's components.
Color COLOR(const char* color_string) {
    canvas::scene().require(canvas::Scene::Need::scene);
    struct Named {
        const char* name;
        int r, g, b;
    };
    static const Named names[] = {
        {"red", 255, 0, 0},      {"green", 0, 255, 0}, {"blue", 0, 0, 255},
        {"yellow", 255, 255, 0}, {"black", 0, 0, 0},
    };
    // strcmp needs a real string, so null skips the search.
    if (color_string) {
        for (const Named& n : names)
            if (std::strcmp(color_string, n.name) == 0) return COLOR(n.r, n.g, n.b);
    }
    // Null and unlisted names give white: "white" itself has no entry, and "Red" differs in case.
    return COLOR(255, 255, 255);
}
