#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/LevelAttachmentData.hpp"

namespace gv {

// content/player/attachments.json: the soldier's gear pieces (one model object each) and the
// per-level gear table.
struct AttachmentsDef {
  struct Piece {
    std::string attachmentName;
    AttachmentType type = AttachmentType::None;
  };
  std::vector<Piece> pieces;
  std::shared_ptr<const LevelAttachmentData> table = std::make_shared<LevelAttachmentData>();
};

}  // namespace gv
