#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Core.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "support/TestWorld.hpp"

namespace gv {
namespace {

// Writes every contact event it receives as "Object:Event:Other".
class ContactLog : public Behaviour, public ICollisionListener {
 public:
  // Borrowed, and used by Note without a check, so it has to be set before the first contact is
  // reported.
  std::vector<std::string>* log = nullptr;
  bool destroySelfOnEnter = false;

  void OnCollisionEnter(const Collision& c) override {
    Note("CollisionEnter", c.gameObject->name);
    // The event is noted first, so the log still shows the contact that led to the destruction.
    if (destroySelfOnEnter) GameObject::Destroy(gameObject());
  }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.gameObject->name); }
  void OnTriggerEnter(Handle<Collider> other) override { Note("TriggerEnter", other->gameObject()->name); }
  void OnTriggerExit(Handle<Collider> other) override { Note("TriggerExit", other->gameObject()->name); }

 private:
  void Note(const char* what, const std::string& other) { log->push_back(name() + ":" + what + ":" + other); }
};

class PhysicsBodies : public ::testing::Test {
 protected:
  PhysicsBodies() {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {100, 1, 100};
  }

  // A unit box body at `position`, with gravity off unless asked.
  Rigidbody* AddBody(const char* name, Vector3 position, bool gravity = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    rb->useGravity = gravity;
    // The expected speeds below rest on this mass: an impulse of 4 N s gives 2 m/s.
    rb->mass = 2;
    return rb;
  }

  // Exactly one physics step: frames of one fixed step each.
  void FixedStep() { tw.world().Step(Clock::kFixedStep); }

  test::TestWorld tw;
  std::vector<std::string> log;
};

TEST_F(PhysicsBodies, FallingBodyLandsAndReportsOneContact) {
  Rigidbody* rb = AddBody("Crate", {0, 3, 0}, true);
  rb->gameObject()->AddComponent<ContactLog>()->log = &log;
  // After 0.3 s the crate has fallen about 0.44 m and is still well clear of the ground.
  tw.StepSeconds(0.3);
  EXPECT_LT(rb->transform()->position().y, 3.0f);  // the Transform follows the body
  EXPECT_LT(rb->velocity().y, 0.0f);
  tw.StepSeconds(3.0);
  // A unit box lying on the ground has its centre half a metre above y = 0.
  EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.05f);
  EXPECT_EQ(log, (std::vector<std::string>{"Crate:CollisionEnter:Ground"}));
}

TEST_F(PhysicsBodies, ImpulseAndExplosionPushTheRightWay) {
  Rigidbody* pushed = AddBody("Pushed", {0, 5, 0});
  pushed->AddForce({4, 0, 0}, ForceMode::Impulse);  // 4 N s on 2 kg
  // Read before any step: an impulse changes the velocity at once, whereas the explosion's force
  // needs the step below.
  EXPECT_NEAR(pushed->velocity().x, 2.0f, 1e-4f);
  Rigidbody* blown = AddBody("Blown", {10, 5, 0});
  blown->AddExplosionForce(500, {8, 5, 0}, 4, 1);  // half way out: 250 N, from below the blast
  // 22 m from the blast and so outside its 4 m radius; the velocity must stay exactly zero.
  Rigidbody* far = AddBody("Far", {30, 5, 0});
  far->AddExplosionForce(500, {8, 5, 0}, 4, 1);
  FixedStep();
  EXPECT_GT(pushed->transform()->position().x, 0.0f);
  Vector3 v = blown->velocity();
  EXPECT_GT(v.x, 0.0f);
  EXPECT_GT(v.y, 0.0f);
  // The falloff uses the true distance to the centre: 500 * (1 - 2 / 4) = 250 N, hence 2.5 m/s.
  // The lift of 1 turns the push upward without changing its strength; measured from the lowered
  // point, sqrt(5) m away, the force would be about 220 N.
  EXPECT_NEAR(v.magnitude(), 250.0f / 2 * 0.02f, 1e-3f);  // one step of force
  EXPECT_EQ(far->velocity(), Vector3::zero);
}

