#pragma once

#include <cstddef>
#include <cstdint>

namespace gv {

// The 64-bit FNV-1a hash: cheap and the same on every run and machine, for fingerprints of files,
// geometry and payloads (a check against damage and change, not against tampering).
struct Fnv1a {
  static constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
  static constexpr uint64_t kPrime = 1099511628211ull;

  // Folds `size` bytes into `h`.
  static void Mix(uint64_t& h, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      h ^= bytes[i];
      h *= kPrime;
    }
  }
  static uint64_t Of(const void* data, size_t size) {
    uint64_t h = kOffsetBasis;
    Mix(h, data, size);
    return h;
  }
};

}  // namespace gv
