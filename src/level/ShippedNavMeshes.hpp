#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/nav/NavBox.hpp"

namespace gv {

struct ContentCatalogue;

// The navigation meshes that ship with the content, so that no level waits for a mesh build:
// one per environment and one per freight yard level (its variant with the level's own cover
// walls and crates). Each is kept as content/navmesh/<key>.navmesh with the hash of the geometry
// it was cut from; `--validate-content` reports a stale or missing one, and
// `gunvale-navbake` writes them again.
class ShippedNavMeshes {
 public:
  struct Entry {
    std::string key;          // the file's name without ".navmesh"
    std::vector<NavBox> boxes;  // the geometry exactly as the game hands it to the mesh
  };

  static std::string EnvironmentKey(const std::string& environmentName) { return environmentName; }
  static std::string FreightLevelKey(int levelIndex);

  // Every shipped mesh of `content`, environments first. The freight levels' boxes come from
  // their level objects built as the environment scene builds them (in a world of its own when
  // none exists), so their hash is the one the game computes.
  static std::vector<Entry> List(const ContentCatalogue& content);

  // One line per shipped mesh of `dir` that is stale, missing or unreadable, and per file of `dir`
  // that belongs to no entry.
  static std::vector<std::string> Problems(const std::vector<Entry>& entries, const std::filesystem::path& dir);
  // The entries whose shipped file is not current.
  static std::vector<Entry> Outdated(const std::vector<Entry>& entries, const std::filesystem::path& dir);

  // The window's fall-back: the meshes of `content` whose file in `dir` is not current are built
  // on a worker thread from now on (EnvironmentNavigation::BuildInBackground), each logged.
  static void BuildOutdatedInBackground(const ContentCatalogue& content, const std::filesystem::path& dir);

  // Builds every outdated entry into `dir` and removes files that belong to none; one line per
  // written or removed file on `out`. False (with the reason on `err`) when a build or a write fails.
  static bool Bake(const std::vector<Entry>& entries, const std::filesystem::path& dir, std::ostream& out,
                   std::ostream& err);
};

}  // namespace gv
