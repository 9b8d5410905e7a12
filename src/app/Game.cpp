// One run of the game.
//
// [SECTION] Frames and the end of a run
// [SECTION] Preferences from the command line and the script
// [SECTION] The run
#include "app/Game.hpp"

#include <csignal>
#include <ostream>

#include "app/AutoPlayer.hpp"
#include "app/CommandLine.hpp"
#include "app/PadControls.hpp"
#include "app/Dump.hpp"
#include "app/LoggedErrors.hpp"
#ifdef GUNVALE_HAS_RENDER
#include "app/DesktopFrontEnd.hpp"
#endif
#include "app/ReplayPlayer.hpp"
#include "app/ReplayRecorder.hpp"
#include "app/ReplaySetup.hpp"
#include "app/Scenes.hpp"
#include "menus/MenuScenes.hpp"
#include "app/ScriptRunner.hpp"
#include "app/Version.hpp"
#include "level/EnvironmentNavigation.hpp"
#include "level/GameContent.hpp"
#include "level/ShippedNavMeshes.hpp"
#include "menus/content/MenuContent.hpp"
#include "progress/TestingPurpose.hpp"
#include "platform/audio/AudioSynth.hpp"
#include "platform/content/ContentHash.hpp"
#include "platform/core/Core.hpp"
#include "platform/core/CrashHandler.hpp"
#include "platform/core/DataDirectory.hpp"
#include "platform/core/WallClock.hpp"
#include "platform/device/SystemInfo.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/MouseTouch.hpp"
#include "platform/input/Screen.hpp"
#include "platform/math/Random.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/device/Device.hpp"
#include "platform/sdk/AdFillMode.hpp"
#include "platform/sdk/AdSettings.hpp"
#include "platform/sdk/ReviewSdk.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"

