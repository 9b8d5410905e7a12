#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Behaviour.hpp"

namespace gv {

// The rate-us prompt: the victory flow calls CallFromGameplay when the result screen shows. It
// prepares a review request each time, and when the stored global level (before the level's Next
// adds one) equals GlobalConstant::RateUsPanelLevel it asks the review service for its rating
// sheet 1.5 s later; when that fails, the game's page in the store opens instead.
class RateUsPopUp : public Behaviour {
 public:
  static constexpr double kSubmitDelaySeconds = 1.5;
  // Deployment settings: the store's app-details address and the application's identifier.
  std::string storeAddress = "https://play.google.com/store/apps/details?id=";
  std::string applicationId = "com.gunvale.shooter";

  void CallFromGameplay();
  void RateAndReview();  // prepares a request only
  void Submit();
  void DirectlyOpen();   // the store page

  bool hasReviewRequest() const { return _playReviewInfo; }

 private:
  void InitReview(bool force);
  Routine LaunchReview();
  Routine SubmitLater();
  Routine Prepare();

  bool _playReviewInfo = false;  // a prepared review request is held
  std::shared_ptr<std::optional<std::string>> answer_;    // the preparation's answer, once it came
  std::shared_ptr<std::optional<std::string>> launched_;  // the launch's
  bool preparing_ = false;
  RoutineId preparation_{};
};

}  // namespace gv
