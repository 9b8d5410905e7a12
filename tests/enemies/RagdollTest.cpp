/*
 * Checks what happens to an enemy's limbs at death and where its marker appears on the HUD. The
 * ragdoll tests share a small skeleton, built inactive so that each test can finish its setup, and
 * look at the bodies' state and at physics queries before and after activation. The marker tests
 * place a camera, a target and a canvas, step one frame so that the marker updates, then compare
 * its position with the projected target. Screen size and log sink are global, so the tests that
 * change them put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/HUDNavigationElement.hpp"
#include "enemies/RagdollActivator.hpp"
#include "enemies/RagdollJointConfigurator.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/core/Core.hpp"
#include "platform/input/Screen.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "platform/ui/UI.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

constexpr int kBulletLayer = 9;

// An enemy root with its own capsule body and a skeleton of two limbs, the second joined to the first.
struct Skeleton {
  GameObject* root = nullptr;
  Rigidbody* rootBody = nullptr;
  std::vector<Rigidbody*> limbs;
  std::vector<Collider*> colliders;
  RagdollActivator* ragdoll = nullptr;

  Skeleton() {
    root = GameObject::Create("Enemy", nullptr, false);
    root->transform()->SetPosition(Vector3(0, 0, 10));
    root->AddComponent<CapsuleCollider>();
    rootBody = root->AddComponent<Rigidbody>();
    // Starts as non-kinematic, so a change made by the activator would show.
    rootBody->isKinematic = false;
    for (int i = 0; i < 2; ++i) {
      GameObject* limb = GameObject::Create("Limb" + std::to_string(i), root->transform());
      limb->transform()->SetPosition(Vector3(0, 1.0f + static_cast<float>(i), 10));
      colliders.push_back(limb->AddComponent<BoxCollider>());
      limbs.push_back(limb->AddComponent<Rigidbody>());
    }
    limbs[1]->gameObject()->AddComponent<CharacterJoint>()->connectedBody = limbs[0];
    ragdoll = root->AddComponent<RagdollActivator>();
    // The root's own body is listed on purpose: the activator has to skip it while it handles the
    // limbs.
    ragdoll->ragdollBodies = {rootBody, limbs[0], limbs[1]};
    ragdoll->ragdollColliders = {colliders[0], colliders[1]};
    // A bit mask, not a layer index: 1u << 9 is 512, with just bit 9 set.
    ragdoll->layermask = 1u << kBulletLayer;
  }
};

TEST(RagdollActivator, BodiesFollowTheAnimationUntilDeathThenBulletsPassThrough) {
  TestWorld tw;
  Skeleton s;
  s.root->SetActive(true);
  tw.Step();
  EXPECT_TRUE(s.limbs[0]->isKinematic);
  EXPECT_TRUE(s.limbs[1]->isKinematic);
  EXPECT_FALSE(s.rootBody->isKinematic) << "a body on the activator's own object is left alone";
  const Vector3 from(0, 1.2f, 0);  // above the capsule, through the first limb
  const uint32_t shot = (1u << 0) | (1u << kBulletLayer);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(from, Vector3::forward, hit, 20, shot));
  EXPECT_EQ(hit.collider.get(), s.colliders[0]) << "a living enemy's limb stops the shot";

  s.ragdoll->ActivateRagdoll();
  EXPECT_FALSE(s.limbs[0]->isKinematic);
  EXPECT_FALSE(s.limbs[1]->isKinematic);
  // Gives the world a frame with the ragdoll active before the queries look at it.
  tw.Step();
  // The bullet's query looks at the default layer and the bullet layer: the corpse excludes the
  // latter, so it answers neither that ray nor an overlap of the same layers.
  hit = RaycastHit();
  // The ray may still meet another collider, so a hit alone is no failure; it must just not be
  // this limb.
  const bool struck = Physics::Raycast(from, Vector3::forward, hit, 20, shot);
  EXPECT_TRUE(!struck || hit.collider.get() != s.colliders[0]);
  for (Collider* c : Physics::OverlapSphere(s.limbs[0]->transform()->position(), 0.2f, shot))
    EXPECT_NE(c, s.colliders[0]);
}

TEST(RagdollJointConfigurator, SharesTheMassSetsTheLimitsAndLogsEachJoint) {
  TestWorld tw;
  Skeleton s;
  auto* tool = s.root->AddComponent<RagdollJointConfigurator>();
  tool->debugMode = true;
  std::vector<std::string> lines;
  // The sink refers to the local vector, so it is removed right after the call, before that vector
  // goes out of scope.
  Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  tool->ConfigureJoints();
  Log::SetSink(nullptr);
  // The root's body counts in the share too: three bodies of 20 make 60 in all.
  for (Rigidbody* body : {s.rootBody, s.limbs[0], s.limbs[1]}) {
    EXPECT_FLOAT_EQ(body->mass, 20);
    EXPECT_FLOAT_EQ(body->sleepAngularSpeed, tool->settleAngularSpeed);
  }
  auto* joint = s.limbs[1]->GetComponent<CharacterJoint>();
  EXPECT_FLOAT_EQ(joint->lowTwistLimit, -20);
  EXPECT_FLOAT_EQ(joint->highTwistLimit, 20);
  EXPECT_FLOAT_EQ(joint->swing1Limit, 30);
  EXPECT_FLOAT_EQ(joint->swing2Limit, 30);
  EXPECT_FALSE(joint->enableCollision);
  EXPECT_TRUE(joint->enablePreprocessing);
  // Logging goes by joint, not by body: there are three bodies but a single CharacterJoint.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Joint on Limb1 configured:\n  Mass: 20\n  Swing: 30°, Twist: ±20°");
}

TEST(HUDNavigationElement, ShownAtTheTargetsScreenPointAndHiddenBehindTheCamera) {
  TestWorld tw;
  GameObject* cam = GameObject::Create("MainCamera");
  cam->tag = Camera::kMainCameraTag;
  cam->AddComponent<Camera>();
  Transform* target = GameObject::Create("EnemyTop")->transform();
  // Straight ahead of a camera left at the origin, so the point must land at the middle of the
  // canvas.
  target->SetPosition(Vector3(0, 0, 10));
  GameObject* canvas = UI::CreateObject("HUDCanvas");
  canvas->AddComponent<Canvas>();
  GameObject* hud = UI::CreateObject("Marker", canvas->transform());
  hud->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});  // the screen, as the HUD's markers' panel
  hud->GetComponent<RectTransform>()->SetSizeDelta({0, 0});
  auto* marker = hud->AddComponent<HUDNavigationElement>();
  marker->target = target;
  marker->indicator = UI::CreateObject("Indicator", hud->transform())->AddComponent<Image>();
  tw.Step();
  EXPECT_TRUE(marker->visible());
  EXPECT_NEAR(marker->screenPoint.x, HUDNavigationElement::kCanvasWidth / 2, 1);
  EXPECT_NEAR(marker->screenPoint.y, HUDNavigationElement::kCanvasHeight / 2, 1);
  EXPECT_TRUE(marker->indicator->gameObject()->activeSelf());

  // Still on the camera's axis. Dividing by a negative depth would put this point at the centre as
  // well, so it takes the sign of the depth to hide the marker.
  target->SetPosition(Vector3(0, 0, -10));
  tw.Step();
  EXPECT_FALSE(marker->visible()) << "behind the camera";
  EXPECT_FALSE(marker->indicator->gameObject()->activeSelf());
  // Five times as far to the side as ahead, about 79 degrees off the axis: in front of the camera
  // but outside its view.
  target->SetPosition(Vector3(50, 0, 10));
  tw.Step();
  EXPECT_FALSE(marker->visible()) << "off screen";
}

// The marker lies on a panel that covers the screen: on a screen of any shape it stands on the
// enemy's own screen point (a 4:3 window used to put it a quarter of the height below him).
TEST(HUDNavigationElement, TheMarkerStandsOnTheEnemyOnScreensOfEveryShape) {
  struct Case {
    int width, height;
  };
  // 16:9, then 4:3 in two sizes, then 21:9. The two 4:3 cases differ in scale alone, the others in
  // shape.
  for (const Case c : {Case{1920, 1080}, Case{1440, 1080}, Case{960, 720}, Case{2520, 1080}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    TestWorld tw;
    Screen::SetResolution(c.width, c.height);
    GameObject* cam = GameObject::Create("MainCamera");
    cam->tag = Camera::kMainCameraTag;
    auto* camera = cam->AddComponent<Camera>();
    Transform* target = GameObject::Create("EnemyTop")->transform();
    // Off the axis on purpose: a centred target falls in the middle of a screen of any shape and
    // would hide a wrong scale.
    target->SetPosition(Vector3(2, 1.5f, 10));
    GameObject* root = UI::CreateObject("HUDCanvas");
    root->AddComponent<Canvas>();
    GameObject* panel = UI::CreateObject("EnemyIndicators", root->transform());
    panel->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    panel->GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    GameObject* dot = UI::CreateObject("EnemyIndicator", panel->transform());
    // Anchored to a single corner, so the dot keeps its 36 by 36 size while the panel stretches
    // with the screen.
    dot->GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
    dot->GetComponent<RectTransform>()->SetSizeDelta({36, 36});
    auto* marker = panel->AddComponent<HUDNavigationElement>();
    marker->target = target;
    marker->indicator = dot->AddComponent<Image>();
    tw.Step();
    ASSERT_TRUE(marker->visible());
    // The expected point comes from the camera itself, independent of the marker's own arithmetic.
    // The dot's middle, its corner plus half its size, must lie within 1 of it on both axes.
    const Vector3 enemy = camera->WorldToScreenPoint(target->position());
    const Rect shown = dot->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(shown.x + shown.width / 2, enemy.x, 1);
    EXPECT_NEAR(shown.y + shown.height / 2, enemy.y, 1);
    // The resolution outlives this world, so the headless size is restored for whatever runs next.
    Screen::SetResolution(Screen::kHeadlessWidth, Screen::kHeadlessHeight);
  }
}

}  // namespace
}  // namespace gv::test
