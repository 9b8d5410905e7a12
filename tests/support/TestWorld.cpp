/*
 * Collects trace records in memory through a sink that holds `this`, so the destructor must remove
 * it before the object goes.
 */
#include "support/TestWorld.hpp"

namespace gv::test {

TestWorld::TestWorld() {
  Trace::SetSink([this](const Trace::Fields& record) { trace_.push_back(record); });
}

TestWorld::~TestWorld() { Trace::SetSink(nullptr); }

std::vector<nlohmann::ordered_json> TestWorld::TraceOfKind(const std::string& kind) const {
  std::vector<nlohmann::ordered_json> found;
  // Records without a `kind` count as having an empty one.
  for (const auto& r : trace_)
    if (r.value("kind", "") == kind) found.push_back(r);
  return found;
}

}  // namespace gv::test
