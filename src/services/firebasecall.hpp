#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/sdk/RemoteConfig.hpp"

namespace gv {

// The analytics service's start-up: it fetches the remote values when it starts and, when they
// arrive (some frames later), writes the ones GlobalConstant knows through
// GlobalConstant::ApplyRemoteValue. No values, or a bad file, leave the defaults in force.
class firebasecall : public Behaviour {
 public:
  static inline Handle<firebasecall> Instance;

  int dependencyStatus = 7;  // 0 once the analytics stand-in is available
  bool firebaseInitialized = false;

  // Writes the fetched values into GlobalConstant; returns how many were applied. Keys it does not
  // know and values of the wrong type are logged with the file they came from, and skipped.
  static int ApplyRemoteValues(const RemoteConfig::FetchResult& fetched);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace gv
