#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Device.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/prefs/PrefsTestSupport.hpp"
#include "platform/sdk/Sdk.hpp"
#include "progress/GlobalConstant.hpp"
#include "services/AdsManager.hpp"
#include "services/Services.hpp"
#include "services/UmpManager.hpp"
#include "services/firebasecall.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {

// A headless world with a fresh save and data directory, the stand-ins pointed at it in fill mode.
// Everything process-wide the services touch (fill mode, data directory, the remote-driven
// constants, the placement) is put back afterwards.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Install(store.get());
    ConfigureServices(dataDir.path(), AdFillMode::Fill);
    for (const auto& setting : GlobalConstant::RemoteSettings())
      std::visit([&](auto* field) { savedConstants.push_back(static_cast<int64_t>(*field)); }, setting.field);
  }
  void TearDown() override {
    size_t i = 0;
    for (const auto& setting : GlobalConstant::RemoteSettings())
      std::visit(
          [&](auto* field) {
            *field = static_cast<std::remove_pointer_t<decltype(field)>>(savedConstants[i++]);
          },
          setting.field);
    AdsManager::ad_placement_name.clear();
    ConfigureRemoteValues("", true);
    RemoteConfig::SetServerAddress("");
    RemoteConfig::SetServerTimeoutForTesting(0);
    firebasecall::remoteValuesApplied = false;
    UmpManager::ResetForTesting();
    AdsManager::ResetForTesting();
    Device::SetApplicationFocus(true);
    Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ConfigureServices({}, AdFillMode::Fill);
    Prefs::Install(nullptr);
  }

  // Makes the service objects and plays the frames of the ads' start-up: consent, both networks
  // started and their first ads loaded.
  void StartAds() {
    AdsManager::ResetForTesting();
    CreateServiceObjects();
    for (int frame = 0; frame < 120 && !AdsManager::IsAdmobInitSuccess; ++frame) world.Step();
    world.Step(2);
  }

  // The `ad` records so far as "network format event placement" texts.
  std::vector<std::string> AdEvents() const {
    std::vector<std::string> events;
    for (const auto& r : world.TraceOfKind("ad"))
      events.push_back(Cat(r["network"].get<std::string>(), " ", r["format"].get<std::string>(), " ",
                           r["event"].get<std::string>(), " ", r["placement"].get<std::string>()));
    return events;
  }

  // The `service` records so far, as {"op":...,"args":[...]} without the times.
  std::vector<nlohmann::ordered_json> ServiceCalls() const {
    std::vector<nlohmann::ordered_json> calls;
    for (const auto& r : world.TraceOfKind("service"))
      calls.push_back({{"op", r["op"]}, {"args", r["args"]}});
    return calls;
  }

  TempDir dataDir;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  LogCapture log;
  TestWorld world;
  std::vector<int64_t> savedConstants;
};

}  // namespace gv::test
