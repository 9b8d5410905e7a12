#pragma once

// The public header of the SDK stand-ins: the callback queue, the ad network, remote config and
// the analytics file. They know nothing of the game; the game's service layer sits on them.
#include "platform/sdk/AdFillMode.hpp"
#include "platform/sdk/AdNetwork.hpp"
#include "platform/sdk/AnalyticsLog.hpp"
#include "platform/sdk/RemoteConfig.hpp"
#include "platform/sdk/SdkCallbacks.hpp"
#include "platform/sdk/SdkSettings.hpp"
