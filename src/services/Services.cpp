#include "services/Services.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/sdk/AnalyticsUploader.hpp"
#include "platform/core/World.hpp"
#include "platform/sdk/AdNetwork.hpp"
#include "platform/sdk/RemoteConfig.hpp"
#include "platform/sdk/SdkSettings.hpp"
#include "services/AdMob.hpp"
#include "services/AdsManager.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/Controller.hpp"
#include "services/firebasecall.hpp"

namespace gv {
namespace {

// The existing component of type T, also one whose Awake is still held by an open batch, or one
// made on a new object kept across scene loads by `make`.
template <class T, class Make>
T* FindOrMake(World& world, const char* name, Make make) {
  if (T* existing = world.FindObjectOfType<T>(true)) return existing;
  GameObject* object = GameObject::Create(name);
  GameObject::DontDestroyOnLoad(object);
  return make(object);
}

}  // namespace

void ConfigureServices(const std::filesystem::path& dataDir, AdFillMode ads) {
  SdkSettings::SetDataDirectory(dataDir);
  AdNetwork::SetFillMode(ads);
  // ads.json sets single networks and formats over the shorthand; a bad file changes nothing.
  std::string error;
  if (!AdSettings::LoadFile(dataDir, error)) Log::Warning(Cat(error, "; every ad fills as --ads says"));
}

void StartAnalyticsDelivery(const std::filesystem::path& dataDir, const std::string& url) {
  const std::string address = url.empty() ? Prefs::GetString(kAnalyticsUrlKey) : url;
  if (address.empty()) return;
  std::string error;
  if (!AnalyticsUploader::Start(dataDir, address, error))
    Log::Warning(Cat("Services: ", url.empty() ? "the stored AnalyticsUrl: " : "", error,
                     "; analytics events stay on this machine"));
}

void StopAnalyticsDelivery() { AnalyticsUploader::Stop(); }

void ConfigureRemoteValues(const std::string& url, bool sdkAvailable, bool waitForServer) {
  firebasecall::remoteValuesAddress = url;
  RemoteConfig::SetAvailable(sdkAvailable);
  RemoteConfig::SetWaitForServer(waitForServer);
}

ServiceObjects CreateServiceObjects() {
  World& world = World::current();
  World::Batch batch(world);  // every object is wired before the first Awake
  ServiceObjects made;
  made.adsManager = FindOrMake<AdsManager>(world, "AdsManager", [](GameObject* o) {
    auto* ads = o->AddComponent<AdsManager>();
    ads->admob = o->AddComponent<AdMob>();
    return ads;
  });
  made.controller = FindOrMake<Controller>(world, "Controller",
                                           [](GameObject* o) { return o->AddComponent<Controller>(); });
  made.analytics = FindOrMake<AnalyticsManager>(world, "AnalyticsManager", [](GameObject* o) {
    o->AddComponent<firebasecall>();
    return o->AddComponent<AnalyticsManager>();
  });
  return made;
}

}  // namespace gv
