// composite_test.cpp: composites and their parts: who paints a part, and that neither a
// destroyed part nor a destroyed composite leaves a pointer behind (ASan runs these too).
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include <spritecanvas/composite.h>
#include <spritecanvas/rectangle.h>
#include "scene_fixture.h"

namespace {

using CompositeTest = SceneTest;

// A copied composite would paint parts that never tell it they are gone.
static_assert(!std::is_copy_constructible_v<Composite> && !std::is_copy_assignable_v<Composite>);

TEST_F(CompositeTest, PartsArePaintedOncePerRepaintThroughTheirComposite) {
    Composite c(0, 0);
    RepaintCounter part(&c);
    EXPECT_EQ(canvas::s_sprite.count(&part), 0u);
    canvas::repaint();
    EXPECT_EQ(part.paints, 1);
    c.hide();
    EXPECT_EQ(part.paints, 1);
    c.show();
    EXPECT_EQ(part.paints, 2);
}

// A shape given an owner joins it instead of the registry, whichever its kind.
TEST_F(CompositeTest, RectanglesAndPolygonsJoinTheirOwner) {
    Composite c(20, 30);
    Rectangle r(0, 0, 10, 10, &c);
    Polygon p(&c);
    EXPECT_EQ(canvas::s_sprite.count(&r), 0u);
    EXPECT_EQ(canvas::s_sprite.count(&p), 0u);
    EXPECT_EQ(canvas::s_sprite.size(), 1u);
}

TEST_F(CompositeTest, ADestroyedPartLeavesItsComposite) {
    Composite c(100, 80);
    RepaintCounter stays(&c);
    {
        auto gone = std::make_unique<Rectangle>(0, 0, 40, 40, &c);
        gone->setFill(true, true);
        EXPECT_GT(inkCount(visiblePage()), 1000);
    }
    int before = stays.paints;
    canvas::repaint();  // would paint the freed rectangle if it were still a part
    EXPECT_EQ(stays.paints, before + 1);
    EXPECT_EQ(inkCount(visiblePage()), 0);
}

TEST_F(CompositeTest, ADestroyedCompositeLeavesItsPartsAlone) {
    auto c = std::make_unique<Composite>(0, 0);
    auto part = std::make_unique<RepaintCounter>(c.get());
    canvas::repaint();
    EXPECT_EQ(part->paints, 1);
    c.reset();
    // The part is in no composite and not in the registry: no one paints it any more, and
    // its destruction must not reach the freed composite.
    canvas::repaint();
    EXPECT_EQ(part->paints, 1);
    part->setZIndex(5);  // given a place in the scene again
    canvas::repaint();
    EXPECT_EQ(part->paints, 3);
    part.reset();
    EXPECT_TRUE(canvas::s_sprite.empty());
}

// A top-level sprite added to a composite leaves the registry, so it is painted once.
TEST_F(CompositeTest, AddingATopLevelSpriteTakesItOutOfTheRegistry) {
    Composite c(0, 0);
    RepaintCounter part;
    c.addPart(&part);
    c.addPart(&part);  // already there: added once
    canvas::repaint();
    EXPECT_EQ(part.paints, 1);
    EXPECT_EQ(canvas::s_sprite.count(&part), 0u);
}

// A part given its own z-index becomes a top-level sprite: painted once, not twice.
TEST_F(CompositeTest, SetZIndexOnAPartMakesItTopLevel) {
    Composite c(0, 0);
    RepaintCounter part(&c);
    part.setZIndex(100);
    EXPECT_EQ(part.paints, 1);
    EXPECT_EQ(canvas::s_sprite.count(&part), 1u);
}

TEST_F(CompositeTest, APartMovedToAnotherCompositeLeavesTheFirst) {
    auto first = std::make_unique<Composite>(0, 0);
    Composite second(0, 0);
    RepaintCounter part(first.get());
    second.addPart(&part);
    canvas::repaint();
    EXPECT_EQ(part.paints, 1);
    first.reset();  // must not touch the part, which now belongs to second
    second.hide();
    EXPECT_EQ(part.paints, 2);  // the repaint of first's destruction, through second
}

// Painting a composite that contains itself, directly or through a part, would never end.
TEST_F(CompositeTest, ACompositeNeverBecomesAPartOfItself) {
    Composite outer(0, 0);
    Composite inner(0, 0, &outer);
    RepaintCounter leaf(&inner);
    inner.addPart(&inner);
    inner.addPart(&outer);
    outer.addPart(nullptr);
    canvas::repaint();
    EXPECT_EQ(leaf.paints, 1);
    EXPECT_EQ(canvas::s_sprite.count(&outer), 1u);
}

}  // namespace
