/*
 * Loads the enemy content on first use and hands out the same object afterwards.
 */
#include "support/ShippedEnemies.hpp"

#include <filesystem>
#include <stdexcept>

#include "enemies/content/EnemyContentLoader.hpp"

namespace gv::test {

const EnemyContent& ShippedEnemyContent() {
  // If the load throws, the static stays uninitialised and the next call tries again.
  static const EnemyContent content = [] {
    auto loaded = EnemyContentLoader::Load(std::filesystem::path(GUNVALE_SOURCE_DIR) / "content");
    if (!loaded) {
      const std::string first = loaded.errors.empty() ? "no error given" : loaded.errors.front().ToString();
      throw std::runtime_error("the shipped enemy content does not load: " + first);
    }
    return std::move(*loaded.value);
  }();
  return content;
}

}  // namespace gv::test
