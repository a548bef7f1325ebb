// scene_test.cpp: scene tests: registry order and removal, repaint counts and frames, the page each
// phase draws on, imprints, the registry listing, wait, random numbers, abort.
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <memory>
#include <sstream>

#include "canvas_fixture.h"

namespace {

using Log = std::vector<const Recorder*>;

TEST_F(CanvasTest, InitCanvasLeavesBothPagesWhiteAndReportsTheSize) {
    EXPECT_EQ(canvas::canvas_width(), 400);
    EXPECT_EQ(canvas::canvas_height(), 630);
}

// Paint order follows ascending z-index; equal z-indices keep their insertion order.
TEST_F(CanvasTest, RepaintPaintsInAscendingZIndexEqualOnesInInsertionOrder) {
    struct Case {
        std::vector<float> z;       // z-index of the recorders, in insertion order
        std::vector<int> expected;  // paint order, as insertion positions
    };
    const Case cases[] = {
        {{1, 2, 3}, {0, 1, 2}},         {{3, 2, 1}, {2, 1, 0}},
        {{2, 2, 2}, {0, 1, 2}},         {{3, 1, 2, 1, 3}, {1, 3, 2, 0, 4}},
        {{-1.5f, 0, -1.5f}, {0, 2, 1}},
    };
    for (const Case& c : cases) {
        Log log;
        std::vector<std::unique_ptr<Recorder>> sprites;
        for (float z : c.z) {
            sprites.push_back(std::make_unique<Recorder>(&log));
            sprites.back()->placeAt(z);
        }
        log.clear();
        canvas::repaint();
        ASSERT_EQ(log.size(), c.expected.size());
        for (std::size_t i = 0; i < log.size(); ++i)
            EXPECT_EQ(log[i], sprites[c.expected[i]].get()) << "paint " << i;
        canvas::beginFrame();  // the recorders leave without a repaint each
        sprites.clear();
        canvas::globalRepaintFlag = true;
    }
}

TEST_F(CanvasTest, EqualZIndexInsertedLaterCoversTheEarlier) {
    Recorder first(nullptr, COLOR(255, 0, 0), 10, 10, 20);
    Recorder second(nullptr, COLOR(0, 0, 255), 20, 20, 20);
    second.placeAt(1);
    first.placeAt(1);  // now inserted after second
    canvas::repaint();
    EXPECT_EQ(pixelOn(0, 25, 25), COLOR(255, 0, 0));
    EXPECT_EQ(pixelOn(0, 35, 35), COLOR(0, 0, 255));
    EXPECT_EQ(pixelOn(0, 12, 12), COLOR(255, 0, 0));
}

// Removal goes by pointer: of equal z-indices exactly the given sprite leaves, and a
// sprite whose z-index changed after insertion is still found.
TEST_F(CanvasTest, RemoveSpriteErasesTheEntryHoldingThatPointer) {
    Recorder a, b, c;
    a.placeAt(1);
    b.placeAt(1);
    c.placeAt(1);
    canvas::removeSprite(&b);
    EXPECT_EQ(registry(), (std::vector<Sprite*>{&a, &c}));

    c.changeKeyInPlace(-7);
    canvas::removeSprite(&c);
    EXPECT_EQ(registry(), (std::vector<Sprite*>{&a}));
}

TEST_F(CanvasTest, RemoveSpriteRemovesOneEntryOfADuplicatedPointer) {
    Recorder a;
    canvas::addSprite(&a);
    ASSERT_EQ(registry().size(), 2u);
    canvas::removeSprite(&a);
    EXPECT_EQ(registry(), (std::vector<Sprite*>{&a}));
}

// Which registry calls repaint: a registered witness counts the repaints.
TEST_F(CanvasTest, RegistryCallsRepaintAsGiven) {
    struct Case {
        const char* name;
        std::function<void(Recorder& stranger)> action;
        int repaints;
        std::size_t entries;  // registry size afterwards (witness included)
    };
    const Case cases[] = {
        {"addSprite(nullptr)", [](Recorder&) { canvas::addSprite(nullptr); }, 0, 1},
        {"removeSprite(nullptr)", [](Recorder&) { canvas::removeSprite(nullptr); }, 1, 1},
        {"remove unregistered", [](Recorder& s) { canvas::removeSprite(&s); }, 1, 1},
        {"addSprite", [](Recorder& s) { canvas::addSprite(&s); }, 0, 2},
        {"add then remove",
         [](Recorder& s) {
             canvas::addSprite(&s);
             canvas::removeSprite(&s);
         },
         1, 1},
        {"repaint", [](Recorder&) { canvas::repaint(); }, 1, 1},
    };
    for (const Case& c : cases) {
        Recorder witness;
        Recorder stranger;
        stranger.eraseEntry();
        witness.paints = 0;
        c.action(stranger);
        EXPECT_EQ(witness.paints, c.repaints) << c.name;
        EXPECT_EQ(canvas::s_sprite.size(), c.entries) << c.name;
        stranger.eraseEntry();
    }
}

TEST_F(CanvasTest, FramesSkipRepaintsAndEndFrameRepaintsOnce) {
    struct Case {
        const char* name;
        std::function<void()> action;
        int repaints;
    };
    const Case cases[] = {
        {"repaint inside a frame",
         [] {
             canvas::beginFrame();
             canvas::repaint();
         },
         0},
        {"frame of repaints",
         [] {
             canvas::beginFrame();
             canvas::repaint();
             canvas::repaint();
             canvas::endFrame();
         },
         1},
        {"frames do not nest",
         [] {
             canvas::beginFrame();
             canvas::beginFrame();
             canvas::endFrame();
             canvas::repaint();
         },
         2},
        {"endFrame alone", [] { canvas::endFrame(); }, 1},
    };
    for (const Case& c : cases) {
        Recorder witness;
        witness.paints = 0;
        c.action();
        EXPECT_EQ(witness.paints, c.repaints) << c.name;
        canvas::globalRepaintFlag = true;
    }
}

TEST_F(CanvasTest, SetZIndexReordersWithExactlyOneRepaint) {
    Log log;
    Recorder a(&log), b(&log);
    a.placeAt(1);
    b.placeAt(2);
    a.paints = 0;
    a.setZIndex(3);
    EXPECT_EQ(a.paints, 1);
    EXPECT_EQ(registry(), (std::vector<Sprite*>{&b, &a}));
}

// The window must never show a half-drawn scene: while sprites paint, the visible page
// still holds the previous frame; the new frame arrives whole, and the background stays
// as it was.
TEST_F(CanvasTest, RepaintComposesOffScreenThenCopiesOnce) {
    Recorder lower(nullptr, COLOR(255, 0, 0), 10, 10, 20);
    Recorder upper;
    lower.placeAt(1);
    upper.placeAt(2);
    unsigned long seenDuringPaint = 0;
    upper.probe = [&] { seenDuringPaint = pixelOn(0, 15, 15); };
    canvas::repaint();
    EXPECT_EQ(seenDuringPaint, WHITE);
    EXPECT_EQ(pixelOn(0, 15, 15), COLOR(255, 0, 0));
    EXPECT_EQ(pixelOn(2, 15, 15), WHITE);
    EXPECT_EQ(getactivepage(), 0);
}

TEST_F(CanvasTest, RepaintStartsFromTheBackgroundAndOverwritesDirectDrawing) {
    canvas::drawPoint(XPoint{50, 50}, COLOR(0, 255, 0));  // straight onto the window
    EXPECT_EQ(pixelOn(0, 50, 50), COLOR(0, 255, 0));
    canvas::repaint();
    EXPECT_EQ(pixelOn(0, 50, 50), WHITE);
}

TEST_F(CanvasTest, ImprintDrawsOnTheBackgroundUnderEverySprite) {
    Recorder stamp(nullptr, COLOR(0, 0, 255), 100, 100, 30);
    stamp.eraseEntry();
    canvas::c_imprint(&stamp);
    EXPECT_EQ(pixelOn(2, 110, 110), COLOR(0, 0, 255));
    EXPECT_EQ(pixelOn(0, 110, 110), WHITE);  // no repaint yet

    // Drawing after the imprint goes to the window again.
    canvas::drawPoint(XPoint{5, 5}, COLOR(255, 0, 0));
    EXPECT_EQ(pixelOn(0, 5, 5), COLOR(255, 0, 0));
    EXPECT_EQ(pixelOn(2, 5, 5), WHITE);

    Recorder cover(nullptr, COLOR(255, 0, 0), 120, 120, 30);
    canvas::repaint();
    EXPECT_EQ(pixelOn(0, 110, 110), COLOR(0, 0, 255));
    EXPECT_EQ(pixelOn(0, 125, 125), COLOR(255, 0, 0));
    EXPECT_EQ(pixelOn(0, 145, 145), COLOR(255, 0, 0));
}

TEST_F(CanvasTest, SpriteStatusListsTheRegistryInOrder) {
    testing::internal::CaptureStdout();
    canvas::spriteStatus();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Count: 0\n");

    Recorder a, b;
    b.placeAt(0);
    std::ostringstream want;
    want << "Count: 2\n[]-->" << static_cast<void*>(&b) << "\n[]-->" << static_cast<void*>(&a)
         << "\n";
    testing::internal::CaptureStdout();
    canvas::spriteStatus();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), want.str());
}

