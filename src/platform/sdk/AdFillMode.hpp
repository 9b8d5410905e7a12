#pragma once

#include <optional>
#include <string_view>

namespace gv {

// How the ad network stand-in answers requests (`--ads MODE`):
//   Fill    every ad is ready: a rewarded ad completes on the next frame, app-open loads in 1 s
//   Slow    ads take 5 s of real time: a rewarded ad completes 5 s after the request
//   NoFill  nothing is ever ready: no ad shows and a rewarded ad never answers
enum class AdFillMode { Fill, Slow, NoFill };

// "fill", "slow", "nofill"; nothing for any other text.
std::optional<AdFillMode> ParseAdFillMode(std::string_view text);
std::string_view AdFillModeName(AdFillMode mode);

}  // namespace gv
