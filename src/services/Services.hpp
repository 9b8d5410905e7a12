#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sdk/AdFillMode.hpp"

namespace gv {

class AdsManager;
class AnalyticsManager;
class Controller;

// Tells the SDK stand-ins where the data directory is (analytics.jsonl, remote-config.json) and
// how the ad networks fill: `--ads` for all, then `ads.json` of the data directory for single
// networks and formats (AdSettings). The app calls it once before the first frame.
void ConfigureServices(const std::filesystem::path& dataDir, AdFillMode ads);

// The stored analytics address (a string in the preference store), used when the command line
// names none.
inline constexpr std::string_view kAnalyticsUrlKey = "AnalyticsUrl";

// Starts the delivery of analytics events to `url`, or, when it is empty, to the stored address;
// with neither, nothing is queued or sent. A stored address that is not http or https is logged
// and not used. The queue lives in `dataDir`. The app calls it once after ConfigureServices and
// StopAnalyticsDelivery before it closes the save.
void StartAnalyticsDelivery(const std::filesystem::path& dataDir, const std::string& url);
void StopAnalyticsDelivery();
// Where the remote values come from (`--remote-values URL`, already checked to be http or https;
// empty: the stored setting RemoteValuesUrlString, else remote-config.json) and whether the cloud
// SDK is on the device (`--no-remote-sdk`: it is not); `waitForServer` for a headless run, whose
// frames wait for the server's answer at a fixed frame (RemoteConfig::SetWaitForServer). The app
// calls it once before the first frame.
void ConfigureRemoteValues(const std::string& url, bool sdkAvailable, bool waitForServer = false);

struct ServiceObjects {
  AdsManager* adsManager = nullptr;
  Controller* controller = nullptr;
  AnalyticsManager* analytics = nullptr;
};

// The objects of the services: "AdsManager" (with AdMob), "Controller" and "AnalyticsManager"
// (with firebasecall), each kept across scene loads. The splash scene and `--level` runs both
// call it; a second call finds the objects of the first and makes nothing new.
ServiceObjects CreateServiceObjects();

}  // namespace gv
