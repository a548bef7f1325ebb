// wide.h: the one exact division the rasterizer needs beyond 64 bits: (a * b + c) / d
// rounded down, for lines and polygon edges whose end points lie anywhere in int. Built
// on the compiler's 128-bit integers where it has them; elsewhere, or with
// SPRITECANVAS_PORTABLE, on a standard two-word path with the same results.
#pragma once

#include <cstdint>

namespace bgi {

using i64 = long long;

// floor((a * b + c) / d) and what is left, 0 <= rem < d; for d > 0, |a|, |b| < 2^62 and a
// quotient that fits in 64 bits.
struct Quotient {
    i64 q, rem;
};

// The standard path, whatever the compiler: the product as two words, divided bit by bit
// where it does not fit in one.
Quotient floor_div_portable(i64 a, i64 b, i64 c, i64 d);

#if defined(__SIZEOF_INT128__) && !defined(SPRITECANVAS_PORTABLE)
inline Quotient floor_div(i64 a, i64 b, i64 c, i64 d) {
    __extension__ typedef __int128 i128;
    const i128 num = static_cast<i128>(a) * b + c;
    // Operands of 64 bits, the common case, avoid the far slower 128-bit division.
    if (num >= INT64_MIN && num <= INT64_MAX) {
        const i64 n = static_cast<i64>(num);
        const i64 q = n / d - (n % d != 0 && n < 0);
        return {q, n - q * d};
    }
    const i64 q = static_cast<i64>(num / d - (num % d != 0 && num < 0));
    return {q, static_cast<i64>(num - static_cast<i128>(q) * d)};
}
#else
inline Quotient floor_div(i64 a, i64 b, i64 c, i64 d) { return floor_div_portable(a, b, c, d); }
#endif

}  // namespace bgi
