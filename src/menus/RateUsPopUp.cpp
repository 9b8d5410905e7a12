/*
 * Gets a review request ready ahead of time and spends it when the review is launched, falling
 * back to the store page on failure. _playReviewInfo carries the result from Prepare to
 * LaunchReview, and preparing_ lets InitReview(false) leave a preparation in progress alone.
 */
#include "menus/RateUsPopUp.hpp"

#include <memory>
#include <optional>

#include "platform/core/Log.hpp"
#include "platform/device/Device.hpp"
#include "platform/sdk/ReviewSdk.hpp"
#include "progress/DataSaver.hpp"
#include "progress/GlobalConstant.hpp"

namespace gv {

void RateUsPopUp::CallFromGameplay() {
  InitReview(false);
  // The stored level is the one just won: the level's Next adds one later.
  if (DataSaver::GlobalLevels == GlobalConstant::RateUsPanelLevel) StartCoroutine(SubmitLater());
}

void RateUsPopUp::RateAndReview() { InitReview(false); }

void RateUsPopUp::InitReview(bool force) {
  if (preparing_ && !force) return;
  if (preparing_) StopCoroutine(preparation_);
  preparation_ = StartCoroutine(Prepare());
}

Routine RateUsPopUp::Prepare() {
  preparing_ = true;
  // Each request writes to its own shared slot, so a late answer to a stopped preparation cannot
  // be taken for the newer one's.
  auto answer = std::make_shared<std::optional<std::string>>();
  answer_ = answer;
  ReviewSdk::RequestReviewFlow([answer](const std::string& error) { *answer = error; });
  co_await until([this] { return answer_ && answer_->has_value(); });
  if (answer_->value().empty())
    _playReviewInfo = true;
  else
    Log::Info(Cat("RateUsPopUp: no review request (", answer_->value(), ")"));
  preparing_ = false;
}

Routine RateUsPopUp::SubmitLater() {
  co_await wait(kSubmitDelaySeconds);
  Submit();
}

void RateUsPopUp::Submit() { StartCoroutine(LaunchReview()); }

Routine RateUsPopUp::LaunchReview() {
  if (!_playReviewInfo) {
    // A preparation still waiting is stopped and a new one is awaited here, so the check below
    // sees a finished result.
    if (preparing_) StopCoroutine(preparation_);
    co_await Prepare();
  }
  if (!_playReviewInfo) {  // the preparation failed: the launch has no request to go with
    DirectlyOpen();
    co_return;
  }
  auto launched = std::make_shared<std::optional<std::string>>();
  launched_ = launched;
  ReviewSdk::LaunchReviewFlow([launched](const std::string& error) { *launched = error; });
  co_await until([this] { return launched_ && launched_->has_value(); });
  // The request is spent whether or not the launch worked, so the next Submit prepares a new one.
  _playReviewInfo = false;
  if (!launched_->value().empty()) DirectlyOpen();
}

void RateUsPopUp::DirectlyOpen() { Device::OpenURL(storeAddress + applicationId); }

}  // namespace gv
