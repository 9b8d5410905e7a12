#include "player/PlayerAttachmentManager.hpp"

#include "progress/DataSaver.hpp"

namespace gv {

// The first mapping of a type wins; a later one of the same type is never shown or hidden.
void PlayerAttachmentManager::Awake() {
  for (const AttachmentMapping& mapping : attachmentMappings)
    if (mapping.attachmentObject && !attachmentDict.contains(mapping.type))
      attachmentDict.emplace(mapping.type, mapping.attachmentObject);
}

void PlayerAttachmentManager::Start() { ApplyAttachments(GetCurrentLevel()); }

int PlayerAttachmentManager::GetCurrentLevel() const {
  if (testingPurpose && testingPurpose->isTesting) return testingPurpose->TestingLevelIndex;
  return DataSaver::currentLevel;
}

void PlayerAttachmentManager::ApplyAttachments(int level) {
  for (auto& [type, piece] : attachmentDict)
    if (piece) piece->SetActive(false);
  if (!attachmentConfig) return;
  for (const LevelAttachmentInfo& entry : attachmentConfig->levels) {
    if (entry.level != level) continue;
    for (AttachmentType type : entry.attachmentsToEnable)
      if (auto it = attachmentDict.find(type); it != attachmentDict.end() && it->second) it->second->SetActive(true);
    return;  // only the first entry of the level counts
  }
}

}  // namespace gv
