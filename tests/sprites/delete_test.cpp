// delete_test.cpp: sprites of every kind deleted through a base pointer, as a program that keeps
// its shapes in one container would: the whole object goes (its own destructor runs, it leaves
// the scene and its owner), which AddressSanitizer also checks for the size it frees.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <spritecanvas/composite.h>
#include <spritecanvas/line.h>
#include <spritecanvas/polygon.h>
#include <spritecanvas/rectangle.h>
#include <spritecanvas/text.h>
#include "scene_fixture.h"

namespace {

static_assert(std::has_virtual_destructor_v<Sprite>);

// A program's own kind of shape, which counts its destructions.
template <class Shape>
class Counted : public Shape {
public:
    using Shape::Shape;
    ~Counted() override { ++destroyed; }
    static int destroyed;
};
template <class Shape>
int Counted<Shape>::destroyed = 0;

const double kTriangle[][2] = {{0, -10}, {10, 10}, {-10, 10}};

// One maker per kind, each adding a shape of its own kind with some state of its own to own.
template <class Base>
std::vector<std::function<Base*()>> makers(Composite* owner) {
    std::vector<std::function<Base*()>> all = {
        [=] { return new Rectangle(50, 50, 20, 10, owner); },
        [=] { return new Polygon(60, 60, kTriangle, 3, owner); },
        [=] { return new Counted<Rectangle>(40, 40, 10, 10, owner); },
        [=] { return new Counted<Polygon>(30, 30, kTriangle, 3, owner); },
    };
    if constexpr (std::is_same_v<Base, Sprite>) {
        all.push_back([=] { return new Sprite(10, 10, owner); });
        all.push_back([=] { return new Line(0, 0, 90, 90, owner); });
        all.push_back([=] { return new Text(80, 20, std::string(64, 'x'), owner); });
        all.push_back([=] { return new Text(80, 40, 2.5, owner); });
        all.push_back([=] { return new Composite(70, 70, owner); });
        all.push_back([=] { return new Counted<Line>(5, 5, 50, 5, owner); });
        all.push_back([=] { return new Counted<Text>(20, 80, "counted", owner); });
        all.push_back([=] { return new Counted<Sprite>(owner); });
    }
    return all;
}

int destroyedSoFar() {
    return Counted<Rectangle>::destroyed + Counted<Polygon>::destroyed + Counted<Line>::destroyed +
           Counted<Text>::destroyed + Counted<Sprite>::destroyed;
}

using DeleteTest = SceneTest;

TEST_F(DeleteTest, EveryKindThroughASpritePointer) {
    for (Composite* owner : {static_cast<Composite*>(nullptr), new Composite(100, 80)}) {
        const int before = destroyedSoFar();
        const std::size_t registered = canvas::s_sprite.size();
        std::vector<Sprite*> sprites;
        for (auto& make : makers<Sprite>(owner)) sprites.push_back(make());
        for (Sprite* s : sprites) delete s;
        EXPECT_EQ(destroyedSoFar() - before, 5);
        EXPECT_EQ(canvas::s_sprite.size(), registered);
        canvas::repaint();  // nothing left behind in the scene or the composite to paint
        delete owner;
    }
}

TEST_F(DeleteTest, UniquePointersOfABaseClass) {
    const int before = destroyedSoFar();
    {
        std::vector<std::unique_ptr<Sprite>> sprites;
        for (auto& make : makers<Sprite>(nullptr)) sprites.emplace_back(make());
        std::vector<std::unique_ptr<Polygon>> polygons;
        for (auto& make : makers<Polygon>(nullptr)) polygons.emplace_back(make());
        EXPECT_EQ(canvas::s_sprite.size(), sprites.size() + polygons.size());
    }
    EXPECT_EQ(destroyedSoFar() - before, 7);
    EXPECT_TRUE(canvas::s_sprite.empty());
}

}  // namespace
