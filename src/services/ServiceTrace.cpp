/*
 * Wraps a service call in one trace object, and does nothing while tracing is off.
 */
#include "services/ServiceTrace.hpp"

#include "platform/core/Trace.hpp"

namespace gv {

void ServiceTrace::Record(std::string_view op, const Args& args) {
  if (!Trace::enabled()) return;
  Trace::Record({{"kind", "service"}, {"op", std::string(op)}, {"args", args}});
}

}  // namespace gv
