#include <gtest/gtest.h>

#include "player/PathCreator.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool SameColor(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A route object away from the origin, so that world and local positions differ.
struct RouteFixture {
  TestWorld tw;
  PathCreator* route = nullptr;

  explicit RouteFixture(const std::vector<Vector3>& points = {}) {
    GameObject* object = GameObject::Create("Route");
    object->transform()->SetPosition(Vector3(100, 0, 0));
    route = object->AddComponent<PathCreator>();
    for (const Vector3& p : points) route->AddPoint(p);
  }
};

// [SECTION] Authoring tools

TEST(PathCreatorAuthoring, AddPointMakesNumberedChildrenAtTheWorldPositionAndClearDestroysThem) {
  RouteFixture f({Vector3(1, 2, 3), Vector3(4, 5, 6)});
  PathCreator& route = *f.route;
  ASSERT_EQ(route.waypoints.size(), 2u);
  const char* names[] = {"Waypoint 1", "Waypoint 2"};
  const Vector3 positions[] = {Vector3(1, 2, 3), Vector3(4, 5, 6)};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Waypoint& w = route.waypoints[i];
    ASSERT_TRUE(w.transform);
    EXPECT_EQ(w.transform->gameObject()->name, names[i]);
    EXPECT_EQ(w.transform->parent(), route.transform());
    ExpectNear(w.transform->position(), positions[i]);
    EXPECT_FALSE(w.isStopPoint || w.isSlidePoint || w.isJumpOverPoint);
  }

  const Handle<Transform> first = route.waypoints[0].transform;
  route.ClearPoints();
  EXPECT_TRUE(route.waypoints.empty());
  f.tw.Step();
  EXPECT_TRUE(first.destroyed());
  EXPECT_EQ(route.transform()->childCount(), 0);

  // Numbering starts again from the emptied list.
  route.AddPoint(Vector3::zero);
  EXPECT_EQ(route.waypoints[0].transform->gameObject()->name, "Waypoint 1");
}

TEST(PathCreatorAuthoring, AlignTurnsEveryPointButTheLastTowardTheNextAndSkipsMissingPairs) {
  RouteFixture f({Vector3(0, 0, 0), Vector3(3, 0, 4), Vector3(3, 0, 4), Vector3(3, 5, 4), Vector3(9, 9, 9)});
  PathCreator& route = *f.route;
  const Quaternion untouched = Quaternion::Euler(0, 33, 0);
  for (Waypoint& w : route.waypoints) w.transform->SetRotation(untouched);
  // Point 4 loses its object: the pair (3, 4) is skipped.
  GameObject::Destroy(route.waypoints[4].transform->gameObject());
  f.tw.Step();

  route.AlignWaypointsToNext();
  ExpectNear(route.waypoints[0].transform->forward(), Vector3(0.6f, 0, 0.8f));
  // Points 1 and 2 share a place: there is no direction, the rotation stays.
  EXPECT_NEAR(Quaternion::Angle(route.waypoints[1].transform->rotation(), untouched), 0, 1e-3f);
  ExpectNear(route.waypoints[2].transform->forward(), Vector3::up);
  EXPECT_NEAR(Quaternion::Angle(route.waypoints[3].transform->rotation(), untouched), 0, 1e-3f);
}

// [SECTION] Preview geometry

// Uniform points on the x axis: an inner segment of the curve is the straight line itself, the end
// segments bend because their outer control point repeats an end point.
TEST(PathCreatorPreview, CurvePointFollowsCatmullRomWithTheEndPointsRepeated) {
  RouteFixture f({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0)});
  struct Row {
    size_t segment;
    float t;
    float x;
  };
  const Row rows[] = {
      {0, 0, 0},    {0, 0.5f, 0.4375f}, {0, 1, 1},    // P0 = P1 = waypoint 0
      {1, 0, 1},    {1, 0.25f, 1.25f},  {1, 1, 2},    // inner: a straight line
      {2, 0, 2},    {2, 0.5f, 2.5625f}, {2, 1, 3},    // P3 = P2 = waypoint 3
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.segment << " " << r.t);
    ExpectNear(f.route->CurvePoint(r.segment, r.t), Vector3(r.x, 0, 0));
  }
}

TEST(PathCreatorPreview, SpheresAndLinesOfTheRoute) {
  RouteFixture f({Vector3(0, 0, 0), Vector3(0, 0, 4), Vector3(4, 0, 4)});
  PathCreator& route = *f.route;
  route.waypoints[1].isStopPoint = true;

  const auto spheres = route.PreviewSpheres();
  ASSERT_EQ(spheres.size(), 3u);
  EXPECT_TRUE(SameColor(spheres[0].second, route.pathColor));
  EXPECT_TRUE(SameColor(spheres[1].second, route.stopPointColor));
  ExpectNear(spheres[2].first, Vector3(4, 0, 4));

  // The lines take the colour of the last sphere, whichever way the last point is flagged.
  for (const bool lastIsStop : {false, true}) {
    SCOPED_TRACE(lastIsStop);
    route.waypoints[2].isStopPoint = lastIsStop;
    const auto lines = route.PreviewLines();
    // t = 0, 0.05, ... summed in single precision stays at or below 1 for 20 samples.
    ASSERT_EQ(lines.size(), 40u);
    for (size_t segment = 0; segment < 2; ++segment) {
      const auto* first = &lines[segment * 20];
      ExpectNear(first->from, route.waypoints[segment].transform->position());
      ExpectNear(first->to, first->from);  // the sample at t = 0 is the waypoint itself
      for (size_t k = 1; k < 20; ++k) ExpectNear(first[k].from, first[k - 1].to);
      // The last sample is t = 0.95: the drawn curve stops short of the next waypoint.
      ExpectNear(first[19].to, route.CurvePoint(segment, 0.95f), 1e-3f);
      EXPECT_GT(Vector3::Distance(first[19].to, route.waypoints[segment + 1].transform->position()), 0.05f);
    }
    const Color expected = lastIsStop ? route.stopPointColor : route.pathColor;
    for (const auto& line : lines) EXPECT_TRUE(SameColor(line.color, expected));
  }
}

TEST(PathCreatorPreview, NothingForOnePointOrWhenTurnedOff) {
  RouteFixture f({Vector3(1, 1, 1)});
  EXPECT_TRUE(f.route->PreviewSpheres().empty());
  EXPECT_TRUE(f.route->PreviewLines().empty());
  f.route->AddPoint(Vector3(2, 1, 1));
  f.route->drawGizmos = false;
  EXPECT_TRUE(f.route->PreviewSpheres().empty());
  EXPECT_TRUE(f.route->PreviewLines().empty());
}

}  // namespace
}  // namespace gv::test
