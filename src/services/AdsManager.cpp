#include "services/AdsManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/sdk/AdNetwork.hpp"
#include "progress/DataSaver.hpp"
#include "progress/GlobalConstant.hpp"
#include "services/AdMob.hpp"
#include "services/ServiceTrace.hpp"
#include "services/UmpManager.hpp"

namespace gv {
namespace {

// The network of a running ad manager, or null (logged once) when there is none to show ads.
AdNetwork* Network(std::string_view op) {
  AdNetwork* network = AdsManager::Instance ? AdNetwork::Get() : nullptr;
  if (!network) Log::Once(Cat("AdsManager.none.", op), Cat(op, ": no ad manager is running; no ad is shown"));
  return network;
}

}  // namespace

void AdsManager::Awake() {
  if (Instance) return;
  Instance = this;
  if (!gameObject()->transform()->parent()) GameObject::DontDestroyOnLoad(gameObject());
  if (!admob) admob = GetComponent<AdMob>();
}

void AdsManager::Start() {
  if (Instance.get() != this) return;
  // Consent first: the ad networks are given UmpManager::isPersonalized once it is settled.
  UmpManager::GatherConsent(false, false, {});
}

void AdsManager::ShowInterstitial(const std::string& placement) {
  constexpr std::string_view op = "AdsManager.ShowInterstitial";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs(placement));
  AdNetwork* network = Network(op);
  if (!network || DataSaver::GlobalLevels < GlobalConstant::IntAdStartLvl) return;
  ad_placement_name = placement;
  network->ShowInterstitial(placement);
}

void AdsManager::ShowBanner() {
  constexpr std::string_view op = "AdsManager.ShowBanner";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs());
  if (AdNetwork* network = Network(op); network && GlobalConstant::ShowBanner) network->ShowBanner();
}

void AdsManager::HideBanner() {
  constexpr std::string_view op = "AdsManager.HideBanner";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs());
  if (AdNetwork* network = Network(op)) network->HideBanner();
}

void AdsManager::ShowMREC() {
  constexpr std::string_view op = "AdsManager.ShowMREC";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs());
  if (AdNetwork* network = Network(op)) network->ShowMrec();
}

void AdsManager::HideMREC() {
  constexpr std::string_view op = "AdsManager.HideMREC";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs());
  if (AdNetwork* network = Network(op)) network->HideMrec();
}

void AdsManager::ShowAppOpen() {
  constexpr std::string_view op = "AdsManager.ShowAppOpen";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs());
  if (!Network(op)) return;
  if (AdMob* adapter = Instance->admob ? Instance->admob.get() : AdMob::Instance.get())
    adapter->ShowAppOpenAd();
}

}  // namespace gv
