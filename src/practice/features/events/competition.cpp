// The power rankings: seven rankings by kinds of combat power, open through the opening week of
// the calendar and settled one a day. Each answers its standing (a top three from the roles that
// play or were saved and the standing crowd, and the role's own power of that kind) and pays each
// of its stages once, to a role whose power has reached it. A kind's power is a fixed share of
// the role's whole power.

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "base/bit.h"
#include "framework/tables/bipin_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/rank_roster.h"
#include "protocol/activity_type.h"
#include "protocol/competition.h"
#include "protocol/cornucopia.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int kRunningDays = 7;  // From the first day of the calendar.
constexpr size_t kTopPlaces = 3;
constexpr int kPercent = 100;
// How far a ranker's own strength in a kind moves its share, in hundredths at most.
constexpr int kRankerSpread = 30;

// A ranking, its share of the whole power in percent, what sets a ranker apart in it, and whether
// the standing crowd has entered it.
struct RankingKind {
  int type = 0;
  int share = kPercent;
  int Ranker::*strength = nullptr;
  bool crowd = true;
};

constexpr std::array<RankingKind, 7> kKinds{{
    {ACTIVITY_TYPE::BP_CAPABILITY_WING, 10, &Ranker::wing_level},
    {ACTIVITY_TYPE::BP_CAPABILITY_EQUIP, 30, &Ranker::level},
    {ACTIVITY_TYPE::BP_CAPABILITY_JINGMAI, 12, &Ranker::jingjie},
    {ACTIVITY_TYPE::BP_CAPABILITY_PET, 8, &Ranker::pet_star},
    {ACTIVITY_TYPE::BP_CAPABILITY_MOUNT, 10, &Ranker::mount_star},
    // The treasures are the newest ranking: only roles have entered it, so its places stand
    // empty until enough roles play.
    {ACTIVITY_TYPE::BP_CAPABILITY_FABAO, 9, &Ranker::fabao_level, false},
    {ACTIVITY_TYPE::BP_CAPABILITY_TOTAL, kPercent, nullptr},
}};

// The stages that the role has claimed, by ranking.
struct CompetitionRole {
  static constexpr std::string_view kSaveName = "competition";
  std::map<int, uint32_t> fetched;
  FIELDS(fetched)
};

}  // namespace

class Competition : public Feature {
 public:
  explicit Competition(Server& server) : Feature(server) {
    for (const RankingKind& kind : kKinds) {
      scope_ += Use<Activities>().rand_operations.Register(
          kind.type, [this, kind](Player& player, int opera_type, int param_1) {
            Operate(player, kind, opera_type, param_1);
          });
    }
    scope_ += Use<Calendar>().day_passed.Connect([this] { Schedule(); });
    // The role's power moves its standing and the stages it reaches.
    scope_ += Use<Roles>().changed.Connect([this](Player& player) { SendAll(player); });
  }

  void OnEnter(Player& player) override {
    if (!scheduled_) Schedule();
    SendAll(player);
  }

 private:
  // Every ranking runs from the calendar's first day to the end of its seventh.
  void Schedule() {
    scheduled_ = true;
    const int64_t start = Use<Calendar>().OpenTime();
    for (const RankingKind& kind : kKinds) {
      Use<Activities>().OpenBetween(kind.type, start, start + kRunningDays * kDaySeconds);
    }
  }

  void Operate(Player& player, const RankingKind& kind, int opera_type, int seq) {
    if (opera_type == RendActOperaType::QUERY_INFO) return SendInfo(player, kind);
    if (opera_type != RendActOperaType::GET_ITEM) return player.Refuse("Not here.");
    Claim(player, kind, seq);
  }

  // The stage is paid once, when the ranking runs and the role's power has reached it.
  void Claim(Player& player, const RankingKind& kind, int seq) {
    if (!Use<Activities>().IsOpen(kind.type)) return player.Refuse("The ranking has ended.");
    const std::vector<BipinStageRow>& rows = Table<BipinTable>().bipin_all;
    const auto row = std::ranges::find_if(rows, [&](const BipinStageRow& stage) {
      return stage.activity_type == kind.type && stage.seq == seq;
    });
    if (row == rows.end() || seq < 0 || seq >= bit::kFlagBits) {
      return player.Refuse("No such stage.");
    }
    uint32_t& fetched = player.State<CompetitionRole>().fetched[kind.type];
    if (bit::Flag(fetched, seq)) return player.Refuse("That stage has been claimed.");
    if (PowerOf(player, kind) < row->need_capability) {
      return player.Refuse("Your power has not reached that stage.");
    }
    const bool has_item = row->reward_item.item_id != 0;
    if (has_item && !Use<Bag>().HasRoomFor(player, {row->reward_item})) {
      return player.Refuse("Bag full.");
    }
    fetched |= uint32_t{1} << seq;
    if (has_item) Use<Bag>().GiveOrKeep(player, {row->reward_item});
    if (row->reward_bind_gold > 0) {
      Use<Roles>().Give(player, Money::kBindGold, row->reward_bind_gold);
    }
    SendInfo(player, kind);
  }

  int64_t PowerOf(Player& player, const RankingKind& kind) {
    return Use<Roles>().Vo(player).capability * kind.share / kPercent;
  }

  static int64_t PowerOf(const Ranker& ranker, const RankingKind& kind) {
    const int64_t share = ranker.capability * kind.share / kPercent;
    if (!kind.strength) return share;
    return share * (kPercent + ranker.*kind.strength % kRankerSpread) / kPercent;
  }

  void SendAll(Player& player) {
    for (const RankingKind& kind : kKinds) SendInfo(player, kind);
  }

  void SendInfo(Player& player, const RankingKind& kind) {
    player.Send(SCRABipinCapabilityInfo{
        .bipin_activity_type = kind.type,
        .capability = PowerOf(player, kind),
        .fetch_reward_flag = player.State<CompetitionRole>().fetched[kind.type],
        .all_camp_top_user_info_list = TopPlaces(kind)});
  }

  // The three strongest of the crowd and the roles, playing or saved; empty places stay, uid 0.
  std::vector<BipinTopUser> TopPlaces(const RankingKind& kind) {
    std::vector<BipinTopUser> entries;
    for (const Ranker& ranker : Rankers()) {
      if (!kind.crowd || ranker.role_id == kFilteredRankerId) continue;
      entries.push_back({.uid = ranker.role_id,
                         .name = ranker.name,
                         .capability = PowerOf(ranker, kind),
                         .prof = ranker.prof});
    }
    std::set<int64_t> playing;
    for (Player* player : server_.Players()) {
      const RoleVo& vo = Use<Roles>().Vo(*player);
      playing.insert(vo.role_id);
      entries.push_back({.uid = vo.role_id,
                         .name = vo.role_name,
                         .capability = PowerOf(*player, kind),
                         .prof = vo.prof,
                         .avatar_key_big = vo.avatar_key_big,
                         .avatar_key_small = vo.avatar_key_small});
    }
    for (const auto& [role_id, role] : server_.Db().Roles()) {
      if (playing.contains(role_id)) continue;
      entries.push_back({.uid = role_id,
                         .name = role.role_name,
                         .capability = role.capability * kind.share / kPercent,
                         .prof = role.prof});
    }
    std::ranges::stable_sort(entries, std::greater{}, &BipinTopUser::capability);
    entries.resize(kTopPlaces);
    return entries;
  }

  bool scheduled_ = false;
};

REGISTER_FEATURE(Competition);

}  // namespace corvanth::practice
