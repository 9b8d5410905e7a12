/*
 * Follows the soldier's body from the shipped JSON file to the collider built from it. The first
 * test pins the shipped numbers, the second changes the content in memory and reads the capsule
 * back from the built soldier, and the third damages a copy of the shipped document one key at a
 * time. The refusal rows depend on the shipped file loading cleanly, because each expects its own
 * fault to be the first error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "level/content/ContentCatalogue.hpp"
#include "platform/core/Core.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "player/CharacterActions.hpp"
#include "player/SoldierBuilder.hpp"
#include "player/content/SoldierBodyLoader.hpp"
#include "support/ShippedPlayer.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

std::filesystem::path ShippedFile() {
  return ContentCatalogue::DefaultDirectory() / SoldierBodyLoader::kRelativePath;
}

TEST(SoldierBodyContent, TheShippedSoldierIsAPersonWhoseChestIsBelowHisHead) {
  const auto loaded = SoldierBodyLoader::Load(ShippedFile());
  ASSERT_TRUE(loaded.ok()) << loaded.errors.front().ToString();
  const SoldierBodyDef& body = *loaded.value;
  EXPECT_FLOAT_EQ(body.capsuleHeight, 1.8f);
  EXPECT_FLOAT_EQ(body.capsuleRadius, 0.35f);
  EXPECT_FLOAT_EQ(body.chestHeight, 1.3f);
  EXPECT_EQ(body.OffsetManager, Vector3(0, 1.3f, 0));
}

TEST(SoldierBodyContent, TheBuiltSoldiersCapsuleIsTheContentsStandingOnHisFeet) {
  TestWorld world;
  PlayerContent content = ShippedPlayerContent();
  // These differ from the shipped 0.35 and 1.8, so a builder that ignored the content would fail.
  content.body.capsuleRadius = 0.5f;
  content.body.capsuleHeight = 2.2f;
  const Soldier soldier = BuildSoldier(content);
  const auto* capsule = soldier.actions->GetComponent<CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_FLOAT_EQ(capsule->radius, 0.5f);
  EXPECT_FLOAT_EQ(capsule->height, 2.2f);
  // The centre is half the 2.2 height, which puts the capsule's lower end at the soldier's origin.
  EXPECT_EQ(capsule->center, Vector3(0, 1.1f, 0));
}

TEST(SoldierBodyContent, ABrokenFileIsRefusedWithTheFileAndThePlace) {
  struct Row {
    const char* key;       // the top-level key changed
    nlohmann::json value;  // null removes the key
    const char* expected;  // the start of the error line, after the file name
  };
  // Two rows break a rule between keys: with the shipped radius of 0.35 the height must reach 0.7,
  // so 0.6 fails, and a chest at 2.5 is above the 1.8 capsule.
  const Row rows[] = {
      {"capsuleRadius", 0, "/capsuleRadius: expected a number from 0.05 to 1"},
      {"capsuleHeight", 0.6, "/capsuleHeight: expected at least twice capsuleRadius"},
      {"chestHeight", 2.5, "/chestHeight: expected at most capsuleHeight"},
      {"chestHeight", nullptr, "/chestHeight:"},
      {"OffsetManager", nlohmann::json::array({0, 9, 0}), "/OffsetManager/1: expected a number from -3 to 3"},
      {"chestheight", 1.2, "/chestheight: unknown key"},
  };
  std::ifstream in(ShippedFile());
  const nlohmann::json shipped = nlohmann::json::parse(in);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    nlohmann::json doc = shipped;
    if (r.value.is_null())
      doc.erase(r.key);
    else
      doc[r.key] = r.value;
    const auto loaded = SoldierBodyLoader::Parse(doc.dump(), "player/broken.json");
    ASSERT_FALSE(loaded.ok());
    const std::string line = loaded.errors.front().ToString();
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(line.rfind(std::string("player/broken.json: ") + r.expected, 0), 0u) << line;
  }
}

}  // namespace
}  // namespace gv::test
