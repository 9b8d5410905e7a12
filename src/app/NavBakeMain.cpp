// gunvale-navbake [--content DIR] [--check]: writes the navigation meshes that ship with the content
// (DIR/navmesh, see docs/content.md) for every environment and freight yard level whose file is
// stale or missing, and removes files that belong to none. --check writes nothing and exits 1 when
// one is not current.
#include <iostream>
#include <string>
#include <vector>

#include "level/GameContent.hpp"
#include "level/ShippedNavMeshes.hpp"
#include "level/content/ContentCatalogue.hpp"

int main(int argc, char** argv) {
  std::filesystem::path contentDir = gv::ContentCatalogue::DefaultDirectory();
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--check") {
      check = true;
    } else if (a == "--content" && i + 1 < argc) {
      contentDir = argv[++i];
    } else {
      std::cerr << "usage: gunvale-navbake [--content DIR] [--check]\n";
      return 2;
    }
  }
  std::vector<std::string> errors;
  if (!gv::GameContent::Load(contentDir, errors)) {
    for (const auto& e : errors) std::cerr << e << "\n";
    std::cerr << "gunvale-navbake: the content in " << contentDir.string() << " has errors\n";
    return 1;
  }
  const auto entries = gv::ShippedNavMeshes::List(gv::GameContent::catalogue());
  const std::filesystem::path dir = contentDir / "navmesh";
  if (check) {
    const auto problems = gv::ShippedNavMeshes::Problems(entries, dir);
    for (const auto& p : problems) std::cerr << p << "\n";
    if (problems.empty()) std::cout << entries.size() << " navigation meshes current in " << dir.string() << "\n";
    return problems.empty() ? 0 : 1;
  }
  return gv::ShippedNavMeshes::Bake(entries, dir, std::cout, std::cerr) ? 0 : 1;
}
