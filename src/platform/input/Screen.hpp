#pragma once

namespace gv {

// The metrics of the screen the game draws on. Headless it is the landscape reference screen,
// 1920 x 1080 pixels, so reference units, pixels and script points coincide; the desktop front
// end sets its window's size. The values belong to the process, like the display itself.
class Screen {
 public:
  static constexpr int kHeadlessWidth = 1920;   // pixels
  static constexpr int kHeadlessHeight = 1080;  // pixels
  static constexpr float kHeadlessDpi = 96;     // dots per inch of a desktop monitor

  static int width();
  static int height();
  static float dpi();

  // Sizes that are not positive are refused (logged) and leave the metrics as they were.
  static void SetResolution(int widthPixels, int heightPixels);
  static void SetDpi(float dotsPerInch);
};

}  // namespace gv
