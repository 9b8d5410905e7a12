/*
 * Keeps the baked navigation mesh files in step with the content. List works out which meshes are
 * needed and from which boxes, and the other operations compare that list with a directory:
 * Problems reports, Outdated selects, BuildOutdatedInBackground builds for the running program and
 * Bake writes files. They share ProblemOf, which judges a file by the geometry hash in its header,
 * so a changed box or setting is noticed without reading the mesh itself.
 */
#include "level/ShippedNavMeshes.hpp"

#include <algorithm>
#include <optional>
#include <set>

#include "level/EnvironmentNavigation.hpp"
#include "level/LevelFlow.hpp"
#include "level/LevelObjectBuilder.hpp"
#include "level/LevelsHandler.hpp"
#include "level/NavMeshVariant.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/nav/NavMesh.hpp"
#include "platform/nav/NavMeshGeometry.hpp"
#include "platform/nav/NavMeshPack.hpp"

namespace gv {
namespace {

// Has to match the ending that EnvironmentNavigation::ShippedFile gives, or Strays would count
// needed files as strays and Bake would remove them.
constexpr const char* kExtension = ".navmesh";

// Empty when the file of `entry` is current, else why not.
std::string ProblemOf(const ShippedNavMeshes::Entry& entry, const std::filesystem::path& dir) {
  const std::filesystem::path file = EnvironmentNavigation::ShippedFile(dir, entry.key);
  NavMeshPack::Header header;
  std::string error;
  switch (NavMeshPack::ReadHeader(file, header, error)) {
    case NavMeshPack::Status::Ok:
      if (header.hash == NavMeshGeometry::Hash(entry.boxes, EnvironmentNavigation::EnemySettings())) return "";
      return Cat(file.string(), ": stale (cut from other geometry); run gunvale-navbake");
    case NavMeshPack::Status::Missing:
      return Cat(file.string(), ": missing; run gunvale-navbake");
    default:
      return Cat(error, "; run gunvale-navbake");
  }
}

std::vector<std::filesystem::path> Strays(const std::vector<ShippedNavMeshes::Entry>& entries,
                                          const std::filesystem::path& dir) {
  std::set<std::string> keys;
  for (const auto& e : entries) keys.insert(e.key + kExtension);
  std::vector<std::filesystem::path> strays;
  // With the error code, a directory that cannot be opened gives no strays instead of an
  // exception.
  std::error_code ec;
  // Whatever has an unexpected name counts, whether or not it is a mesh. Bake deletes what is
  // found here, so the directory must hold nothing else.
  for (const auto& f : std::filesystem::directory_iterator(dir, ec))
    if (!keys.count(f.path().filename().string())) strays.push_back(f.path());
  // Directory order is unspecified; sorting keeps the reports the same from run to run.
  std::sort(strays.begin(), strays.end());
  return strays;
}

}  // namespace

// List and NavMeshVariant::OnEnable both take the key from here, so a baked file is found under
// the name it was written with: index 21 gives "level-21".
std::string ShippedNavMeshes::FreightLevelKey(int levelIndex) { return Cat("level-", levelIndex); }

std::vector<ShippedNavMeshes::Entry> ShippedNavMeshes::List(const ContentCatalogue& content) {
  std::vector<Entry> entries;
  // Environments go first and in content order, so entries[band] below is the environment of that
  // band even after level entries are appended.
  for (const EnvironmentDef& env : content.environments)
    entries.push_back({EnvironmentKey(env.name), EnvironmentNavigation::BoxesOf(env)});
  // Level objects need a world to be built in. Without a current one, a temporary world lasts
  // until this function returns.
  std::optional<World> own;
  if (!World::currentOrNull()) own.emplace();
  for (size_t index = 0; index < content.levels.size(); ++index) {
    const int band = EnvironmentBand(static_cast<int>(index));
    if (!NeedsFreightNavMesh(static_cast<int>(index)) || band < 0 ||
        static_cast<size_t>(band) >= content.environments.size()) {
      continue;
    }
    // As LevelScenes::BuildEnvironment places it: inactive, under a root of its own at the origin.
    GameObject* root = GameObject::Create("Levels");
    LevelsHandler* level = BuildLevelObject(content.levels[index], Cat("Level ", index), root->transform(),
                                            content.gameplay.DummyTarget);
    // Environment boxes first, then the level's, in the order NavMeshVariant::OnEnable joins them.
    Entry entry{FreightLevelKey(static_cast<int>(index)), entries[static_cast<size_t>(band)].boxes};
    for (const NavBox& box : NavMeshVariant::LevelBoxes(*level->gameObject())) entry.boxes.push_back(box);
    entries.push_back(std::move(entry));
    GameObject::Destroy(root);
  }
  return entries;
}

std::vector<std::string> ShippedNavMeshes::Problems(const std::vector<Entry>& entries,
                                                    const std::filesystem::path& dir) {
  std::vector<std::string> problems;
  for (const Entry& e : entries)
    if (std::string p = ProblemOf(e, dir); !p.empty()) problems.push_back(std::move(p));
  for (const auto& stray : Strays(entries, dir))
    problems.push_back(Cat(stray.string(), ": belongs to no environment or freight level; run gunvale-navbake"));
  return problems;
}

std::vector<ShippedNavMeshes::Entry> ShippedNavMeshes::Outdated(const std::vector<Entry>& entries,
                                                                const std::filesystem::path& dir) {
  std::vector<Entry> outdated;
  for (const Entry& e : entries)
    if (!ProblemOf(e, dir).empty()) outdated.push_back(e);
  return outdated;
}

void ShippedNavMeshes::BuildOutdatedInBackground(const ContentCatalogue& content, const std::filesystem::path& dir) {
  const std::vector<Entry> entries = List(content);
  std::vector<std::vector<NavBox>> builds;
  for (const Entry& e : entries) {
    const std::string problem = ProblemOf(e, dir);
    if (problem.empty()) continue;
    Log::Warning(Cat(problem, "; building it in the background"));
    builds.push_back(e.boxes);
  }
  // Stray files play no part here, and builds is empty when every file is current.
  EnvironmentNavigation::BuildInBackground(builds, EnvironmentNavigation::EnemySettings());
}

bool ShippedNavMeshes::Bake(const std::vector<Entry>& entries, const std::filesystem::path& dir, std::ostream& out,
                            std::ostream& err) {
  const NavBuildSettings settings = EnvironmentNavigation::EnemySettings();
  bool ok = true;
  for (const Entry& e : Outdated(entries, dir)) {
    std::vector<unsigned char> tile;
    std::string error;
    const std::filesystem::path file = EnvironmentNavigation::ShippedFile(dir, e.key);
    // The write is tried only after the tile is built, so error tells of the step that failed. The
    // stored hash covers the same boxes and settings that ProblemOf checks later.
    if (!NavMesh::BuildTile(e.boxes, settings, tile, error) ||
        !NavMeshPack::Write(file, NavMeshGeometry::Hash(e.boxes, settings), tile.data(), tile.size(), error)) {
      err << file.string() << ": " << error << "\n";
      ok = false;
      // One failure does not stop the rest, but makes the result false.
      continue;
    }
    out << "wrote " << file.string() << " (" << std::filesystem::file_size(file) << " bytes)\n";
  }
  // Compared with all entries, not just the outdated ones, so files that were already current are
  // kept.
  for (const auto& stray : Strays(entries, dir)) {
    std::error_code ec;
    std::filesystem::remove(stray, ec);
    out << "removed " << stray.string() << "\n";
  }
  return ok;
}

}  // namespace gv
