/*
 * Times a headless client frame with a walking crowd, fed by messages delivered straight to
 * GameNet. The hero enters first, then monsters and players, numbered in one sequence that gives
 * each its object id and tile. One closure sends the move orders and runs the client, for the
 * warm-up and the timed loop alike.
 */
#include <benchmark/benchmark.h>

#include "app/client.h"
#include "base/files.h"
#include "protocol/role.h"
#include "protocol/scene_view.h"
#include "world/scene/role_shielding.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kMonsters = 100;
constexpr int kFirstObjId = 10;
constexpr int kFramesPerMove = 120;
constexpr TilePos kMiddle{140, 120};

void EnterCity() {
  RoleVo hero;
  hero.obj_id = hero.prof = hero.level = 1;
  hero.hp = hero.max_hp = 1;
  hero.pos_x = kMiddle.x;
  hero.pos_y = kMiddle.y;
  GameNet::Instance().Deliver(SCEnterScene{
      .scene_id = 103, .obj_id = 1, .pos_x = kMiddle.x, .pos_y = kMiddle.y, .hp = 1, .max_hp = 1});
  GameNet::Instance().Deliver(SCRoleInfoAck{.attr_t = hero});
  Scene::Instance().Shielding().LiftAppearLimit();
}

// Spreads the crowd over 37 by 19 tiles around the middle. The two sizes share no factor, so a
// tile repeats only after 703 numbers: 300 walkers all stand apart, 1100 do not. Number 40 gives
// remainders 3 and 2, hence tile {125, 112}.
TilePos PlaceOf(int number) { return {kMiddle.x - 18 + number % 37, kMiddle.y - 10 + number % 19}; }

// Fills the fields that both announcements have under the same names; the caller adds what belongs
// to one kind.
template <typename Announcement>
Announcement Walker(int number) {
  Announcement walker;
  walker.obj_id = kFirstObjId + number;
  walker.pos_x = PlaceOf(number).x;
  walker.pos_y = PlaceOf(number).y;
  walker.hp = walker.max_hp = 100;
  walker.move_speed = 300;
  return walker;
}

void AddCrowd(int players) {
  for (int number = 0; number < kMonsters; ++number) {
    auto monster = Walker<SCVisibleObjEnterMonster>(number);
    monster.monster_id = 1001 + number % 5;
    GameNet::Instance().Deliver(monster);
  }
  // Counting goes on from the monsters, which keeps the object ids apart: 200 players get 110 to
  // 309, and the hero has 1.
  for (int number = kMonsters; number < kMonsters + players; ++number) {
    auto player = Walker<SCVisibleObjEnterRole>(number);
    player.role_id = number;
    player.role_name = Format("Wanderer %d", number);
    player.prof = number % 4 + 1;
    player.soulboy_lt_id = 1;
    GameNet::Instance().Deliver(player);
  }
}

// A headless frame, so no drawing: players with a follower each, and monsters, all walking.
void SceneCrowdUpdate(benchmark::State& state) {
  const TemporaryFolder save;
  ClientOptions options;
  options.platform.save_folder = save.Path();
  options.signs_in = false;
  Client client(std::move(options));
  const int players = static_cast<int>(state.range(0));
  EnterCity();
  AddCrowd(players);

  int frame = 0;
  const auto run_frame = [&] {
    // A walker's turn comes once in kFramesPerMove frames, which spreads the orders evenly. With
    // 300 walkers, frame 125 moves numbers 5, 125 and 245, and no frame sends more than three
    // orders.
    for (int number = frame % kFramesPerMove; number < kMonsters + players;
         number += kFramesPerMove) {
      const TilePos from = PlaceOf(number);
      GameNet::Instance().Deliver(SCObjMove{.obj_id = kFirstObjId + number,
                                            .pos_x = from.x,
                                            .pos_y = from.y,
                                            .dir = 1.0 * frame,
                                            .distance = 6});
    }
    client.RunFrame(kFrameSeconds);
    ++frame;
  };
  while (frame < 4 * kFramesPerMove) run_frame();
  // The count goes on from 480, after each walker has had four orders.
  for ([[maybe_unused]] auto step : state) run_frame();
}
BENCHMARK(SceneCrowdUpdate)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvanth
