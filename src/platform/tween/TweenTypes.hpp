#pragma once

#include <cstdint>

namespace gv {

// How a tween with more than one loop starts its next loop.
enum class LoopType : uint8_t {
  Restart,      // from the start value again
  Yoyo,         // back to the start value, then forward again, and so on
  Incremental,  // from where the last loop ended, adding the change each loop
};

// The identity of a tween: a slot of the tween manager and the serial number of the tween that
// holds it. Serials are never reused in a process (64 bits), so an old id never names a newer
// tween, also across worlds. Zero is null.
struct TweenId {
  uint32_t slot = 0;
  uint64_t serial = 0;
  bool operator==(const TweenId&) const = default;
  explicit operator bool() const { return serial != 0; }
};

}  // namespace gv