namespace gv {
namespace {

// [SECTION] Frames and the end of a run

volatile std::sig_atomic_t g_stopRequested = 0;

// The handler does nothing but set the flag, because a volatile sig_atomic_t is what a signal
// handler may portably write; the frame loop reads it through RunEnded.
void OnStopSignal(int) { g_stopRequested = 1; }

// Ctrl-C and a polite kill end the run between frames, so the save and the trace close cleanly.
void CatchStopSignals() {
  // Cleared before the handlers go in, so a stop left over from an earlier run in the same process
  // does not end this one at once.
  g_stopRequested = 0;
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

// Who plays the run. With both the bot and a script, the bot plays the level first and the
// script starts, from its first step, where the bot's run ends (its Continue, or the claim and
// equip at global level 6): a script that tests the menu after a level begins with a waitFor.
struct RunPlayers {
  AutoPlayer* bot = nullptr;
  ScriptRunner* script = nullptr;  // kept inactive while the bot plays before it
  ReplayPlayer* replay = nullptr;  // plays the recorded frames in place of both
  std::string failure;             // the bot gave up before the script could start
  bool botSummaryWritten = false;
};

void WriteBotSummary(RunPlayers& players) {
  if (!players.bot || players.botSummaryWritten) return;
  players.bot->TraceSummary();
  players.botSummaryWritten = true;
}

// The bot's figures are its own run's: written as it hands over, before the script plays on.
void HandOverToScript(RunPlayers& players) {
  if (!players.bot || !players.script || !players.bot->finished()) return;
  GameObject* scriptObject = players.script->gameObject();
  if (scriptObject->activeSelf()) return;
  WriteBotSummary(players);
  if (!players.bot->gaveUp().empty()) {
    players.failure = Cat("the bot gave up (", players.bot->gaveUp(), ") before the script could start");
    return;
  }
  players.bot->gameObject()->SetActive(false);
  scriptObject->SetActive(true);
}

bool RunEnded(const CommandLine& cl, World& world, RunPlayers& players) {
  if (g_stopRequested) return true;
  // A tester's run is judged by its trace: one that has lost records is over.
  if (!Trace::failure().empty()) return true;
  HandOverToScript(players);
  if (!players.failure.empty()) return true;
  if (players.replay && players.replay->finished()) return true;
  if (players.script) {
    if (players.script->finished()) return true;
  } else if (players.bot && players.bot->finished()) {
    return true;
  }
  return cl.seconds && world.clock().unscaledTime() + 1e-9 >= *cl.seconds;
}

// [SECTION] Preferences from the command line and the script

// Writes one script preference with the kind the game's key table gives it (a key the game does
// not know takes the kind of its JSON value).
bool WritePref(const std::string& key, const nlohmann::json& value, std::string& error) {
  // The key table decides the kind before the JSON value does, so a known Float key given 3 is
  // stored as a float, while an unknown key given 3 becomes an Int.
  const auto info = DataSaver::LookUpKey(key);
  const PrefKind kind = info ? StoredKind(info->format)
                             : value.is_string() ? PrefKind::String
                             : value.is_number_integer() || value.is_boolean() ? PrefKind::Int : PrefKind::Float;
  switch (kind) {
    case PrefKind::Int:
      // true and false are stored as 1 and 0. An integer must fit in 32 bits: 3000000000 fails the
      // range test, leaves the switch and ends in the error below instead of being cut down by the
      // cast.
      if (value.is_boolean()) return Prefs::SetInt(key, value.get<bool>() ? 1 : 0);
      if (value.is_number_integer() && value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX)
        return Prefs::SetInt(key, static_cast<int32_t>(value.get<int64_t>()));
      break;
    case PrefKind::Float:
      if (value.is_number()) return Prefs::SetFloat(key, value.get<float>());
      break;
    case PrefKind::String:
      if (value.is_string()) return Prefs::SetString(key, value.get<std::string>());
      break;
  }
  error = Cat("script prefs: ", key, " takes ", PrefKindName(kind), " values, not ", value.dump());
  return false;
}

// The calendar clock of the run: --now and --utc-offset set it; headless it is held at the start so
// the days run with the simulated clock; in a window without them it stays the system's. Either
// way a set clock follows the frames' unscaled time from here.
void StartWallClock(const CommandLine& cl) {
  if (cl.now || cl.utcOffsetMinutes || cl.headless) WallClock::Hold();
  const int offset = cl.utcOffsetMinutes ? *cl.utcOffsetMinutes * 60 : WallClock::UtcOffsetSeconds();
  if (cl.now) {
    WallClock::SetLocal(*cl.now, offset);
  } else if (cl.utcOffsetMinutes) {
    WallClock::SetUtcOffset(offset);
  }
  WallClock::FollowFrames(true);
  if (WallClock::IsSet())
    Log::Info(Cat("wall clock: local ", DateTime::Now().ToString(), ", UTC ", DateTime::UtcNow().ToString()));
}

bool ApplyStartPrefs(const CommandLine& cl, const nlohmann::json* prefs, std::string& error) {
  if (cl.level) {
    DataSaver::currentLevel = *cl.level;
    DataSaver::GlobalLevels = *cl.level;
    DataSaver::PPAccepted = 1;
  }
  if (!prefs) return true;
  for (const auto& [key, value] : prefs->items()) {
    if (cl.level && key == DataSaver::currentLevelString) continue;  // --level names the level
    if (!WritePref(key, value, error)) return false;
  }
  return true;
}

// A replay's data directory made for the run goes with it.
struct TemporaryDirectory {
  std::filesystem::path path;
  ~TemporaryDirectory() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

void StepHeadless(World& world, FrameInputs* inputs) {
  const double delta = inputs ? inputs->BeforeStep(World::kHeadlessFrame) : World::kHeadlessFrame;
  world.Step(delta);
  if (inputs) inputs->AfterStep();
}

}  // namespace

// [SECTION] The run

int RunGame(const CommandLine& given, std::ostream& out, std::ostream& err) {
  // A replay is read first: the recorded run's settings (its screen too) shape everything after.
  std::optional<ReplayFile> replay;
  if (!given.replayFile.empty()) {
    std::string replayError;
    replay = ReplayFile::Load(given.replayFile, replayError);
    if (!replay) {
      err << "gunvale: " << replayError << "\n";
      return 2;
    }
  }
  const CommandLine cl = replay ? ReplaySetup::ReplayCommandLine(given, replay->header) : given;
#ifdef GUNVALE_HAS_RENDER
  // The window opens first: without a display the run stops before it touches the save.
  std::unique_ptr<DesktopFrontEnd> desktop;
  if (!cl.headless) {
    std::string windowError;
    desktop = DesktopFrontEnd::Open(cl, windowError);
    if (!desktop) {
      err << "gunvale: " << windowError << "; run with --headless to play without a window\n";
      return 1;
    }
  }
  const bool audible = desktop != nullptr;
  // What a player at a desktop must read before the game goes on or stops: a box over the window.
  const auto tellPlayer = [&desktop](const std::string& message) {
    if (desktop) desktop->ShowError(message);
  };
#else
  const bool audible = false;
  const auto tellPlayer = [](const std::string&) {};
#endif
  // Only the window plays sound: without it the clips keep their lengths and skip their synthesis.
  AudioSynth::SetRendering(audible);
  std::string error;
  TemporaryDirectory replayDir;
  auto dataDir = cl.dataDir.empty() ? DataDirectory::Default() : cl.dataDir;
  if (replay) {
    bool temporary = false;
    const auto dir = ReplaySetup::ReplayDataDirectory(cl.dataDir, temporary, error);
    if (!dir) {
      err << "gunvale: " << error << "\n";
      return 1;
    }
    dataDir = *dir;
    if (temporary) replayDir.path = dataDir;
  }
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
  // From here a start that stops leaves its reason in gunvale.log too.
  const LoggedErrors loggedErrors(err);
  EnvironmentNavigation::SetCacheDirectory(dataDir / "navmesh");
  const std::string versionLine = Cat("gunvale ", kVersion, " (commit ", kCommit, ")");
  CrashHandler::Install(versionLine.c_str());
  Log::Info(Cat(versionLine, " starting with data directory ", dataDir));

  std::vector<std::string> contentErrors;
  const auto contentDir = cl.contentDir.empty() ? ContentCatalogue::DefaultDirectory() : cl.contentDir;
  if (!GameContent::Load(contentDir, contentErrors) || !MenuContent::Load(contentDir, contentErrors)) {
    for (const auto& e : contentErrors) err << e << "\n";
    err << "gunvale: the content in " << contentDir << " has errors (gunvale --validate-content lists them)\n";
    return 1;
  }
  EnvironmentNavigation::SetShippedDirectory(contentDir / "navmesh");
#ifdef GUNVALE_HAS_RENDER
  // Where a player waits, a mesh the content lacks is built while the splash and loading panels show.
  if (desktop) ShippedNavMeshes::BuildOutdatedInBackground(GameContent::catalogue(), contentDir / "navmesh");
#endif
  std::string contentHash;
  if (replay || !cl.recordFile.empty()) {
    contentHash = ContentHash::Of(contentDir, error);
    if (contentHash.empty()) {
      err << "gunvale: " << error << "\n";
      return 1;
    }
  }
  if (replay) {
    if (const auto refusal = replay->Refusal(kVersion, kCommit, contentHash)) {
      err << "gunvale: the replay " << cl.replayFile.string() << " cannot be played: " << *refusal << "\n";
      return 1;
    }
    if (!ReplaySetup::WriteFiles(replay->header, dataDir, error)) {
      err << "gunvale: " << error << "\n";
      return 1;
    }
  }
  std::optional<Script> script;
  if (!cl.scriptFile.empty()) {
    script = Script::Load(cl.scriptFile, error);
    if (!script) {
      err << "gunvale: " << error << "\n";
      return 2;
    }
    if (!cl.recordFile.empty())
      for (const ScriptStep& step : script->steps)
        if (!ReplayRecorder::Records(step.kind)) {
          // The replay would leave out what the step did and play back another run.
          err << "gunvale: " << cl.scriptFile << ": " << step.text
              << ": a replay does not record this step (pad, focus or network); record without it\n";
          return 2;
        }
  }

  PrefsStore::OpenResult opened = PrefsStore::Open(dataDir / PrefsStore::kFileName);
  if (!opened.store) {
    // Never played on without a save: every reward and level of the run would be lost unseen.
    const std::string kept = opened.movedAside.empty()
                                 ? std::string("the save was not changed")
                                 : Cat("the unreadable save is kept as ", opened.movedAside.string());
    err << "gunvale: " << opened.error << "\n"
        << "gunvale: the game cannot save, so it did not start; " << kept << "\n";
    tellPlayer(Cat(opened.error, "\n\nThe game cannot save, so it did not start; ", kept, "."));
    return 1;
  }
  if (!opened.movedAside.empty()) {
    err << "gunvale: the save could not be read and was moved aside to " << opened.movedAside
        << "; starting with a fresh one\n";
    tellPlayer(Cat("The save could not be read and was moved aside to ", opened.movedAside.string(),
                   ".\nThe game starts with a fresh one."));
  }
  PrefsStore& store = *opened.store;
  Prefs::Install(&store);
  if (replay && !ReplaySetup::RestoreSave(replay->header, store, error)) {
    err << "gunvale: " << error << "\n";
    Prefs::Install(nullptr);
    return 1;
  }
  if (!cl.traceFile.empty() && !Trace::Open(cl.traceFile)) {
    err << "gunvale: " << Trace::failure() << "\n";
    Prefs::Install(nullptr);
    return 1;
  }
  Random::InitState(cl.seed);
  if (replay)
    ReplaySetup::StartCalendar(replay->header);
  else
    StartWallClock(cl);
  SystemInfo::SetSystemMemorySizeForTesting(cl.systemMemoryMB);
  SystemInfo::SetGraphicsMemorySizeForTesting(cl.graphicsMemoryMB);
  if (replay) Screen::SetResolution(replay->header.screenWidth, replay->header.screenHeight);
  ReplayRecorder recorder;
  if (!cl.recordFile.empty()) {
    ReplayHeader header = ReplaySetup::RecordHeader(cl, contentHash, store, dataDir, audible);
    if (script) header.startPrefs = script->prefs;
    if (!recorder.Open(cl.recordFile, header, error)) {
      err << "gunvale: " << error << "\n";
      Trace::Close();
      Prefs::Install(nullptr);
      return 1;
    }
  }
  const bool recorded = replay || !cl.recordFile.empty();
  // A window shows each full-screen ad for some seconds with its close button; headless it closes
  // on the next frame.
  AdSettings::SetWindowed(audible);
  ConfigureServices(dataDir, ParseAdFillMode(cl.ads).value_or(AdFillMode::Fill));
  ReviewSdk::SetFails(cl.reviewFails);
  if (cl.offline) Device::SetInternetReachability(NetworkReachability::NotReachable);
  // A replay's events were sent when it was played: the stored collector is not told twice.
  if (!replay) StartAnalyticsDelivery(dataDir, cl.analyticsUrl);
  // Headless frames are simulated: they wait for the server so that a run is the same every time.
  // So do a recorded run and its replay, in a window too.
  ConfigureRemoteValues(cl.remoteValuesUrl, cl.remoteSdk, !audible || recorded);

#ifndef GUNVALE_HAS_RENDER
  if (!cl.headless) out << "gunvale: this build has no window, so the game runs headless (as with --headless)\n";
#endif
  if (!cl.seconds && !script && !cl.autoplay && !replay) out << "gunvale: running until interrupted (Ctrl-C); --seconds S ends the run\n";
  CatchStopSignals();
  int exitCode = 0;
  {
    World world;
    const nlohmann::json* startPrefs = replay ? &replay->header.startPrefs : script ? &script->prefs : nullptr;
    if (!cl.recordFile.empty()) recorder.Attach(world);
    if (!ApplyStartPrefs(cl, startPrefs, error)) {
      err << "gunvale: " << error << "\n";
      exitCode = 2;
    } else {
      TestingPurpose::SetShared({cl.testOverride.has_value(), cl.testOverride.value_or(0)});
      MenuScenes::testAids = cl.testAids;
      Scenes::RegisterAll();
      Scenes::AddDumpSections();
      PadControls::current();  // the game pad plays and walks the menus from the first frame
      SceneManager::LoadScene(cl.level ? MenuScenes::kLevelStart : Scenes::First());
      RunPlayers players;
      std::unique_ptr<ReplayPlayer> replayPlayer;
      FrameInputs* inputs = cl.recordFile.empty() ? nullptr : &recorder;
      if (replay) {
        replayPlayer = std::make_unique<ReplayPlayer>(std::move(*replay));
        players.replay = replayPlayer.get();
        inputs = replayPlayer.get();
        // Where the script's runner stood: its clock steps come back at the runner's turn.
        GameObject* o = GameObject::Create("ReplayClock", nullptr, false);
        GameObject::DontDestroyOnLoad(o);
        o->AddComponent<ReplayClock>()->player = replayPlayer.get();
        o->SetActive(true);
        // A window's run had the mouse as finger 0, with the mouse's own aim.
        if (replayPlayer->header().windowed) Input::SetMouseFinger(MouseTouch::kFingerId);
      }
      if (script) {
        GameObject* o = GameObject::Create("ScriptRunner", nullptr, false);
        GameObject::DontDestroyOnLoad(o);
        players.script = o->AddComponent<ScriptRunner>();
        players.script->script = std::move(*script);
        players.script->dump = [](const std::string& file, std::string& why) { return Dump::Write(file, why); };
        if (!cl.recordFile.empty())
          players.script->onClockStep = [&recorder](const ReplayClockStep& step) { recorder.OnClockStep(step); };
        if (!cl.autoplay) o->SetActive(true);
      }
      if (cl.autoplay) {
        GameObject* o = GameObject::Create("AutoPlayer", nullptr, false);
        GameObject::DontDestroyOnLoad(o);
        players.bot = o->AddComponent<AutoPlayer>();
        players.bot->seed = cl.seed;
        o->SetActive(true);
      }
      ScriptRunner* runner = players.script;
      const auto ended = [&] { return RunEnded(cl, world, players); };
#ifdef GUNVALE_HAS_RENDER
      if (desktop) {
        if (!desktop->Run(world, ended, inputs, error)) {
          err << "gunvale: " << error << "\n";
          exitCode = 1;
        }
      }
#else
      constexpr bool desktop = false;
#endif
      if (!desktop)
        while (!ended()) StepHeadless(world, inputs);
      WriteBotSummary(players);
      if (!players.failure.empty()) {
        err << "gunvale: " << players.failure << "\n";
        exitCode = 3;
      } else if (runner && runner->failed()) {
        err << "gunvale: " << runner->failure() << "\n";
        exitCode = 3;
      } else if (runner && players.bot && !runner->gameObject()->activeSelf()) {
        // The run ended (at --seconds) while the bot still played: the script never ran.
        err << "gunvale: the run ended before the bot's level was over; the script did not start\n";
        exitCode = 3;
      }
      if (!cl.dumpFile.empty() && !Dump::Write(cl.dumpFile, error)) {
        err << "gunvale: " << error << "\n";
        if (exitCode == 0) exitCode = 1;
      }
    }
    Log::Info(Cat("run ended after ", world.clock().frameCount(), " frames, ", world.clock().unscaledTime(),
                  " s unscaled"));
    if (!recorder.Close(error)) {
      err << "gunvale: " << error << "\n";
      if (exitCode == 0) exitCode = 1;
    }
    Dump::ClearSections();
  }
  EnvironmentNavigation::StopBackgroundBuilds();
  Trace::Close();
  if (!Trace::failure().empty()) {
    err << "gunvale: " << Trace::failure() << "\n";
    if (exitCode == 0) exitCode = 1;
  }
  StopAnalyticsDelivery();
  store.Save();
  Prefs::Install(nullptr);
  WallClock::UseSystem();
  Log::Close();
  return exitCode;
}

}  // namespace gv