TEST_F(PhysicsBodies, TorqueSpinsAndKinematicFollowsItsTransform) {
  Rigidbody* spun = AddBody("Spun", {0, 5, 0});
  spun->AddTorque({0, 3, 0}, ForceMode::Impulse);
  EXPECT_GT(spun->angularVelocity().y, 0.0f);
  Rigidbody* carried = AddBody("Carried", {0, 5, 5}, true);
  carried->isKinematic = true;
  // One step at the old place first, so that the move below is a change to a body already
  // simulated.
  FixedStep();
  carried->transform()->SetPosition({3, 5, 5});
  FixedStep();
  // Exact equality: gravity is on for this body, yet a kinematic one must not sink at all.
  EXPECT_EQ(carried->transform()->position(), (Vector3{3, 5, 5}));
  RaycastHit hit;
  // The Transform alone would prove little, so a ray from above checks that the collider moved
  // along with it.
  ASSERT_TRUE(Physics::Raycast({3, 10, 5}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody.get(), carried);
}

TEST_F(PhysicsBodies, OffCentrePushSpinsAndDragSlows) {
  Rigidbody* pushed = AddBody("Pushed", {0, 5, 0});
  pushed->AddForceAtPosition({1, 0, 0}, {0, 5.5f, 0}, ForceMode::Impulse);  // at the top face
  EXPECT_GT(pushed->velocity().x, 0.0f);
  EXPECT_LT(pushed->angularVelocity().z, 0.0f);  // (0, 0.5, 0) x (1, 0, 0) points along -Z
  Rigidbody* free = AddBody("Free", {10, 5, 0});
  Rigidbody* dragged = AddBody("Dragged", {20, 5, 0});
  dragged->drag = 2;
  for (Rigidbody* rb : {free, dragged}) rb->SetVelocity({0, 0, 4});
  tw.StepSeconds(1.0);
  // The undragged twin shows that the loss of speed comes from drag and nothing else.
  EXPECT_NEAR(free->velocity().z, 4.0f, 1e-3f);
  EXPECT_LT(dragged->velocity().z, 2.0f);
  EXPECT_GT(dragged->velocity().z, 0.3f);  // kept 1 / (1 + 2 * 0.02) a step: about 0.56
}

// A body that has come to rest sleeps: Bullet stops testing it against the ground and the world
// stops writing it back, yet it stays exactly where it lay, and a push wakes it again.
TEST_F(PhysicsBodies, ARestingBodySleepsInPlaceAndAPushWakesIt) {
  Rigidbody* rb = AddBody("Crate", {0, 1, 0}, true);
  rb->gameObject()->AddComponent<ContactLog>()->log = &log;
  tw.StepSeconds(5.0);
  ASSERT_FALSE(rb->GetComponent<Collider>()->bulletObject()->isActive());
  const Vector3 rest = rb->transform()->position();
  EXPECT_NEAR(rest.y, 0.5f, 0.05f);
  tw.StepSeconds(1.0);
  EXPECT_EQ(rb->transform()->position(), rest);
  EXPECT_EQ(log, (std::vector<std::string>{"Crate:CollisionEnter:Ground"}));  // asleep, still touching
  // 20 N s on 2 kg starts the crate at 10 m/s, enough to slide over half a metre against friction.
  rb->AddForce({0, 0, 20}, ForceMode::Impulse);
  tw.StepSeconds(0.5);
  EXPECT_GT(rb->transform()->position().z, rest.z + 0.5f);
}

// While everything rests, the contact pass has nothing new to read; it must still see a pair end
// when a push lifts a sleeping body off the ground, and a still collider given a Rigidbody joins
// the bodies the step writes back.
TEST_F(PhysicsBodies, AQuietWorldStillSeesAContactEndAndANewBodyFall) {
  Rigidbody* rb = AddBody("Crate", {0, 1, 0}, true);
  rb->gameObject()->AddComponent<ContactLog>()->log = &log;
  GameObject* lid = GameObject::Create("Lid");
  lid->transform()->SetPosition({10, 5, 0});
  lid->AddComponent<BoxCollider>();
  tw.StepSeconds(5.0);
  ASSERT_FALSE(rb->GetComponent<Collider>()->bulletObject()->isActive());
  lid->AddComponent<Rigidbody>();
  tw.StepSeconds(3.0);
  EXPECT_NEAR(lid->transform()->position().y, 0.5f, 0.05f) << "the new body fell to the ground";
  rb->AddForce({0, 40, 0}, ForceMode::Impulse);
  tw.StepSeconds(0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"Crate:CollisionEnter:Ground", "Crate:CollisionExit:Ground"}));
}

