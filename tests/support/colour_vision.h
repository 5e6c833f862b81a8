// How a pixel looks to a viewer with deuteranopia or protanopia: the full-severity simulation of
// Machado, Oliveira and Fernandes (2009), a matrix on linear RGB; with luminance, contrast ratio
// and CIELAB to measure what the viewer can tell apart.
#pragma once

#include <QRgb>
#include <algorithm>
#include <array>
#include <cmath>

namespace quintrick::test {

using Matrix = std::array<std::array<double, 3>, 3>;
using Linear = std::array<double, 3>;

inline constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
inline constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                       {0.280085, 0.672501, 0.047413},
                                       {-0.011820, 0.042940, 0.968881}}};
inline constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                                     {0.114503, 0.786281, 0.099216},
                                     {-0.003882, -0.048116, 1.051998}}};

inline double ToLinear(double channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The linear RGB the simulated viewer sees of a colour given as 0..255 channels.
inline Linear Seen(double r, double g, double b, const Matrix& m) {
    const double in[3] = {ToLinear(r), ToLinear(g), ToLinear(b)};
    Linear out{};
    for (int row = 0; row < 3; ++row) {
        out[row] = std::clamp(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2], 0.0, 1.0);
    }
    return out;
}
inline Linear Seen(QRgb pixel, const Matrix& m) {
    return Seen(qRed(pixel), qGreen(pixel), qBlue(pixel), m);
}

inline double Luminance(const Linear& c) {
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}
// The relative luminance of a pixel as the simulated viewer sees it.
inline double SeenLuminance(QRgb pixel, const Matrix& m) {
    return Luminance(Seen(pixel, m));
}

// The contrast ratio of two luminances (1 .. 21).
inline double ContrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// CIELAB (D65) of a linear RGB colour, and the distance of two (CIE76 delta E: about 2 is just
// noticeable, above 20 two colours are plainly different).
inline std::array<double, 3> Lab(const Linear& c) {
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.9505;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.089;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
inline double DeltaE(const Linear& a, const Linear& b) {
    const auto p = Lab(a);
    const auto q = Lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

}  // namespace quintrick::test
