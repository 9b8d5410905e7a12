#include "services/AdMob.hpp"

#include "platform/sdk/AdNetwork.hpp"
#include "progress/DataSaver.hpp"
#include "progress/GlobalConstant.hpp"

namespace gv {

void AdMob::Awake() {
  if (!Instance) Instance = this;
}

void AdMob::Start() { RequestAppOpen(); }

bool AdMob::IsAppOpenAdAvailable() {
  const AdNetwork* network = AdNetwork::Get();
  return network && network->appOpenAvailable();
}

bool AdMob::IsAppOpenAdShowing() {
  const AdNetwork* network = AdNetwork::Get();
  return network && network->appOpenShowing();
}

void AdMob::RequestAppOpen() {
  if (!GlobalConstant::ShowAppOpen) return;
  if (AdNetwork* network = AdNetwork::Get()) network->LoadAppOpen();
}

void AdMob::ShowAppOpenAd() {
  if (!GlobalConstant::ShowAppOpen || DataSaver::currentLevel == 0) return;
  AdNetwork* network = AdNetwork::Get();
  if (!network) return;
  if (!network->ShowAppOpen([] { RequestAppOpen(); })) RequestAppOpen();
}

}  // namespace gv
