// wide.cpp: the standard path of wide.h's division: the number a * b + c as a 128-bit
// two's complement value in two 64-bit words, and its magnitude divided by d a bit at a
// time. Only lines and edges that reach past 64 bits come here.
#include "wide.h"

namespace bgi {

namespace {

using u64 = std::uint64_t;

struct Words {
    u64 hi, lo;
};

// The 128-bit product of two magnitudes, from four 32 x 32-bit products.
Words multiply(u64 x, u64 y) {
    const u64 x0 = x & 0xFFFFFFFFu, x1 = x >> 32, y0 = y & 0xFFFFFFFFu, y1 = y >> 32;
    const u64 low = x0 * y0, mid1 = x1 * y0, mid2 = x0 * y1;
    const u64 mid = (low >> 32) + (mid1 & 0xFFFFFFFFu) + (mid2 & 0xFFFFFFFFu);
    return {x1 * y1 + (mid1 >> 32) + (mid2 >> 32) + (mid >> 32), (mid << 32) | (low & 0xFFFFFFFFu)};
}

Words negate(Words w) { return {~w.hi + (w.lo == 0), ~w.lo + 1}; }

u64 magnitude(i64 v) { return v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v); }

}  // namespace

Quotient floor_div_portable(i64 a, i64 b, i64 c, i64 d) {
    Words num = multiply(magnitude(a), magnitude(b));
    if ((a < 0) != (b < 0)) num = negate(num);
    const u64 lo = num.lo + static_cast<u64>(c);
    num = {num.hi + (c < 0 ? ~u64{0} : 0) + (lo < num.lo), lo};
    const bool negative = num.hi >> 63;
    if (num.hi == (negative ? ~u64{0} : 0) && (num.lo >> 63) == negative) {
        const i64 n = static_cast<i64>(num.lo);
        const i64 q = n / d - (n % d != 0 && n < 0);
        return {q, n - q * d};
    }
    // The magnitude's division: the high word's remainder first, then the low word's bits;
    // the remainder stays below d < 2^63, so doubling it cannot overflow.
    const Words m = negative ? negate(num) : num;
    const u64 divisor = static_cast<u64>(d);
    u64 rem = m.hi % divisor, q = 0;
    for (int bit = 63; bit >= 0; --bit) {
        rem = rem << 1 | (m.lo >> bit & 1);
        q <<= 1;
        if (rem >= divisor) {
            rem -= divisor;
            q |= 1;
        }
    }
    if (!negative) return {static_cast<i64>(q), static_cast<i64>(rem)};
    if (rem == 0) return {-static_cast<i64>(q), 0};
    return {-static_cast<i64>(q) - 1, static_cast<i64>(divisor - rem)};
}

}  // namespace bgi
