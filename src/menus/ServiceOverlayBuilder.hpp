#pragma once

namespace gv {

// The overlay over every scene, built once from content/ui/service_overlay.json and kept across
// scene loads: the ad on screen (services/AdScreen), the connectivity panel (InternetPanel) and
// the toast. The splash and a `--level` run build it; a second call finds the first's overlay.
class ServiceOverlayBuilder {
 public:
  static void Build();
};

}  // namespace gv
