#include "services/AnalyticsConsent.hpp"

namespace gv {

void AnalyticsConsent::Answered() {}
void AnalyticsConsent::Withdrawn() {}
bool AnalyticsConsent::MaySend() { return false; }

}  // namespace gv
