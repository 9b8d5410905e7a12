#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"
#include "platform/math/Math.hpp"

namespace gv {

class AudioSource;
class Image;
class Text;

// Flashes a badge with a short message on the HUD when an enemy is killed: it pops in with a
// punch of its scale and a sound, shows for `displayTime` and goes. A request while one shows is
// ignored.
class KillBadgeManager : public Behaviour {
 public:
  Handle<AudioSource> BadgeSound;
  Handle<Image> badgeImage;
  float displayTime = 1;  // seconds of game time
  Vector3 punchScale = Vector3(1.2f, 1.2f, 1);
  Vector3 Scale = Vector3(0.75f, 0.75f, 0.75f);
  std::vector<std::string> badgeSprites;  // sprite names: 0 a head shot, 1 any other kill
  bool isDisplaying = false;
  Handle<Text> killMessageText;
  std::vector<std::string> killMessages;  // the fixed list below, copied at creation; only 0..5 are shown
  RoutineId badgeRoutine;

  static constexpr float kPunchSeconds = 0.15f;
  static constexpr int kPunchVibrato = 10;
  static constexpr float kPunchElasticity = 1;
  static const std::vector<std::string>& KillMessages();  // the game's messages, in order

  KillBadgeManager();

  void ShowKillBadge(bool headshot);
  void ShowRandomKillMessage(bool headshot);

 protected:
  void Start() override;

 private:
  Routine DisplayBadge(bool headshot);
};

}  // namespace gv
