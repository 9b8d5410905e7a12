/*
 * Builds a JSON snapshot of the current world's clock, scenes, time state and active UI, then lets
 * registered sections add their own values. Sections run in the order they were added, each time
 * Capture is called, and stay registered until ClearSections. Write takes a fresh snapshot and
 * stores it as indented text.
 */
#include "app/Dump.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/core/Core.hpp"
#include "platform/core/WallClock.hpp"
#include "platform/ui/UI.hpp"

namespace gv {
namespace {
std::vector<std::pair<std::string, Dump::Section>>& Sections() {
  // Constructed on first use, so a section can be registered even during static initialisation.
  static std::vector<std::pair<std::string, Dump::Section>> sections;
  return sections;
}
}  // namespace

void Dump::AddSection(const std::string& name, Section section) { Sections().emplace_back(name, std::move(section)); }
void Dump::ClearSections() { Sections().clear(); }

nlohmann::ordered_json Dump::Capture() {
  nlohmann::ordered_json d;
  const Clock& clock = World::current().clock();
  d["t"] = clock.time();
  d["rt"] = clock.unscaledTime();
  d["frame"] = clock.frameCount();
  nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
  for (int i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i)->name());
  d["scenes"] = scenes;
  d["timeScale"] = Time::timeScale();
  d["paused"] = Time::paused();
  d["clock"] = {{"local", DateTime::Now().ToString()},
                {"utc", DateTime::UtcNow().ToString()},
                {"utcOffsetMinutes", WallClock::UtcOffsetSeconds() / 60}};
  d["ui"] = {{"active", UI::ActiveObjectsJson()}};
  for (const auto& [name, section] : Sections()) {
    nlohmann::ordered_json value = section();
    // A section returns null to leave its name out of this snapshot.
    if (value.is_null()) continue;
    if (name.empty() && value.is_object()) {
      // Assignment by key means a later section replaces an equal name set earlier, built-in ones
      // included.
      for (auto& [key, v] : value.items()) d[key] = v;  // a section of several top-level names
    } else {
      d[name] = std::move(value);
    }
  }
  return d;
}

bool Dump::Write(const std::filesystem::path& file, std::string& error) {
  // The replace handler substitutes invalid UTF-8 in strings, where the default one would throw.
  const std::string text = Capture().dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  // Cleared so that a stale errno is not reported as the cause below.
  errno = 0;
  std::ofstream out(file);
  out << text;
  // Closed here, not by the destructor: a full device shows only when the last bytes go out.
  if (out.is_open()) out.close();
  if (!out) {
    const int cause = errno;
    error = Cat("the dump file ", file, " cannot be written: ", cause != 0 ? std::strerror(cause) : "the write failed");
    return false;
  }
  return true;
}

}  // namespace gv
