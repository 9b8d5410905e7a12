#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class AdMob;

// The game's one entry to advertising (interstitials, banners, the medium rectangle, app-open
// ads); rewarded ads go through Controller. The operations are class-level so that a caller never
// needs the object: each is traced as a `service` record, returns at once and does nothing more
// when no ad manager exists (logged once). The first ad manager becomes `Instance` and is kept
// across scene loads.
class AdsManager : public Behaviour {
 public:
  static inline Handle<AdsManager> Instance;
  // The placement of the latest ad asked for (interstitial that passed its gate, or rewarded).
  inline static std::string ad_placement_name;

  bool isEditor = false;  // a development run: the start-up skips its app-open ad
  Handle<AdMob> admob;    // the second network's adapter, on the same object

  // Shows an interstitial only from stored global level GlobalConstant::IntAdStartLvl on.
  static void ShowInterstitial(const std::string& placement);
  // The bottom banner, while GlobalConstant::ShowBanner allows it.
  static void ShowBanner();
  static void HideBanner();
  static void ShowMREC();
  static void HideMREC();
  // The second network's app-open ad, if one is available (AdMob::ShowAppOpenAd).
  static void ShowAppOpen();

 protected:
  void Awake() override;
  void Start() override;  // gathers consent (UmpManager)
};

}  // namespace gv
