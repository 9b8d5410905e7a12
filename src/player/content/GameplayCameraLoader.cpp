#include "player/content/GameplayCameraLoader.hpp"

#include <vector>

#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr size_t kMaxNameBytes = 64;
// The camera stays within a few metres of the soldier's shoulder; more is a typo.
constexpr FloatRange kOffset{-10, 10};      // metres
// The sideways shift is scaled by the camera side the soldier sets on every cover (0.51: a fiftieth
// of it reaches the camera), so it is authored fifty times the intended metres.
constexpr FloatRange kRightShift{-50, 50};
constexpr FloatRange kFieldOfView{1, 179};  // vertical, degrees
// Zero would leave every zoom running for ever, and the soldier would never fire.
constexpr FloatRange kTransitionSpeed{0.01, 100};  // progress per second
constexpr FloatRange kAimRise{0, 10};              // seconds
constexpr FloatRange kSmoothSpeed{0.1, 3600};      // degrees per second
constexpr FloatRange kViewPitch{-30, 30};           // degrees, positive down
constexpr FloatRange kTurn{-45, 45};                // degrees, positive right
constexpr CountRange kEntries{5, 5};

void ReadEntry(ObjectReader& r, CameraStateData& data) {
  r.Text("Name", data.Name, kMaxNameBytes, Need::Required);
  r.Float("ZoomOutDistance", data.ZoomOutDistance, kOffset, Need::Required);
  r.Float("ZoomInDistance", data.ZoomInDistance, kOffset, Need::Required);
  r.Float("ZoomOutHeight", data.ZoomOutHeight, kOffset, Need::Required);
  r.Float("ZoomInHeight", data.ZoomInHeight, kOffset, Need::Required);
  r.Float("ZoomOutRightShift", data.ZoomOutRightShift, kRightShift, Need::Required);
  r.Float("ZoomInRightShift", data.ZoomInRightShift, kRightShift, Need::Required);
  r.Float("ZoomOutFOV", data.ZoomOutFOV, kFieldOfView, Need::Required);
  r.Float("ZoomInFOV", data.ZoomInFOV, kFieldOfView, Need::Required);
  r.Float("ZoomOutTurn", data.ZoomOutTurn, kTurn);
  r.Float("ZoomInTurn", data.ZoomInTurn, kTurn);
}

}  // namespace

void GameplayCameraLoader::Read(ObjectReader& root, GameplayCameraDef& camera) {
  root.Float("transitionSpeed", camera.transitionSpeed, kTransitionSpeed);
  root.Float("CameraLookTowardsCrosshair", camera.CameraLookTowardsCrosshair, kAimRise);
  root.Float("smoothSpeed", camera.smoothSpeed, kSmoothSpeed);
  root.Float("smoothSpeedWhenInCover", camera.smoothSpeedWhenInCover, kSmoothSpeed);
  root.Float("viewPitch", camera.viewPitch, kViewPitch);
  std::vector<CameraStateData> entries;
  if (root.Objects("AllCameraStateData", entries, kEntries, ReadEntry, Need::Required) &&
      entries.size() == camera.AllCameraStateData.size()) {
    for (size_t i = 0; i < entries.size(); ++i) camera.AllCameraStateData[i] = std::move(entries[i]);
  }
}

void GameplayCameraLoader::Check(const GameplayCameraDef& camera, ContentContext& context) {
  for (size_t i = 0; i < kEntryNames.size(); ++i) {
    const std::string& name = camera.AllCameraStateData[i].Name;
    if (name != kEntryNames[i]) {
      context.Report(PointerToIndex("/AllCameraStateData", i) + "/Name",
                     Cat("expected \"", kEntryNames[i], "\" at this place of the array, got ",
                         ObjectReader::Describe(name)));
    }
  }
}

ContentResult<GameplayCameraDef> GameplayCameraLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<GameplayCameraDef>(file, kVersion, Read, Check);
}

ContentResult<GameplayCameraDef> GameplayCameraLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<GameplayCameraDef>(text, std::move(file), kVersion, Read, Check);
}

}  // namespace gv
