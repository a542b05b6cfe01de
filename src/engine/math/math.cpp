/*
 * Interpolates, steps towards targets, and converts between angles, quaternions and matrices.
 * Near-zero lengths and angles are caught before any division, and Normalized returns an exact
 * zero that LookRotation can compare with.
 */
#include "engine/math/math.h"

#include <cmath>

namespace fh {
namespace {

constexpr float kTiny = 1e-6f;

}  // namespace

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float MoveTowards(float from, float to, float step) {
  // From 10 to 4 by steps of 3 gives 7, then exactly 4.
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step || distance < kTiny ? to : Lerp(from, to, step / distance);
}

Quat RotateTowards(Quat from, Quat to, float degrees) {
  const float angle = AngleBetween(from, to);
  // AngleBetween measures the shorter way round, which is also the way slerp goes, so the fraction
  // fits: 30 of 90 degrees is a third.
  return angle <= degrees || angle < kTiny ? to : glm::normalize(glm::slerp(from, to, degrees / angle));
}

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  // EulerAngles relies on this order of factors, so the two must change together.
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The third column is where +Z ends up, and its y is minus the sine of the pitch. Rounding can
  // push it just past 1, where asin would give NaN.
  const float pitch = std::asin(std::clamp(-m[2][1], -1.f, 1.f));
  // Looking straight up or down, yaw and roll are one turn; it is all given as yaw.
  if (std::abs(m[2][1]) > 1 - kTiny) return glm::degrees(Vec3{pitch, std::atan2(-m[0][2], m[0][0]), 0});
  // Both pairs share the factor cos(pitch), which atan2 cancels. It vanishes at the poles, hence
  // the case above.
  return glm::degrees(Vec3{pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])});
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3{}) return kNoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  // When `forward` runs along `up`, their cross product is zero and another vector has to take the
  // place of `up`: for (0, 1, 0) it is (1, 0, 0).
  if (right == Vec3{}) right = Normalized(glm::cross(Vec3{forward.y, forward.z, -forward.x}, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float AngleBetween(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // q and -q are the same rotation; the absolute value picks the smaller angle, from 0 to 180.
  return glm::degrees(2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float AngleBetween(Vec3 a, Vec3 b) {
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length < kTiny ? Vec3{} : vector / length;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace fh
