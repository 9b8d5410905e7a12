#include <gtest/gtest.h>

#include <set>
#include <string>

#include "level/GameContent.hpp"
#include "menus/CharacterControlledRotation.hpp"
#include "menus/CharacterSelectionHandler.hpp"
#include "menus/CharacterUI.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MenuDump.hpp"
#include "menus/RotateModelInSelection.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/sdk/AdNetwork.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

using Handler = CharacterSelectionHandler;

// The ad stand-in's answer for one test; every test leaves it filling at once.
struct AdMode {
  explicit AdMode(AdFillMode mode) { AdNetwork::SetFillMode(mode); }
  ~AdMode() { AdNetwork::SetFillMode(AdFillMode::Fill); }
};

struct Stats {
  int health, stamina, speed, accuracy;
  bool operator==(const Stats&) const = default;
};

Stats Stored(int index) {
  return {DataSaver::GetCharacterHealth(index), DataSaver::GetCharacterStamina(index),
          DataSaver::GetCharacterSpeed(index), DataSaver::GetCharacterAccuracy(index)};
}

void Store(int index, const Stats& s) {
  DataSaver::SetCharacterHealth(index, s.health);
  DataSaver::SetCharacterStamina(index, s.stamina);
  DataSaver::SetCharacterSpeed(index, s.speed);
  DataSaver::SetCharacterAccuracy(index, s.accuracy);
}

Stats Base(int index) {
  const CharacterStats& c = GameContent::player().characters.at(static_cast<size_t>(index));
  return {c.baseHealth, c.baseStamina, c.baseSpeed, c.baseAccuracy};
}

// The shipped menu loaded, and the profile opened from its bottom bar.
Handler* OpenProfile(GameWorld& game) {
  CreateServiceObjects();
  SceneManager::LoadScene(GameContent::catalogue().gameplay.MenuSceneName);
  game.Step(2);
  if (!MainMenuManagerScript::instance) return nullptr;
  game.Press("OpenProfileButton");
  game.Step(2);
  Handler* handler = MainMenuManagerScript::instance->ProfilePanel->GetComponent<Handler>();
  return handler && handler->started() ? handler : nullptr;
}

// Which of the panel's five buttons show.
std::set<std::string> Buttons(const Handler& h) {
  std::set<std::string> shown;
  auto add = [&](const GameObject* o, const char* name) {
    if (o && o->activeSelf()) shown.insert(name);
  };
  add(h.selectButton->gameObject(), "select");
  add(h.buyButton->gameObject(), "buy");
  add(h.upgradeButton->gameObject(), "upgrade");
  add(h.MaxUpgradedButton.get(), "max");
  add(h.ComingSoonButton.get(), "soon");
  return shown;
}

Stats Shown(const Handler& h) {
  return {std::stoi(h.healthText->text), std::stoi(h.staminaText->text), std::stoi(h.speedText->text),
          std::stoi(h.accuracyText->text)};
}

// The save is written before Open() loads the menu.
class Profile : public ::testing::Test {
 protected:
  void Open() {
    handler = OpenProfile(game);
    ASSERT_NE(handler, nullptr);
  }
  std::set<std::string> Buttons() const { return gv::test::Buttons(*handler); }
  Stats Shown() const { return gv::test::Shown(*handler); }

  GameWorld game;
  Handler* handler = nullptr;
};

TEST_F(Profile, AFreshInstallShowsTheFirstCharacterOwnedAndEquippedAtItsBaseValuesWithItsUpgrade) {
  Open();
  EXPECT_EQ(handler->selectedIndex, 0);
  EXPECT_EQ(DataSaver::GetCharacterUnlock(0), 1);
  EXPECT_EQ(Shown(), Base(0));
  EXPECT_EQ(handler->CharacterNameText->text, GameContent::player().characters[0].characterName);
  EXPECT_EQ(Buttons(), std::set<std::string>{"upgrade"});
  // The bars run to the statistics in half a second.
  game.StepSeconds(0.6);
  EXPECT_NEAR(handler->healthFill->fillAmount(), Base(0).health / 100.0f, 1e-3f);
  // Only the entry shown has its highlight and its model.
  for (size_t i = 0; i < handler->characterUIs.size(); ++i) {
    const CharacterUI& e = *handler->characterUIs[i];
    EXPECT_EQ(e.selectedImage->activeSelf(), i == 0) << i;
    EXPECT_EQ(e.character3D->activeSelf(), i == 0) << i;
  }
  EXPECT_EQ(handler->characterControlledRotation->targetToRotate.get(),
            handler->characterUIs[0]->character3D->transform());
  EXPECT_EQ(MainMenuManagerScript::instance->CameraMaskName(), "CharacterLayerMask");
}

