#include "level/content/ContentCatalogue.hpp"

#include <algorithm>
#include <cstdio>

#include "level/content/AirstrikeLoader.hpp"
#include "level/content/EnvironmentLoader.hpp"
#include "level/content/GameplayLoader.hpp"
#include "level/content/LevelLoader.hpp"
#include "level/content/PropsLoader.hpp"
#include "platform/core/ProgramLocation.hpp"

namespace gv {
namespace {

// Moves the errors out but leaves the value alone, so the caller can still test the result and
// take its value afterwards.
template <class T>
void Collect(ContentResult<T>& result, ContentErrors& errors) {
  errors.insert(errors.end(), std::make_move_iterator(result.errors.begin()),
                std::make_move_iterator(result.errors.end()));
}

// Without a readable gameplay.json the scene names are unknown; every environment file found
// is still checked (against its own file name), so one run shows all the errors there are.
void CheckEnvironmentsFound(const std::filesystem::path& contentDir, ContentErrors& errors) {
  std::vector<std::filesystem::path> files;
  // With an error code the iterator does not throw: a missing or unreadable directory just ends
  // the loop, and files found before that are still checked.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(contentDir / "environments", ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->path().extension() == ".json") {
      files.push_back(it->path());
    }
  }
  // Directory order is unspecified; sorting keeps the errors in the same order from run to run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    auto result = EnvironmentLoader::Load(file, file.stem().string());
    Collect(result, errors);
  }
}

}  // namespace

// A build tree links `content` beside each of its programs (the game, the tests, the benchmarks);
// an installed game keeps it in ../share/gunvale/content. Without either, the installed place is
// named, so the error says where the content was looked for.
std::filesystem::path ContentCatalogue::DefaultDirectory() {
  const auto programDir = ProgramLocation::Directory();
  const auto besideProgram = programDir / "content";
  std::error_code ec;
  if (!programDir.empty() && std::filesystem::is_directory(besideProgram, ec)) return besideProgram;
  return (programDir / ".." / "share" / "gunvale" / "content").lexically_normal();
}

std::filesystem::path ContentCatalogue::GameplayFile(const std::filesystem::path& contentDir) {
  return contentDir / "gameplay.json";
}

std::filesystem::path ContentCatalogue::EnvironmentFile(const std::filesystem::path& contentDir,
                                                        std::string_view sceneName) {
  return contentDir / "environments" / (std::string(sceneName) + ".json");
}

std::filesystem::path ContentCatalogue::LevelFile(const std::filesystem::path& contentDir, int levelIndex) {
  char name[32];
  // Pads to two digits, so index 3 gives level_03.json. The buffer holds any int: 6 characters, at
  // most 11 for the number, 5 for the extension and the terminator make 23.
  std::snprintf(name, sizeof name, "level_%02d.json", levelIndex);
  return contentDir / "levels" / name;
}

namespace {

// The templates, and every environment's breakables against them.
void LoadProps(const std::filesystem::path& contentDir, ContentCatalogue& catalogue, ContentErrors& errors) {
  auto props = PropsLoader::Load(contentDir / PropsLoader::kRelativePath);
  Collect(props, errors);
  // Without templates each placement would look wrong, so only the errors of the props file itself
  // are reported.
  if (!props) return;
  catalogue.props = std::move(*props.value);
  // Covers just the environments that loaded. Their names were checked against their file names,
  // so the path rebuilt from env.name is the file the placement came from.
  for (const EnvironmentDef& env : catalogue.environments)
    for (ContentError& e : PropsLoader::CheckPlacements(catalogue.props, env.breakables,
                                                        ContentCatalogue::EnvironmentFile(contentDir, env.name).string()))
      errors.push_back(std::move(e));
}

}  // namespace

ContentResult<ContentCatalogue> ContentCatalogue::Load(const std::filesystem::path& contentDir) {
  ContentCatalogue catalogue;
  ContentErrors errors;

  auto gameplay = GameplayLoader::Load(GameplayFile(contentDir));
  Collect(gameplay, errors);
  if (gameplay) {
    catalogue.gameplay = std::move(*gameplay.value);
    // Names were checked to be plain file names before they are used in a path.
    for (const std::string& scene : catalogue.gameplay.SceneNames) {
      auto environment = EnvironmentLoader::Load(EnvironmentFile(contentDir, scene), scene);
      Collect(environment, errors);
      // A failed environment is left out, which shifts the ones after it; its errors keep such a
      // catalogue from being returned.
      if (environment) {
        catalogue.environments.push_back(std::move(*environment.value));
      }
    }
  } else {
    CheckEnvironmentsFound(contentDir, errors);
  }
  // Must come after the environments are stored, because it walks their breakables.
  LoadProps(contentDir, catalogue, errors);

  auto airstrike = AirstrikeLoader::Load(contentDir / AirstrikeLoader::kRelativePath);
  Collect(airstrike, errors);
  if (airstrike) catalogue.airstrike = std::move(*airstrike.value);

  for (int index = 0; index < kLevelCount; ++index) {
    const std::filesystem::path file = LevelFile(contentDir, index);
    auto level = LevelLoader::Load(file);
    Collect(level, errors);
    if (!level) {
      continue;
    }
    // The game plays level index 0 as the tutorial (and never returns to it), so its file and
    // the flag must agree.
    if (index == 0 && !level.value->isTutorialLevel) {
      errors.push_back({file.string(), "/isTutorialLevel", "expected true: level 0 is the tutorial"});
      continue;
    }
    // Skipped when the airstrike failed to load, since the catalogue then holds only defaults and
    // the points would be judged against the wrong distances.
    if (airstrike) AirstrikeLoader::CheckLevel(catalogue.airstrike, *level.value, file.string(), errors);
    catalogue.levels.push_back(std::move(*level.value));
  }

  if (!errors.empty()) {
    return ContentResult<ContentCatalogue>::Failure(std::move(errors));
  }
  return ContentResult<ContentCatalogue>::Success(std::move(catalogue));
}

}  // namespace gv
