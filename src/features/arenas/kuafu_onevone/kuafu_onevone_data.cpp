/*
 * Holds what the servers report about the cross-server duel and combines it with the config tables
 * into what the windows show. Setters take whole messages; the getters that need a report answer
 * 0, nothing or an unclaimed state before it comes. Rank positions count from 0 in the tables and
 * from 1 everywhere else, so each crossing adds one. Names of other players pass through one
 * helper, which marks a foreign platform and appends the server.
 */
#include "features/arenas/kuafu_onevone/kuafu_onevone_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/maths.h"
#include "framework/language.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr int kFlagBits = 32;
// A band that lets every score through still ends; this bounds the walk for one entry.
constexpr int kMaxBandTries = 100;

int FlagBit(uint32_t word, int seq) {
  // A sequence outside the word counts as not set, since shifting by 32 or more is undefined. For
  // word 5 (binary 101), sequences 0 and 2 give 1 and sequence 1 gives 0.
  if (seq < 0 || seq >= kFlagBits) return 0;
  return static_cast<int>((word >> seq) & 1U);
}

const Cross1v1Table& Cross1v1() { return *ConfigManager::GetAutoConfig<Cross1v1Table>(); }

const Cross1v1RankRow* BandOf(const std::vector<Cross1v1RankRow>& bands, int position) {
  for (const Cross1v1RankRow& band : bands) {
    // Position counts from 1 and max_rank_pos from 0, so a band with max_rank_pos 2 reaches place
    // 3. The lower end is not checked: the first band that reaches far enough wins, which needs
    // the rows in ascending order.
    if (band.max_rank_pos + 1 >= position) return &band;
  }
  return nullptr;
}

}  // namespace

void KuafuOnevoneData::SetSelfInfo(const SCCrossActivity1V1SelfInfo& info) { kf1v1_info_ = info; }

void KuafuOnevoneData::SetMatchAck(const SCCross1v1MatchAck& ack, double server_time) {
  // The seconds left become a point in server time: 30 left at time 1000 is stored as 1030, so it
  // stays right however late it is read.
  macth_info_ = {.result = ack.result,
                 .match_end_left_time = server_time + ack.match_end_left_time};
}

bool KuafuOnevoneData::SetMatchResult(const Cross1v1OppoInfo& info, int main_plat_type) {
  // A result ends the waiting whether or not an opponent was found; oppo_info_ changes only when
  // there is one.
  macth_info_ = {};
  if (info.result == 1) return false;
  Cross1v1Opponent opponent{.info = info};
  opponent.info.oppo_sever_id = ShownServerId(info.oppo_sever_id);
  // This takes the raw server id from the message, because OppoDisplayName converts it itself; the
  // id stored above is already converted.
  opponent.name =
      OppoDisplayName(info.oppo_name, info.oppo_sever_id, info.oppo_plat_type, main_plat_type);
  oppo_info_ = std::move(opponent);
  return true;
}

void KuafuOnevoneData::SetWeekRecord(const SCCross1v1WeekRecord& record, int main_plat_type) {
  kf1v1_news_.clear();
  // A record without a score of its own shows the configured score for a failed match.
  const int fail_score = ShowCfg().match_fail_score;
  for (const Cross1v1News& news : record.kf_1v1_news) {
    kf1v1_news_.push_back({.name = OppoDisplayName(news.oppo_name, news.oppo_server_id,
                                                   news.oppo_plat_type, main_plat_type),
                           .result = news.result,
                           .jifen = news.add_score.value_or(fail_score)});
    // One entry too many drops the front one, so the last kMaxNews of the record remain, in their
    // order.
    if (kf1v1_news_.size() > kMaxNews) kf1v1_news_.erase(kf1v1_news_.begin());
  }
}

void KuafuOnevoneData::Set1V1ShowRank(const std::vector<Cross1v1TopFighter>& top,
                                      int main_plat_type) {
  kf_1v1_show_rank_.clear();
  for (const Cross1v1TopFighter& fighter : top) {
    if (kf_1v1_show_rank_.size() == kShowRankSize) break;
    Cross1v1TopFighter& kept = kf_1v1_show_rank_.emplace_back(fighter);
    kept.name =
        OppoDisplayName(fighter.name, fighter.oppo_server_id, fighter.plat_type, main_plat_type);
  }
}

