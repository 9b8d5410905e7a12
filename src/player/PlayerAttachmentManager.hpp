#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "progress/TestingPurpose.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "player/LevelAttachmentData.hpp"

namespace gv {

// One gear piece of the soldier's model.
struct AttachmentMapping {
  std::string attachmentName;  // for authoring
  AttachmentType type = AttachmentType::None;
  Handle<GameObject> attachmentObject;
};

// Dresses the soldier for the level: on the first frame it hides every gear piece and shows those
// the level's entry of the gear table lists.
class PlayerAttachmentManager : public Behaviour {
 public:
  std::shared_ptr<const TestingPurpose> testingPurpose;
  std::shared_ptr<const LevelAttachmentData> attachmentConfig;
  std::vector<AttachmentMapping> attachmentMappings;
  std::map<AttachmentType, Handle<GameObject>> attachmentDict;  // built on creation

  // The test override's level index when it is on, else the stored level index.
  int GetCurrentLevel() const;
  void ApplyAttachments(int level);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace gv
