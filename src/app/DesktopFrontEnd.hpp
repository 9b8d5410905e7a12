#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DesktopFrameStats.hpp"
#include "app/DesktopShortcuts.hpp"
#include "platform/core/Handle.hpp"
#include "platform/input/MouseTouch.hpp"
#include "platform/render/WindowEvent.hpp"

namespace gv {

struct CommandLine;
class FrameInputs;
class FrameRenderer;
class DesktopUrlOpener;
class Light;
class SdlAudioBackend;
class Window;
class World;

// The game in a window: the frame loop on the wall clock, the mouse as finger 0, the desktop's
// keyboard shortcuts, drawing and sound. Headless runs never create one.
class DesktopFrontEnd {
 public:
  // Opens the window; without a display (or without OpenGL 3.3) returns null and says why.
  static std::unique_ptr<DesktopFrontEnd> Open(const CommandLine& commandLine, std::string& error);
  ~DesktopFrontEnd();
  DesktopFrontEnd(const DesktopFrontEnd&) = delete;
  DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

  // Frames until the window closes or `ended` says the run is over. With `inputs` each frame's
  // length and the inputs the game gets go through it (a recording, or a replay that feeds its
  // own in place of the mouse and keys). Returns false when the screenshot asked for could not be
  // written (the reason is in `error`).
  bool Run(World& world, const std::function<bool()>& ended, FrameInputs* inputs, std::string& error);

  // Tells the player, in a box over the window, what stops the game or what it lost: a game
  // started from a desktop has no terminal to show stderr.
  void ShowError(const std::string& message);

 private:
  DesktopFrontEnd();
  void Handle(const WindowEvent& e);
  void UpdateScreenSize();
  void DrawItemPictures();
  void SaveRequestedScreenshot();
  void ApplyQuality();
  void WaitForFrameCap(uint64_t frameStart, double ticksPerSecond);

  const CommandLine* commandLine_ = nullptr;
  std::unique_ptr<Window> window_;
  std::unique_ptr<FrameRenderer> renderer_;
  std::unique_ptr<SdlAudioBackend> audio_;  // null without a sound device: silence
  std::unique_ptr<DesktopUrlOpener> urlOpener_;  // the device's address opener while the window is open
  MouseTouch mouse_;
  DesktopShortcuts shortcuts_;
  DesktopFrameStats stats_;
  bool sceneLoaded_ = false;  // geometry to upload after this frame
  // Uploaded again a frame after a load: the new scene's first frame (its material switchers)
  // runs in the frame after the one that loaded it.
  bool reuploadBoxes_ = false;
  FrameInputs* inputs_ = nullptr;
  gv::Handle<Light> sun_;  // the loaded environment's sun: its shadows are drawn while it casts them
  bool quit_ = false;
  bool screenshotRequested_ = false;  // F12
};

}  // namespace gv