std::vector<FieldHeadUser> KuafuOnevoneData::GetSceneUser() const {
  const RoleVo& vo = RoleData::Vo();
  std::vector<FieldHeadUser> users{{.obj_id = vo.obj_id,
                                    .role_id = vo.role_id,
                                    .name = vo.name,
                                    .sex = vo.sex,
                                    .prof = vo.prof,
                                    .level = vo.level,
                                    .capability = vo.capability,
                                    .hp = vo.hp}};
  // The opponent's entry has no object id or hp, as the match result does not supply them here;
  // KfFieldHeadPanel looks for the role in the scene instead.
  if (oppo_info_) {
    const Cross1v1OppoInfo& oppo = oppo_info_->info;
    users.push_back({.role_id = oppo.role_id,
                     .name = oppo_info_->name,
                     .sex = oppo.sex,
                     .prof = oppo.prof,
                     .level = oppo.level,
                     .capability = oppo.capability});
  }
  return users;
}

int KuafuOnevoneData::GetJionTimesRewardIsGet(int seq) const {
  return kf1v1_info_ ? FlagBit(kf1v1_info_->cross_1v1_join_time_reward_flag, seq) : 0;
}

int KuafuOnevoneData::GetGongXunRewardIsGet(int seq) const {
  return kf1v1_info_ ? FlagBit(kf1v1_info_->cross_1v1_fetch_score_reward_flag, seq) : 0;
}

const Cross1v1JoinTimesRow* KuafuOnevoneData::GetJoinTimesReward(
    std::optional<int> joined_today) const {
  const std::vector<Cross1v1JoinTimesRow>& rows = Cross1v1().join_times_reward;
  if (!joined_today || rows.empty()) return nullptr;
  // Finds the first reward to claim, or else the next to reach, and needs rows in ascending order.
  // With rows at 1, 3 and 5 joins and 3 joined, an unclaimed 1 comes first, then 3, then the
  // unreached 5. Once all are claimed the last row stays.
  for (const Cross1v1JoinTimesRow& row : rows) {
    const bool reached = row.jion_times <= *joined_today;
    if (reached && GetJionTimesRewardIsGet(row.seq) == 0) return &row;
    if (!reached) return &row;
  }
  return &rows.back();
}

std::vector<Cross1v1ScoreReward> KuafuOnevoneData::GetJiFenReward() const {
  std::vector<Cross1v1ScoreReward> rewards;
  for (const Cross1v1ScoreRow& row : Cross1v1().score_reward) {
    rewards.push_back({.seq = row.seq,
                       .need_score = row.need_score,
                       .reward_item = row.reward_item,
                       .curr_score = Get1V1InfoJiFen(),
                       .is_get = GetGongXunRewardIsGet(row.seq) == 1});
  }
  return rewards;
}

std::vector<Cross1v1ScoreReward> KuafuOnevoneData::GetSortedJiFenReward() const {
  std::vector<Cross1v1ScoreReward> rewards = GetJiFenReward();
  std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) {
    // Unclaimed rewards come first, and each group keeps the order of its sequence numbers.
    if (a.is_get != b.is_get) return !a.is_get;
    return a.seq < b.seq;
  });
  return rewards;
}

std::vector<Cross1v1RankingReward> KuafuOnevoneData::GetRankingReward() {
  std::vector<Cross1v1RankingReward> rewards;
  for (const Cross1v1RankRow& row : Cross1v1().rank_reward) {
    rewards.push_back({.min_rank_pos = row.min_rank_pos + 1,
                       .max_rank_pos = row.max_rank_pos + 1,
                       .reward_item = row.reward_item});
  }
  // The reward for taking part closes the list and carries no positions of its own.
  rewards.push_back({.reward_item = Cross1v1().other.join_item, .is_canyu = true});
  return rewards;
}