// A sleeping body is left out of the world's motion pass until it wakes; a body landing on it
// must wake it in the step of the contact, and it moves as a woken body does: knocked off its
// place, and asleep again once at rest.
TEST_F(PhysicsBodies, ABodyLandingOnASleepingOneWakesItAndItSettlesAgain) {
  Rigidbody* lower = AddBody("Lower", {0, 0.5f, 0}, true);
  tw.StepSeconds(3.0);
  const Collider* lowerCollider = lower->GetComponent<Collider>();
  ASSERT_FALSE(lowerCollider->bulletObject()->isActive());
  const Vector3 rest = lower->transform()->position();
  Rigidbody* falling = AddBody("Falling", {0.7f, 3, 0}, true);  // lands on the lower box's edge
  falling->mass = 20;
  bool woke = false;
  for (int i = 0; i < 100 && !woke; ++i) {
    FixedStep();
    woke = lowerCollider->bulletObject()->isActive();
  }
  ASSERT_TRUE(woke) << "the contact wakes the sleeping body";
  tw.StepSeconds(0.5);
  EXPECT_NE(lower->transform()->position(), rest) << "knocked off its place";
  tw.StepSeconds(8.0);
  EXPECT_FALSE(lowerCollider->bulletObject()->isActive()) << "at rest, it sleeps again";
  EXPECT_EQ(lower->velocity(), Vector3::zero);
}

// A body turning slower than its sleep speed comes to rest and sleeps; a faster one keeps turning.
TEST_F(PhysicsBodies, ABodySleepsBelowItsSleepSpeeds) {
  struct Case {
    const char* what;
    float spin;           // radians per second, about y
    float angularSpeed;   // the body's sleep speed for spin
    bool sleeps;
  };
  const Case cases[] = {
      {"slower than the default", 0.5f, 1.0f, true},
      {"faster than the default", 1.5f, 1.0f, false},
      {"below a raised sleep speed", 1.5f, 2.5f, true},
  };
  float x = 0;
  std::vector<Rigidbody*> bodies;
  for (const Case& c : cases) {
    // Five metres apart, so the boxes never touch and cannot wake one another.
    Rigidbody* rb = AddBody(c.what, {x += 5, 5, 0});
    // Without angular drag a spin does not fade by itself, so a spin of zero at the end can only
    // come from falling asleep.
    rb->angularDrag = 0;
    rb->sleepAngularSpeed = c.angularSpeed;
    rb->SetAngularVelocity({0, c.spin, 0});
    bodies.push_back(rb);
  }
  // Longer than the two seconds for which Bullet by default wants a body to be slow before it
  // sleeps.
  tw.StepSeconds(3.0);
  for (size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(!bodies[i]->GetComponent<Collider>()->bulletObject()->isActive(), cases[i].sleeps);
    // Compared with exactly zero: sleeping clears the spin, while a body still awake keeps
    // turning.
    EXPECT_EQ(bodies[i]->angularVelocity().y == 0.0f, cases[i].sleeps);
  }
}

// The body's settings are handed to Bullet on a change only: each change made mid-flight counts.
TEST_F(PhysicsBodies, ChangedBodySettingsTakeEffectMidFlight) {
  Rigidbody* rb = AddBody("Thrown", {0, 50, 0});
  rb->SetVelocity({0, 0, 4});
  tw.StepSeconds(0.5);
  EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-4f);
  rb->useGravity = true;
  tw.StepSeconds(0.5);
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.5f, 0.1f);
  rb->useGravity = false;
  rb->drag = 2;
  // Negative, since the body is falling; half of it is therefore the greater number, and the check
  // below asks that more than half the fall speed is gone.
  const float fallSpeed = rb->velocity().y;
  tw.StepSeconds(1.0);
  EXPECT_LT(rb->velocity().z, 2.0f);          // slowed by the drag
  EXPECT_GT(rb->velocity().y, fallSpeed / 2);  // no more gravity, and drag on the fall too
  rb->drag = 0;
  // Taken after the dragged second, so the last check shows that clearing the drag keeps what
  // speed is left.
  const float kept = rb->velocity().z;
  tw.StepSeconds(0.5);
  EXPECT_NEAR(rb->velocity().z, kept, 1e-3f);
}

