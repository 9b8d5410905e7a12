#include "app/Game.hpp"

#include <csignal>
#include <ostream>

#include "app/CommandLine.hpp"
#include "app/Scenes.hpp"
#include "app/Version.hpp"
#include "platform/core/Core.hpp"
#include "platform/core/CrashHandler.hpp"
#include "platform/core/DataDirectory.hpp"
#include "platform/math/Random.hpp"
#include "platform/prefs/Prefs.hpp"

namespace gv {
namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void OnStopSignal(int) { g_stopRequested = 1; }

// Ctrl-C and a polite kill end the run between frames, so the save and the trace close cleanly.
void CatchStopSignals() {
  g_stopRequested = 0;
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

bool RunEnded(const CommandLine& cl, const World& world) {
  if (g_stopRequested) return true;
  return cl.seconds && const_cast<World&>(world).clock().unscaledTime() + 1e-9 >= *cl.seconds;
}

void RunFrames(const CommandLine& cl, World& world) {
  while (!RunEnded(cl, world)) world.Step(World::kHeadlessFrame);
}

}  // namespace

int RunGame(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  const auto dataDir = cl.dataDir.empty() ? DataDirectory::Default() : cl.dataDir;
  std::string error;
  if (!DataDirectory::Prepare(dataDir, error)) {
    err << "gunvale: " << error << "\n";
    return 1;
  }
  const auto lock = DataDirLock::Acquire(dataDir, error);
  if (!lock) {
    err << "gunvale: " << error << "\n";
    return 1;
  }
  Log::Open(dataDir);
  const std::string versionLine = Cat("gunvale ", kVersion, " (commit ", kCommit, ")");
  CrashHandler::Install(versionLine.c_str());
  Log::Info(Cat(versionLine, " starting with data directory ", dataDir));

  PrefsStore::OpenResult opened = PrefsStore::Open(dataDir / PrefsStore::kFileName);
  if (!opened.store) {
    err << "gunvale: " << opened.error << "\n";
    return 1;
  }
  if (!opened.movedAside.empty())
    err << "gunvale: the save could not be read and was moved aside to " << opened.movedAside
        << "; starting with a fresh one\n";
  PrefsStore& store = *opened.store;
  Prefs::Install(&store);
  if (!cl.traceFile.empty() && !Trace::Open(cl.traceFile)) {
    err << "gunvale: the trace file " << cl.traceFile << " cannot be written\n";
    Prefs::Install(nullptr);
    return 1;
  }
  Random::InitState(cl.seed);

  if (!cl.headless) out << "gunvale: there is no window yet, so the game runs headless (as with --headless)\n";
  if (!cl.seconds) out << "gunvale: running until interrupted (Ctrl-C); --seconds S ends the run\n";
  CatchStopSignals();
  {
    World world;
    Scenes::RegisterAll();
    SceneManager::LoadScene(Scenes::First());
    RunFrames(cl, world);
    Log::Info(Cat("run ended after ", world.clock().frameCount(), " frames, ", world.clock().unscaledTime(),
                  " s unscaled"));
  }
  Trace::Close();
  store.Save();
  Prefs::Install(nullptr);
  Log::Close();
  return 0;
}

}  // namespace gv
