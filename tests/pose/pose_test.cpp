// pose_test.cpp: tests of Pose: the six coefficients are read back through prodPosition (the image
// of the origin and of the two unit vectors), so every check goes through the public interface.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include <spritecanvas/pose.h>

namespace {

using canvas::kPi;

// a11, a12, a13, a21, a22, a23
using Coeffs = std::array<double, 6>;

// The origin's image is the translation column, and taking it away from the images of the unit
// vectors leaves the two columns of the linear part. For Pose(3.0, -4.5) the images are (3, -4.5),
// (4, -4.5) and (3, -3.5), which gives {1, 0, 3, 0, 1, -4.5}.
Coeffs coeffs(const Pose& p) {
    Position o = p.prodPosition(Position(0, 0));
    Position ex = p.prodPosition(Position(1, 0));
    Position ey = p.prodPosition(Position(0, 1));
    return {ex.x - o.x, ey.x - o.x, o.x, ex.y - o.y, ey.y - o.y, o.y};
}

// The tolerance is absolute, because the differences taken in coeffs carry rounding error even for
// a simple pose.
void expectCoeffs(const Pose& p, const Coeffs& want) {
    Coeffs got = coeffs(p);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << "coefficient " << i;
}

TEST(PoseConstructors, BuildTheirMatrices) {
    const double t = 0.7;
    expectCoeffs(Pose(), {1, 0, 0, 0, 1, 0});
    expectCoeffs(Pose(3.0, -4.5), {1, 0, 3, 0, 1, -4.5});
    // A lone double is a turn in radians, while a double with a bool is a scale, so dropping the
    // flag from a scale would still compile and build a rotation.
    expectCoeffs(Pose(t), {std::cos(t), -std::sin(t), 0, std::sin(t), std::cos(t), 0});
    expectCoeffs(Pose(2.0, true), {2, 0, 0, 0, 2, 0});
    expectCoeffs(Pose(2.0, false), {2, 0, 0, 0, 2, 0});  // the flag only picks the overload
}

TEST(PoseComposition, IdentityIsNeutralOnBothSides) {
    // Shift, turn and scale are all present, so a composition that loses or reorders one of them
    // changes some coefficient.
    Pose p(Pose(Pose(5.0, -7.0), Pose(0.3)), Pose(1.5, true));
    Coeffs want = coeffs(p);
    expectCoeffs(Pose(p, Pose()), want);
    expectCoeffs(Pose(Pose(), p), want);
}

TEST(PoseComposition, AppliesRightOperandFirst) {
    const double dx = 10, dy = 20, t = kPi / 2;
    // Turning first leaves the origin at (0, 0), and the shift then puts it at (10, 20).
    Position o1 = Pose(Pose(dx, dy), Pose(t)).getOrigin();
    EXPECT_NEAR(o1.x, dx, 1e-12);
    EXPECT_NEAR(o1.y, dy, 1e-12);
    // Here the shift comes first, so the quarter turn carries (10, 20) to (-20, 10).
    Position o2 = Pose(Pose(t), Pose(dx, dy)).getOrigin();
    EXPECT_NEAR(o2.x, dx * std::cos(t) - dy * std::sin(t), 1e-12);
    EXPECT_NEAR(o2.y, dx * std::sin(t) + dy * std::cos(t), 1e-12);
}

TEST(PoseComposition, EqualsMappingThroughQThenP) {
    struct Case {
        Pose p, q;
    };
    const Case cases[] = {
        {Pose(3.0, 4.0), Pose(0.5)},
        {Pose(-1.2), Pose(2.5, true)},
        {Pose(Pose(7.0, -3.0), Pose(0.25, true)), Pose(Pose(1.0), Pose(-2.0, 6.0))},
    };
    const Position pts[] = {{0, 0}, {1, 0}, {-3.5, 2.25}, {100, -40}};
    for (const Case& c : cases) {
        Pose pq(c.p, c.q);
        for (Position pt : pts) {
            Position want = c.p.prodPosition(c.q.prodPosition(pt));
            Position got = pq.prodPosition(pt);
            // The tolerance is wider than for the coefficients, because coordinates as large as
            // 100 scale up the rounding error of two mappings.
            EXPECT_NEAR(got.x, want.x, 1e-9);
            EXPECT_NEAR(got.y, want.y, 1e-9);
        }
    }
}

TEST(PoseHeading, OrientationAndScaleOfATurn) {
    // The angles stay within -kPi to kPi, because a turn of 4 has the same matrix as one of 4 - 2
    // * kPi and could not be told from it.
    for (double t : {-3.0, -kPi / 2, -0.1, 0.0, 0.1, 1.0, kPi / 2, 3.0, kPi}) {
        Pose p(t);
        EXPECT_NEAR(p.getOrientation(), t, 1e-12) << t;
        EXPECT_NEAR(p.getScale(), 1.0, 1e-12) << t;
    }
}

TEST(PoseHeading, UnitXIsNormalisedHeadingAndAtan2IsNot) {
    // The scale is innermost, so it multiplies the heading but not the translation, which still
    // reads back as (4, 5).
    Pose p(Pose(Pose(4.0, 5.0), Pose(0.6)), Pose(3.0, true));
    Position u = p.unitX();
    EXPECT_NEAR(u.x, std::cos(0.6), 1e-12);
    EXPECT_NEAR(u.y, std::sin(0.6), 1e-12);
    Position h = p.getAtan2();
    EXPECT_NEAR(h.x, 3 * std::cos(0.6), 1e-12);
    EXPECT_NEAR(h.y, 3 * std::sin(0.6), 1e-12);
    EXPECT_DOUBLE_EQ(p.X(), 4.0);
    EXPECT_DOUBLE_EQ(p.Y(), 5.0);
    EXPECT_NEAR(p.getOrientation(), 0.6, 1e-12);
}

TEST(PoseScale, SetScaleReplacesScaleKeepingTurnAndTranslation) {
    Pose s(2.0, true);
    EXPECT_DOUBLE_EQ(s.getScale(), 2.0);
    // Going from 2 to 6 must give 6; multiplying the scales would give 12.
    s.setScale(6);
    expectCoeffs(s, {6, 0, 0, 0, 6, 0});

    Pose p(Pose(Pose(-8.0, 9.0), Pose(2.2)), Pose(0.5, true));
    p.setScale(4);
    EXPECT_NEAR(p.getScale(), 4.0, 1e-12);
    EXPECT_NEAR(p.getOrientation(), 2.2, 1e-12);
    EXPECT_DOUBLE_EQ(p.X(), -8.0);
    EXPECT_DOUBLE_EQ(p.Y(), 9.0);
}

// prod adds 0.5, truncates toward zero and keeps the low 16 bits of the result. The last
// five lie either side of int's range, where the plain conversion gives way to fmod.
TEST(PoseProd, RoundsAndWrapsToDevicePoints) {
    const double big = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        short want;
    };
    // Traced: -1.6 + 0.5 = -1.1 truncates to -1; 32767.5 + 0.5 = 32768 wraps to -32768; -32769.6 +
    // 0.5 truncates to -32769, and adding 65536 gives 32767. 1e12 leaves 4096 modulo 65536, hence
    // 4096 + 7. Infinities and NaN give 0.
    const Case cases[] = {
        {2.5, 3},           {2.49, 2},
        {0.0, 0},           {-0.7, 0},
        {-1.6, -1},         {-0.5, 0},
        {-1.5, -1},         {32766.6, 32767},
        {32767.5, -32768},  {65536 + 5.2, 5},
        {-32768.6, -32768}, {-32769.6, 32767},
        {-65536 - 3.0, -2}, {1e12 + 7.0, static_cast<short>(7 + 4096)},
        {1e300, 0},         {-big, 0},
        {big, 0},           {inf, 0},
        {-inf, 0},          {std::numeric_limits<double>::quiet_NaN(), 0},
        {2147483646.4, -2}, {2147483647.0, -1},
        {2147483648.0, 0},  {-2147483648.0, 1},
        {-2147483649.0, 0},
    };
    for (const Case& c : cases) {
        // Both rows: x comes from the first, y from the second. (The identity's zero
        // coefficients turn an infinity into NaN in the other row, so that row is only
        // checked for finite input.)
        XPoint x = Pose().prod(Position(c.in, 1.0));
        XPoint y = Pose().prod(Position(1.0, c.in));
        EXPECT_EQ(x.x, c.want) << c.in;
        EXPECT_EQ(y.y, c.want) << c.in;
        if (std::isfinite(c.in)) {
            // The other coordinate is 1.0, and 1.5 truncates to 1.
            EXPECT_EQ(x.y, 1) << c.in;
            EXPECT_EQ(y.x, 1) << c.in;
        }
    }
}

