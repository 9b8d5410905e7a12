#include "app/DesktopFrontEnd.hpp"

#include <SDL.h>

#include <cmath>
#include <thread>

#include "app/CommandLine.hpp"
#include "app/DesktopFrameCap.hpp"
#include "app/DesktopScene.hpp"
#include "level/GameContent.hpp"
#include "app/DesktopUrlOpener.hpp"
#include "app/FrameInputs.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/SdlAudioBackend.hpp"
#include "platform/core/Core.hpp"
#include "platform/core/DataDirectory.hpp"
#include "platform/device/Device.hpp"
#include "platform/graphics/Light.hpp"
#include "platform/graphics/QualitySettings.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/Screen.hpp"
#include "platform/render/FrameRenderer.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/Window.hpp"
#include "player/ItemPictureList.hpp"

namespace gv {

DesktopFrontEnd::DesktopFrontEnd() = default;
DesktopFrontEnd::~DesktopFrontEnd() {
  if (urlOpener_) Device::SetUrlOpener({});
  if (audio_) AudioSystem::SetBackend(nullptr);
  audio_.reset();
  renderer_.reset();  // its GL objects go before the context
  window_.reset();
  // Back to the headless screen, so whatever runs next in this process sees the usual metrics.
  Screen::SetResolution(Screen::kHeadlessWidth, Screen::kHeadlessHeight);
}

std::unique_ptr<DesktopFrontEnd> DesktopFrontEnd::Open(const CommandLine& cl, std::string& error) {
  std::unique_ptr<DesktopFrontEnd> d(new DesktopFrontEnd());
  d->commandLine_ = &cl;
  WindowSettings settings;
  settings.width = cl.windowWidth;
  settings.height = cl.windowHeight;
  settings.fullscreen = cl.fullscreen;
  settings.vsync = cl.frameCap;
  d->window_ = Window::Open(settings, error);
  if (!d->window_) return nullptr;
  d->urlOpener_ = std::make_unique<DesktopUrlOpener>();
  Device::SetUrlOpener([opener = d->urlOpener_.get()](const std::string& url) { opener->Open(url); });
  d->renderer_ = FrameRenderer::Create(error);
  if (!d->renderer_) return nullptr;
  d->renderer_->settings.shadows = cl.shadows;
  if (cl.renderScale > 0) d->renderer_->SetScaleController(RenderScaleController::Pinned(cl.renderScale));
  d->renderer_->SetUiLooks(&DesktopScene::UiLookOf);
  d->renderer_->SetParticleLooks(&DesktopScene::ParticleLookOf);
  d->renderer_->SetFigureGear(&DesktopScene::FigureGearOf);
  d->renderer_->SetTrailLooks(&DesktopScene::TrailLookOf);
  d->renderer_->SetFigurePoses(DesktopScene::FigurePoses());
  d->UpdateScreenSize();
  return d;
}

// Every item picture is drawn from its model once, as the window starts, and kept in one atlas
// for the run: a weapon added to the content gets its pictures here.
void DesktopFrontEnd::DrawItemPictures() {
  const uint64_t start = SDL_GetPerformanceCounter();
  PictureAtlas atlas;
  const std::vector<ItemPictureList::Entry> entries = ItemPictureList::Of(GameContent::player());
  for (const ItemPictureList::Entry& e : entries) atlas.Add(e.names, e.parts);
  const double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                    static_cast<double>(SDL_GetPerformanceFrequency());
  Log::Info(Cat("item pictures: ", entries.size(), " drawn into ", atlas.width(), "x", atlas.height(), " in ",
                static_cast<int>(ms), " ms"));
  renderer_->SetPictures(std::move(atlas));
}

void DesktopFrontEnd::UpdateScreenSize() {
  Screen::SetResolution(window_->drawableWidth(), window_->drawableHeight());
}

void DesktopFrontEnd::Handle(const WindowEvent& e) {
  const int w = window_->width(), h = window_->height();
  // A replay feeds the game its recorded inputs: the window's own mouse, keys and focus stay out.
  const bool toGame = !inputs_ || !inputs_->ownsInput();
  switch (e.kind) {
    case WindowEvent::Kind::MouseDown:
    case WindowEvent::Kind::MouseMove:
    case WindowEvent::Kind::MouseUp:
    case WindowEvent::Kind::FocusLost:
    case WindowEvent::Kind::KeyUp:
      if (!toGame) return;
      break;
    default: break;
  }
  switch (e.kind) {
    case WindowEvent::Kind::Quit: quit_ = true; break;
    case WindowEvent::Kind::MouseDown: mouse_.Press(e.x, e.y, w, h); break;
    case WindowEvent::Kind::MouseMove: mouse_.Move(e.x, e.y, w, h); break;
    case WindowEvent::Kind::MouseUp: mouse_.Release(e.x, e.y, w, h); break;
    case WindowEvent::Kind::Resized:
      // A replay keeps the recorded screen, whatever the window's size.
      if (toGame) UpdateScreenSize();
      break;
    case WindowEvent::Kind::LowMemory:
      if (!toGame) break;
      if (inputs_) inputs_->OnLowMemory();
      Device::NotifyLowMemory();
      break;
    case WindowEvent::Kind::FocusLost:
      mouse_.Cancel();
      if (commandLine_->focusPause) {
        if (inputs_) inputs_->OnFocusLost();
        shortcuts_.OnFocusLost();
      }
      Device::SetApplicationFocus(false);
      break;
    case WindowEvent::Kind::FocusGained: Device::SetApplicationFocus(true); break;
    case WindowEvent::Kind::KeyUp:
      if (inputs_) inputs_->OnKey({e.key, false, false});
      shortcuts_.OnKey(e.keyName, false, false);
      break;
    case WindowEvent::Kind::KeyDown:
      if (toGame && e.key != WindowKey::F11 && e.key != WindowKey::F12) {
        if (inputs_) inputs_->OnKey({e.key, true, e.repeat});
        shortcuts_.OnKey(e.keyName, true, e.repeat);
      }
      if (e.key == WindowKey::F11 && !e.repeat) {
        window_->SetFullscreen(!window_->fullscreen());
        UpdateScreenSize();
      } else if (e.key == WindowKey::F12 && !e.repeat) {
        screenshotRequested_ = true;
      }
      break;
    default: break;
  }
}

void DesktopFrontEnd::SaveRequestedScreenshot() {
  // Cleared before the attempt, so a failed save warns once instead of on every frame.
  screenshotRequested_ = false;
  const auto dir = commandLine_->dataDir.empty() ? DataDirectory::Default() : commandLine_->dataDir;
  const auto file = dir / Screenshot::DatedFileName();
  std::string error;
  if (Screenshot::SaveFrame(file, window_->drawableWidth(), window_->drawableHeight(), error))
    Log::Info(Cat("screenshot saved to ", file.string()));
  else
    Log::Warning(error);
}

bool DesktopFrontEnd::Run(World& world, const std::function<bool()>& ended, FrameInputs* inputs, std::string& error) {
  inputs_ = inputs;
  // The mouse aims with its own sensitivity; a replay says itself whether its finger 0 was one.
  if (!inputs_ || !inputs_->ownsInput()) Input::SetMouseFinger(MouseTouch::kFingerId);
  Log::Info(Cat(window_->description(), window_->vsync() ? ", vsync" : ", no vsync",
                commandLine_->frameCap ? "" : ", no frame cap"));
  // The sound opens here, once the log is open to say which device it found.
  audio_ = SdlAudioBackend::Open();
  if (audio_) AudioSystem::SetBackend(audio_.get());
  world.AddSceneLoadedListener([this](Scene&, LoadSceneMode) { sceneLoaded_ = true; });
  DrawItemPictures();
  std::vector<WindowEvent> events;
  uint64_t last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  double delta = World::kHeadlessFrame;  // the first frame has no predecessor to measure from
  while (!quit_) {
    events.clear();
    window_->PollEvents(events);
    for (const WindowEvent& e : events) Handle(e);
    if (quit_) break;
    const uint64_t frameStart = SDL_GetPerformanceCounter();
    world.Step(inputs_ ? inputs_->BeforeStep(delta) : delta);
    if (inputs_) inputs_->AfterStep();
    const bool loadFrame = sceneLoaded_;
    if (reuploadBoxes_ && !sceneLoaded_) renderer_->SetStaticBoxes(DesktopScene::CollectBoxes(world));
    reuploadBoxes_ = sceneLoaded_;
    if (sceneLoaded_) {
      sceneLoaded_ = false;
      renderer_->SetStaticBoxes(DesktopScene::CollectBoxes(world));
      DesktopScene::ApplyEnvironment(world, renderer_->settings);
      sun_ = gv::Handle<Light>(DesktopScene::SunLight(world));
    }
    ApplyQuality();
    const uint64_t drawStart = SDL_GetPerformanceCounter();
    renderer_->DrawFrame(window_->drawableWidth(), window_->drawableHeight());
    const bool lastFrame = ended();
    if (lastFrame && !commandLine_->screenshotFile.empty()) {
      if (!Screenshot::SaveFrame(commandLine_->screenshotFile, window_->drawableWidth(),
                                 window_->drawableHeight(), error))
        return false;
      Log::Info(Cat("screenshot saved to ", commandLine_->screenshotFile.string()));
    }
    if (screenshotRequested_) SaveRequestedScreenshot();
    window_->SwapBuffers();
    renderer_->passTimer().Mark("swap");
    renderer_->passTimer().EndFrame();
    const uint64_t drawEnd = SDL_GetPerformanceCounter();
    // The frame of a scene load holds its uploads: the scale measures drawing from the next one.
    if (loadFrame)
      renderer_->ResetFrameTimes();
    else
      renderer_->AddFrameTime(static_cast<double>(drawEnd - frameStart) / ticksPerSecond);
    stats_.Add(world.clock().unscaledTime(), static_cast<double>(drawStart - frameStart) / ticksPerSecond,
               static_cast<double>(drawEnd - drawStart) / ticksPerSecond);
    if (lastFrame) break;
    WaitForFrameCap(frameStart, ticksPerSecond);
    const uint64_t now = SDL_GetPerformanceCounter();
    delta = static_cast<double>(now - last) / ticksPerSecond;
    last = now;
  }
  Log::Info(Cat("window frames: ", stats_.Summary(std::thread::hardware_concurrency())));
  Log::Info(Cat("render scale: final ", renderer_->sceneScale(), ", lowest ", renderer_->lowestSceneScale()));
  return true;
}

// The game's quality level, as it stands after the frame's update: its shadows (unless the
// command line turned them off, or the environment's sun casts none: its light handler switches
// them off on the weaker machines) and its ceiling on the 3D scene's scale.
void DesktopFrontEnd::ApplyQuality() {
  const QualitySettings::Level level = QualitySettings::current();
  const bool sunCasts = !sun_ || sun_->shadows != LightShadows::None;
  renderer_->settings.shadows = commandLine_->shadows && level.shadows && sunCasts;
  renderer_->SetSceneScaleCeiling(level.renderScaleCeiling);
}

// A frame that took less than its share of a second waits out the rest (the display's vsync may
// hold it longer still); see DesktopFrameCap.
void DesktopFrontEnd::WaitForFrameCap(uint64_t frameStart, double ticksPerSecond) {
  if (!commandLine_->frameCap) return;
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
  const double wait = DesktopFrameCap::WaitSeconds(QualitySettings::targetFrameRate(), spent);
  if (wait > 0) SDL_Delay(static_cast<uint32_t>(std::lround(wait * 1000)));
}

void DesktopFrontEnd::ShowError(const std::string& message) { window_->ShowError("Gunvale", message); }

}  // namespace gv
