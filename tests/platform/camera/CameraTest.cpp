/*
 * Checks a camera's conversions between world, screen and viewport points, and which camera counts
 * as the main one. The conversions are tested as round trips, where a point sent one way must come
 * back the other, and against edges worked out by trigonometry. The fixture's camera is tagged as
 * main and turned off the axes; the field-of-view test puts it back at the origin so that world
 * and camera axes agree.
 */
#include "platform/camera/Cameras.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Screen.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* o = GameObject::Create("Main Camera");
    o->tag = Camera::kMainCameraTag;
    camera = o->AddComponent<Camera>();
    // Placed and turned off the axes, so a mix-up of frames shows.
    o->transform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(10, 30, 0));
  }

  TestWorld world;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenPointsRoundTripThroughTheRayAtTheCentreAndCorners) {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // The centre, the four corners and one point off both middle lines, where swapped or mirrored
  // axes would show.
  const Vector2 points[] = {{w / 2, h / 2}, {0, 0}, {w, 0}, {0, h}, {w, h}, {w / 4, h * 0.9f}};
  for (const Vector2& p : points) {
    SCOPED_TRACE(Cat(p.x, ", ", p.y));
    const Ray ray = camera->ScreenPointToRay(p);
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
    const Vector3 origin = camera->WorldToScreenPoint(ray.origin);
    EXPECT_NEAR(origin.z, camera->nearClipPlane, 1e-4f);  // the ray starts on the near plane
    // Any point along the ray must project back to the pixel the ray came from; 25 is just a
    // distance well beyond the near plane.
    const Vector3 far = camera->WorldToScreenPoint(ray.GetPoint(25));
    EXPECT_NEAR(far.x, p.x, 0.05f);
    EXPECT_NEAR(far.y, p.y, 0.05f);
    EXPECT_GT(far.z, origin.z);
    // Takes far.z, the depth along the view axis, and not 25, the distance along the slanted ray.
    // The two differ away from the centre of the screen.
    const Vector3 back = camera->ScreenToWorldPoint({p.x, p.y, far.z});
    EXPECT_NEAR(Vector3::Distance(back, ray.GetPoint(25)), 0.0f, 1e-3f);
  }
  EXPECT_NEAR(Vector3::Distance(camera->ScreenPointToRay({w / 2, h / 2}).direction,
                                camera->transform()->forward()), 0.0f, 1e-5f);
}

TEST_F(CameraTest, TheViewEdgesFollowTheVerticalFieldOfViewAndTheScreenAspect) {
  camera->transform()->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
  camera->fieldOfView = 60;
  const float depth = 10;  // metres
  // Half of the 60 degree vertical view is 30, so the top edge at depth 10 is 10 * tan(30°), about
  // 5.77 up.
  const float top = depth * std::tan(30 * Mathf::Deg2Rad);
  const float right = top * camera->aspect();
  struct Row {
    Vector3 world;
    Vector3 viewport;
  };
  const Row rows[] = {
      {{0, 0, depth}, {0.5f, 0.5f, depth}},
      {{0, top, depth}, {0.5f, 1, depth}},
      {{right, -top, depth}, {1, 0, depth}},  // +X is the right of the screen
      {{-right / 2, 0, depth}, {0.25f, 0.5f, depth}},
  };
  for (const Row& r : rows) {
    const Vector3 v = camera->WorldToViewportPoint(r.world);
    EXPECT_NEAR(v.x, r.viewport.x, 1e-5f);
    EXPECT_NEAR(v.y, r.viewport.y, 1e-5f);
    EXPECT_NEAR(v.z, r.viewport.z, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(camera->ViewportToWorldPoint(r.viewport), r.world), 0.0f, 1e-4f);
  }
  // The projection matrix agrees with the point functions: clip x / w = 1 at the right edge.
  const Matrix4x4 worldToClip = camera->projectionMatrix() * camera->worldToCameraMatrix();
  const Vector3 ndc = worldToClip.MultiplyPoint({right, 0, depth});
  EXPECT_NEAR(ndc.x, 1.0f, 1e-5f);
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneAndGoesWithItsObject) {
  GameObject* other = GameObject::Create("Minimap");
  // This camera gets no main tag, so it must not be chosen while the tagged one is active.
  other->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  camera->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());  // the untagged one stands in
  other->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace gv::test
