// stores.cpp: the two builds of the block and glyph stores. Each is written once, for a
// vector of L pixels in the compiler's vector extension; the eight-pixel build is the
// same code compiled for AVX2 inside functions marked for it, which is what doubles the
// pixels per store (on processors without it, or in the browser build, only the
// four-pixel build exists).
#include "stores.h"

#include <algorithm>
#include <cstring>

namespace bgi {
namespace {

#define BGI_INLINE inline __attribute__((always_inline))

// A vector of L pixels (the attribute does not take a template's parameter directly).
template <std::size_t L>
struct VecOf;
template <>
struct VecOf<4> {
    typedef Pixel type __attribute__((vector_size(16)));
};
template <>
struct VecOf<8> {
    typedef Pixel type __attribute__((vector_size(32)));
};
template <std::size_t L>
using Vec = typename VecOf<L>::type;

// The helpers take and give vectors by reference only: they are always inlined, and a
// vector wider than the build's registers must not cross a call.
template <std::size_t L>
BGI_INLINE void store(Pixel* out, const Vec<L>& v) {
    std::memcpy(out, &v, sizeof v);
}

// n >= L pixels from row; the last store may overlap the one before, so no loop is
// needed for the rest.
template <std::size_t L>
BGI_INLINE void fill_row(Pixel* row, std::size_t n, const Vec<L>& v) {
    for (std::size_t x = 0; x + L < n; x += L) store<L>(row + x, v);
    store<L>(row + n - L, v);
}

template <std::size_t L>
BGI_INLINE void fill_with(Pixel* corner, std::size_t n, std::size_t rows, std::size_t stride,
                          Pixel c) {
    if (L > 4 && n < L) return fill_with<4>(corner, n, rows, stride, c);
    const Vec<L> v = Vec<L>{} + c;
    for (std::size_t y = 0; y < rows; ++y) fill_row<L>(corner + y * stride, n, v);
}

// L pixels from the low L bits of bits: ink where a bit is set, paper elsewhere.
template <std::size_t L>
BGI_INLINE void store_glyph_row(Pixel* out, unsigned bits, const Vec<L>& ink, const Vec<L>& paper) {
    Vec<L> bit;
    for (std::size_t k = 0; k < L; ++k) bit[k] = Pixel{1} << k;
    const Vec<L> set = reinterpret_cast<Vec<L>>(((Vec<L>{} + bits) & bit) == bit);
    store<L>(out, paper ^ (set & (ink ^ paper)));
}

// One pixel at a time, for a glyph of fewer than four columns with no room to spare.
BGI_INLINE void glyph_by_pixel(Pixel* corner, std::size_t stride, const std::uint16_t* masks,
                               std::size_t rows, int lo, int n, Pixel ink, Pixel paper) {
    for (std::size_t r = 0; r < rows; ++r)
        for (int k = 0; k < n; ++k)
            corner[r * stride + k] = (masks[r] >> (lo + k) & 1) ? ink : paper;
}

// L columns at a store, a column group down all rows; the last group may overlap the
// one before (it writes the same pixels again). Narrower glyphs take a whole group when
// there is room, else the next narrower stores.
template <std::size_t L>
BGI_INLINE void glyph_with(Pixel* corner, std::size_t stride, const std::uint16_t* masks,
                           std::size_t rows, std::size_t ink_first, std::size_t ink_end, int lo,
                           int n, int room, Pixel ink, Pixel paper) {
    constexpr int kLanes = static_cast<int>(L);
    if (n < kLanes && room >= kLanes) n = kLanes;
    if (n < kLanes) {
        if constexpr (L > 4)
            return glyph_with<4>(corner, stride, masks, rows, ink_first, ink_end, lo, n, room, ink,
                                 paper);
        else
            return glyph_by_pixel(corner, stride, masks, rows, lo, n, ink, paper);
    }
    const Vec<L> inks = Vec<L>{} + ink, papers = Vec<L>{} + paper;
    for (int k = 0;; k += kLanes) {
        const int at = std::min(k, n - kLanes);
        Pixel* const column = corner + at;
        for (std::size_t r = 0; r < ink_first; ++r) store<L>(column + r * stride, papers);
        for (std::size_t r = ink_first; r < ink_end; ++r)
            store_glyph_row<L>(column + r * stride, masks[r] >> (lo + at), inks, papers);
        for (std::size_t r = ink_end; r < rows; ++r) store<L>(column + r * stride, papers);
        if (at == n - kLanes) return;
    }
}

void fill_four(Pixel* corner, std::size_t n, std::size_t rows, std::size_t stride, Pixel c) {
    fill_with<4>(corner, n, rows, stride, c);
}

void glyph_four(Pixel* corner, std::size_t stride, const std::uint16_t* masks, std::size_t rows,
                std::size_t ink_first, std::size_t ink_end, int lo, int n, int room, Pixel ink,
                Pixel paper) {
    glyph_with<4>(corner, stride, masks, rows, ink_first, ink_end, lo, n, room, ink, paper);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define BGI_EIGHT_PIXEL_STORES 1

__attribute__((target("avx2"))) void fill_eight(Pixel* corner, std::size_t n, std::size_t rows,
                                                std::size_t stride, Pixel c) {
    fill_with<8>(corner, n, rows, stride, c);
}

__attribute__((target("avx2"))) void glyph_eight(Pixel* corner, std::size_t stride,
                                                 const std::uint16_t* masks, std::size_t rows,
                                                 std::size_t ink_first, std::size_t ink_end, int lo,
                                                 int n, int room, Pixel ink, Pixel paper) {
    glyph_with<8>(corner, stride, masks, rows, ink_first, ink_end, lo, n, room, ink, paper);
}

const Stores kEightPixelStores{fill_eight, glyph_eight};
#endif

}  // namespace

const Stores kFourPixelStores{fill_four, glyph_four};

const Stores* eight_pixel_stores() {
#ifdef BGI_EIGHT_PIXEL_STORES
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return &kEightPixelStores;
#endif
    return nullptr;
}

const Stores& stores() {
    static const Stores& chosen = []() -> const Stores& {
        const Stores* eight = eight_pixel_stores();
        return eight ? *eight : kFourPixelStores;
    }();
    return chosen;
}

}  // namespace bgi
