#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Quaternion.hpp"
#include "platform/math/Vector3.hpp"

namespace gv {

class Transform;

// Axes a constraint drives; the others keep what game code gives them.
enum class ConstraintAxis : uint8_t { None = 0, X = 1, Y = 2, Z = 4, All = 7 };
constexpr ConstraintAxis operator|(ConstraintAxis a, ConstraintAxis b) {
  return ConstraintAxis(uint8_t(a) | uint8_t(b));
}
constexpr bool HasAxis(ConstraintAxis set, ConstraintAxis axis) {
  return (uint8_t(set) & uint8_t(axis)) != 0;
}

// One weighted parent of a constraint with several.
struct ConstraintSource {
  Handle<Transform> sourceTransform;
  float weight = 1;  // 0..1 share of the blend
};

// Moves its object as if it were a child of `source`: position = the source's position plus
// `translationOffset` in the source's frame; rotation = the source's rotation turned by
// `rotationOffset`. Applied after every LateUpdate, before the cameras read their targets.
// Releasing the rotation (`rotationAxis = ConstraintAxis::None`) leaves turning to the game while
// the position still follows.
//
// With `sources` set, they replace `source`: the object follows the weighted blend of the live
// sources (positions averaged by weight, rotations blended in turn), and a source can be swapped
// at its index while the constraint runs. Sources that are gone or weigh nothing are skipped;
// with none left the object stays where it is.
class ParentConstraint final : public Behaviour {
 public:
  Handle<Transform> source;
  std::vector<ConstraintSource> sources;
  bool constraintActive = true;
  Vector3 translationOffset;  // metres, source frame
  Vector3 rotationOffset;     // Euler degrees, applied after the source's rotation
  ConstraintAxis translationAxis = ConstraintAxis::All;
  // Per world Euler angle (X pitch, Y yaw, Z roll) when only some are driven.
  ConstraintAxis rotationAxis = ConstraintAxis::All;

  int sourceCount() const { return static_cast<int>(sources.size()); }
  // Replaces the source at `index`; false (and nothing changes) when there is no such index.
  bool SetSource(int index, const ConstraintSource& replacement);

  // Called by the camera system once a frame.
  void Apply();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The pose the sources ask for: false when no source counts.
  bool Goal(Vector3& position, Quaternion& rotation) const;
};

}  // namespace gv
