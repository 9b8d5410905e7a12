#pragma once

#include <vector>

#include "menus/content/MissionsDef.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Color.hpp"
#include "platform/ui/UiLayout.hpp"

namespace gv {

class GameObject;
class MainMenuManagerScript;
class MissionScrollSnapper;
class MissionUIManager;
class TweenAnimation;

// The campaign on the main page: seven missions, the one holding the next level to play (by the
// stored global level) highlighted and scrolled to. A finished mission shows the cleared stamp, a
// future one the notice naming the mission to finish first. Back from the level that ends a
// mission, the stamp shows over the mission just cleared, then the new-mission notice, then the
// new mission. Nothing is stored here: it is all read from the global level.
class MissionManager : public Behaviour {
 public:
  static inline Handle<MissionManager> Instance;  // the first one created

  Handle<MainMenuManagerScript> mainMenuManagerScript;
  Handle<MissionScrollSnapper> missionScrollSnapper;
  std::vector<MissionData> allMissions;  // seven, in campaign order
  std::vector<Handle<MissionUIManager>> allMissionsUIManager;
  Handle<TweenAnimation> Stamp;
  int CurrentMission = 0;  // index into allMissions
  Handle<GameObject> MissionClearedScreen;
  UiNode SpawnParticleInButtonTemplate;  // the burst on the entry of the level to play next
  Color defaultColor = Color(0.85f, 0.87f, 0.9f, 1), highlightColor = Color(0.95f, 0.66f, 0.15f, 1);
  int tempIndex = 0;  // the card shown as selected

  static constexpr double kClearedSeconds = 2.5;
  static constexpr double kNewMissionSeconds = 2;
  static constexpr double kBeforeCalendarSeconds = 0.2;

  int CurrentMissionIndex() const { return CurrentMission; }
  void SelectMission(int index);
  void SetCurrentMission();
  void ReturnToSelectedIndex();
  // A testers' aid: plays the sequence of a mission's end from where the strip is.
  void StartNewMission();
  bool sequenceRunning() const { return sequenceRunning_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Highlight(int index);
  void ShowCleared(bool show);
  Routine NewMissionSequence();
  bool sequenceRunning_ = false;
};

}  // namespace gv
