/*
 * Holds what the server last told of the ranked arena and works out from it, and from the
 * challenge field's table, what the windows show. SetUserinfo replaces the role's own record as a
 * whole; until the first one comes, most getters that need it answer with zero, null or an empty
 * optional. Settlement pay is found by the bracket a rank falls in, then scaled by the time rows.
 * The two result builders turn a fight or a sweep into the record for the finish window.
 */
#include "features/arenas/field1v1/field1v1_data.h"

#include <algorithm>

#include "base/maths.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

const ChallengeFieldTable& Config() { return *ConfigManager::GetAutoConfig<ChallengeFieldTable>(); }

// Both ends of a bracket belong to it, and the first row that holds pos wins. The index is written
// on a hit alone, so callers start it at 0 and test the returned pointer before using it.
const ChallengeFieldRankRewardRow* BracketOf(int pos, size_t* index = nullptr) {
  const std::vector<ChallengeFieldRankRewardRow>& rows = Config().rank_reward;
  for (size_t k = 0; k < rows.size(); ++k) {
    if (rows[k].min_rank_pos <= pos && pos <= rows[k].max_rank_pos) {
      if (index) *index = k;
      return &rows[k];
    }
  }
  return nullptr;
}

std::optional<ChallengeFieldPayRange> Scaled(ChallengeFieldPay pay) {
  const auto& times = Config().rank_reward_time_cfg;
  // An empty list has no front or back to read. The first row gives the low end and the last the
  // high end, whatever lies between, so the table's order matters: a pay of 200 with 50 and 150
  // percent ranges from 100 to 300.
  if (times.empty()) return std::nullopt;
  const double low = times.front().percent / 100.0;
  const double high = times.back().percent / 100.0;
  const auto prestige = static_cast<double>(pay.shengwang);
  const auto gold = static_cast<double>(pay.bind_gold);
  return ChallengeFieldPayRange{.min_shengwang = prestige * low,
                                .max_shengwang = prestige * high,
                                .min_gold = gold * low,
                                .max_gold = gold * high};
}

int ServerHour() { return TimeUtil::ToCalendar(TimeCtrl::GetServerTime()).hour; }

ChallengeFieldPay PayOf(const ChallengeFieldRankRewardRow* row) {
  if (row == nullptr) return {};
  return {.shengwang = row->reward_shengwang, .bind_gold = row->reward_bind_gold};
}

}  // namespace

void Field1v1Data::SetUserinfo(ChallengeFieldUserInfo info) {
  // Takes the best position from the same record; RankLine prints it beside the current rank.
  last_rank = info.best_rank_pos;
  user_info_ = std::move(info);
}

void Field1v1Data::SortOffers() {
  if (!user_info_) return;
  // Lowest rank number first, with equal ranks left in the order they came. The entries move
  // within the list, so a pointer taken earlier from GetRoleTiaoZhanInfoByUid may afterwards show
  // another offer.
  std::ranges::stable_sort(user_info_->rank_list, {}, &ChallengeFieldOffer::rank);
}

const RoleVo* Field1v1Data::GetRoleInfoByUid(int64_t uid) const {
  const auto found = role_info_list_.find(uid);
  return found != role_info_list_.end() ? &found->second : nullptr;
}

const ChallengeFieldOtherRow* Field1v1Data::GetChallengeFieldOtherCfg() {
  const std::vector<ChallengeFieldOtherRow>& rows = Config().other;
  return rows.empty() ? nullptr : &rows.front();
}

int Field1v1Data::GetChallengeFieldBuyConsume() {
  const ChallengeFieldOtherRow* other = GetChallengeFieldOtherCfg();
  return other ? other->buy_join_times_cost : 0;
}

int Field1v1Data::GetSumTiaoZhanNum() const {
  const ChallengeFieldOtherRow* other = GetChallengeFieldOtherCfg();
  const int free = other ? other->free_join_times : 0;
  // Without user information the free challenges alone count. The sum is made in 64 bits and
  // clamped, so large values cannot overflow.
  return ClampToInt(int64_t{free} + (user_info_ ? user_info_->buy_join_times : 0));
}

int Field1v1Data::GetResidueTiaoZhanNum() const {
  if (!user_info_) return 0;
  // With 10 free, 2 bought and 5 used, 7 remain.
  return ClampToInt(SaturatingSub(GetSumTiaoZhanNum(), user_info_->join_times));
}

int Field1v1Data::Get1v1DayRewardRemind() const {
  return user_info_ && user_info_->shengwang > 0 ? 1 : 0;
}

