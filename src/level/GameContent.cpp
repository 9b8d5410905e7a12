/*
 * Reads the game's JSON content, checks the parts against one another and hands the result to the
 * scene builders through static accessors. Loading fills a private bundle step by step: layouts
 * first, then icons, player and enemy data, then the rewards, story, cut scenes, vehicle and
 * accessibility data. Problems are gathered as text lines in one shared list, so a single run
 * reports faults from many files. Only when that list is empty does the bundle replace the shared
 * state that the accessors read. The order matters, because later checks read what earlier steps
 * stored.
 */
#include "level/GameContent.hpp"

#include <memory>

#include "enemies/content/EnemyContentLoader.hpp"
#include "level/FinalCutSceneStage.hpp"
#include "level/LootBoxOpen.hpp"
#include "level/StoryClips.hpp"
#include "level/content/AccessibilityLoader.hpp"
#include "level/content/DialogueLoader.hpp"
#include "level/content/LayoutRules.hpp"
#include "level/content/VehicleLoader.hpp"
#include "platform/anim/AnimatorControllerLoader.hpp"
#include "platform/content/Content.hpp"
#include "platform/core/Assert.hpp"
#include "platform/ui/IconSetLoader.hpp"
#include "enemies/content/ActionCameraDamageCheck.hpp"
#include "player/content/ItemPicturesLoader.hpp"
#include "player/content/AttachmentsLoader.hpp"
#include "player/content/CharacterCatalogueLoader.hpp"
#include "player/content/CinematicCamerasLoader.hpp"
#include "player/content/EffectsLoader.hpp"
#include "player/content/GameplayCameraLoader.hpp"
#include "player/content/SoldierBodyLoader.hpp"
#include "player/content/GrenadeLoader.hpp"
#include "player/content/WeaponCatalogueLoader.hpp"
#include "level/content/FinalCutScenesLoader.hpp"
#include "rewards/content/LevelRewardsLoader.hpp"
#include "rewards/content/RewardBarsLoader.hpp"

