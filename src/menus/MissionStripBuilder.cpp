/*
 * Turns the authored strip layout and the mission catalogue into live objects. Build checks that
 * the parts it can't do without are there, sizes the scroll content, adds the manager and the
 * snapper and links them to each other, then has BuildCard make one card per mission. BuildCard
 * copies the template, fits the slider, drops surplus arrows and wires the level entries. A
 * mission's place in the catalogue is the index used throughout: for the card's position, for its
 * click and in the lists of both components.
 */
#include "menus/MissionStripBuilder.hpp"

#include "level/GameContent.hpp"
#include "menus/LevelButtonController.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MissionManager.hpp"
#include "menus/MissionScrollSnapper.hpp"
#include "menus/MissionUIManager.hpp"
#include "menus/content/MenuContent.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/tween/TweenAnimation.hpp"
#include "platform/ui/UI.hpp"

namespace gv {
namespace {

constexpr float kCardGap = 33;  // reference units between two cards, and before the first

// Looks the parts up within this entry alone, as all entries use the same part names.
LevelButtonController* WireEntry(GameObject* entry) {
  const ObjectIndex parts(entry);
  auto* controller = entry->AddComponent<LevelButtonController>();
  controller->iconImage = parts.Component<Image>("LevelIcon");
  controller->levelNameText = parts.Component<Text>("LevelName");
  controller->checkmark = parts.Get("Checkmark");
  controller->highlighter = parts.Get("Highlighter");
  controller->lockIcon = parts.Get("LockIcon");
  controller->GetButton();
  return controller;
}

// The slider runs down the mission's own entries, from the first one's middle to the last one's,
// one level a step: the value of a level's entry is its global level.
void FitSlider(Slider* slider, const ObjectIndex& parts, const MissionData& mission) {
  slider->direction = Slider::Direction::TopToBottom;
  const int count = static_cast<int>(mission.levels.size());
  // The range assumes the mission's levels are numbered without gaps: seven levels from 8 give 8
  // to 14. A mission with no levels gets 0 to 0.
  const int first = count > 0 ? mission.levels.front().requiredLevelIndex : 0;
  slider->SetMinValue(static_cast<float>(first));
  slider->SetMaxValue(static_cast<float>(first + std::max(count - 1, 0)));
  RectTransform* track = slider->rectTransform();
  auto* top = parts.Component<RectTransform>("LevelEntry_0");
  auto* bottom = parts.Component<RectTransform>(Cat("LevelEntry_", std::max(count - 1, 0)));
  if (!track || !top || !bottom) return;
  // Entries at y 300 and -300 give a track 600 long placed at y 0; the first entry has to lie
  // above the last, or the length would be negative.
  const float yTop = top->anchoredPosition().y, yBottom = bottom->anchoredPosition().y;
  track->SetSizeDelta({track->sizeDelta().x, yTop - yBottom});
  track->SetAnchoredPosition({track->anchoredPosition().x, (yTop + yBottom) * 0.5f});
  slider->gameObject()->SetActive(count > 1);
  slider->UpdateVisuals();
}

// Reads only the first and last level, so the levels must be in ascending order: 8 to 14 gives
// "Levels 8 to 14", a single level 5 gives "Level 5".
std::string LevelsLine(const MissionData& mission) {
  if (mission.levels.empty()) return "";
  const int first = mission.levels.front().requiredLevelIndex, last = mission.levels.back().requiredLevelIndex;
  return first == last ? Cat("Level ", first) : Cat("Levels ", first, " to ", last);
}

MissionUIManager* BuildCard(const UiNode& cardTemplate, const MissionData& mission, int index, Transform* content,
                            MissionManager* manager) {
  UiNode node = cardTemplate;
  node.name = Cat("MissionCard_", index);
  node.active = true;
  // Cards 300 wide would get x values of 33, 366, 699 and so on; Build sizes the content with the
  // same step.
  node.x = kCardGap + static_cast<float>(index) * (node.width + kCardGap);
  GameObject* o = UiLayout::Build(node, content);
  const ObjectIndex parts(o);
  auto* card = o->AddComponent<MissionUIManager>();
  // MissionUIManager::Start works from missionData and the entries, so these fields must be filled
  // before it runs.
  card->missionManager = manager;
  card->missionIndex = index;
  card->missionData = mission;
  card->missionName = parts.Component<Text>("missionName");
  card->missionHighlighter = parts.Get("missionHighlighter");
  card->missionPanel = parts.Get("missionPanel");
  if (auto* slider = parts.Component<Slider>("progressSlider")) FitSlider(slider, parts, mission);
  card->progressSlider = parts.Component<Slider>("progressSlider");
  if (auto* levels = parts.Component<Text>("missionLevels")) levels->text = LevelsLine(mission);
  // One arrow between two levels of the mission; the entries past its levels get none.
  for (size_t k = 0; parts.Has(Cat("LevelArrow_", k)); ++k) {
    GameObject* arrow = parts.Get(Cat("LevelArrow_", k));
    // Four levels keep arrows 0 to 2, so arrow k lies between entries k and k + 1, as
    // LightArrowsUpTo expects. Adding 1 to k, rather than taking 1 from the unsigned size, keeps
    // an empty mission from wrapping round.
    if (k + 1 < mission.levels.size()) card->levelArrows.push_back(arrow);
    else GameObject::Destroy(arrow);
  }
  // Entries beyond the mission's levels are wired too, because UpdateUI sets them up as locked.
  for (size_t i = 0; parts.Has(Cat("LevelEntry_", i)); ++i) card->levelButtons.push_back(WireEntry(parts.Get(Cat("LevelEntry_", i))));
  const Handle<MissionManager> h(manager);
  if (auto* button = o->GetComponent<Button>()) button->onClick.AddListener([h, index] { if (h) h->SelectMission(index); });
  return card;
}

// The stamp lands: from twice its size down to its own in a third of a second.
void AddStampAnimation(MissionManager* manager, GameObject* stamp) {
  if (!stamp) return;
  stamp->transform()->SetLocalScale({2, 2, 1});
  TweenAnimationDef def;
  def.animationType = TweenAnimationType::Scale;
  def.endValueV3 = {1, 1, 1};
  def.duration = 0.35f;
  def.ease = Ease::OutBack;
  // The finished tween is kept so that DORestart can play the stamp again.
  def.autoKill = false;
  manager->Stamp = stamp->AddComponent<TweenAnimation>(def);
}

}  // namespace

void MissionStripBuilder::Build(const ObjectIndex& ui, MainMenuManagerScript* menu) {
  GameObject* strip = ui.Get("MissionStrip");
  const UiNode* cardTemplate = UiLayout::Find(GameContent::layouts().menu, "MissionCardTemplate");
  auto* view = ui.Component<ScrollRect>("MissionStripView");
  GameObject* contentObject = ui.Get("MissionStripContent");
  if (!strip || !cardTemplate || !view || !contentObject) {
    Log::Warning("the menu layout has no complete MissionStrip: the main page shows no missions");
    return;
  }
  const auto& missions = MenuContent::missions().missions;
  auto* content = contentObject->GetComponent<RectTransform>();
  view->content = content;
  view->vertical = false;
  view->gameObject()->AddComponent<RectMask2D>();
  // Seven cards 300 wide give 33 + 7 * 333 = 2364, with a gap left after the last card.
  const float width = kCardGap + static_cast<float>(missions.size()) * (cardTemplate->width + kCardGap);
  content->SetSizeDelta({width, content->sizeDelta().y});
  content->SetAnchoredPosition({width * 0.5f, content->anchoredPosition().y});

  auto* manager = strip->AddComponent<MissionManager>();
  manager->mainMenuManagerScript = menu;
  manager->allMissions = missions;
  manager->MissionClearedScreen = ui.Get("MissionClearedScreen");
  AddStampAnimation(manager, ui.Get("Stamp"));
  if (const UiNode* sparkle = UiLayout::Find(GameContent::layouts().menu, "LevelSparkleTemplate"))
    manager->SpawnParticleInButtonTemplate = *sparkle;
  auto* snapper = strip->AddComponent<MissionScrollSnapper>();
  snapper->scrollRect = view;
  snapper->content = content;
  snapper->missionManager = manager;
  manager->missionScrollSnapper = snapper;
  for (size_t i = 0; i < missions.size(); ++i) {
    MissionUIManager* card = BuildCard(*cardTemplate, missions[i], static_cast<int>(i), content->transform(), manager);
    // All three lists grow together, so one index finds the same mission in each, which
    // SelectMission and SnapToIndex count on.
    manager->allMissionsUIManager.push_back(card);
    snapper->missionButtons.push_back(card);
    snapper->rectTransformOfMissionButtons.push_back(card->GetComponent<RectTransform>());
  }
  menu->missionManager = manager;
  // A testers' aid (the button exists only with --test-aids): the sequence of a mission's end.
  const Handle<MissionManager> h(manager);
  if (auto* button = ui.Component<Button>("StartNewMissionButton"))
    button->onClick.AddListener([h] { if (h) h->StartNewMission(); });
}

}  // namespace gv
