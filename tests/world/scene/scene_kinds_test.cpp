/*
 * Asks which scene ids belong to which SceneKind. Two kinds have fixed id ranges; others are filed
 * at run time, as a list or as a test on the id, for as long as the returned Token lives. Is and
 * File are static but need a living SceneKinds object, so the tests keep one that looks unused.
 */
#include <gtest/gtest.h>

#include "world/scene/scene_kinds.h"

namespace corvanth {
namespace {

using enum SceneKind;

TEST(SceneKindsTest, TheRulesFixTheTreasureRealmsAndTheBossHomesByTheirIds) {
  const SceneKinds kinds;
  struct Case {
    SceneKind kind;
    int scene_id;
    bool is;
  };
  // Both ends belong to a range: 9000 to 9009 and 300 to 309.
  constexpr Case kCases[] = {
      {kTreasureRealm, 8999, false}, {kTreasureRealm, 9000, true}, {kTreasureRealm, 9009, true},
      {kTreasureRealm, 9010, false}, {kBossHome, 299, false},      {kBossHome, 300, true},
      {kBossHome, 309, true},        {kBossHome, 310, false},      {kBossHome, 9000, false},
      {kWorldBoss, 9000, false},     {kMentorBoss, 300, false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(SceneKinds::Is(c.kind, c.scene_id), c.is)
        << "kind " << static_cast<int>(c.kind) << ", scene " << c.scene_id;
  }
}

TEST(SceneKindsTest, AFilingHoldsItsScenesUnderItsKindWhileItsTokenLasts) {
  const SceneKinds kinds;
  Token world_bosses = SceneKinds::File(kWorldBoss, {201, 205});
  bool is_table_loaded = false;
  // The function is asked again at each Is, so a table loaded after the filing still counts.
  const Token mentor_bosses =
      SceneKinds::File(kMentorBoss, [&](int id) { return is_table_loaded && id == 7; });

  EXPECT_TRUE(SceneKinds::Is(kWorldBoss, 205));
  EXPECT_FALSE(SceneKinds::Is(kWorldBoss, 203));
  EXPECT_FALSE(SceneKinds::Is(kVipBoss, 201));
  EXPECT_FALSE(SceneKinds::Is(kMentorBoss, 7));
  is_table_loaded = true;
  EXPECT_TRUE(SceneKinds::Is(kMentorBoss, 7));

  world_bosses.Reset();
  EXPECT_FALSE(SceneKinds::Is(kWorldBoss, 205));
  EXPECT_TRUE(SceneKinds::Is(kMentorBoss, 7));
}

TEST(SceneKindsTest, WithoutARegistryNoSceneIsOfAnyKind) {
  EXPECT_FALSE(SceneKinds::Is(kTreasureRealm, 9000));
}

}  // namespace
}  // namespace corvanth
