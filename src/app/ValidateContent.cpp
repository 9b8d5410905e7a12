#include "app/ValidateContent.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "level/GameContent.hpp"
#include "level/ShippedNavMeshes.hpp"
#include "menus/content/MenuContent.hpp"
#include "platform/anim/AnimatorControllerLoader.hpp"

namespace gv {
namespace {

// Every animation controller of content/animators/, in name order.
void CheckAnimators(const std::filesystem::path& contentDir, std::vector<std::string>& errors, size_t& count) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(contentDir / "animators", ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    ++count;
    const auto loaded = AnimatorControllerLoader::LoadFile(file);
    for (const auto& e : loaded.errors) errors.push_back(e.ToString());
  }
}

}  // namespace

int ValidateContent(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err) {
  // The levels, environments, gameplay lists, UI layouts and the soldier's controller, gear and
  // camera rig, the enemy template, the reward bars, the level rewards and the final cut scenes,
  // exactly as the game loads them.
  std::vector<std::string> errors;
  const bool gameContent = GameContent::Load(contentDir, errors);
  const bool menuContent = MenuContent::Load(contentDir, errors);
  size_t animators = 0;
  CheckAnimators(contentDir, errors, animators);
  size_t navMeshes = 0;
  if (gameContent) {
    const auto entries = ShippedNavMeshes::List(GameContent::catalogue());
    navMeshes = entries.size();
    for (std::string& p : ShippedNavMeshes::Problems(entries, contentDir / "navmesh")) errors.push_back(std::move(p));
  }
  if (gameContent && menuContent && errors.empty()) {
    const ContentCatalogue& c = GameContent::catalogue();
    const WeaponCatalogue& weapons = GameContent::player().weapons;
    out << "content OK: " << contentDir.string() << ": gameplay.json, " << c.environments.size()
        << " environments, " << c.levels.size() << " levels, the UI layouts, " << animators
        << " animation controllers, the soldier's gear, " << weapons.rifles.size() << " rifles, "
        << weapons.shotguns.size() << " shotguns, the launcher, the enemy template, the reward bars, the level rewards, the final cut scenes, "
        << MenuContent::Summary() << ", " << navMeshes << " navigation meshes\n";
    return 0;
  }
  std::set<std::string> files;  // each error opens with its file's name
  std::set<std::string> said;   // the soldier's controller is read twice: once a line
  for (const std::string& e : errors) {
    if (!said.insert(e).second) continue;
    err << e << '\n';
    files.insert(e.substr(0, e.find(": ")));
  }
  out << "content refused: " << contentDir.string() << ": " << errors.size()
      << (errors.size() == 1 ? " error in " : " errors in ") << files.size()
      << (files.size() == 1 ? " file\n" : " files\n");
  return 1;
}

}  // namespace gv
