/*
 * Switches the process to headless play on construction; the destructor takes the save out and
 * turns sound rendering back on, while the log sink, content and services stay as set.
 */
#include "support/HeadlessGame.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#include "level/GameContent.hpp"
#include "menus/content/MenuContent.hpp"
#include "platform/audio/AudioSynth.hpp"
#include "platform/core/Log.hpp"
#include "platform/sdk/AdFillMode.hpp"
#include "services/Services.hpp"

namespace gv {

HeadlessGame::HeadlessGame() {
  Log::SetSink([](Log::Level, std::string_view) {});
  AudioSynth::SetRendering(false);  // nothing is heard headless
  std::filesystem::create_directories(dir);
  Prefs::Install(store.get());
  std::vector<std::string> errors;
  // Content that is already loaded skips the load. A failed load ends the process without printing
  // the collected errors.
  if (!GameContent::loaded() && !GameContent::Load(ContentCatalogue::DefaultDirectory(), errors)) std::abort();
  if (!MenuContent::loaded() && !MenuContent::Load(ContentCatalogue::DefaultDirectory(), errors)) std::abort();
  ConfigureServices(dir, AdFillMode::Fill);
}

HeadlessGame::~HeadlessGame() {
  Prefs::Install(nullptr);
  AudioSynth::SetRendering(true);
}

}  // namespace gv
