/*
 * Reads the make-up of the result screen's two bars and verifies it in two stages. Load and Parse
 * run Read and then Check through the shared content reader, which covers the rules the JSON can
 * be judged by alone. CheckAgainstLayout comes afterwards, with a finished definition and the
 * controller's layout, and confirms that each named field exists as an object there.
 */
#include "rewards/content/RewardBarsLoader.hpp"

#include <array>
#include <set>
#include <span>

#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UiLayout.hpp"
#include "rewards/RewardBarRules.hpp"

namespace gv {
namespace {

constexpr size_t kMaxNameBytes = 64;
constexpr size_t kMaxSpriteBytes = 128;
constexpr CountRange kMissions{0, 64};  // the exact count is checked with its own message
constexpr CountRange kIcons{0, 16};
constexpr CountRange kFields{0, 64};    // likewise

constexpr std::array<EnumName<RewardBarsDef::MultiplierKind>, 2> kKinds{{
    {"SmoothMultiplierArrow", RewardBarsDef::MultiplierKind::SmoothMultiplierArrow},
    {"MultiplierBar", RewardBarsDef::MultiplierKind::MultiplierBar},
}};

// Missions are filled in a local list first because the definition holds them as pointers to
// const, which could not be written through. Each one is then moved into its shared object,
// keeping the file's order, which is the mission index.
void Read(ObjectReader& root, RewardBarsDef& def) {
  std::vector<LevelIconsDataGameplayVictoryBar> missions;
  root.Objects("missions", missions, kMissions,
               [](ObjectReader& r, LevelIconsDataGameplayVictoryBar& m) {
                 r.Text("Name", m.Name, kMaxNameBytes, Need::Required);
                 r.Texts("levelIcons", m.levelIcons, kIcons, kMaxSpriteBytes);
               },
               Need::Required);
  for (auto& m : missions) def.missions.push_back(std::make_shared<const LevelIconsDataGameplayVictoryBar>(std::move(m)));
  // The nested object is read into the same definition, as its values are direct members of
  // RewardBarsDef.
  root.Object("multiplierBar", def, [](ObjectReader& r, RewardBarsDef& d) {
    r.Enum("implementation", d.multiplierImplementation,
           std::span<const EnumName<RewardBarsDef::MultiplierKind>>(kKinds), Need::Required);
    r.Texts("fields", d.multiplierFields, kFields, kMaxNameBytes, Need::Required);
  }, Need::Required);
}

void Check(const RewardBarsDef& def, ContentContext& context) {
  // The read range accepts up to 64 missions, so a list of 6 or 8 gets this far and is refused
  // with the reason.
  if (def.missions.size() != RewardBarsLoader::kMissionCount)
    context.Report("/missions", Cat("expected ", RewardBarsLoader::kMissionCount,
                                    " missions (the progress bar's bands name missions 0 to 6), got ",
                                    def.missions.size()));
  const size_t fields = def.multiplierFields.size();
  if (fields > static_cast<size_t>(kMaxMultiplierFields))
    context.Report("/multiplierBar/fields",
                   Cat("a multiplier bar has at most ", kMaxMultiplierFields,
                       " fields, one per multiplier 2, 3, 5, 3, 2 (a further field would pay nothing), got ",
                       fields));
  if (fields < RewardBarsLoader::kMinFields)
    context.Report("/multiplierBar/fields",
                   Cat("a multiplier bar needs at least ", RewardBarsLoader::kMinFields, " fields, got ", fields));
  std::set<std::string> seen;
  for (size_t i = 0; i < fields; ++i) {
    const std::string& name = def.multiplierFields[i];
    // An empty name is reported for what it is and kept out of the set, so two empty names give
    // two of these errors and no duplicate error.
    if (name.empty())
      context.Report(PointerToIndex("/multiplierBar/fields", i), "expected the name of a field object, got \"\"");
    else if (!seen.insert(name).second)
      context.Report(PointerToIndex("/multiplierBar/fields", i), Cat("the field \"", name, "\" is named twice"));
  }
}

}  // namespace

ContentResult<RewardBarsDef> RewardBarsLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<RewardBarsDef>(file, kVersion, Read, Check);
}

ContentResult<RewardBarsDef> RewardBarsLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<RewardBarsDef>(text, std::move(file), kVersion, Read, Check);
}

ContentErrors RewardBarsLoader::CheckAgainstLayout(const RewardBarsDef& def, const UiNode& controllerLayout,
                                                   const std::string& file, const std::string& layoutName) {
  ContentErrors errors;
  const UiNode* bar = UiLayout::Find(controllerLayout, "MultiplierBarObj");
  if (!bar) {
    // Without the bar each field lookup would fail too, so one error stands for them all.
    errors.push_back({file, "/multiplierBar", Cat("the layout ", layoutName, " has no MultiplierBarObj to put the bar on")});
    return errors;
  }
  for (size_t i = 0; i < def.multiplierFields.size(); ++i) {
    const std::string& name = def.multiplierFields[i];
    // The search starts at the bar, so an object of the same name elsewhere in the layout does not
    // count. Empty names are left to Check, which reports them already.
    if (!name.empty() && !UiLayout::Find(*bar, name))
      errors.push_back({file, PointerToIndex("/multiplierBar/fields", i),
                        Cat("no object \"", name, "\" under MultiplierBarObj in ", layoutName)});
  }
  return errors;
}

}  // namespace gv
