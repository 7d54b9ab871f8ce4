// The imperial-city melee: while it is open, players in its scene hear the monsters left, the next
// refresh and the damage ranking every second. The fighting itself is not played here: the
// ranking grows on its own, so that the panels have something to follow.

#include <algorithm>

#include "base/maths.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/world/world.h"
#include "practice/server.h"
#include "protocol/equip_shen.h"

namespace corvanth::practice {
namespace {

constexpr int kMeleeScene = 103;
constexpr double kPushSeconds = 1;
// A wave of monsters, and the time until the next one once it has been fought down.
constexpr int kWaveMonsters = 12;
constexpr int64_t kRefreshSeconds = 30;
constexpr int kShownRanks = 10;

// Rivals in the ranking; one carries markup characters, as names may.
constexpr std::string_view kRivals[] = {"Ironbough", "Lady Sefa",     "<Kestrel>",
                                        "Mournwind", "Tallow & Pike", "Quillon"};

class ImperialMelee : public Feature {
 public:
  explicit ImperialMelee(Server& server) : Feature(server) {}

  void OnTick(double elapsed) override {
    since_push_ += elapsed;
    if (since_push_ < kPushSeconds) return;
    since_push_ = 0;
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::HUANGCHENGHUIZHAN)) {
      Reset();
      return;
    }
    Advance();
    for (Player* player : server_.Players()) {
      if (World::PlaceOf(*player).SceneId() == kMeleeScene) Push(*player);
    }
  }

 private:
  void Reset() {
    monsters_ = kWaveMonsters;
    next_refresh_ = 0;
    hurt_.clear();
  }

  // The monsters fall one a second; a cleared wave comes back after the refresh time.
  void Advance() {
    const int64_t now = FloorToInt64(server_.Now());
    if (monsters_ > 0) {
      --monsters_;
      if (monsters_ == 0) next_refresh_ = now + kRefreshSeconds;
    } else if (now >= next_refresh_) {
      monsters_ = kWaveMonsters;
    }
    for (const std::string_view rival : kRivals) {
      hurt_[std::string(rival)] += server_.Rng().Int(800, 4000);
    }
    for (Player* player : server_.Players()) {
      if (World::PlaceOf(*player).SceneId() != kMeleeScene) continue;
      hurt_[Use<Roles>().Vo(*player).role_name] += server_.Rng().Int(1500, 5000);
    }
  }

  void Push(Player& player) {
    std::vector<HuiZhanRankItem> ranks;
    for (const auto& [name, hurt] : hurt_) ranks.push_back({name, hurt});
    std::sort(ranks.begin(), ranks.end(),
              [](const auto& a, const auto& b) { return a.hurt > b.hurt; });
    if (std::ssize(ranks) > kShownRanks) ranks.resize(kShownRanks);
    const int64_t* mine = Find(hurt_, Use<Roles>().Vo(player).role_name);
    player.Send(SCHuangChengHuiZhanInfo{.monster_num = monsters_,
                                        .next_refrestime = next_refresh_,
                                        .my_total_hurt = mine ? *mine : 0,
                                        .rank_list = std::move(ranks)});
  }

  double since_push_ = 0;
  int monsters_ = kWaveMonsters;
  int64_t next_refresh_ = 0;
  std::map<std::string, int64_t> hurt_;
};

}  // namespace

REGISTER_FEATURE(ImperialMelee);

}  // namespace corvanth::practice
