#ifdef GUNVALE_HAS_RENDER
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/anim/Animator.hpp"
#include "platform/anim/ParticleSystem.hpp"
#include "platform/graphics/MeshShape.hpp"
#include "platform/graphics/Renderer.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/FigureRenderer.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

bool SameColor(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

long CountColored(const std::vector<ShapeInstance>& shapes, const Color& c) {
  return std::count_if(shapes.begin(), shapes.end(), [&](const ShapeInstance& s) { return SameColor(s.color, c); });
}

// An enemy as the game builds one: a root with the gear's Renderer, a child with the Animator,
// and a body part with a capsule and a Rigidbody that is kinematic while the Animator poses it.
struct Enemy {
  GameObject* root = nullptr;
  Animator* animator = nullptr;
  Rigidbody* part = nullptr;
};

const Color kGear{0.8f, 0.1f, 0.6f, 1};

Enemy MakeEnemy(World& world) {
  World::Batch batch(world);
  Enemy e;
  e.root = GameObject::Create("Enemy");
  auto* renderer = e.root->AddComponent<Renderer>();
  renderer->materials.push_back(std::make_shared<Material>(Material{"Gear", kGear}));
  GameObject* model = GameObject::Create("Model", e.root->transform());
  e.animator = model->AddComponent<Animator>();
  GameObject* spine = GameObject::Create("Spine", model->transform());
  spine->transform()->SetLocalPosition({0, 1.1f, 0});
  auto* capsule = spine->AddComponent<CapsuleCollider>();
  capsule->radius = 0.2f;
  capsule->height = 0.7f;
  e.part = spine->AddComponent<Rigidbody>();
  e.part->isKinematic = true;
  e.part->useGravity = false;
  return e;
}

TEST(FigureRenderer, EnemyTakesItsGearColourAndHandsItsPartsToPhysicsWhenTheAnimatorStops) {
  TestWorld tw;
  Enemy e = MakeEnemy(tw.world());
  tw.Step();
  FigureRenderer figures;
  std::vector<ShapeInstance> posed;
  figures.Collect(tw.world(), posed);
  ASSERT_FALSE(posed.empty());
  EXPECT_GT(CountColored(posed, kGear), 5) << "the clothes take the material's colour";

  // Ragdoll: the Animator off, the parts dynamic. The figure goes, the capsule is drawn where
  // the part is: a cylinder and its two caps.
  e.animator->SetEnabled(false);
  e.part->isKinematic = false;
  std::vector<ShapeInstance> ragdoll;
  figures.Collect(tw.world(), ragdoll);
  ASSERT_EQ(ragdoll.size(), 3u);
  EXPECT_EQ(CountColored(ragdoll, kGear), 3);
  const Vector3 centre = ragdoll[0].model.GetPosition();
  EXPECT_NEAR((centre - e.part->transform()->position()).magnitude(), 0, 1e-3f);
  // The shaft is the capsule's height less its caps.
  EXPECT_NEAR(ragdoll[0].model.MultiplyVector(Vector3::up).magnitude(), 0.3f, 1e-3f);
}

TEST(FigureRenderer, OnlySmallFastBodiesLeaveTracersAndRocketsSmoke) {
  struct Row {
    const char* name;
    float radius, speed;  // metres, metres per second
    size_t shapes;        // the sphere, plus the streak for a tracer, plus the smoke puffs
  };
  for (const Row& row : {Row{"Shot", 0.05f, 20, 2}, Row{"Shot", 0.05f, 2, 1}, Row{"Shot", 0.5f, 20, 1},
                         Row{"Rocket", 0.05f, 30, 9}, Row{"Rocket", 0.05f, 2, 1}}) {
    TestWorld tw;
    Rigidbody* body = nullptr;
    {
      World::Batch batch(tw.world());
      GameObject* bullet = GameObject::Create(row.name);
      bullet->AddComponent<SphereCollider>()->radius = row.radius;
      body = bullet->AddComponent<Rigidbody>();
      body->useGravity = false;
    }
    body->SetVelocity({0, 0, row.speed});
    FigureRenderer figures;
    figures.SetTrailLooks([](const GameObject& o, TrailLook& look) { return look.smoke = o.name == "Rocket"; });
    std::vector<ShapeInstance> shapes;
    figures.Collect(tw.world(), shapes);
    ASSERT_EQ(shapes.size(), row.shapes) << row.name << " " << row.radius << " m at " << row.speed << " m/s";
    EXPECT_TRUE(shapes[0].castsShadow) << "the body itself";
    for (size_t i = 1; i < shapes.size(); ++i) EXPECT_FALSE(shapes[i].castsShadow) << "streak and smoke";
    if (row.shapes > 1) {
      // Behind the body, along its flight.
      EXPECT_LT(shapes[1].model.GetPosition().z, body->transform()->position().z);
      EXPECT_GT(shapes[1].model.MultiplyVector(Vector3::forward).magnitude(), 0.3f);
    }
  }
}

TEST(FigureRenderer, ParticlesTakeTheLookOfTheirSystem) {
  TestWorld tw;
  ParticleSystem* blood = nullptr;
  {
    World::Batch batch(tw.world());
    blood = GameObject::Create("Blood")->AddComponent<ParticleSystem>();
    blood->emission.loop = false;
    blood->emission.rateOverTime = 0;
    blood->emission.burstCount = 6;
    blood->emission.startLifetime = 1;
  }
  tw.Step();
  ASSERT_GT(blood->particleCount(), 0);
  const Color red{0.7f, 0, 0, 1};
  FigureRenderer figures;
  figures.SetParticleLooks([&](const GameObject& o, ParticleLook& look) {
    if (o.name != "Blood") return false;
    look.birth = look.death = red;
    return true;
  });
  std::vector<ShapeInstance> shapes;
  figures.Collect(tw.world(), shapes);
  EXPECT_EQ(CountColored(shapes, red), blood->particleCount());
  for (const ShapeInstance& shape : shapes) EXPECT_FALSE(shape.castsShadow) << "particles cast no shadow";
}

// A shape without physics (the action camera's round) is drawn where its transform is, in its
// form and colour, scaled by its size and the transform's scale; a disabled one is not drawn.
TEST(FigureRenderer, MeshShapesFollowTheirTransform) {
  TestWorld tw;
  MeshShape* round = nullptr;
  MeshShape* hidden = nullptr;
  const Color brass{0.85f, 0.65f, 0.3f, 1};
  {
    World::Batch batch(tw.world());
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->transform()->SetPosition({1, 2, 3});
    bullet->transform()->SetLocalScale({2, 2, 2});
    round = bullet->AddComponent<MeshShape>();
    round->form = MeshShape::Form::Cylinder;
    round->size = {0.1f, 0.5f, 0.1f};
    round->color = brass;
    hidden = GameObject::Create("Hidden")->AddComponent<MeshShape>();
    hidden->SetEnabled(false);
  }
  tw.Step();
  FigureRenderer figures;
  std::vector<ShapeInstance> shapes;
  figures.Collect(tw.world(), shapes);
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].kind, ShapeInstance::Kind::Cylinder);
  EXPECT_TRUE(SameColor(shapes[0].color, brass));
  const Vector3 at = shapes[0].model.MultiplyPoint(Vector3::zero);
  EXPECT_NEAR((at - Vector3{1, 2, 3}).magnitude(), 0, 1e-4f);
  const Vector3 top = shapes[0].model.MultiplyPoint({0, 1, 0});
  EXPECT_NEAR((top - at).magnitude(), 1.0f, 1e-4f) << "size times the transform's scale";
}

// A camera's culling mask leaves out the shapes of objects on other layers.
TEST(FigureRenderer, CullingMaskKeepsOnlyTheShownLayers) {
  TestWorld tw;
  const Color onEight{0.1f, 0.9f, 0.2f, 1}, onNine{0.9f, 0.1f, 0.2f, 1};
  for (const auto& [layer, color] : {std::pair{8, onEight}, std::pair{9, onNine}}) {
    GameObject* o = GameObject::Create("Shape");
    o->layer = layer;
    o->AddComponent<MeshShape>()->color = color;
  }
  tw.Step();
  FigureRenderer figures;
  struct Row {
    int mask;
    long eight, nine;
  };
  for (const Row& r : {Row{-1, 1, 1}, Row{1 << 8, 1, 0}, Row{1 << 9, 0, 1}, Row{1 << 5, 0, 0}}) {
    std::vector<ShapeInstance> shapes;
    figures.Collect(tw.world(), shapes, r.mask);
    EXPECT_EQ(CountColored(shapes, onEight), r.eight) << "mask " << r.mask;
    EXPECT_EQ(CountColored(shapes, onNine), r.nine) << "mask " << r.mask;
  }
}

}  // namespace
}  // namespace gv::test
#endif
