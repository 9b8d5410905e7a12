/*
 * Attaches the level progress bar and one of two multiplier bars to objects looked up by name in
 * the result screen's UI, and hands them their parts, sounds and the controller. Build runs
 * BuildLevelsBar and then BuildMultiplierBar, and neither uses the other's result. Most lookups
 * that find nothing are passed on as empty handles for the bars to test, while a few are replaced
 * here, such as a template by a plain node.
 */
#include "rewards/RewardScenes.hpp"

#include "platform/audio/Audio.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UiLayout.hpp"
#include "rewards/LevelsOnBar.hpp"
#include "rewards/MultiplierBar.hpp"
#include "rewards/SmoothMultiplierArrow.hpp"
#include "rewards/content/RewardBarsDef.hpp"
#include "sounds/GameClips.hpp"

namespace gv {
namespace {

// The authored objects the bars are built from (content/ui/gunvale_controller.json).
constexpr const char* kLevelsBar = "LevelsBar";
constexpr const char* kIconTemplate = "LevelIconTemplate";
constexpr const char* kLastIconTemplate = "LastLevelIconTemplate";
constexpr const char* kArrowTemplate = "LevelArrowTemplate";

// Returns a copy, so the bar's templates do not depend on the layout tree staying alive. A name
// that is not found is logged and yields a node holding just that name.
UiNode Template(const UiNode& layout, const char* name) {
  if (const UiNode* found = UiLayout::Find(layout, name)) return *found;
  Log::Once(Cat("RewardScenes.template:", name), Cat("RewardScenes: the layout has no template \"", name,
                                                     "\"; the progress bar builds plain panels for it"));
  UiNode plain;
  plain.name = name;
  return plain;
}

// An absent image gives a default SpriteLook, so the caller needs no check.
SpriteLook Look(const ObjectIndex& ui, const char* name) {
  const Image* image = ui.Component<Image>(name);
  return image ? SpriteLook::Of(*image) : SpriteLook{};
}

// Makes a new object with its own source on each call; playOnAwake is off, so it stays silent
// until a bar plays it.
AudioSource* Sound(const char* name, const char* clip, bool loop = false) {
  auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
  s->playOnAwake = false;
  s->loop = loop;
  s->clip = GameClips::Get(clip);
  return s;
}

LevelsOnBar* BuildLevelsBar(RewardsLevel& h, const ObjectIndex& ui, const RewardBarsDef& def, const UiNode& layout) {
  GameObject* host = ui.Get(kLevelsBar);
  if (!host) host = GameObject::Create("LevelsOnBar");
  auto* bar = host->AddComponent<LevelsOnBar>();
  bar->levelIconTemplate = Template(layout, kIconTemplate);
  bar->lastLevelIconTemplate = Template(layout, kLastIconTemplate);
  bar->arrowTemplate = Template(layout, kArrowTemplate);
  bar->iconParent = ui.Component<RectTransform>("LevelIconParent");
  if (Image* fill = ui.Component<Image>("LevelsBarFill")) {
    // The fill runs from the bar's left end towards the won level.
    fill->type = Image::Type::Filled;
    // Set in code so that the fill amount acts as a length along the bar whatever the layout
    // authored; it starts empty.
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->SetFillAmount(0);
    bar->fillBar = fill;
  }
  bar->arrowGreySprite = Look(ui, "ArrowGreyLook");
  bar->arrowGreenSprite = Look(ui, "ArrowGreenLook");
  // The one looping source built here: once started, it repeats until it is stopped.
  bar->progressSound = Sound("progressSound", GameClips::kSlide, true);
  bar->missionIconDataArray = def.missions;
  bar->gameplayHandler = &h;
  return bar;
}

struct BarParts {
  std::vector<Handle<RectTransform>> fields;
  Handle<RectTransform> arrow;
  Handle<Button> button;
  Handle<Text> buttonText;
  Handle<GameObject> particlePanel;
  Handle<Text> particleText;
};

BarParts FindBarParts(const ObjectIndex& ui, const RewardBarsDef& def) {
  BarParts parts;
  // A name that is not found still takes a slot, because a field's index is also its index among
  // the multipliers. Dropping the second of five would shift the rest, and the middle field would
  // pay 3 instead of 5.
  for (const std::string& name : def.multiplierFields) parts.fields.push_back(ui.Component<RectTransform>(name));
  parts.arrow = ui.Component<RectTransform>("MultiplierArrow");
  parts.button = ui.Component<Button>("RewardMultiplyButton");
  parts.buttonText = ui.Component<Text>("RewardMultiplyText");
  parts.particlePanel = ui.Get("ParticlePanel");
  parts.particleText = ui.Component<Text>("ParticlePanelAmountText");
  return parts;
}

// Both bars' sounds and celebration.
template <class Bar>
void WireShared(Bar& bar, RewardsLevel& h, const BarParts& parts) {
  // The two bars have these members in common by name only, so a rename has to be made in both
  // classes.
  bar.arrow = parts.arrow;
  bar.ParticlePanel = parts.particlePanel;
  bar.ParticlePanelAmountText = parts.particleText;
  bar.gameplayHandler = &h;
  bar.CongratulationsSound = Sound("CongratulationsSound", GameClips::kJump);
  bar.CoinCollectSound = Sound("CoinCollectSound", GameClips::kClick);
  bar.CoinCollectClip = GameClips::Get(GameClips::kClick);
}

// Adds one bar to the host, chosen by the content. The members are filled after AddComponent,
// which relies on Start waiting until the host is first shown.
void BuildMultiplierBar(RewardsLevel& h, const ObjectIndex& ui, const RewardBarsDef& def) {
  GameObject* host = ui.Get("MultiplierBarObj");
  if (!host) return;  // the index has logged it: the result screen goes without the bar
  const BarParts parts = FindBarParts(ui, def);
  if (def.multiplierImplementation == RewardBarsDef::MultiplierKind::MultiplierBar) {
    auto* bar = host->AddComponent<MultiplierBar>();
    WireShared(*bar, h, parts);
    bar->multipliers = parts.fields;
    bar->stopButton = parts.button;
    bar->MultpliedRewardTextInBtn = parts.buttonText;
    bar->Flare = ui.Get("Flare");
    return;
  }
  auto* bar = host->AddComponent<SmoothMultiplierArrow>();
  WireShared(*bar, h, parts);
  bar->multiplierPositions = parts.fields;
  // Kept parallel to multiplierPositions, with null for an absent field, since UpdateVisuals uses
  // one index for both lists.
  for (const Handle<RectTransform>& field : parts.fields)
    bar->multiplierObjects.push_back(field ? field->gameObject()->transform() : nullptr);
  bar->rewardButton = parts.button;
  bar->rewardText = parts.buttonText;
}

}  // namespace

// Only the level bar is returned, as it has to be told to run; the multiplier bar sets itself
// going in Start.
LevelsOnBar* RewardScenes::Build(RewardsLevel& controller, const ObjectIndex& ui, const RewardBarsDef& bars,
                                 const UiNode& layout) {
  LevelsOnBar* levels = BuildLevelsBar(controller, ui, bars, layout);
  BuildMultiplierBar(controller, ui, bars);
  return levels;
}

}  // namespace gv