TEST_F(PhysicsBodies, TriggerReportsEnterAndExit) {
  GameObject* zone = GameObject::Create("Zone");
  zone->transform()->SetPosition({0, 5, 0});
  auto* box = zone->AddComponent<BoxCollider>();
  // The zone spans x from -1 to 1. A unit box at 10 m/s starts to overlap it at x = -1.5, leaves
  // at 1.5 and is near x = 10 when the time is up.
  box->size = {2, 2, 2};
  box->isTrigger = true;
  zone->AddComponent<ContactLog>()->log = &log;
  Rigidbody* rb = AddBody("Runner", {-5, 5, 0});
  rb->SetVelocity({10, 0, 0});
  tw.StepSeconds(1.5);
  EXPECT_EQ(log, (std::vector<std::string>{"Zone:TriggerEnter:Runner", "Zone:TriggerExit:Runner"}));
  EXPECT_GT(rb->transform()->position().x, 5.0f);  // passed through
}

TEST_F(PhysicsBodies, KinematicBodyMovedByTheGameEntersATrigger) {
  GameObject* zone = GameObject::Create("Zone");
  zone->transform()->SetPosition({0, 5, 0});
  auto* box = zone->AddComponent<BoxCollider>();
  box->size = {2, 2, 2};
  box->isTrigger = true;
  zone->AddComponent<ContactLog>()->log = &log;
  Rigidbody* player = AddBody("Player", {-5, 5, 0});
  player->isKinematic = true;
  // Lets the world see the player outside the zone before it is moved in.
  FixedStep();
  player->transform()->SetPosition({0, 5, 0});
  FixedStep();
  // A second step inside the zone must not report the entry again.
  FixedStep();
  EXPECT_EQ(log, (std::vector<std::string>{"Zone:TriggerEnter:Player"}));
}

TEST_F(PhysicsBodies, IgnoredLayersFallThrough) {
  Physics::IgnoreLayerCollision(0, 5);
  // Set as (0, 5) and asked as (5, 0): the pair has no order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 0));
  Rigidbody* ghost = AddBody("Ghost", {0, 2, 0}, true);
  ghost->gameObject()->layer = 5;
  ghost->gameObject()->AddComponent<ContactLog>()->log = &log;
  tw.StepSeconds(2.0);
  // The ground would have stopped the box at y = 0.5.
  EXPECT_LT(ghost->transform()->position().y, -1.0f);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsBodies, DestroyInCallbackIsSafeAndLeavesTheWorld) {
  PhysicsWorld& physics = tw.world().module<PhysicsWorld>();
  int before = physics.bulletObjectCount();
  Rigidbody* rb = AddBody("Bomb", {0, 1, 0}, true);
  auto* listener = rb->gameObject()->AddComponent<ContactLog>();
  listener->log = &log;
  listener->destroySelfOnEnter = true;
  // A handle rather than the raw pointer, because it can still be asked about the object once that
  // is gone.
  Handle<GameObject> bomb = rb->gameObject();
  // The body is in Bullet's world as soon as it is added, before any step.
  EXPECT_EQ(physics.bulletObjectCount(), before + 1);
  tw.StepSeconds(2.0);
  EXPECT_TRUE(bomb.destroyed());
  // Only the enter event: destroying the body mid-contact must not add an exit.
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(physics.bulletObjectCount(), before);
  // The ground's collider is the one left.
  EXPECT_EQ(physics.colliderCount(), 1u);
  tw.Step();  // a step after the object went
}

TEST_F(PhysicsBodies, RemovingTheRigidbodyLeavesAStaticCollider) {
  Rigidbody* rb = AddBody("Crate", {0, 5, 0}, true);
  // Destroys the component only; the object and its BoxCollider stay, and rb must not be used from
  // here on.
  GameObject::Destroy(rb);
  tw.StepSeconds(1.0);
  // The crate was created last, so it is the back of the list. With its gravity still acting it
  // would have dropped to the ground within this second.
  EXPECT_EQ(tw.world().objects().back()->transform()->position(), (Vector3{0, 5, 0}));
  EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
}

}  // namespace
}  // namespace gv
