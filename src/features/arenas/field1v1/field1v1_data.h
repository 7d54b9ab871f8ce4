#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "framework/tables/config_manager.h"
#include "protocol/common_struct.h"
#include "protocol/field_1v1.h"

namespace corvanth {

struct ChallengeFieldOtherRow {
  int buy_join_times_cost = 0;  // Gold for one more challenge.
  int free_join_times = 0;
  int win_add_honor = 0;
  int lose_add_honor = 0;
  std::vector<ItemDataWrapper> win_reward_item;  // From 0.
  std::vector<ItemDataWrapper> lose_reward_item;
  std::string men_fail_audio;
  std::string women_fail_audio;
  std::string men_win_audio;
  std::string women_win_audio;
  FIELDS(buy_join_times_cost, free_join_times, win_add_honor, lose_add_honor, win_reward_item,
         lose_reward_item, men_fail_audio, women_fail_audio, men_win_audio, women_win_audio)
};

// A bracket of rank positions, from 0, both ends included.
struct ChallengeFieldRankRewardRow {
  int min_rank_pos = 0;
  int max_rank_pos = 0;
  int64_t reward_shengwang = 0;
  int64_t reward_coin = 0;
  int64_t reward_bind_gold = 0;
  FIELDS(min_rank_pos, max_rank_pos, reward_shengwang, reward_coin, reward_bind_gold)
};

struct ChallengeFieldExpRow {
  int64_t win_exp = 0;
  int64_t failure_exp = 0;
  FIELDS(win_exp, failure_exp)
};

struct ChallengeFieldJifenRow {
  int seq = 0;
  int need_jifen = 0;
  FIELDS(seq, need_jifen)
};

struct ChallengeFieldJifenDetailRow {
  int seq = 0;
  int role_level = 0;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(seq, role_level, reward_item)
};

struct ChallengeFieldLuckRow {
  int seq = 0;
  int64_t reward_shengwang = 0;
  FIELDS(seq, reward_shengwang)
};

struct ChallengeFieldRewardTimeRow {
  int honor = 0;  // An hour of the server clock, plus 1.
  int percent = 0;
  FIELDS(honor, percent)
};

struct ChallengeFieldTable {
  static constexpr TableName kTable{"challengefield_auto"};
  std::vector<ChallengeFieldOtherRow> other;
  std::vector<ChallengeFieldRankRewardRow> rank_reward;
  std::map<int, ChallengeFieldExpRow> challenge_exp;  // By role level.
  std::vector<ChallengeFieldJifenRow> jifen_reward;
  std::vector<ChallengeFieldJifenDetailRow> jifen_reward_detail;
  std::vector<ChallengeFieldLuckRow> luck_reward;
  std::vector<ChallengeFieldRewardTimeRow> rank_reward_time_cfg;
  FIELDS(other, rank_reward, challenge_exp, jifen_reward, jifen_reward_detail, luck_reward,
         rank_reward_time_cfg)
};

// What the result panel shows: a fight's or a sweep's pass record. Only a sweep brings its own
// item list; a fight shows the table's win or loss items.
struct FieldResult {
  TxtPassVo vo;
  bool has_reward_item_list = false;
};

// A settlement reward: prestige and bound gold.
struct ChallengeFieldPay {
  int64_t shengwang = 0;
  int64_t bind_gold = 0;
  bool operator==(const ChallengeFieldPay&) const = default;
};

// A settlement reward scaled by the first and the last time of the day's settlements.
struct ChallengeFieldPayRange {
  double min_shengwang = 0;
  double max_shengwang = 0;
  double min_gold = 0;
  double max_gold = 0;
};

// The ranked arena of the home server: the fight under way, the player's standing and offered
// opponents, the ranking, the reports and the opponents' stored fighters.
class Field1v1Data : public Singleton<Field1v1Data> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[Field1v1Data] Attemp to create a singleton twice !";

  // Written by the challenge window's cool-down timer.
  static constexpr int kChallengeFree = 1;
  static constexpr int kChallengeLocked = 2;

  // ---- What the server said ----

  std::vector<ChallengeFieldSceneUser> scene_user_list;
  int scene_status = -1;  // A FIELD1V1_STATUS; -1 before the first status.
  int64_t scene_next_time = -1;
  int last_rank = 0;  // best_rank_pos of the latest user information.
  int64_t user_info_gold = 0;

