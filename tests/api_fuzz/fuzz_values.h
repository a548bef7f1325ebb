// fuzz_values.h: the arguments the call-sequence fuzzers pass, drawn from the input bytes:
// mostly edge values (0, ±1, page sizes, int's limits, huge radii and counts), sometimes
// any value at all, so that libFuzzer reaches the boundaries quickly and still tries the rest.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace fuzz {

class Values {
public:
    Values(const uint8_t* data, size_t size) : in_(data, size) {}

    bool more() { return in_.remaining_bytes() > 0; }
    uint8_t byte() { return in_.ConsumeIntegral<uint8_t>(); }
    bool flag() { return in_.ConsumeBool(); }
    int pick(int count) { return in_.ConsumeIntegralInRange(0, count - 1); }

    // An int: an edge value, a small one, or any.
    int any_int() {
        static constexpr int kEdges[] = {
            0,           1,           -1,         2,          3,       7,          8,       15,
            16,          63,          64,         255,        256,     319,        320,     479,
            480,         639,         640,        1023,       1024,    1025,       16383,   16384,
            32767,       -32768,      65535,      65536,      1 << 20, -(1 << 20), INT_MAX, INT_MIN,
            INT_MAX - 1, INT_MIN + 1, 1000000000, -2000000000};
        switch (pick(4)) {
            case 0:
                return kEdges[pick(sizeof kEdges / sizeof kEdges[0])];
            case 1:
                return in_.ConsumeIntegralInRange(-8, 8);
            case 2:
                return in_.ConsumeIntegralInRange(-40, 700);
            default:
                return in_.ConsumeIntegral<int>();
        }
    }
    // A coordinate: mostly on or near a page, sometimes anything.
    int coord() { return pick(4) == 0 ? any_int() : in_.ConsumeIntegralInRange(-20, 660); }
    // A colour: a palette number, an RGB value, or anything.
    unsigned long colour() {
        switch (pick(3)) {
            case 0:
                return static_cast<unsigned long>(in_.ConsumeIntegralInRange(0, 16));
            case 1:
                return in_.ConsumeIntegral<uint32_t>() & 0xFFFFFF;
            default:
                return static_cast<unsigned long>(any_int());
        }
    }
    // A double: an ordinary value or one of NaN, the infinities, the huge and the tiny.
    double any_double() {
        static constexpr double kEdges[] = {0.0,
                                            -0.0,
                                            1e-300,
                                            1e300,
                                            -1e300,
                                            std::numeric_limits<double>::infinity(),
                                            -std::numeric_limits<double>::infinity(),
                                            std::numeric_limits<double>::quiet_NaN(),
                                            1e9,
                                            -1e9};
        if (pick(5) == 0) return kEdges[pick(sizeof kEdges / sizeof kEdges[0])];
        return in_.ConsumeFloatingPointInRange(-1000.0, 1000.0);
    }
    // A text of any bytes, up to max_length of them (a NUL ends it early, as in C).
    std::string text(size_t max_length) { return in_.ConsumeRandomLengthString(max_length); }

private:
    FuzzedDataProvider in_;
};

// Stops the run at a broken promise, as a sanitizer report would.
inline void Expect(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace fuzz