TEST(PoseProd, MapsThroughThePoseBeforeRounding) {
    // The mapped point is (10.5, 19.5), and adding 0.5 gives exactly 11 and 20.
    XPoint a = Pose(10.0, 20.0).prod(Position(0.5, -0.5));
    EXPECT_EQ(a.x, 11);
    EXPECT_EQ(a.y, 20);
    // The quarter turn takes (10, 0) to about (0, 10) before the shift. The added 0.5 also absorbs
    // the error of cos(kPi / 2), which is not exactly zero.
    XPoint b = Pose(Pose(100.0, 50.0), Pose(kPi / 2)).prod(Position(10, 0));
    EXPECT_EQ(b.x, 100);
    EXPECT_EQ(b.y, 60);
}

TEST(PoseProd, ComputeResVertexMapsEveryVertexOfBothForms) {
    Pose p(Pose(30.0, 40.0), Pose(2.0, true));
    std::vector<Position> list = {{0, 0}, {1.2, -3.4}, {-10, 5}};
    XPoint fromList[3], fromArray[3];
    p.compute_res_vertex(fromList, list, 3);
    p.compute_res_vertex(fromArray, list.data(), 3);
    for (int i = 0; i < 3; ++i) {
        // prod is the reference for both overloads; the literal values after the loop keep the
        // test from passing if all three went wrong alike.
        XPoint want = p.prod(list[i]);
        EXPECT_EQ(fromList[i].x, want.x);
        EXPECT_EQ(fromList[i].y, want.y);
        EXPECT_EQ(fromArray[i].x, want.x);
        EXPECT_EQ(fromArray[i].y, want.y);
    }
    EXPECT_EQ(fromList[1].x, 32);  // 30 + 2.4 + 0.5 -> 32
    EXPECT_EQ(fromList[1].y, 33);  // 40 - 6.8 + 0.5 = 33.7 -> 33
    EXPECT_EQ(fromList[2].x, 10);
    EXPECT_EQ(fromList[2].y, 50);
}

}  // namespace