namespace gv {
namespace {

// Holds one complete set of content, so that publishing it is a single pointer move and readers
// see either the old set or the new one. GameContent::Set fills it by position, so adding or
// reordering a member here means changing that initializer too.
struct Loaded {
  ContentCatalogue catalogue;
  GameContent::Layouts layouts;
  PlayerContent player;
  EnemyContent enemy;
  RewardBarsDef rewards;
  DialogueDef story;
  LevelRewardsDef levelRewards;
  FinalCutScenesDef finalCutScenes;
  VehicleDef vehicle;
  AccessibilityDef accessibility;
};

// The pointer is null until a load succeeds or Set is called, and that null is what loaded()
// tests. Being local to the function, it is created on first use and does not depend on the
// initialization order of other globals.
std::unique_ptr<Loaded>& State() {
  static std::unique_ptr<Loaded> state;
  return state;
}

using LayoutRule = ContentErrors (*)(const UiNode&, const std::string&);

// A layout, and the rules it must keep for the game to be playable when it has some.
bool LoadLayout(const std::filesystem::path& file, UiNode& out, std::vector<std::string>& errors,
                LayoutRule rule = nullptr) {
  ContentResult<UiNode> r = UiLayout::Load(file);
  if (!r) {
    for (const auto& e : r.errors) errors.push_back(e.ToString());
    return false;
  }
  // Rules run only on a layout that parsed, and one broken rule rejects it. `out` then keeps its
  // default node, which is why callers that go on to use the layout look at the returned flag.
  if (rule) {
    const ContentErrors broken = rule(*r.value, file.string());
    for (const auto& e : broken) errors.push_back(e.ToString());
    if (!broken.empty()) return false;
  }
  out = std::move(*r.value);
  return true;
}

// Parses into a local struct first, so a rejected file leaves the default delay and the empty tip
// list in `out` untouched.
bool LoadLoading(const std::filesystem::path& file, GameContent::Layouts& out, std::vector<std::string>& errors) {
  struct Loading {
    float loadingDelay = 3;
    std::vector<std::string> loadingTips;
  };
  ContentResult<Loading> r = LoadContentFile<Loading>(
      file, 1,
      [](ObjectReader& root, Loading& l) {
        root.Float("loadingDelay", l.loadingDelay, {0.1, 60});
        root.Texts("loadingTips", l.loadingTips, {0, 100}, 500);
      },
      [](const Loading&, ContentContext&) {});
  if (!r) {
    for (const auto& e : r.errors) errors.push_back(e.ToString());
    return false;
  }
  out.loadingDelay = r.value->loadingDelay;
  out.loadingTips = std::move(r.value->loadingTips);
  return true;
}

// Unpacks a loader's result: on success the value moves into `out`, on failure its errors join the
// list and `out` stays as it was. The result is taken by value, so moving from it cannot affect
// the caller.
template <class T>
bool Take(ContentResult<T> r, T& out, std::vector<std::string>& errors) {
  if (!r) {
    for (const auto& e : r.errors) errors.push_back(e.ToString());
    return false;
  }
  out = std::move(*r.value);
  return true;
}

// The results of these steps are ignored on purpose: a failed file leaves its part at the default
// and the next is still read, so all their errors come out together. The error list, not a return
// value, tells Load that something went wrong.
void LoadPlayer(const std::filesystem::path& contentDir, PlayerContent& out, std::vector<std::string>& errors) {
  AnimatorControllerDef soldier;
  // The pointer stays null if the file fails. On success the definition is shared as const, so its
  // holders can use one copy without changing it for the others.
  if (Take(AnimatorControllerLoader::LoadFile(contentDir / "animators" / "soldier.json"), soldier, errors))
    out.soldierAnimator = std::make_shared<const AnimatorControllerDef>(std::move(soldier));
  Take(AttachmentsLoader::Load(contentDir / "player" / "attachments.json"), out.attachments, errors);
  Take(SoldierBodyLoader::Load(contentDir / SoldierBodyLoader::kRelativePath), out.body, errors);
  Take(GameplayCameraLoader::Load(contentDir / GameplayCameraLoader::kRelativePath), out.camera, errors);
  Take(WeaponCatalogueLoader::Load(contentDir), out.weapons, errors);
  Take(ItemPicturesLoader::Load(contentDir / ItemPicturesLoader::kRelativePath), out.itemPictures, errors);
  Take(EffectsLoader::Load(contentDir / "effects" / "effects.json"), out.effects, errors);
  Take(GrenadeLoader::Load(contentDir / GrenadeLoader::kRelativePath), out.grenade, errors);
  Take(CinematicCamerasLoader::Load(contentDir / CinematicCamerasLoader::kRelativePath), out.cinematicCameras, errors);
  Take(CharacterCatalogueLoader::Load(contentDir / CharacterCatalogueLoader::kRelativePath), out.characters, errors);
}

// The icon set, and every icon the loaded layouts name against it.
bool LoadIcons(const std::filesystem::path& contentDir, const GameContent::Layouts& layouts,
               IconSetDef& out, std::vector<std::string>& errors) {
  const auto file = contentDir / IconSetLoader::kRelativePath;
  // Without an icon set there is nothing to check the layouts' names against, so the step ends
  // with the set's own errors.
  if (!Take(IconSetLoader::Load(file), out, errors)) return false;
  const auto ui = contentDir / "ui";
  // Pairs each layout with its file name, which serves only to build the path passed to the check.
  // The layouts must already be loaded; one that failed is still a default node here.
  const std::pair<const UiNode*, const char*> named[] = {
      {&layouts.splash, "splash.json"}, {&layouts.menu, "menu.json"}, {&layouts.levelStart, "level_start.json"},
      {&layouts.controller, "gunvale_controller.json"}, {&layouts.enemyMarker, "enemy_marker.json"}};
  bool ok = true;
  for (const auto& [layout, name] : named)
    for (const auto& e : IconSetLoader::CheckLayout(*layout, out, (ui / name).string(), file.string())) {
      errors.push_back(e.ToString());
      ok = false;
    }
  return ok;
}

// The reward bars, and their fields against the controller's layout when that loaded.
void LoadRewards(const std::filesystem::path& contentDir, const UiNode* controllerLayout, RewardBarsDef& out,
                 std::vector<std::string>& errors) {
  const auto file = contentDir / RewardBarsLoader::kRelativePath;
  // The order of the two conditions matters: the file is read first, so its own errors are
  // reported even when the controller layout is null. The comparison needs both sides and is
  // skipped if either failed.
  if (!Take(RewardBarsLoader::Load(file), out, errors) || !controllerLayout) return;
  const auto layoutName = (contentDir / "ui" / "gunvale_controller.json").string();
  for (const auto& e : RewardBarsLoader::CheckAgainstLayout(out, *controllerLayout, file.string(), layoutName))
    errors.push_back(e.ToString());
}

// The loot-box items, checked against the reward screen's slots and the weapon catalogues.
void LoadLevelRewards(const std::filesystem::path& contentDir, const UiNode* controllerLayout,
                      const PlayerContent& player, LevelRewardsDef& out, std::vector<std::string>& errors) {
  const auto file = contentDir / LevelRewardsLoader::kRelativePath;
  if (!Take(LevelRewardsLoader::Load(file), out, errors) || !controllerLayout) return;
  // Uses the count of consecutively numbered slots, so a gap in the layout's numbering lowers the
  // number the rewards are checked against.
  const size_t slots = GameContent::RewardSlotNames(*controllerLayout).size();
  for (const auto& e : LevelRewardsLoader::CheckAgainst(out, slots, player.weapons.rifles.size(),
                                                        player.weapons.shotguns.size(), file.string()))
    errors.push_back(e.ToString());
  // This second check compares the grants with the weapon data itself, not just the list sizes, so
  // the player content has to be loaded before this function runs.
  for (const auto& e : LevelRewardsLoader::CheckProgressionGrants(
           out, player.weapons, WeaponCatalogueLoader::RiflesFile(contentDir).string(),
           WeaponCatalogueLoader::ShotgunsFile(contentDir).string(), file.string()))
    errors.push_back(e.ToString());
}

}  // namespace

// Numbering must start at 1 and have no gaps. With RewardSlot1, RewardSlot2 and RewardSlot4 the
// search stops at the missing 3 and returns two names. A layout without a RewardSlots node gives
// an empty list.
std::vector<std::string> GameContent::RewardSlotNames(const UiNode& controllerLayout) {
  std::vector<std::string> names;
  const UiNode* slots = UiLayout::Find(controllerLayout, "RewardSlots");
  if (!slots) return names;
  for (size_t i = 1;; ++i) {
    const std::string name = "RewardSlot" + std::to_string(i);
    if (!UiLayout::Find(*slots, name)) return names;
    names.push_back(name);
  }
}

// Errors are appended, and success is judged by the whole list, so the caller must pass an empty
// one: a leftover line would make a good load return false. After a failure, content published
// earlier stays in place.
bool GameContent::Load(const std::filesystem::path& contentDir, std::vector<std::string>& errors) {
  auto loaded = std::make_unique<Loaded>();
  ContentResult<ContentCatalogue> catalogue = ContentCatalogue::Load(contentDir);
  if (!catalogue) {
    for (const auto& e : catalogue.errors) errors.push_back(e.ToString());
  } else {
    loaded->catalogue = std::move(*catalogue.value);
  }
  const auto ui = contentDir / "ui";
  LoadLayout(ui / "splash.json", loaded->layouts.splash, errors, LayoutRules::CheckSplash);
  LoadLayout(ui / "menu.json", loaded->layouts.menu, errors);
  LoadLayout(ui / "level_start.json", loaded->layouts.levelStart, errors);
  // Remembered because the two reward checks below compare against this layout; the other layouts'
  // results are not needed later.
  const bool controllerLayout =
      LoadLayout(ui / "gunvale_controller.json", loaded->layouts.controller, errors, LayoutRules::CheckController);
  LoadLayout(ui / "enemy_marker.json", loaded->layouts.enemyMarker, errors);
  LoadLayout(ui / "service_overlay.json", loaded->layouts.serviceOverlay, errors);
  LoadLoading(ui / "loading.json", loaded->layouts, errors);
  IconSetDef icons;
  LoadIcons(contentDir, loaded->layouts, icons, errors);
  LoadPlayer(contentDir, loaded->player, errors);
  const bool enemy = Take(EnemyContentLoader::Load(contentDir), loaded->enemy, errors);
  // Relates the levels that show the action camera to the enemy's body parts, so it runs only if
  // both loaded. The catalogue is read from `loaded` because its value was moved there above.
  if (catalogue && enemy) {
    const auto enemyFile = (contentDir / EnemyContentLoader::kRelativePath).string();
    for (const auto& e : CheckActionCameraDamage(loaded->catalogue.gameplay.levelsToShowActionCamera,
                                                 loaded->enemy.bodyParts, enemyFile))
      errors.push_back(e.ToString());
  }
  // A null layout tells the check to skip the comparison. Passing the default node instead would
  // add misleading errors about missing fields on top of the real one.
  LoadRewards(contentDir, controllerLayout ? &loaded->layouts.controller : nullptr, loaded->rewards, errors);
  Take(DialogueLoader::Load(contentDir / DialogueLoader::kRelativePath, StoryClips::Names()), loaded->story, errors);
  // Has to follow LoadPlayer, since it reads the sizes of the rifle and shotgun lists.
  LoadLevelRewards(contentDir, controllerLayout ? &loaded->layouts.controller : nullptr, loaded->player,
                   loaded->levelRewards, errors);
  // The permitted event names come from the classes that answer them, so an event added to
  // FinalCutSceneStage's table becomes available to content without a second list to maintain.
  Take(FinalCutScenesLoader::Load(contentDir / FinalCutScenesLoader::kRelativePath,
                                  {FinalCutSceneStage::EventNames(), LootBoxOpen::EventNames()}),
       loaded->finalCutScenes, errors);
  Take(VehicleLoader::Load(contentDir), loaded->vehicle, errors);
  Take(AccessibilityLoader::Load(contentDir / AccessibilityLoader::kRelativePath), loaded->accessibility, errors);
  if (!errors.empty()) return false;
  // Icons live outside the bundle, so they are installed only after the error check; otherwise a
  // failed load could leave new icons beside old layouts.
  Icons::Install(std::move(icons));
  // Replacing the pointer destroys the previous bundle, so references obtained from the accessors
  // before a second load must not be used after it.
  State() = std::move(loaded);
  return true;
}

bool GameContent::loaded() { return State() != nullptr; }

// Returns a reference into the current bundle, valid until Load or Set replaces it. If execution
// continues past the assert with nothing loaded, the caller gets an empty catalogue instead of a
// null dereference.
const ContentCatalogue& GameContent::catalogue() {
  GV_ASSERT(loaded(), "scene built before the game content was loaded");
  // Static, so the returned reference outlives the call.
  static const ContentCatalogue empty;
  return loaded() ? State()->catalogue : empty;
}

const GameContent::Layouts& GameContent::layouts() {
  GV_ASSERT(loaded(), "scene built before the game content was loaded");
  static const Layouts empty;
  return loaded() ? State()->layouts : empty;
}

const PlayerContent& GameContent::player() {
  GV_ASSERT(loaded(), "scene built before the game content was loaded");
  static const PlayerContent empty;
  return loaded() ? State()->player : empty;
}

const EnemyContent& GameContent::enemy() {
  GV_ASSERT(loaded(), "scene built before the game content was loaded");
  static const EnemyContent empty;
  return loaded() ? State()->enemy : empty;
}

const DialogueDef& GameContent::story() {
  GV_ASSERT(loaded(), "scene built before the game content was loaded");
  static const DialogueDef empty;
  return loaded() ? State()->story : empty;
}

// Has no assert, unlike most accessors here: being called before loading is allowed and yields the
// empty definition.
const AccessibilityDef& GameContent::accessibility() {
  static const AccessibilityDef empty;
  return loaded() ? State()->accessibility : empty;
}

const VehicleDef& GameContent::vehicle() {
  static const VehicleDef defaults;
  return loaded() ? State()->vehicle : defaults;
}

const RewardBarsDef& GameContent::rewards() {
  GV_ASSERT(loaded(), "scene built before the game content was loaded");
  static const RewardBarsDef empty;
  return loaded() ? State()->rewards : empty;
}

const LevelRewardsDef& GameContent::levelRewards() {
  GV_ASSERT(loaded(), "scene built before the game content was loaded");
  static const LevelRewardsDef empty;
  return loaded() ? State()->levelRewards : empty;
}

const FinalCutScenesDef& GameContent::finalCutScenes() {
  GV_ASSERT(loaded(), "scene built before the game content was loaded");
  static const FinalCutScenesDef empty;
  return loaded() ? State()->finalCutScenes : empty;
}

// Replaces the whole bundle without running any checks, and loaded() is true afterwards. Rewards,
// story, cut scenes, vehicle and accessibility return to their defaults, even if an earlier load
// had filled them, while the installed icons are left alone.
void GameContent::Set(ContentCatalogue catalogue, Layouts layouts, PlayerContent player, EnemyContent enemy) {
  State() = std::make_unique<Loaded>(
      Loaded{std::move(catalogue), std::move(layouts), std::move(player), std::move(enemy), RewardBarsDef{},
             DialogueDef{}, LevelRewardsDef{}, FinalCutScenesDef{}, VehicleDef{}, AccessibilityDef{}});
}

}  // namespace gv