std::optional<int> KuafuOnevoneData::GetMyRewardRank(int64_t main_role_id) const {
  const std::vector<Cross1v1RankRow>& bands = Cross1v1().rank_reward;
  // Hands out places in ranking order, where a score below a band's limit skips to the next band.
  // Take bands for place 1 (limit 1000) and places 2 to 3 (limit 500), with scores 800, 600 and
  // 400. 800 misses the first band and gets place 2, 600 gets place 3, and 400 finds no band left
  // and gets none.
  int next = 1;
  for (const Cross1v1RankEntry& entry : score_rank_) {
    const Cross1v1RankRow* band = BandOf(bands, next);
    for (int tries = 0; band && entry.rank_value < band->score_limit && tries < kMaxBandTries;
         ++tries) {
      // The first place after the band, counted from 1: max_rank_pos 0 leads to place 2.
      next = band->max_rank_pos + 2;
      band = BandOf(bands, next);
    }
    const bool placed = band != nullptr && entry.rank_value >= band->score_limit;
    if (placed) ++next;
    // One who takes no place gets no position. Read plainly, the walk would answer the place
    // before the next free one even so, the last place of the band just passed, which belongs to
    // another player: the label would promise a reward that this score does not earn.
    if (entry.user_id == main_role_id) return placed ? std::optional(next - 1) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<int> KuafuOnevoneData::GetMyRank(int64_t main_role_id) const {
  // This is the place in the ranking itself, which can be better than the reward place when score
  // limits push a player down.
  for (const Cross1v1RankEntry& entry : score_rank_) {
    if (entry.user_id == main_role_id) return entry.rank_index;
  }
  return std::nullopt;
}

int KuafuOnevoneData::GetLeftTimes() const {
  if (!kf1v1_info_) return 0;
  // Adding in 64 bits keeps large server values from overflowing before the clamp. A limit of 5
  // with 2 bought and 4 joined leaves 3.
  return ClampToInt(int64_t{GetMaxJionTimes()} + kf1v1_info_->today_buy_times -
                    kf1v1_info_->cross_day_join_1v1_count);
}

const KuafuOnevoneShowRow& KuafuOnevoneData::ShowCfg() {
  // The empty row is static, so the returned reference stays valid when the table has no rows.
  static const KuafuOnevoneShowRow kNone;
  const auto& rows = ConfigManager::GetAutoConfig<KuafuOnevoneOlderTable>()->show_cfg;
  return rows.empty() ? kNone : rows.front();
}

int KuafuOnevoneData::GetMaxJionTimes() {
  const auto& rows = ConfigManager::GetAutoConfig<KuafuOnevoneTable>()->show_cfg;
  return rows.empty() ? 0 : rows.front().max_time;
}

int KuafuOnevoneData::GetBuyTimeCost() { return Cross1v1().other.buy_time_cost; }

Cross1v1FinishGain KuafuOnevoneData::GetFinishGetItem(int result) {
  const Cross1v1OtherRow& other = Cross1v1().other;
  if (result == 0) {
    return {.get_exp = other.loser_exp_per,
            .get_item = other.loser_item,
            .get_jifen = other.loser_score};
  }
  return {.get_exp = other.winner_exp_per,
          .get_item = other.winner_item,
          .get_jifen = other.winner_score};
}

int64_t KuafuOnevoneData::GetFinishGetExp(int role_level) {
  const std::vector<Cross1v1RewardExpRow>& rows = Cross1v1().reward_exp;
  // Level 1 reads the first row, so the rows must run by level without gaps. A level beyond the
  // table earns 0.
  if (role_level < 1 || role_level > static_cast<int>(rows.size())) return 0;
  return rows[role_level - 1].reward_exp;
}

int64_t KuafuOnevoneData::FinishExp(int result, int role_level) {
  // The gain is a percentage of the level's experience: 2000 at 150 gives 3000. Multiplying before
  // dividing loses only the final fraction.
  return GetFinishGetExp(role_level) * GetFinishGetItem(result).get_exp / 100;
}

std::string KuafuOnevoneData::OppoDisplayName(const std::string& name, int server_id, int plat_type,
                                              int main_plat_type) {
  // A player Ann on shown server 5 becomes Ann_s5, with the foreign mark in front only if the
  // platforms differ.
  const std::string prefix = plat_type != main_plat_type ? Lang("Common", "WaiYu") + "_" : "";
  return prefix + name + "_s" + Format("%d", ShownServerId(server_id));
}

}  // namespace corvanth
