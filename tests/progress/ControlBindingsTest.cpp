/*
 * Checks the mapping between actions and their pad buttons and keys: the defaults, rebinding with
 * its refusals, the reset, and the fallback when the stored text is unusable. Bindings are kept as
 * text in Prefs, and the lookups from a button or key back to its action follow what is stored
 * there. The fixture puts an empty in-memory store under Prefs before each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/prefs/Prefs.hpp"
#include "platform/prefs/PrefsStore.hpp"
#include "progress/ControlBindings.hpp"
#include "progress/DataSaver.hpp"

namespace gv::test {
namespace {

class ControlBindingsTest : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::Install(store.get()); }
  // Prefs was handed a bare pointer, so it is detached here while the fixture still owns a living
  // store.
  void TearDown() override { Prefs::Install(nullptr); }
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
};

TEST_F(ControlBindingsTest, DefaultsGiveEveryActionItsOwnButtonAndKey) {
  // Going from action to button and back catches a shared default: with two actions on one button
  // the lookup can name only one of them, and the other fails.
  for (size_t i = 0; i < ControlBindings::kCount; ++i) {
    const auto a = static_cast<ControlAction>(i);
    EXPECT_EQ(ControlBindings::ActionOfPad(ControlBindings::Pad(a)), a) << ControlBindings::Name(a);
    EXPECT_EQ(ControlBindings::ActionOfKey(ControlBindings::Key(a)), a) << ControlBindings::Name(a);
    EXPECT_EQ(ControlBindings::FromName(ControlBindings::Name(a)), a);
  }
  EXPECT_EQ(ControlBindings::Pad(ControlAction::AimAndFire), PadButton::RightTrigger);
  EXPECT_EQ(ControlBindings::Key(ControlAction::AimAndFire), "Space");
  EXPECT_EQ(ControlBindings::ActionOfPad(PadButton::DPadUp), std::nullopt);
}

TEST_F(ControlBindingsTest, ABindingIsStoredAndOneAlreadyTakenIsRefused) {
  std::string said;
  EXPECT_TRUE(ControlBindings::BindPad(ControlAction::Grenade, PadButton::Back, said));
  EXPECT_EQ(said, "Grenade: Back");
  EXPECT_EQ(Prefs::GetString("PadBinding_Grenade"), "Back");
  EXPECT_EQ(ControlBindings::ActionOfPad(PadButton::Back), ControlAction::Grenade);
  EXPECT_EQ(ControlBindings::ActionOfPad(PadButton::Y), std::nullopt) << "the old button is free again";

  EXPECT_FALSE(ControlBindings::BindPad(ControlAction::Grenade, PadButton::LeftShoulder, said));
  EXPECT_EQ(said, "LB is already used by Weapon 1");
  EXPECT_EQ(ControlBindings::Pad(ControlAction::Grenade), PadButton::Back) << "a refusal stores nothing";
  // The taken check has to pass over the action being bound, or confirming its current button
  // would be refused.
  EXPECT_TRUE(ControlBindings::BindPad(ControlAction::Grenade, PadButton::Back, said)) << "its own button again";

  EXPECT_TRUE(ControlBindings::BindKey(ControlAction::Medkit, "Q", said));
  EXPECT_EQ(ControlBindings::ActionOfKey("Q"), ControlAction::Medkit);
  EXPECT_FALSE(ControlBindings::BindKey(ControlAction::Medkit, "Space", said));
  EXPECT_EQ(said, "Space is already used by Aim and fire");
  EXPECT_FALSE(ControlBindings::BindKey(ControlAction::Medkit, "F11", said));
  EXPECT_EQ(ControlBindings::Key(ControlAction::Medkit), "Q");

  ControlBindings::ResetAll();
  // The reset removes the stored entry instead of writing the default text, so the next read falls
  // back to Y.
  EXPECT_FALSE(Prefs::HasKey("PadBinding_Grenade"));
  EXPECT_EQ(ControlBindings::Pad(ControlAction::Grenade), PadButton::Y);
  EXPECT_EQ(ControlBindings::Key(ControlAction::Medkit), "H");
}

// A save edited by hand: a name of no button, or two actions on one button, never leaves a
// button doing two things.
TEST_F(ControlBindingsTest, ABrokenSaveFallsBackToTheDefaults) {
  Prefs::SetString("PadBinding_Reload", "Turbo");
  EXPECT_EQ(ControlBindings::Pad(ControlAction::Reload), PadButton::A);
  // Unlike Turbo this is a real button name, but it belongs to another action. Reload goes back to
  // A, while Aim and fire keeps the trigger.
  Prefs::SetString("PadBinding_Reload", "RT");  // Aim and fire's
  EXPECT_EQ(ControlBindings::Pad(ControlAction::Reload), PadButton::A);
  EXPECT_EQ(ControlBindings::Pad(ControlAction::AimAndFire), PadButton::RightTrigger);
  Prefs::SetString("KeyBinding_Pause", "g");  // lower case is no key name
  EXPECT_EQ(ControlBindings::Key(ControlAction::Pause), "Escape");
  EXPECT_TRUE(DataSaver::LookUpKey("PadBinding_Reload").has_value()) << "prefs set knows the keys";
}

}  // namespace
}  // namespace gv::test
