// Small value types shared by every engine module: vectors, colours, rectangles and the
// handful of numeric helpers the game needs. Units are world units unless a name says pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
// Multiply degrees by this to get radians: 90 becomes about 1.571.
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not checked: dividing by 0 gives infinities or NaN, so code that normalises by
  // length() has to rule out a zero vector first.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Compares the components exactly, with no tolerance, so values reached by different arithmetic
  // may differ in the last bits.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing: test it against the squared distance, 25 for a
  // reach of 5.
  constexpr float lengthSquared() const { return x * x + y * y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vec2 can be passed where a Vec3 is expected and lands on z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float lengthSquared() const { return x * x + y * y + z * z; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
};

inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
inline constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of the arguments sets the sign: x (1, 0, 0) with y (0, 1, 0) gives (0, 0, 1), and
// swapping them gives (0, 0, -1).
inline constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// `t` is not clamped: lerp(10, 20, 1.5) is 25. Pass it through clamp01 where overshoot is
// unwanted.
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline constexpr float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

/// RGBA colour, each channel 0..1.
struct Color {
  // The default is opaque white, not transparent.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  // Black with no alpha, so its rgb counts too when it is an end of a lerp.
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Parses "#rgb", "#rrggbb" or "#rrggbbaa" (the leading '#' is required); nothing on bad input.
  static std::optional<Color> fromHex(std::string_view hex);
};
// The four channels are mixed independently. White to clear() at 0.5 gives 0.5 in each, so the
// colour darkens as it fades; to fade without that, lerp towards the same colour's withAlpha(0).
inline constexpr Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y: the lower-left corner in world space
  // The edges belong to the rectangle on all four sides, so a point on the border shared by two
  // neighbours is in both. A negative width or height contains nothing.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
};

/// Axis-aligned bounds given by centre and half extents (the shape the drop shadow reads).
struct Bounds {
  Vec3 center;
  Vec3 extents;
  // Extents are measured from the centre, so the full size is twice that: extents (1, 2, 0) give
  // (2, 4, 0).
  constexpr Vec3 size() const { return extents * 2; }
};

}  // namespace engine
