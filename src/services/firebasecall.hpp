#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/sdk/RemoteConfig.hpp"

namespace gv {

// The analytics service's start-up. When it starts it checks that the cloud SDK is there (not with
// `--no-remote-sdk`), registers the remote defaults in GlobalConstant's order, sends the "other"
// event Internet_Available or Internet_Notavailable, and fetches the remote values: from the
// server of `--remote-values URL` or of the stored setting RemoteValuesUrlString, else from
// remote-config.json. When they arrive (some frames later) it writes the ones GlobalConstant knows
// through GlobalConstant::ApplyRemoteValue, once per process, each traced as
//   {"kind":"remote","key":"IntAdStartLvl","value":0,"source":"server"}
// No values, a bad answer or no answer leave the defaults in force.
class firebasecall : public Behaviour {
 public:
  static inline Handle<firebasecall> Instance;

  int dependencyStatus = 7;  // 0 once the analytics stand-in is available
  bool firebaseInitialized = false;

  // The address given by `--remote-values` (empty: the stored setting, else the file).
  static inline std::string remoteValuesAddress;
  // Set by the first successful fetch of the process: later answers are not applied.
  static inline bool remoteValuesApplied = false;

  // Writes the fetched values into GlobalConstant; returns how many were applied. Keys it does not
  // know and values of the wrong type are logged with the file they came from, and skipped.
  static int ApplyRemoteValues(const RemoteConfig::FetchResult& fetched);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace gv
