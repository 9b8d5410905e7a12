/*
 * Checks that handles stop reaching an object or component once it is destroyed, whether they hold
 * its own type or an interface it implements. The tests share a pattern: take a handle, call
 * Destroy, then step the world, because destruction takes effect at the end of the frame.
 */
#include <gtest/gtest.h>

#include "platform/core/InterfaceHandle.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

class Manager : public Behaviour {
 public:
  // Being static, it outlives the world of a test, so it must clear by itself when its object
  // goes.
  static inline Handle<Manager> instance;

 protected:
  void Awake() override { instance = this; }
};

// An interface of a second base, so that the interface pointer differs from the object's.
class Speaker {
 public:
  virtual int Volume() const = 0;

 protected:
  // Protected and not virtual, so nobody can delete a component through its Speaker pointer.
  ~Speaker() = default;
};

class Radio : public Behaviour, public Speaker {
 public:
  int Volume() const override { return 7; }
};

TEST(Handle, InterfaceHandleReachesTheInterfaceAndClearsWithItsObject) {
  TestWorld tw;
  GameObject* o = GameObject::Create("radio");
  Radio* radio = o->AddComponent<Radio>();
  InterfaceHandle<Speaker> speaker = radio;
  ASSERT_TRUE(speaker);
  EXPECT_EQ(speaker.get(), static_cast<Speaker*>(radio));
  EXPECT_EQ(speaker->Volume(), 7);
  GameObject::Destroy(o);
  tw.Step();
  EXPECT_EQ(speaker.get(), nullptr);
  EXPECT_FALSE(InterfaceHandle<Speaker>());
}

// A handle made from the interface pointer alone finds its object and clears with it too.
TEST(Handle, InterfaceHandleFromTheInterfaceAloneClearsWithItsObject) {
  TestWorld tw;
  GameObject* o = GameObject::Create("radio");
  Speaker* bare = o->AddComponent<Radio>();
  InterfaceHandle<Speaker> speaker = bare;
  ASSERT_EQ(speaker.get(), bare);
  GameObject::Destroy(o);
  tw.Step();
  EXPECT_EQ(speaker.get(), nullptr);
  // The cast gives the null a type, so this goes through the interface pointer and not the default
  // constructor.
  EXPECT_FALSE(InterfaceHandle<Speaker>(static_cast<Speaker*>(nullptr)));
}

TEST(Handle, StaleAfterItsSlotIsReused) {
  TestWorld tw;
  GameObject* first = GameObject::Create("first");
  Handle<GameObject> old = first;
  const uint32_t slot = old.id().slot;
  GameObject::Destroy(first);
  tw.Step();
  // Create until the freed slot is taken again by a new object.
  GameObject* reused = nullptr;
  // The bound makes the test fail rather than loop forever if the slot is not handed out again.
  for (int i = 0; i < 16 && !reused; ++i) {
    GameObject* o = GameObject::Create("new");
    if (o->id().slot == slot) reused = o;
  }
  ASSERT_NE(reused, nullptr);
  EXPECT_TRUE(old.destroyed());
  EXPECT_EQ(old.get(), nullptr);
  // Both handles name the same slot, so equality must depend on more than the slot number.
  EXPECT_NE(old, Handle<GameObject>(reused));
}

TEST(Handle, ClassLevelInstanceIsClearedWithItsObject) {
  TestWorld tw;
  GameObject* o = GameObject::Create("manager");
  o->AddComponent<Manager>();
  // No step is needed first: Awake has already run when AddComponent returns on an active object.
  ASSERT_TRUE(Manager::instance);
  GameObject::Destroy(o);
  tw.Step();
  EXPECT_EQ(Manager::instance.get(), nullptr);
  EXPECT_TRUE(Manager::instance.destroyed());
}

TEST(Handle, NullAndComponentsDestroyedAlone) {
  TestWorld tw;
  Handle<Manager> none;
  EXPECT_FALSE(none);
  // An unset handle is empty but not destroyed; only one whose target has gone reports that.
  EXPECT_FALSE(none.destroyed());
  GameObject* o = GameObject::Create("o");
  Handle<Manager> m = o->AddComponent<Manager>();
  // Destroys the component only, so its object must stay, without a pending destruction.
  GameObject::Destroy(m.get());
  tw.Step();
  EXPECT_TRUE(m.destroyed());
  EXPECT_EQ(o->GetComponent<Manager>(), nullptr);
  EXPECT_FALSE(o->destroyPending());
}

}  // namespace
}  // namespace gv::test