  void SetUserinfo(ChallengeFieldUserInfo info);
  const std::optional<ChallengeFieldUserInfo>& GetUserinfo() const { return user_info_; }
  // The offered opponents in rank order, best first, as the cards show them.
  void SortOffers();
  void SetReportinfo(std::vector<ChallengeFieldReport> reports) {
    report_info_ = std::move(reports);
  }
  const std::vector<ChallengeFieldReport>& GetReportinfo() const { return report_info_; }
  void SetRankinfo(std::vector<ChallengeFieldRankEntry> rank) { rank_info_ = std::move(rank); }
  const std::vector<ChallengeFieldRankEntry>& GetRankinfo() const { return rank_info_; }
  void AddRoleInfo(const RoleVo& record) { role_info_list_[record.role_id] = record; }
  const RoleVo* GetRoleInfoByUid(int64_t uid) const;

  void SetChallengeFlag(int flag) { challenge_flag_ = flag; }
  int GetChallengeFlag() const { return challenge_flag_; }
  void SetGuideFlag(bool flag) { guide_flag_ = flag; }
  bool GetGuideFlag() const { return guide_flag_; }
  void SetUerGold(int64_t gold) { user_info_gold = gold; }
  int64_t GetUerGold() const { return user_info_gold; }
  void SetRoleLevel(int level) { role_level_ = level; }

  // ---- Questions ----

  static const ChallengeFieldOtherRow* GetChallengeFieldOtherCfg();
  static int GetChallengeFieldBuyConsume();
  // 0 before the user information, where a read of the missing record would fail.
  int GetBuyJoinTimes() const { return user_info_ ? user_info_->buy_join_times : 0; }
  int GetSumTiaoZhanNum() const;
  // 0 without user information.
  int GetResidueTiaoZhanNum() const;
  // 1 while settlement prestige waits to be fetched.
  int Get1v1DayRewardRemind() const;
  // 1 when a challenge can be made now or prestige waits.
  int MainUiField1v1BtnTipsIsShow() const;
  int GetRankByUid(int64_t uid) const;
  const ChallengeFieldOffer* GetRoleTiaoZhanInfoByUid(int64_t uid) const;
  // Won when the opponent's entry is there and down to no hit points.
  bool IsWin() const;
  bool Is1v1Proceed() const { return scene_status == static_cast<int>(FIELD1V1_STATUS::PROCEED); }
  std::optional<int> GetBestRank() const;
  const ChallengeFieldExpRow* GetChallengeExp() const;
  // The record of the fight that just ended, made whether or not the score came with the user
  // information: the panel always has a result to show and count down.
  FieldResult GetResultData() const;
  // A sweep's record: always a win, with the items it brought.
  FieldResult GetSweepResultData(const SCSweepChallengeFieldResault& sweep) const;

  static const std::vector<ChallengeFieldRankRewardRow>& GetRankRewardCfb();
  static const ChallengeFieldRankRewardRow* GetNextJieShuanShengWangByRank(int pos);

  // ---- Kept for the settlement queries of the events pages ----

  int GetField1v1Liansheng() const { return user_info_ ? user_info_->liansheng : 0; }
  std::optional<int> GetCurJifen() const;
  int GetCurSeqJiFenRewardIsGet(int seq) const;
  static const std::vector<ChallengeFieldJifenRow>& GetJIfenConfig();
  // The main role's level, or the one given.
  static const ChallengeFieldJifenDetailRow* GetJiFenRewardByIndex(int seq);
  static const ChallengeFieldJifenDetailRow* GetJiFenRewardByIndex(int seq, int role_level);
  // Score rewards reached and not yet fetched.
  int GetJiFenMayGetReardNum() const;
  int GetChnageTotalCount() const;
  int GetRemindNum() const { return GetResidueTiaoZhanNum(); }
  static int64_t GetXingYunRankRewardBySeq(int seq);
  static ChallengeFieldPay GetRankRewardByRank(int pos);
  // The bracket before the one holding pos, or the first bracket itself.
  static ChallengeFieldPay GetRankRewardByRank2(int pos);
  // At the server clock's hour, or at the hour given.
  static bool GetIsMaxJieShuan();
  static bool GetIsMaxJieShuan(int server_hour);
  // Nothing without settlement times in the table.
  static std::optional<ChallengeFieldPayRange> GetCurRanJieShuanShengWangByRank(int pos);
  static std::optional<ChallengeFieldPayRange> GetCurRanJieShuanShengWangByRank2(int pos);
  // The pay of the coming settlement: the larger at the day's last one.
  static ChallengeFieldPay GetNextJieShuanShengWangByRank2(int pos);
  static ChallengeFieldPay GetNextJieShuanShengWangByRank2(int pos, int server_hour);
  static int GetNextRewardByRank(int pos);

 private:
  std::string RankLine() const;

  std::optional<ChallengeFieldUserInfo> user_info_;
  std::vector<ChallengeFieldReport> report_info_;
  std::vector<ChallengeFieldRankEntry> rank_info_;
  std::map<int64_t, RoleVo> role_info_list_;
  int challenge_flag_ = 0;
  bool guide_flag_ = false;
  int role_level_ = 0;
};

}  // namespace corvanth
