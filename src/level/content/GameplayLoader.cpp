/*
 * Reads the gameplay controller's scene names, level lists and dummy target straight into a
 * GameplayDef, with no staging type in between. Load and Parse share Read, which bounds each field
 * alone, and Check, which holds the rules on scene names: their characters, the fixed first scene,
 * and a menu scene apart from the others.
 */
#include "level/content/GameplayLoader.hpp"

#include <algorithm>

#include "level/content/SharedReaders.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

using S = SharedReaders;

constexpr CountRange kLevelList{0, 1000};
constexpr IntRange kGlobalLevel{0, 1000000};
// `Next` has already advanced the stored global level when it looks this list up, so 0 can
// never match.
constexpr IntRange kReturnLevel{1, 1000000};

void CheckSceneName(ContentContext& context, const std::string& at, const std::string& name) {
  if (!GameplayLoader::IsSafeSceneName(name)) {
    context.Report(at, Cat("expected a scene name of letters, digits, spaces, '_' and '-', got ",
                           ObjectReader::Describe(name)));
  }
}

// Both damages may be 0, so a target that bullets or grenades do not hurt is valid content, while
// Health has to be at least 1.
void ReadDummyTarget(ObjectReader& r, DummyTargetDef& target) {
  constexpr FloatRange kHealth{1, 100000};
  constexpr FloatRange kDamage{0, 100000};
  r.Float("Health", target.Health, kHealth, Need::Required);
  r.Float("MaxHealth", target.MaxHealth, kHealth);
  r.Float("DamageToGetFromBullet", target.DamageToGetFromBullet, kDamage, Need::Required);
  r.Float("DamageToGetFromGrenade", target.DamageToGetFromGrenade, kDamage, Need::Required);
  r.Texts("HitSounds", target.HitSounds, CountRange{0, 16}, S::kMaxNameBytes);
  r.Vector("size", target.size, FloatRange{0.05f, 10});
  r.Colour("color", target.color);
  r.Float("popUpSeconds", target.popUpSeconds, FloatRange{0.01f, 10});
}

}  // namespace

bool GameplayLoader::IsSafeSceneName(std::string_view name) {
  // The empty test comes first because front() and back() need at least one character. Spaces are
  // refused only at the ends: "Desert Night" passes, "Desert " does not.
  if (name.empty() || name.size() > S::kMaxNameBytes || name.front() == ' ' || name.back() == ' ') {
    return false;
  }
  // Explicit ranges keep the answer independent of the locale. Each byte of a non-ASCII UTF-8
  // letter falls outside them, whether char is signed or not, so accented names are refused.
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '_' || c == '-';
  });
}

void GameplayLoader::Read(ObjectReader& root, GameplayDef& gameplay) {
  // The lowest and highest counts are the same, so exactly kSceneCount names are accepted, neither
  // fewer nor more.
  root.Texts("SceneNames", gameplay.SceneNames, CountRange{kSceneCount, kSceneCount}, S::kMaxNameBytes,
             Need::Required);
  root.Text("MenuSceneName", gameplay.MenuSceneName, S::kMaxNameBytes, Need::Required);
  root.Ints("levelsToReturnToMenu", gameplay.levelsToReturnToMenu, kLevelList, kReturnLevel);
  root.Ints("levelsToShowVideoRewardOnCutscene", gameplay.levelsToShowVideoRewardOnCutscene, kLevelList,
            kGlobalLevel);
  root.Ints("levelsToShowActionCamera", gameplay.levelsToShowActionCamera, kLevelList, kGlobalLevel);
  root.Object("DummyTarget", gameplay.DummyTarget, ReadDummyTarget);
}

void GameplayLoader::Check(const GameplayDef& gameplay, ContentContext& context) {
  for (size_t i = 0; i < gameplay.SceneNames.size(); ++i) {
    CheckSceneName(context, PointerToIndex("/SceneNames", i), gameplay.SceneNames[i]);
  }
  // Check is public and may be given a definition without scenes, so the list is tested before its
  // first entry is read.
  if (!gameplay.SceneNames.empty() && gameplay.SceneNames[0] != kFirstSceneName) {
    context.Report("/SceneNames/0",
                   Cat("expected \"", kFirstSceneName, "\" (the scene of the tutorial's band), got ",
                       ObjectReader::Describe(gameplay.SceneNames[0])));
  }
  CheckSceneName(context, "/MenuSceneName", gameplay.MenuSceneName);
  const auto& scenes = gameplay.SceneNames;
  // The menu name is compared with each environment scene, not just the first. With
  // kFirstSceneName in its place, a menu scene of that name is refused here.
  if (std::find(scenes.begin(), scenes.end(), gameplay.MenuSceneName) != scenes.end()) {
    context.Report("/MenuSceneName", "the menu scene cannot also be an environment scene");
  }
}

ContentResult<GameplayDef> GameplayLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<GameplayDef>(file, kVersion, Read, Check);
}

ContentResult<GameplayDef> GameplayLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<GameplayDef>(text, std::move(file), kVersion, Read, Check);
}

}  // namespace gv
