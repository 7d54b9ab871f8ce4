#include <gtest/gtest.h>

#include <memory>

#include "practice/features/inventory/bag.h"
#include "practice/features/world/harvest.h"
#include "practice/features/world/world.h"
#include "protocol/scene.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kYieldOffset = 28000;
constexpr double kGatherSeconds = 2;

// A herb of the fields yields its item; a flower whose id sits as far below a paid gift box yields
// nothing, however the sum would come out.
TEST(HarvestTest, OnlyAHerbYieldsItsItem) {
  std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot veteran(*server, "veteran");
  Player& me = *server->FindPlayer(veteran.GetRole().role_id);
  const struct {
    int gather_id;
    int64_t yield;
  } cases[] = {{301, 1}, {102, 0}, {113, 0}};
  for (const auto& [gather_id, yield] : cases) {
    SCOPED_TRACE(gather_id);
    const TilePos at = World::ObjectOf(me).Tile();
    const int gather = server->Use<Harvest>()
                           .SpawnGather(World::PlaceOf(me), gather_id, {at.x + 1, at.y}, false)
                           .obj_id;
    const int64_t before = Bag::Count(me, kYieldOffset + gather_id);
    veteran.Send(CSStartGatherReq{.gather_obj_id = gather});
    veteran.Wait(kGatherSeconds);
    ASSERT_EQ(World::PlaceOf(me).Find(gather), nullptr) << "it was gathered";
    EXPECT_EQ(Bag::Count(me, kYieldOffset + gather_id) - before, yield);
  }
}

}  // namespace
}  // namespace corvanth::practice
