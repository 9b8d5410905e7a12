/*
 * Shows a line when a voice clip starts and takes it down by the clock. Awake hooks the static
 * AudioSource::onClipStarted, OnClip filters by the setting and the clip's name, and Update hides
 * the bar once hideAt_ is reached.
 */
#include "level/SubtitleBar.hpp"

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Core.hpp"
#include "platform/core/Trace.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

void SubtitleBar::Awake() {
  const Handle<SubtitleBar> self(this);
  AudioSource::onClipStarted = [self](const AudioClip& clip) {
    if (self) self->OnClip(clip);
  };
  Hide();
}

void SubtitleBar::OnDestroy() { AudioSource::onClipStarted = nullptr; }

void SubtitleBar::OnClip(const AudioClip& clip) {
  if (DataSaver::Subtitles != 1 || !lines) return;
  if (const SubtitleDef* subtitle = lines->SubtitleOf(clip.name)) Show(*subtitle);
}

void SubtitleBar::Show(const SubtitleDef& subtitle) {
  if (line) line->text = subtitle.speaker + ": " + subtitle.text;
  if (box) box->SetActive(true);
  // Each new line restarts the time: with 2.5 seconds, one shown at 10 and another at 11 keep the
  // bar up until 13.5.
  hideAt_ = Time::unscaledTime() + (lines ? lines->subtitleSeconds : 2.5);
  if (Trace::enabled())
    Trace::Record({{"kind", "subtitle"}, {"clip", subtitle.clip}, {"speaker", subtitle.speaker}, {"text", subtitle.text}});
}

void SubtitleBar::Hide() {
  hideAt_ = -1;
  if (box) box->SetActive(false);
}

void SubtitleBar::Update() {
  if (hideAt_ >= 0 && Time::unscaledTime() >= hideAt_) Hide();
}

}  // namespace gv