int Field1v1Data::MainUiField1v1BtnTipsIsShow() const {
  if (!user_info_) return 0;
  int count = 0;
  // The cooldown blocks a fight when its flag is set and its end still lies ahead of the server's
  // clock; a flag left over from a cooldown that has run out does not.
  const bool locked =
      user_info_->is_cd_timer_limit == 1 &&
      static_cast<double>(user_info_->challenge_cd_timer) - TimeCtrl::GetServerTime() > 0;
  if (!locked && GetResidueTiaoZhanNum() > 0) count = 1;
  // Prestige waiting to be fetched lights the dot even when no fight is possible. The two reasons
  // are not added up, so the result is 0 or 1.
  if (count == 0 && user_info_->shengwang > 0) count = 1;
  return count;
}

int Field1v1Data::GetRankByUid(int64_t uid) const {
  if (!user_info_) return 0;
  if (uid == RoleData::Vo().role_id) return user_info_->rank;
  const auto offer = std::ranges::find(user_info_->rank_list, uid, &ChallengeFieldOffer::user_id);
  // An offer of rank 0 is passed over so that the ranking list may still give a place. If that
  // fails too, 0 stands for no known rank.
  if (offer != user_info_->rank_list.end() && offer->rank != 0) return offer->rank;
  const auto ranked = std::ranges::find(rank_info_, uid, &ChallengeFieldRankEntry::user_id);
  return ranked != rank_info_.end() ? ranked->rank : 0;
}

const ChallengeFieldOffer* Field1v1Data::GetRoleTiaoZhanInfoByUid(int64_t uid) const {
  if (!user_info_) return nullptr;
  const auto offer = std::ranges::find(user_info_->rank_list, uid, &ChallengeFieldOffer::user_id);
  // Points into the stored user information; the next SetUserinfo leaves it dangling.
  return offer != user_info_->rank_list.end() ? &*offer : nullptr;
}

bool Field1v1Data::IsWin() const {
  // The second entry is read as the opponent, who has lost at zero hp or below. With fewer than
  // two entries the fight counts as not won.
  return scene_user_list.size() >= 2 && scene_user_list[1].hp <= 0;
}

std::optional<int> Field1v1Data::GetBestRank() const {
  if (!user_info_) return std::nullopt;
  return user_info_->best_rank_pos;
}

const ChallengeFieldExpRow* Field1v1Data::GetChallengeExp() const {
  const auto& rows = Config().challenge_exp;
  const auto found = rows.find(role_level_);
  return found != rows.end() ? &found->second : nullptr;
}

std::string Field1v1Data::RankLine() const {
  // Reads user_info_ unchecked; both result builders test it before calling.
  return Lang("Field1v1", "ResultTip1", user_info_->rank, last_rank);
}

FieldResult Field1v1Data::GetResultData() const {
  const bool win = IsWin();
  const ChallengeFieldOtherRow* other = GetChallengeFieldOtherCfg();
  int honour = 0;
  if (other) honour = win ? other->win_add_honor : other->lose_add_honor;
  FieldResult result{.vo = FuBenData::CreatePassVo()};
  TxtPassVo& vo = result.vo;
  vo.fb_type = static_cast<int>(Scene::Instance().GetSceneType());
  vo.is_passed = win ? 1 : 0;
  vo.tip1.clear();
  vo.get_exp = 0;
  // Without user information the record leaves here with the scene type and the win flag, but
  // without the honour and experience worked out below.
  if (!user_info_) return result;
  vo.tip1 = RankLine();
  // A user info without its score still gets its record: giving none would leave the result panel
  // open with nothing filled in and no count-down to close it.
  vo.tip2 = std::to_string(honour);
  if (const ChallengeFieldExpRow* exp = GetChallengeExp()) {
    vo.get_exp = win ? exp->win_exp : exp->failure_exp;
  }
  return result;
}

FieldResult Field1v1Data::GetSweepResultData(const SCSweepChallengeFieldResault& sweep) const {
  FieldResult result{.vo = FuBenData::CreatePassVo(), .has_reward_item_list = true};
  TxtPassVo& vo = result.vo;
  vo.fb_type = static_cast<int>(Scene::Instance().GetSceneType());
  // A sweep is shown as passed whatever the last fight's list says, and its experience, honour and
  // items come from the message, not the table.
  vo.is_passed = 1;
  vo.tip1.clear();
  vo.get_exp = sweep.add_exp;
  if (user_info_) vo.tip1 = RankLine();
  vo.tip2 = std::to_string(sweep.add_honor);
  vo.reward_item_list = sweep.item_id_list;
  return result;
}

const std::vector<ChallengeFieldRankRewardRow>& Field1v1Data::GetRankRewardCfb() {
  return Config().rank_reward;
}

const ChallengeFieldRankRewardRow* Field1v1Data::GetNextJieShuanShengWangByRank(int pos) {
  return BracketOf(pos);
}

std::optional<int> Field1v1Data::GetCurJifen() const {
  if (!user_info_) return std::nullopt;
  return user_info_->jifen;
}

