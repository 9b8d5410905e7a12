/*
 * Declares two ways to get the cinematic camera definition, from a file on disk or from text in
 * memory, with the reading and checking steps beside them. Check gets the definition as const, so
 * it can report a value but not repair it.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/content/ContentResult.hpp"
#include "platform/content/ObjectReader.hpp"
#include "player/content/CinematicCamerasDef.hpp"

namespace gv {

// Loads content/cameras/cinematic_cameras.json.
struct CinematicCamerasLoader {
  static constexpr int kVersion = 1;
  static constexpr std::string_view kRelativePath = "cameras/cinematic_cameras.json";  // under content/

  static ContentResult<CinematicCamerasDef> Load(const std::filesystem::path& file);
  static ContentResult<CinematicCamerasDef> Parse(std::string_view text, std::string file);

  static void Read(ObjectReader& root, CinematicCamerasDef& def);
  static void Check(const CinematicCamerasDef& def, ContentContext& context);
};

}  // namespace gv
