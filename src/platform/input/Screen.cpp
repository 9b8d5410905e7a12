/*
 * Keeps one process-wide set of screen metrics that starts at the headless values and changes only
 * through the checked setters.
 */
#include "platform/input/Screen.hpp"

#include "platform/core/Log.hpp"

namespace gv {
namespace {

struct Metrics {
  int width = Screen::kHeadlessWidth;
  int height = Screen::kHeadlessHeight;
  float dpi = Screen::kHeadlessDpi;
};

Metrics& metrics() {
  static Metrics m;
  return m;
}

}  // namespace

int Screen::width() { return metrics().width; }
int Screen::height() { return metrics().height; }
float Screen::dpi() { return metrics().dpi; }

void Screen::SetResolution(int widthPixels, int heightPixels) {
  // One bad side rejects both, so an old width is never paired with a new height.
  if (widthPixels <= 0 || heightPixels <= 0) {
    Log::Warning(Cat("Screen::SetResolution(", widthPixels, ", ", heightPixels,
                     "): a screen needs a positive size; kept ", width(), " x ", height()));
    return;
  }
  metrics().width = widthPixels;
  metrics().height = heightPixels;
}

void Screen::SetDpi(float dotsPerInch) {
  // Written as a negation so that NaN, which fails every ordered comparison, is refused too.
  if (!(dotsPerInch > 0)) {
    Log::Warning(Cat("Screen::SetDpi(", dotsPerInch, "): needs a positive value; kept ", dpi()));
    return;
  }
  metrics().dpi = dotsPerInch;
}

}  // namespace gv
