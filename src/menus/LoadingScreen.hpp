#pragma once

#include <string>
#include <vector>

#include "platform/core/Core.hpp"

namespace gv {

class AudioSource;
class Image;
class Text;

// The one reusable loading panel (splash, menu and gameplay scenes): a two-phase progress bar
// with percentage and rotating tips, an optional app-open ad during the splash, then the scene
// named in `sceneToLoad` in place of all loaded scenes. It runs by itself when its object first
// becomes active; callers set `sceneToLoad` before activating it. Every wait and tween runs on
// real time, so a paused game still loads.
class LoadingScreen : public Behaviour {
 public:
  std::string sceneToLoad;
  float loadingDelay = 3;  // seconds: total length D of the progress animation
  Handle<GameObject> loadingUI;
  Handle<Text> LoadingTextPercentage;
  Handle<Image> LoadingBarFiller;
  Handle<Text> tipText;  // may be absent
  std::vector<std::string> loadingTips;
  Handle<AudioSource> ParticleDhuzzSound;
  bool isSplash = false;
  bool appOpenAlreadyShown = false;

  // The app-open ad is waited for at most this long (the start-up must not hang on an ad).
  static constexpr double kAppOpenWaitSeconds = 5;  // real time

  void PlayParticleDhuzzSound();

 protected:
  void Start() override;

 private:
  Routine RotateTips();
  Routine Load();
  Routine Fill(float to, float seconds);
  Routine AppOpenStep();
  void Show(float fill);
  bool AppOpenStepApplies() const;
  float fill_ = 0;
};

}  // namespace gv