// wait sleeps duration x 1000 ms truncated toward zero; the headless clock is virtual.
TEST_F(CanvasTest, WaitSleepsWholeMilliseconds) {
    struct Case {
        float seconds;
        long long ms;
    };
    const Case cases[] = {
        {0.0005f, 0}, {1.5f, 1500}, {0.001f, 1},      {0.9999f, 999},
        {0.0f, 0},    {-2.0f, 0},   {1e30f, INT_MAX},
    };
    for (const Case& c : cases) {
        long long before = bgi_clock_ms();
        canvas::wait(c.seconds);
        EXPECT_EQ(bgi_clock_ms() - before, c.ms) << c.seconds;
    }
}

// rand() may reach far beyond 32767 (glibc: 2^31 - 1); the result must still lie in
// [u, v) and cover it evenly.
TEST(CanvasRandom, RanduvStaysInItsRangeAndFillsIt) {
    struct Case {
        double u, v;
    };
    const Case cases[] = {{0, 1}, {-5, 5}, {10, 10.5}, {-1e6, 3e6}};
    const int kSamples = 20000, kBins = 10;
    for (const Case& c : cases) {
        canvas::srand(12345);
        int bins[kBins] = {};
        for (int i = 0; i < kSamples; ++i) {
            double r = canvas::randuv(c.u, c.v);
            ASSERT_GE(r, c.u);
            ASSERT_LT(r, c.v);
            ++bins[static_cast<int>((r - c.u) / (c.v - c.u) * kBins)];
        }
        for (int b = 0; b < kBins; ++b) {
            EXPECT_GT(bins[b], kSamples / kBins * 8 / 10) << c.u << " bin " << b;
            EXPECT_LT(bins[b], kSamples / kBins * 12 / 10) << c.u << " bin " << b;
        }
    }
    EXPECT_EQ(canvas::randuv(3, 3), 3);
}

TEST(CanvasRandom, SrandSeedsTheCLibrarysGenerator) {
    canvas::srand(77);
    int first = std::rand();
    canvas::srand(77);
    double r = canvas::randuv(0, 1);
    EXPECT_DOUBLE_EQ(r, first / (RAND_MAX + 1.0));
}

TEST(CanvasAbortDeathTest, AbortEndsThroughTheCLibrarysAbort) {
    EXPECT_EXIT(canvas::abort(), testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
