/*
 * Checks how a soldier's gear pieces are shown or hidden from a per-level table, and how a
 * malformed gear file is reported. The fixture puts the stored level, the table and the piece
 * mappings in place first, because the first frame of the world dresses the soldier from them. A
 * later ApplyAttachments call dresses the soldier again for another level.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/prefs/Prefs.hpp"
#include "player/PlayerAttachmentManager.hpp"
#include "player/content/AttachmentsLoader.hpp"
#include "progress/DataSaver.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

using T = AttachmentType;

struct Dressed {
  TestWorld tw;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  PlayerAttachmentManager* manager = nullptr;
  GameObject* vest = nullptr;
  GameObject* secondVest = nullptr;
  GameObject* glasses = nullptr;
  GameObject* cape = nullptr;

  Dressed(std::vector<LevelAttachmentInfo> table, int storedLevel) {
    Prefs::Install(store.get());
    DataSaver::currentLevel = storedLevel;
    World::Batch batch(tw.world());
    GameObject* soldier = GameObject::Create("Player");
    // Pieces start active, so one found inactive later was switched off by the manager.
    auto piece = [&](const char* name) { return GameObject::Create(name, soldier->transform(), true); };
    vest = piece("Vest");
    secondVest = piece("Vest 2");
    glasses = piece("Glasses");
    cape = piece("Cape");
    manager = soldier->AddComponent<PlayerAttachmentManager>();
    auto data = std::make_shared<LevelAttachmentData>();
    data->levels = std::move(table);
    manager->attachmentConfig = data;
    // Two pieces share the Vest type, and Headset has no object, so a level that lists it must
    // still dress the rest.
    manager->attachmentMappings = {{"Vest", T::Vest, vest},
                                   {"Vest 2", T::Vest, secondVest},
                                   {"Glasses", T::Glasses, glasses},
                                   {"Cape", T::Cape, cape},
                                   {"Headset", T::Headset, {}}};
  }
  // Runs before the members are destroyed, so the installed pointer does not outlive the store.
  ~Dressed() { Prefs::Install(nullptr); }
};

TEST(PlayerAttachments, TheFirstEntryOfTheLevelDressesTheSoldierAndTheFirstPieceOfATypeCounts) {
  Dressed d({{"twelve", 12, {T::Vest, T::Headset, T::Cape}}, {"twelve again", 12, {T::Glasses}}}, 12);
  d.tw.Step();
  EXPECT_TRUE(d.vest->activeSelf());
  EXPECT_TRUE(d.secondVest->activeSelf()) << "a later piece of a type is neither shown nor hidden";
  EXPECT_TRUE(d.cape->activeSelf());
  EXPECT_FALSE(d.glasses->activeSelf()) << "only the first entry of the level counts";
  d.manager->ApplyAttachments(5);
  EXPECT_FALSE(d.vest->activeSelf()) << "a level without an entry wears nothing";
  EXPECT_FALSE(d.cape->activeSelf());
}

TEST(PlayerAttachments, TheTestOverrideChoosesTheLevel) {
  Dressed d({{"one", 1, {T::Glasses}}, {"two", 2, {T::Cape}}}, 1);
  // Set before the first step, which does the dressing: stored level 1 would show the glasses, the
  // override's level 2 shows the cape.
  d.manager->testingPurpose = std::make_shared<TestingPurpose>(TestingPurpose{true, 2});
  d.tw.Step();
  EXPECT_TRUE(d.cape->activeSelf());
  EXPECT_FALSE(d.glasses->activeSelf());
}

TEST(PlayerAttachments, ABadGearFileNamesTheFileAndThePlace) {
  // One parse collects both errors, with zero-based places: "Monocle" is item 1 of level entry 0,
  // and the number 36 is refused in entry 1. That entry's absent gear list adds no third error.
  const auto r = AttachmentsLoader::Parse(
      R"({"version": 1, "pieces": [{"attachmentName": "Vest", "type": "Vest"}],
          "levels": [{"level": 3, "attachmentsToEnable": ["Vest", "Monocle"]}, {"level": 36}]})",
      "attachments.json");
  ASSERT_FALSE(r.ok());
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_EQ(r.errors[0].ToString(),
            "attachments.json: /levels/0/attachmentsToEnable/1: expected a gear type, got \"Monocle\"");
  EXPECT_NE(r.errors[1].ToString().find("attachments.json: /levels/1/level: "), std::string::npos);
}

}  // namespace
}  // namespace gv::test
