/*
 * Works out the wait after a frame: at 60 frames a second, 10 ms of work leaves about 6.7 ms.
 */
#include "app/DesktopFrameCap.hpp"

namespace gv {

int DesktopFrameCap::TargetFrameRate(int qualityFrameRate) {
  return qualityFrameRate > 0 ? qualityFrameRate : kDefaultFrameRate;
}

double DesktopFrameCap::WaitSeconds(int qualityFrameRate, double spentSeconds) {
  const double frameSeconds = 1.0 / TargetFrameRate(qualityFrameRate);
  return spentSeconds < frameSeconds ? frameSeconds - spentSeconds : 0;
}

}  // namespace gv
