// Last man standing on the practice server: entering puts the player in the arena with masked
// rivals, the score and ranking come every few seconds, and the two special skills go on
// cool-down when cast. When the battle closes, each player still in the arena is told his final
// place and score and is paid what his place earns and what the end shows, once a battle; the
// arena leads its fighters out a little later.

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/tables/yi_zhan_dao_di_table.h"
#include "practice/features/events/activities.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/fight.h"
#include "protocol/fuben.h"
#include "protocol/last_man_standing.h"
#include "protocol/role_vo.h"

namespace corvanth::practice {
namespace {

constexpr int kArenaScene = 7501;
constexpr int kRivals = 5;
// Bots of the arena take numbers from here, so their names differ from the town's.
constexpr int kFirstRivalNumber = 600;
constexpr int kRivalStreaks[kRivals] = {0, 3, 1, 5, 2};
constexpr double kScoreSeconds = 5;
constexpr int kScorePerTurn = 35;
constexpr int64_t kOpenSeconds = 20 * 60;
// How long the arena keeps its fighters once the battle has closed.
constexpr double kStaySeconds = 10;
// Seconds of cool-down of skill 1 and skill 2.
constexpr std::array<int64_t, 2> kSkillCoolDowns = {20, 35};

struct Rival {
  const char* name;
  int score;
};
constexpr Rival kBoard[] = {{"Ashen Wolf", 480}, {"Quiet Blade", 410}, {"Ember Fox", 330},
                            {"Grey Heron", 260}, {"Stone Lark", 150},  {"Moth", 90}};

// The last battle a role was paid for, by when it opened: kept, so that coming back into the arena
// after the end pays nothing again.
struct LastManPaid {
  static constexpr std::string_view kSaveName = "last_man_paid";
  int64_t battle_opened_at = 0;
  FIELDS(battle_opened_at)
};

// The player's battle, for as long as the connection lasts.
struct Battle {
  bool inside = false;
  int score = 0;
  int kills = 0;
  double next_score = 0;
  std::vector<int64_t> cool_down_ends = std::vector<int64_t>(kSkillCoolDowns.size(), 0);
};

}  // namespace

class YiZhanDaoDi : public Feature {
 public:
  explicit YiZhanDaoDi(Server& server) : Feature(server) {
    scope_ += Use<Activities>().entries.Register(
        ACTIVITY_TYPE::CHAOSWAR,
        [this](Player& player, int) { Use<World>().Teleport(player, kArenaScene); });
    scope_ += Use<World>().arrived.Connect([this](Player& player) { OnArrived(player); });
    On(&YiZhanDaoDi::OnPerformSkill);
    // "yizhandaodi:open" and "yizhandaodi:close" open the battle for twenty minutes and end it.
    OnGm("yizhandaodi", [this](Player& player, const GmArguments& words) {
      const std::string what = words.Word(0);
      if (what == "open") return Use<Activities>().ForceOpen(ACTIVITY_TYPE::CHAOSWAR, kOpenSeconds);
      if (what == "close") return Use<Activities>().ForceOpen(ACTIVITY_TYPE::CHAOSWAR, 0);
      player.Refuse("yizhandaodi takes open or close.");
    });
  }

  void OnLeave(Player& player) override { leaving_.erase(&player); }

  void OnTick(double) override {
    const bool open = Use<Activities>().IsOpen(ACTIVITY_TYPE::CHAOSWAR);
    if (open && opened_at_ == 0) opened_at_ = static_cast<int64_t>(server_.Now());
    LeadOut();
    for (Player* player : server_.Players()) {
      Battle& battle = BattleOf(*player);
      if (battle.inside && !open) Finish(*player);
      if (!battle.inside || server_.Now() < battle.next_score) continue;
      battle.next_score = server_.Now() + kScoreSeconds;
      battle.score += kScorePerTurn;
      ++battle.kills;
      player->Send(Scores(*player));
    }
    if (!open) opened_at_ = 0;
  }

 private:
  static Battle& BattleOf(Player& player) { return player.Temporary<Battle>(); }

