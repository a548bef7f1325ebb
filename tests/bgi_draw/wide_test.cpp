// wide_test.cpp: the rasterizer's division beyond 64 bits on its standard path (the one a
// compiler without 128-bit integers builds), at the edges where the number leaves 64 bits
// and the rounding turns, and against the compiler's own 128-bit arithmetic where it has it.
#include <gtest/gtest.h>

#include <random>

#include "bgi_testing.h"

namespace {

using bgi::i64;

constexpr i64 k2to34 = i64{1} << 34, k2to36 = i64{1} << 36, k2to40 = i64{1} << 40;

TEST(WideDivision, RoundsDownWithinAndBeyondSixtyFourBits) {
    const struct {
        i64 a, b, c, d, q, rem;
    } cases[] = {
        {3, 5, 1, 4, 4, 0},
        {-3, 5, 0, 4, -4, 1},
        {3, -5, -1, 4, -4, 0},
        {k2to40, 1 << 30, 0, k2to34, k2to36, 0},
        {k2to40, 1 << 30, 5, k2to34, k2to36, 5},
        {-k2to40, 1 << 30, 1, k2to34, -k2to36, 1},
        {-k2to40, 1 << 30, -1, k2to34, -k2to36 - 1, k2to34 - 1},
        {k2to40, -(1 << 30), k2to34 - 1, k2to34, -k2to36, k2to34 - 1},
        // Just past 2^63 each way: the number needs the second word, the quotient does not.
        {i64{1} << 32, i64{1} << 31, 0, 2, i64{1} << 62, 0},
        {-(i64{1} << 32), i64{1} << 31, -1, 2, -(i64{1} << 62) - 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " * " << c.b << " + " << c.c << " / " << c.d);
        const bgi::Quotient got = bgi::floor_div_portable(c.a, c.b, c.c, c.d);
        EXPECT_EQ(got.q, c.q);
        EXPECT_EQ(got.rem, c.rem);
        const bgi::Quotient built = bgi::floor_div(c.a, c.b, c.c, c.d);
        EXPECT_EQ(built.q, c.q);
        EXPECT_EQ(built.rem, c.rem);
    }
}

#ifdef __SIZEOF_INT128__
// The operands a line or an edge can bring: differences of ints, and divisors up to twice
// such a difference.
TEST(WideDivision, SameAsTheCompilersIntegers) {
    __extension__ typedef __int128 i128;
    std::mt19937_64 random(7);
    auto any = [&](i64 limit) { return std::uniform_int_distribution<i64>(-limit, limit)(random); };
    for (int i = 0; i < 200000; ++i) {
        const int bits = 1 + i % 34;
        const i64 a = any(i64{1} << bits), b = any(k2to34), c = any(k2to34);
        const i64 d = std::uniform_int_distribution<i64>(1, k2to34)(random) << (i % 2);
        const i128 num = static_cast<i128>(a) * b + c;
        i128 q = num / d;
        if (num % d != 0 && num < 0) --q;
        const bgi::Quotient got = bgi::floor_div_portable(a, b, c, d);
        ASSERT_EQ(got.q, static_cast<i64>(q)) << a << " * " << b << " + " << c << " / " << d;
        ASSERT_EQ(got.rem, static_cast<i64>(num - q * d)) << a << " * " << b << " + " << c;
    }
}
#endif

}  // namespace
