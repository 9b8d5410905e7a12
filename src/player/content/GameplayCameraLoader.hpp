#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/content/ContentResult.hpp"
#include "platform/content/ObjectReader.hpp"
#include "player/content/GameplayCameraDef.hpp"

namespace gv {

// Loads content/cameras/gameplay_camera.json, the gameplay camera rig's offsets, lenses and speeds.
struct GameplayCameraLoader {
  static constexpr int kVersion = 1;
  static constexpr std::string_view kRelativePath = "cameras/gameplay_camera.json";  // under content/
  // The Name each entry of AllCameraStateData must carry, in array order: an entry moved to the
  // wrong place would give a sitting stop the standing camera, which nothing else would notice.
  static constexpr std::array<std::string_view, 5> kEntryNames = {
      "Sitting Left", "Sitting Right", "Standing Left", "Standing Right", "Briefcase Opening"};

  static ContentResult<GameplayCameraDef> Load(const std::filesystem::path& file);
  static ContentResult<GameplayCameraDef> Parse(std::string_view text, std::string file);

  static void Read(ObjectReader& root, GameplayCameraDef& camera);
  static void Check(const GameplayCameraDef& camera, ContentContext& context);
};

}  // namespace gv