  // The end of the battle for one player: his place, and the place's band and the score row that
  // the end shows, paid once for the battle that opened at `opened_at_`.
  void Finish(Player& player) {
    Battle& battle = BattleOf(player);
    battle.inside = false;
    const int rank = RankOf(player);
    player.Send(SCYizhandaodiFinish{.rank = rank, .score = battle.score});
    leaving_[&player] = server_.Now() + kStaySeconds;
    LastManPaid& paid = player.State<LastManPaid>();
    if (opened_at_ == 0 || paid.battle_opened_at == opened_at_) return;
    paid.battle_opened_at = opened_at_;
    const YiZhanDaoDiConfigTable& table = Table<YiZhanDaoDiConfigTable>();
    if (const YiZhanDaoDiRankRewardRow* band = table.RankRewardOf(rank)) {
      Use<Bag>().GiveOrKeep(player, band->item_id);
    }
    if (const YiZhanDaoDiScoreRewardRow* step = table.ScoreStepOf(battle.score)) {
      Use<Bag>().GiveOrKeep(player, step->reward_item);
    }
  }

  void OnArrived(Player& player) {
    Battle& battle = BattleOf(player);
    battle.inside = World::PlaceOf(player).SceneId() == kArenaScene &&
                    Use<Activities>().IsOpen(ACTIVITY_TYPE::CHAOSWAR);
    if (!battle.inside) return;
    battle.next_score = server_.Now() + kScoreSeconds;
    Populate(World::PlaceOf(player));
    player.Send(Scores(player));
    player.Send(SCYizhandaodiSkillInfo{.skill_cd_time_list = battle.cool_down_ends});
  }

  // Masked rivals around the entry, each with a streak of its own.
  void Populate(Place& place) {
    int rivals = 0;
    for (auto& [obj_id, object] : place.Objects()) {
      if (object.player == nullptr && object.As<RoleVo>() != nullptr) ++rivals;
    }
    const TilePos entry = place.Config().entry_point;
    for (int made = rivals; made < kRivals; ++made) {
      RoleVo vo = MakeBot(kFirstRivalNumber + made);
      vo.special_param2 = kRivalStreaks[made];
      const int offset = (made % 2 == 0 ? 1 : -1) * (5 + 2 * made);
      const TilePos tile = place.FreeTileNear({entry.x + offset, entry.y + (made - 2) * 3});
      Use<World>().Spawn(place, vo, tile).wander_range = 4;
    }
  }

  SCYizhandaodiInfo Scores(Player& player) const {
    const Battle& battle = BattleOf(player);
    SCYizhandaodiInfo info{.self_score = battle.score, .self_kill_num = battle.kills};
    bool placed = false;
    int64_t role_id = 1;
    for (const Rival& rival : kBoard) {
      if (!placed && rival.score < battle.score) {
        info.rank_list.push_back(
            {.role_id = player.role.role_id, .name = player.role.role_name, .score = battle.score});
        placed = true;
      }
      info.rank_list.push_back({.role_id = role_id++, .name = rival.name, .score = rival.score});
    }
    if (!placed) {
      info.rank_list.push_back(
          {.role_id = player.role.role_id, .name = player.role.role_name, .score = battle.score});
    }
    return info;
  }

  void LeadOut() {
    std::vector<Player*> due;
    for (const auto& [player, at] : leaving_) {
      if (server_.Now() >= at) due.push_back(player);
    }
    for (Player* player : due) {
      leaving_.erase(player);
      if (World::PlaceOf(*player).SceneId() == kArenaScene) Use<World>().ReturnToOpenWorld(*player);
    }
  }

  // From 1, by the score board the fighter sees.
  int RankOf(Player& player) const {
    const std::vector<YizhandaodiRankItem> board = Scores(player).rank_list;
    const auto found = std::ranges::find(board, player.role.role_id, &YizhandaodiRankItem::role_id);
    return found == board.end() ? 0 : static_cast<int>(found - board.begin()) + 1;
  }

  // Only the arena's two skills; one still cooling down is refused.
  void OnPerformSkill(Player& player, const CSPerformSkillReq& request) {
    Battle& battle = BattleOf(player);
    if (request.is_specialskill != 1 || !battle.inside) return;
    const int skill = request.skill_index;
    if (skill < 1 || skill > static_cast<int>(kSkillCoolDowns.size())) return;
    const auto now = static_cast<int64_t>(server_.Now());
    int64_t& ready_at = battle.cool_down_ends[static_cast<size_t>(skill - 1)];
    if (now < ready_at) return player.Refuse("That skill is not ready yet.");
    ready_at = now + kSkillCoolDowns[static_cast<size_t>(skill - 1)];
    player.Send(SCYizhandaodiSkillInfo{.skill_cd_time_list = battle.cool_down_ends});
  }

  int64_t opened_at_ = 0;  // When the battle going on opened; 0 while it is closed.
  // When each fighter of a closed battle is led out.
  std::map<Player*, double> leaving_;
};

REGISTER_FEATURE(YiZhanDaoDi);

}  // namespace corvanth::practice
