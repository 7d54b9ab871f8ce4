#include "practice/features/world/world.h"
#include "protocol/scene_view.h"

namespace corvanth::practice {
namespace {

constexpr int kCity = 103;
constexpr int kTownsfolk = 4;  // The figures that stroll there from the start.
// The bandit, the tea pedlar and the bandit chief keep their posts near the gate, so that every
// figure of the city's table is met there. They draw no random number: where the strollers go and
// what the city's other events roll stays as it was.
constexpr TilePos kPosts[] = {{6, 2}, {-6, 2}, {0, 5}};
constexpr int kRange = 10;
constexpr double kTilesPerSecond = 2;
constexpr int64_t kHp = 5000;
constexpr double kWarningSeconds = 2;
constexpr int kWarningObjId = 65000;

// The figures of world events, and warnings on the ground.
class WorldEvents : public Feature {
 public:
  explicit WorldEvents(Server& server) : Feature(server) {
    scope_ += Use<World>().place_opened.Connect([this](Place& place) {
      if (place.SceneId() != kCity) return;
      const TilePos gate = place.Config().entry_point;
      for (int i = 0; i < kTownsfolk; ++i) SpawnFigure(place, i, gate);
      for (int post = 0; post < std::ssize(kPosts); ++post) {
        const TilePos tile{gate.x + kPosts[post].x, gate.y + kPosts[post].y};
        PostFigure(place, kTownsfolk + post, tile);
      }
    });
    // "addeventobj:4"
    OnGm("addeventobj", [this](Player& player, const GmArguments& words) {
      SpawnFigure(World::PlaceOf(player), words.Int(0), World::ObjectOf(player).Tile());
    });
    // "addwarning:8"
    OnGm("addwarning", [this](Player& player, const GmArguments& words) {
      const TilePos tile = World::ObjectOf(player).Tile();
      player.Send(SCVisibleObjEnterEffect{.obj_id = kWarningObjId,
                                          .pos_x = tile.x,
                                          .pos_y = tile.y,
                                          .product_method = PRODUCT_METHOD::SKILL_READDING,
                                          .param2 = words.Int(0, kRange)});
      player.Temporary<Warning>().end_time = server_.Now() + kWarningSeconds;
    });
  }

  void OnTick(double) override {
    for (Player* player : server_.Players()) {
      std::optional<double>& end_time = player->Temporary<Warning>().end_time;
      if (!end_time || server_.Now() < *end_time) continue;
      end_time.reset();
      player->Send(SCVisibleObjLeave{.obj_id = kWarningObjId});
    }
  }

 private:
  struct Warning {
    std::optional<double> end_time;
  };

  static EventVo FigureVo(int npc_idx) {
    EventVo vo;
    vo.param_list = {kCity, npc_idx};
    vo.hp = vo.max_hp = kHp;
    vo.move_speed = kTilesPerSecond * 100;
    return vo;
  }

  void SpawnFigure(Place& place, int npc_idx, TilePos near) {
    Random& random = server_.Rng();
    WorldObject& figure = Use<World>().Spawn(
        place, FigureVo(npc_idx),
        {near.x + random.Int(-kRange, kRange), near.y + random.Int(-kRange, kRange)});
    figure.speed = kTilesPerSecond;
    figure.wander_range = kRange;
  }

  // A figure that stands at its post.
  void PostFigure(Place& place, int npc_idx, TilePos tile) {
    WorldObject& figure = Use<World>().Spawn(place, FigureVo(npc_idx), tile);
    figure.speed = kTilesPerSecond;
  }
};

}  // namespace

REGISTER_FEATURE(WorldEvents);

}  // namespace corvanth::practice
