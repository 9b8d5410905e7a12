#include "platform/content/ContentContext.hpp"

namespace gv {

void ContentContext::Report(std::string pointer, std::string message) {
  if (errors_.size() < kMaxErrors) {
    errors_.push_back({file_, std::move(pointer), std::move(message)});
    return;
  }
  // One note after the last kept error, rewritten as the count of dropped ones grows.
  if (dropped_ == 0) {
    errors_.push_back({file_, "", ""});
  }
  ++dropped_;
  errors_.back().message = std::to_string(dropped_) + " more errors not shown";
}

}  // namespace gv
