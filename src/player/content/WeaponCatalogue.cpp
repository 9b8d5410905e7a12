/*
 * Looks up a gun by its catalogue index, with both families sharing one bounds check so that a bad
 * index falls back the same way for each.
 */
#include "player/content/WeaponCatalogue.hpp"

#include "platform/core/Log.hpp"

namespace gv {
namespace {

// Returns a reference into the vector, valid only until that vector is changed. With three
// entries, index 3 or -1 logs a warning and gives entry 0.
const WeaponCatalogue::Entry& At(const std::vector<WeaponCatalogue::Entry>& entries, int index,
                                 const char* family) {
  if (index >= 0 && static_cast<size_t>(index) < entries.size()) {
    return entries[static_cast<size_t>(index)];
  }
  Log::Warning(Cat("WeaponCatalogue: ", family, " index ", index, " is outside the catalogue of ",
                   entries.size(), "; the starter (index 0) is used"));
  if (entries.empty()) {
    // Only an unloaded catalogue is empty: the loader refuses an empty one.
    static const WeaponCatalogue::Entry kNone;
    // Being static, it outlives the call, so the reference does not dangle.
    return kNone;
  }
  return entries.front();
}

}  // namespace

const WeaponCatalogue::Entry& WeaponCatalogue::Rifle(int index) const { return At(rifles, index, "rifle"); }

const WeaponCatalogue::Entry& WeaponCatalogue::Shotgun(int index) const {
  return At(shotguns, index, "shotgun");
}

}  // namespace gv
