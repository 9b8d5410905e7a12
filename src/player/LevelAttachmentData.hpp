#pragma once

#include <string>
#include <vector>

#include "player/AttachmentType.hpp"

namespace gv {

// The gear the soldier wears on one level index.
struct LevelAttachmentInfo {
  std::string Name;  // for authoring
  int level = 0;     // level index 0..35
  std::vector<AttachmentType> attachmentsToEnable;
};

// The per-level gear table (content/player/attachments.json, "levels").
struct LevelAttachmentData {
  std::vector<LevelAttachmentInfo> levels;
};

}  // namespace gv
