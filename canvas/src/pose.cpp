// pose.cpp: the affine placement of sprites: composition, mapping to canvas and device
// coordinates, heading and scale. Depends only on <cmath>.
#include <spritecanvas/pose.h>

#include <cmath>

Pose::Pose() : Pose(0.0, 0.0) {}

Pose::Pose(double dx, double dy) : a11(1), a12(0), a13(dx), a21(0), a22(1), a23(dy) {}

Pose::Pose(double theta)
    : a11(std::cos(theta)),
      a12(-std::sin(theta)),
      a13(0),
      a21(std::sin(theta)),
      a22(std::cos(theta)),
      a23(0) {}

Pose::Pose(double scale, bool) : a11(scale), a12(0), a13(0), a21(0), a22(scale), a23(0) {}

// The matrix product p * q: mapping through it maps through q first, then p.
Pose::Pose(const Pose& p, const Pose& q)
    : a11(p.a11 * q.a11 + p.a12 * q.a21),
      a12(p.a11 * q.a12 + p.a12 * q.a22),
      a13(p.a11 * q.a13 + p.a12 * q.a23 + p.a13),
      a21(p.a21 * q.a11 + p.a22 * q.a21),
      a22(p.a21 * q.a12 + p.a22 * q.a22),
      a23(p.a21 * q.a13 + p.a22 * q.a23 + p.a23) {}

// Rounding adds 0.5 and truncates toward zero, so negative values do not round to nearest
// (-0.7 gives 0); the result then wraps to 16 bits. Where the compiler has vector types,
// both coordinates are mapped at once and, where they fit in an int (nearly every point),
// converted at once: the same operations in the same order as prodPosition and
// wrapToShort, so the same values as the standard path.
#if defined(__GNUC__) && !defined(SPRITECANVAS_PORTABLE)
XPoint Pose::prod(Position p) const {
    typedef double Two __attribute__((vector_size(16)));
    typedef int TwoInts __attribute__((vector_size(8)));
    const Two c = Two{a11, a21} * p.x + Two{a12, a22} * p.y + Two{a13, a23} + 0.5;
    const auto fits = (c > -2147483648.0) & (c < 2147483648.0);
    if (fits[0] & fits[1]) {
        const TwoInts v = __builtin_convertvector(c, TwoInts) & 0xFFFF;
        return XPoint{static_cast<short>(v[0] >= 32768 ? v[0] - 65536 : v[0]),
                      static_cast<short>(v[1] >= 32768 ? v[1] - 65536 : v[1])};
    }
    return XPoint{wrapToShort(c[0]), wrapToShort(c[1])};
}
#else
XPoint Pose::prod(Position p) const {
    return XPoint{wrapToShort(a11 * p.x + a12 * p.y + a13 + 0.5),
                  wrapToShort(a21 * p.x + a22 * p.y + a23 + 0.5)};
}
#endif

Position Pose::prodPosition(Position p) const {
    return Position(a11 * p.x + a12 * p.y + a13, a21 * p.x + a22 * p.y + a23);
}

void Pose::compute_res_vertex(XPoint* xpt, const std::vector<Position>& vertex, int count) const {
    compute_res_vertex(xpt, vertex.data(), count);
}

void Pose::compute_res_vertex(XPoint* xpt, const Position* vertex, int count) const {
    for (int i = 0; i < count; ++i) xpt[i] = prod(vertex[i]);
}

Position Pose::unitX() const {
    double s = getScale();
    return Position(a11 / s, a21 / s);
}

Position Pose::getOrigin() const { return Position(a13, a23); }

Position Pose::getAtan2() const { return Position(a11, a21); }

double Pose::getOrientation() const { return std::atan2(a21, a11); }

double Pose::getScale() const { return std::sqrt(a11 * a11 + a12 * a12); }

void Pose::setScale(double s) {
    double r = s / getScale();
    a11 *= r;
    a12 *= r;
    a21 *= r;
    a22 *= r;
}