int Field1v1Data::GetCurSeqJiFenRewardIsGet(int seq) const {
  if (!user_info_ || seq < 0) return 0;
  const std::vector<int>& flags = user_info_->jifen_reward_flag;
  // The seq is itself the index into the flags. One beyond the list reads as 0, which
  // GetJiFenMayGetReardNum takes as not yet fetched.
  return static_cast<size_t>(seq) < flags.size() ? flags[static_cast<size_t>(seq)] : 0;
}

const std::vector<ChallengeFieldJifenRow>& Field1v1Data::GetJIfenConfig() {
  return Config().jifen_reward;
}

const ChallengeFieldJifenDetailRow* Field1v1Data::GetJiFenRewardByIndex(int seq) {
  return GetJiFenRewardByIndex(seq, RoleData::Level());
}

const ChallengeFieldJifenDetailRow* Field1v1Data::GetJiFenRewardByIndex(int seq, int role_level) {
  const ChallengeFieldJifenDetailRow* found = nullptr;
  for (const ChallengeFieldJifenDetailRow& row : Config().jifen_reward_detail) {
    // The last match in table order wins, so the rows of one seq must rise by level. With rows for
    // levels 1, 50 and 80 and a role of level 60, the row for 1 is found, then replaced by the one
    // for 50, and 80 is passed over.
    if (row.seq == seq && row.role_level <= role_level) found = &row;
  }
  return found;
}

int Field1v1Data::GetJiFenMayGetReardNum() const {
  const std::optional<int> score = GetCurJifen();
  if (!score) return 0;
  int count = 0;
  for (const ChallengeFieldJifenRow& row : GetJIfenConfig()) {
    // With a score of 30, rows needing 10, 20 and 40, and the first already fetched, the count is
    // 1.
    if (*score >= row.need_jifen && GetCurSeqJiFenRewardIsGet(row.seq) == 0) ++count;
  }
  return count;
}

int Field1v1Data::GetChnageTotalCount() const {
  if (!user_info_) return 0;
  return GetSumTiaoZhanNum() + user_info_->join_times;
}

int64_t Field1v1Data::GetXingYunRankRewardBySeq(int seq) {
  const auto& rows = Config().luck_reward;
  const auto found = std::ranges::find(rows, seq, &ChallengeFieldLuckRow::seq);
  return found != rows.end() ? found->reward_shengwang : 0;
}

ChallengeFieldPay Field1v1Data::GetRankRewardByRank(int pos) { return PayOf(BracketOf(pos)); }

ChallengeFieldPay Field1v1Data::GetRankRewardByRank2(int pos) {
  size_t index = 0;
  const ChallengeFieldRankRewardRow* row = BracketOf(pos, &index);
  if (row == nullptr) return {};
  // Pays by the row before the role's own, which is the next better bracket when the table starts
  // from the top ranks. The first row has none before it and pays its own.
  return PayOf(index == 0 ? row : &Config().rank_reward[index - 1]);
}

bool Field1v1Data::GetIsMaxJieShuan() { return GetIsMaxJieShuan(ServerHour()); }

bool Field1v1Data::GetIsMaxJieShuan(int server_hour) {
  const auto& rows = Config().rank_reward_time_cfg;
  // True during the hour before the last row's honor value: with 22 there, from 21:00 to 21:59.
  return !rows.empty() && server_hour + 1 == rows.back().honor;
}

std::optional<ChallengeFieldPayRange> Field1v1Data::GetCurRanJieShuanShengWangByRank(int pos) {
  return Scaled(GetRankRewardByRank(pos));
}

std::optional<ChallengeFieldPayRange> Field1v1Data::GetCurRanJieShuanShengWangByRank2(int pos) {
  return Scaled(GetRankRewardByRank2(pos));
}

ChallengeFieldPay Field1v1Data::GetNextJieShuanShengWangByRank2(int pos) {
  return GetNextJieShuanShengWangByRank2(pos, ServerHour());
}

ChallengeFieldPay Field1v1Data::GetNextJieShuanShengWangByRank2(int pos, int server_hour) {
  const std::optional<ChallengeFieldPayRange> range = GetCurRanJieShuanShengWangByRank2(pos);
  if (!range) return {};
  const bool last = GetIsMaxJieShuan(server_hour);
  // The cast drops the fraction: a prestige of 25 at 50 and 150 percent gives 12.5 and 37.5, paid
  // as 12 in ordinary hours and 37 before the last settlement.
  return {.shengwang = static_cast<int64_t>(last ? range->max_shengwang : range->min_shengwang),
          .bind_gold = static_cast<int64_t>(last ? range->max_gold : range->min_gold)};
}

int Field1v1Data::GetNextRewardByRank(int pos) {
  size_t index = 0;
  if (BracketOf(pos, &index) == nullptr || index == 0) return 0;
  // How many places to climb to reach the previous bracket: if that one ends at 10, position 15
  // gives 5. The first bracket and a position in no bracket have already returned 0.
  return pos - Config().rank_reward[index - 1].max_rank_pos;
}

}  // namespace corvanth
