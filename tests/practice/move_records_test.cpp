#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "practice/features/combat/combat.h"
#include "practice/features/world/world.h"
#include "protocol/scene.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kGround = 300;  // A boss ground with monsters about.

// A tower's waiting room counts its roles from these records, and automatic battle aims at the
// monsters beyond its view: both must be listed, and nothing dead or of another kind.
TEST(MoveRecordsTest, TheRecordsListEveryRoleAndLivingMonsterOfThePlace) {
  std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot veteran(*server, "veteran");
  PracticeBot newcomer(*server, "recordkeeper");
  for (PracticeBot* bot : {&veteran, &newcomer}) {
    ASSERT_TRUE(
        server->Use<World>().Teleport(*server->FindPlayer(bot->GetRole().role_id), kGround));
    bot->Wait();
  }

  veteran.Send(CSGetAllObjMoveInfoReq{});
  const std::optional<SCAllObjMoveInfo> info = veteran.Last<SCAllObjMoveInfo>();
  ASSERT_TRUE(info);
  const auto& records = info->obj_move_info_list;
  const auto count = [&](SceneObjType type) {
    return std::ranges::count(records, type, &MapMoveVo::obj_type);
  };
  EXPECT_EQ(count(SceneObjType::Role), 2);
  EXPECT_GT(count(SceneObjType::Monster), 0);
  EXPECT_EQ(count(SceneObjType::Role) + count(SceneObjType::Monster),
            static_cast<std::ptrdiff_t>(records.size()));

  Place& place = World::PlaceOf(*server->FindPlayer(veteran.GetRole().role_id));
  for (const MapMoveVo& record : records) {
    WorldObject* object = place.Find(record.obj_id);
    ASSERT_TRUE(object) << record.obj_id;
    EXPECT_GT(record.move_speed, 0) << record.obj_id;
    if (const MonsterVo* monster = object->As<MonsterVo>()) {
      EXPECT_EQ(record.type_special_id, monster->monster_id);
      EXPECT_GT(monster->hp, 0);
    }
  }
}

// A monster's death is told to the whole place, so that a record of it kept from afar goes.
TEST(MoveRecordsTest, AMonstersDeathIsToldToEveryoneInThePlace) {
  std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot near(*server, "veteran");
  PracticeBot far(*server, "recordkeeper");
  for (PracticeBot* bot : {&near, &far}) {
    ASSERT_TRUE(
        server->Use<World>().Teleport(*server->FindPlayer(bot->GetRole().role_id), kGround));
    bot->Wait();
  }
  Place& place = World::PlaceOf(*server->FindPlayer(near.GetRole().role_id));
  int obj_id = 0;
  for (auto& [id, object] : place.Objects()) {
    if (object.As<MonsterVo>()) obj_id = id;
  }
  ASSERT_NE(obj_id, 0);
  server->Use<Combat>().StrikeDown(
      place, &World::ObjectOf(*server->FindPlayer(near.GetRole().role_id)), {obj_id});
  for (PracticeBot* bot : {&near, &far}) {
    bot->Wait();
    const std::optional<SCSceneMonsterDie> death = bot->Last<SCSceneMonsterDie>();
    ASSERT_TRUE(death);
    EXPECT_EQ(death->obj_id, obj_id);
  }
}

}  // namespace
}  // namespace corvanth::practice
