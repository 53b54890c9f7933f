// Colour science for the tests of the tiles' palettes: colour-vision deficiencies simulated with
// Machado, Oliveira and Fernandes's matrices (2009, severity 1.0, on linear sRGB), CIELAB (D65),
// the CIEDE2000 difference, and WCAG's contrast ratio.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace ruzoror::testing {

struct Rgb {
  double R, G, B;  // sRGB, 0..255
};
struct Lab {
  double L, A, B;
};
using Matrix = std::array<std::array<double, 3>, 3>;

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr Vision Visions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                     Vision::Tritanopia};
inline const char* VisionName(Vision v) {
  switch (v) {
    case Vision::Normal: return "normal";
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
  }
  return "";
}

// Returns a reference to a function-local static, so callers may keep it; Normal falls through to
// the identity matrix, which leaves Seen's colour unchanged.
inline const Matrix& VisionMatrix(Vision v) {
  static const Matrix normal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  static const Matrix protan{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
  static const Matrix deutan{{{0.367322, 0.860646, -0.227968},
                              {0.280085, 0.672501, 0.047413},
                              {-0.011820, 0.042940, 0.968881}}};
  static const Matrix tritan{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};
  switch (v) {
    case Vision::Protanopia: return protan;
    case Vision::Deuteranopia: return deutan;
    case Vision::Tritanopia: return tritan;
    case Vision::Normal: break;
  }
  return normal;
}

// Decodes one sRGB channel from 0..255 to linear light 0..1: straight division by 12.92 up to
// 0.04045, the 2.4 power curve above it; 255 gives 1.0 and 0 gives 0.
inline double Linear(double c) {
  c /= 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour as seen with `v`, in linear sRGB (0..1).
inline std::array<double, 3> Seen(const Rgb& c, Vision v) {
  // The deficiency matrices act in linear light, so the channels are decoded before they are
  // mixed.
  const std::array<double, 3> lin{Linear(c.R), Linear(c.G), Linear(c.B)};
  const Matrix& m = VisionMatrix(v);
  std::array<double, 3> out{};
  for (int i = 0; i < 3; ++i)
    out[i] = std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
  return out;
}

// Takes linear sRGB 0..1 as Seen returns it, goes to XYZ and then to CIELAB against the D65 white;
// white {1,1,1} gives y of about 1, so L is about 100 with A and B near 0.
inline Lab LabOf(const std::array<double, 3>& lin) {
  const double x = 0.4124564 * lin[0] + 0.3575761 * lin[1] + 0.1804375 * lin[2];
  const double y = 0.2126729 * lin[0] + 0.7151522 * lin[1] + 0.0721750 * lin[2];
  const double z = 0.0193339 * lin[0] + 0.1191920 * lin[1] + 0.9503041 * lin[2];
  auto f = [](double t) {
    // Under the 216/24389 threshold a straight line replaces the cube root; the two branches meet
    // there, so f stays continuous.
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
  };
  const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// CIEDE2000 (Sharma, Wu and Dalal's formulation).
inline double DeltaE2000(const Lab& p, const Lab& q) {
  constexpr double pi = 3.14159265358979323846;
  auto rad = [](double d) { return d * pi / 180.0; };
  auto deg = [](double r) { return r * 180.0 / pi; };
  const double c1 = std::hypot(p.A, p.B), c2 = std::hypot(q.A, q.B), cb = (c1 + c2) / 2;
  // g stretches the a axis for weakly coloured pairs: 0.5 when the mean chroma is 0, falling
  // towards 0 as chroma grows.
  const double g = 0.5 * (1 - std::sqrt(std::pow(cb, 7) / (std::pow(cb, 7) + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p.A, a2 = (1 + g) * q.A;
  const double c1p = std::hypot(a1, p.B), c2p = std::hypot(a2, q.B);
  auto hue = [&](double b, double a) {
    // A colour with no chroma has no hue; it is given 0.
    if (a == 0 && b == 0) return 0.0;
    const double h = deg(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.B, a1), h2 = hue(q.B, a2);
  const double dl = q.L - p.L, dc = c2p - c1p;
  double dh = 0;
  // With either chroma at zero the hue difference stays 0; otherwise it wraps into -180..180, so
  // h1 350 and h2 10 give -340 + 360 = 20.
  if (c1p * c2p != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
  const double lb = (p.L + q.L) / 2, cbp = (c1p + c2p) / 2;
  double hb = h1 + h2;
  // With either chroma at zero, hb stays the plain sum. Otherwise hues more than 180 apart are
  // averaged across 0: 350 and 10 sum to 360, not under 360, so hb is (360 - 360) / 2 = 0.
  if (c1p * c2p != 0) {
    if (std::abs(h1 - h2) <= 180)
      hb = (h1 + h2) / 2;
    else
      hb = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(rad(hb - 30)) + 0.24 * std::cos(rad(2 * hb)) +
                   0.32 * std::cos(rad(3 * hb + 6)) - 0.20 * std::cos(rad(4 * hb - 63));
  const double dtheta = 30 * std::exp(-std::pow((hb - 275) / 25, 2));
  const double rc = 2 * std::sqrt(std::pow(cbp, 7) / (std::pow(cbp, 7) + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * std::pow(lb - 50, 2) / std::sqrt(20 + std::pow(lb - 50, 2));
  const double sc = 1 + 0.045 * cbp, sh = 1 + 0.015 * cbp * t;
  const double rt = -std::sin(rad(2 * dtheta)) * rc;
  // Swapping p and q flips the signs of dl, dc and dH together, so the squares and the rt product
  // are unchanged and the result is symmetric.
  return std::sqrt(std::pow(dl / sl, 2) + std::pow(dc / sc, 2) + std::pow(dH / sh, 2) +
                   rt * (dc / sc) * (dH / sh));
}

// The difference between two colours as seen with `v`.
inline double Difference(const Rgb& a, const Rgb& b, Vision v) {
  // Both colours pass through the same simulation, so the result is the difference a viewer with
  // `v` would see.
  return DeltaE2000(LabOf(Seen(a, v)), LabOf(Seen(b, v)));
}

// CIELAB lightness, 0..100.
inline double Lightness(const Rgb& c) {
  return LabOf(Seen(c, Vision::Normal)).L;
}

// WCAG 2's contrast ratio, 1 to 21.
inline double Contrast(const Rgb& a, const Rgb& b) {
  auto luminance = [](const Rgb& c) {
    // Luminance uses the decoded channels directly, with no matrix or clamp, weighted like the Y
    // row of LabOf.
    return 0.2126 * Linear(c.R) + 0.7152 * Linear(c.G) + 0.0722 * Linear(c.B);
  };
  const double x = luminance(a), y = luminance(b);
  // Adding 0.05 keeps black from dividing by zero: black on white gives 1.05 / 0.05 = 21, equal
  // colours give 1, and the order of a and b does not matter.
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace ruzoror::testing
