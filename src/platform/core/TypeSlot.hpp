#pragma once

#include <atomic>
#include <cstddef>

namespace gv {

// A small number for each type that asks, handed out on first use and the same for the rest of
// the process: an array index or a plain comparison where std::type_index costs a hash or a
// string comparison of the mangled names (which libstdc++ does for every unequal pair).
class TypeSlot {
 public:
  template <class T>
  static size_t Of() {
    static const size_t slot = next_++;
    return slot;
  }

 private:
  inline static std::atomic<size_t> next_{0};
};

}  // namespace gv
