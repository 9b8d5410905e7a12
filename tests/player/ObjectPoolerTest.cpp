/*
 * Checks a pool that hands out a fixed ring of objects by tag. Instance is set as soon as the
 * component is added, but the rings are filled on the first frame, so a spawn before that gives
 * null.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Core.hpp"
#include "player/ObjectPooler.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

TEST(ObjectPooler, SpawnsGoRoundTheRingAndNeverHide) {
  TestWorld tw;
  auto* pooler = GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
  auto shard = [](Transform* parent) { return GameObject::Create("Shard", parent, true); };
  // The second Shards entry asks for 5, so a ring of 2 shows that the first entry won.
  pooler->pools = {{"Shards", shard, 2}, {"Empty", shard, 0}, {"Shards", shard, 5}};
  EXPECT_EQ(ObjectPooler::Instance.get(), pooler);
  EXPECT_EQ(pooler->SpawnFromPool("Shards", Vector3::zero, Quaternion::identity), nullptr)
      << "the pools are made on the first frame";
  tw.Step();
  ASSERT_EQ(pooler->poolDictionary["Shards"].size(), 2u) << "a repeated tag is skipped";
  for (const Handle<GameObject>& shardObject : pooler->poolDictionary["Shards"])
    EXPECT_FALSE(shardObject->activeSelf());

  std::vector<GameObject*> spawned;
  for (int i = 0; i < 3; ++i)
    spawned.push_back(pooler->SpawnFromPool("Shards", Vector3(0, float(i), 0), Quaternion::identity));
  EXPECT_NE(spawned[0], spawned[1]);
  EXPECT_EQ(spawned[2], spawned[0]) << "the third spawn of a ring of two reuses the first, still shown";
  EXPECT_TRUE(spawned[0]->activeSelf());
  EXPECT_TRUE(spawned[1]->activeSelf());
  // The third spawn used y = 2, so the reused shard was moved as well.
  EXPECT_EQ(spawned[0]->transform()->position(), Vector3(0, 2, 0));

  // A ring of size zero yields null, as an unknown tag does.
  EXPECT_EQ(pooler->SpawnFromPool("Empty", Vector3::zero, Quaternion::identity), nullptr);
  EXPECT_EQ(pooler->SpawnFromPool("Sparks", Vector3::zero, Quaternion::identity), nullptr);
}

}  // namespace
}  // namespace gv::test
