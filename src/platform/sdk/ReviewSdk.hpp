#pragma once

#include <functional>
#include <string>

namespace gv {

// The in-app review service's stand-in: a review flow is requested (an answer with a request or
// an error) and launched with that request (the rating sheet; success or an error). It fails
// without the network, and always once told to (`--review-fails`). Each answer comes at the start
// of a later frame and is traced: {"kind":"review","event":"request","ok":true} and
// {"kind":"review","event":"launch","ok":false,"error":"..."}. Main thread only.
class ReviewSdk {
 public:
  static constexpr double kSheetSeconds = 1.0;  // real time the rating sheet is up

  static void SetFails(bool fails);
  static bool fails();
  // `done("")` with a request, or `done(error)`.
  static void RequestReviewFlow(std::function<void(const std::string& error)> done);
  // Shows the rating sheet for a request; `done("")` when it closes, or `done(error)`.
  static void LaunchReviewFlow(std::function<void(const std::string& error)> done);
};

}  // namespace gv
