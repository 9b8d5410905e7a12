#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/content/ContentResult.hpp"
#include "player/content/AttachmentsDef.hpp"

namespace gv {

// Loads content/player/attachments.json. Gear types are named as AttachmentType's members; a level
// entry names a level index 0..35. Two pieces of one type are allowed (the first one is worn).
struct AttachmentsLoader {
  static constexpr int kVersion = 1;

  static ContentResult<AttachmentsDef> Load(const std::filesystem::path& file);
  static ContentResult<AttachmentsDef> Parse(std::string_view text, std::string file);
};

}  // namespace gv
