#include "player/PathCreator.hpp"

namespace gv {

void PathCreator::AddPoint(const Vector3&) {}
void PathCreator::ClearPoints() {}
void PathCreator::AlignWaypointsToNext() {}
std::vector<std::pair<Vector3, Color>> PathCreator::PreviewSpheres() const { return {}; }
std::vector<PathCreator::PreviewLine> PathCreator::PreviewLines() const { return {}; }
Vector3 PathCreator::CurvePoint(size_t, float) const { return {}; }

}  // namespace gv