// The buttons each entry shows, by what the save holds. Character 3's limit is 40 upgrades.
TEST(ProfileEntries, EachEntryShowsTheButtonsOfItsState) {
  struct Case {
    const char* name;
    int equipped;
    int owned;         // another owned character (-1: none)
    int level;         // stored upgrade level of the entry selected
    int select;
    std::set<std::string> buttons;
  };
  const Case cases[] = {
      {"equipped starter", 0, -1, 0, 0, {"upgrade"}},
      {"coming soon, not owned: no buy", 0, -1, 0, 1, {"soon"}},
      {"not owned", 0, -1, 0, 2, {"buy"}},
      {"owned, not equipped: select, no upgrade", 0, 2, 0, 2, {"select"}},
      {"equipped at the default limit", 0, -1, 80, 0, {"max"}},
      {"equipped one below its own limit", 3, 3, 39, 3, {"upgrade"}},
      {"equipped at its own limit", 3, 3, 40, 3, {"max"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameWorld game;
    DataSaver::SelectedCharacter = c.equipped;
    if (c.owned >= 0) DataSaver::SetCharacterUnlock(c.owned);
    DataSaver::SetCharacterUpgradeLevel(c.select, c.level);
    Handler* handler = OpenProfile(game);
    ASSERT_NE(handler, nullptr);
    handler->SelectCharacter(c.select);
    EXPECT_EQ(Buttons(*handler), c.buttons);
  }
}

TEST_F(Profile, UnlockIsFreeAndEquipMakesTheUpgradeAvailable) {
  DataSaver::Cash = 0;
  Open();
  game.Press("CharacterEntry_2");
  game.Press("buyButton");
  EXPECT_EQ(DataSaver::GetCharacterUnlock(2), 1);
  EXPECT_EQ(DataSaver::Cash, 0);
  EXPECT_EQ(Buttons(), std::set<std::string>{"select"});
  game.Press("selectButton");
  EXPECT_EQ(DataSaver::SelectedCharacter, 2);
  EXPECT_EQ(Buttons(), std::set<std::string>{"upgrade"});
}

// A granted upgrade ad: each statistic up by 10/5/3/4, none above 100, all stored with the level.
TEST(ProfileUpgrade, AnUpgradeRaisesTheStatisticsClampedAndStoresThem) {
  { GameWorld loadsTheShippedCharacters; }  // the base values below are theirs
  struct Case {
    Stats before, after;
  };
  const Case cases[] = {
      {{95, 98, 50, 99}, {100, 100, 53, 100}},
      {{0, 0, 0, 0}, {Base(0).health + 10, Base(0).stamina + 5, Base(0).speed + 3, Base(0).accuracy + 4}},
  };
  for (const Case& c : cases) {
    GameWorld game;
    Store(0, c.before);
    DataSaver::SetCharacterUpgradeLevel(0, 7);
    Handler* handler = OpenProfile(game);
    ASSERT_NE(handler, nullptr);
    game.Press("upgradeButton");
    game.Step(3);
    EXPECT_EQ(Stored(0), c.after);
    EXPECT_EQ(Shown(*handler), c.after);
    EXPECT_EQ(DataSaver::GetCharacterUpgradeLevel(0), 8);
    bool asked = false;
    for (const auto& r : game.TraceOfKind("service"))
      if (r["op"] == "Controller.RewardedVideo" && r.dump().find("UpgradingCharacterRanger") != std::string::npos)
        asked = true;
    EXPECT_TRUE(asked);
  }
}

// The player picks another entry while the ad plays: the reward still upgrades the character it
// was asked for, and the panel goes on showing the other one with its own numbers and buttons.
TEST_F(Profile, ARewardArrivingAfterTheSelectionChangedUpgradesTheCharacterAskedFor) {
  const AdMode slow(AdFillMode::Slow);
  Open();
  game.Press("upgradeButton");
  game.Press("CharacterEntry_2");
  game.StepSeconds(AdNetwork::kSlowSeconds + 0.5);
  EXPECT_EQ(DataSaver::GetCharacterUpgradeLevel(0), 1);
  EXPECT_EQ(Stored(0).health, Base(0).health + 10);
  EXPECT_EQ(DataSaver::GetCharacterUpgradeLevel(2), 0);
  EXPECT_EQ(Stored(2), (Stats{0, 0, 0, 0}));
  EXPECT_EQ(handler->selectedIndex, 2);
  EXPECT_EQ(Shown(), Base(2));
  EXPECT_EQ(Buttons(), std::set<std::string>{"buy"});
  const auto profile = DumpMenu()["profile"];
  EXPECT_EQ(profile["selected"], 2);
  EXPECT_EQ(profile["equipped"], 0);
  EXPECT_EQ(profile["upgradeLevel"], 0);
  EXPECT_EQ(profile["health"], Base(2).health);
}

TEST_F(Profile, AStoredSelectionOutsideTheListShowsAndUpgradesTheFirstCharacter) {
  DataSaver::SelectedCharacter = 9;
  Open();
  EXPECT_EQ(handler->selectedIndex, 0);
  EXPECT_EQ(handler->EquippedIndex(), 0);
  EXPECT_EQ(Buttons(), std::set<std::string>{"upgrade"});
  game.Press("upgradeButton");
  game.Step(3);
  EXPECT_EQ(DataSaver::GetCharacterUpgradeLevel(0), 1);
  EXPECT_EQ(DumpMenu()["profile"]["equipped"], 0);
}

// The showcase turns by itself at 30 degrees a second the negative way, follows a drag at -4
// degrees per axis unit, and holds still while the drag area over the model turns it.
TEST_F(Profile, TheShowcaseTurnsByItselfFollowsADragAndLeavesTheModelToTheDragArea) {
  Open();
  GameObject* showcase = handler->characterUIs[0]->character3D->transform()->parent()->gameObject();
  auto* turn = showcase->GetComponent<RotateModelInSelection>();
  ASSERT_NE(turn, nullptr);
  EXPECT_FLOAT_EQ(turn->Step(0, 0.5f), -15);
  EXPECT_FLOAT_EQ(turn->Step(2, 0.5f), -8);
  const float before = showcase->transform()->eulerAngles().y;
  game.StepSeconds(1);
  EXPECT_NEAR(Mathf::DeltaAngle(before, showcase->transform()->eulerAngles().y), -30, 1);
  turn->dragArea->isDragging = true;
  const float held = showcase->transform()->eulerAngles().y;
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(showcase->transform()->eulerAngles().y, held);
}

}  // namespace
}  // namespace gv::test
