#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "features/common/arenas/field_head_user.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/cross_1v1_table.h"
#include "protocol/common_struct.h"
#include "protocol/kuafu_1v1.h"
#include "protocol/role_vo.h"

namespace corvanth {

// What the arena window shows of the two kuafu_onevone_auto copies.
struct KuafuOnevoneShowRow {
  int win_score = 0;
  int win_score2 = 0;
  int win_honor = 0;
  int win_honor2 = 0;
  int loss_score = 0;
  int loss_honor = 0;
  int match_fail_score = 0;  // The score of a recent fight whose change is absent.
  int match_fail_honor = 0;
  int max_time = 0;  // Free matches a day.
  FIELDS(win_score, win_score2, win_honor, win_honor2, loss_score, loss_honor, match_fail_score,
         match_fail_honor, max_time)
};

struct KuafuOnevoneTable {
  static constexpr TableName kTable{"kuafu_onevone_auto"};
  std::vector<KuafuOnevoneShowRow> show_cfg;
  FIELDS(show_cfg)
};

// The older copy, which differs in its honour values and lacks max_time.
struct KuafuOnevoneOlderTable {
  static constexpr TableName kTable{"kuafu_onevone_auto", TableFolder::kOlder};
  std::vector<KuafuOnevoneShowRow> show_cfg;
  FIELDS(show_cfg)
};

// A score reward as the rank window lists it.
struct Cross1v1ScoreReward {
  int seq = 0;
  int need_score = 0;
  ItemDataWrapper reward_item;
  int curr_score = 0;
  bool is_get = false;
};

// A ranking reward, with positions counted from 1; the participation row has no band.
struct Cross1v1RankingReward {
  int min_rank_pos = 0;
  int max_rank_pos = 0;
  ItemDataWrapper reward_item;
  bool is_canyu = false;
};

// One line of the cross score ranking, in rank order.
struct Cross1v1RankEntry {
  int rank_index = 0;  // From 1.
  int64_t user_id = 0;
  std::string user_name;
  int server_id = 0;
  int64_t rank_value = 0;   // The arena score.
  int64_t flexible_ll = 0;  // Combat power.
  int prof = 0;
};

struct Cross1v1NewsEntry {
  std::string name;  // Plain text: escape it before it enters markup.
  int result = 0;
  int jifen = 0;
};

// The opponent of the last match, with the name as every list shows it.
struct Cross1v1Opponent {
  Cross1v1OppoInfo info;
  std::string name;
};

// One side of the fight head panel.
struct Cross1v1FinishGain {
  int get_exp = 0;  // Percent.
  ItemDataWrapper get_item;
  int get_jifen = 0;
};

struct Cross1v1MatchInfo {
  int result = 0;                  // 0: no matching under way.
  double match_end_left_time = 0;  // Server time at which the matching ends.
};

// One of the arena's top fighters. No message of the arena carries this list yet: the model keeps
// it for whoever learns of the top, and until then it stays empty.
struct Cross1v1TopFighter {
  int plat_type = 0;
  int64_t role_id = 0;
  std::string name;  // As every list shows it, once kept.
  int oppo_server_id = 0;
  int level = 0;
  int prof = 0;
  int sex = 0;
  int64_t score = 0;
  int max_dur_win_count = 0;
  int win_percent = 0;
  int64_t capability = 0;
  RoleAppearance appearance;
};

// The cross 1v1 arena: the player's record, the matching, the last opponent, the recent fights
// and the rules of its rewards.
class KuafuOnevoneData : public Singleton<KuafuOnevoneData> {
 public:
  static constexpr int kMaxNews = 5;
  static constexpr size_t kShowRankSize = 5;

  void SetSelfInfo(const SCCrossActivity1V1SelfInfo& info);
  void SetMatchAck(const SCCross1v1MatchAck& ack, double server_time);
  void ResetMatch() { macth_info_ = {}; }
  // Keeps the opponent; false when none was found.
  bool SetMatchResult(const Cross1v1OppoInfo& info, int main_plat_type);
  void SetWeekRecord(const SCCross1v1WeekRecord& record, int main_plat_type);
  void SetFightStart(int64_t time) { fight_start_timestmap_ = time; }
  void SetScoreRank(std::vector<Cross1v1RankEntry> rank) { score_rank_ = std::move(rank); }
  // Keeps the first five, each named as the lists show an opponent.
  void Set1V1ShowRank(const std::vector<Cross1v1TopFighter>& top, int main_plat_type);
  const std::vector<Cross1v1TopFighter>& Get1V1ShowRank() const { return kf_1v1_show_rank_; }

  const std::optional<SCCrossActivity1V1SelfInfo>& Get1V1Info() const { return kf1v1_info_; }
  int Get1V1InfoJiFen() const { return kf1v1_info_ ? kf1v1_info_->cross_score_1v1 : 0; }
  const Cross1v1MatchInfo& Get1V1MacthInfo() const { return macth_info_; }
  const std::optional<Cross1v1Opponent>& GetOppoInfo() const { return oppo_info_; }
  const std::vector<Cross1v1NewsEntry>& GetKf1V1News() const { return kf1v1_news_; }
  const std::vector<Cross1v1RankEntry>& GetScoreRank() const { return score_rank_; }
  int64_t FightStartTime() const { return fight_start_timestmap_; }
  bool GetComeFromScene() const { return come_from_kf_scene_; }
  void SetComeFromScene(bool come) { come_from_kf_scene_ = come; }

  // The main role first, then the opponent.
  std::vector<FieldHeadUser> GetSceneUser() const;

  // 1 when claimed. A seq outside the word reads as unclaimed.
  int GetJionTimesRewardIsGet(int seq) const;
  int GetGongXunRewardIsGet(int seq) const;

  // The row to show for the matches joined today: the first that is reached and unclaimed or not
  // yet reached, else the last. Nothing without a count or rows.
  const Cross1v1JoinTimesRow* GetJoinTimesReward(std::optional<int> joined_today) const;
  std::vector<Cross1v1ScoreReward> GetJiFenReward() const;
  // Score rewards, the unclaimed ones first, each group by seq.
  std::vector<Cross1v1ScoreReward> GetSortedJiFenReward() const;
  static std::vector<Cross1v1RankingReward> GetRankingReward();
  // The main role's position for the ranking rewards, where a score below a band's limit moves
  // the player down to the next band. Nothing when the role is unranked or takes no position.
  std::optional<int> GetMyRewardRank(int64_t main_role_id) const;
  // The main role's place in the ranking itself.
  std::optional<int> GetMyRank(int64_t main_role_id) const;
  int GetLeftTimes() const;

  static const KuafuOnevoneShowRow& ShowCfg();
  static int GetMaxJionTimes();
  static int GetBuyTimeCost();
  static Cross1v1FinishGain GetFinishGetItem(int result);
  // 0 for a level that the table lacks.
  static int64_t GetFinishGetExp(int role_level);
  static int64_t FinishExp(int result, int role_level);

  // Name, "_s" and the server (0 or below shown as 1), with the foreign prefix for another
  // platform. Plain text.
  static std::string OppoDisplayName(const std::string& name, int server_id, int plat_type,
                                     int main_plat_type);
  static int ShownServerId(int server_id) { return server_id <= 0 ? 1 : server_id; }

 private:
  std::optional<SCCrossActivity1V1SelfInfo> kf1v1_info_;
  Cross1v1MatchInfo macth_info_;
  std::optional<Cross1v1Opponent> oppo_info_;
  std::vector<Cross1v1NewsEntry> kf1v1_news_;
  std::vector<Cross1v1RankEntry> score_rank_;
  std::vector<Cross1v1TopFighter> kf_1v1_show_rank_;
  bool come_from_kf_scene_ = false;
  int64_t fight_start_timestmap_ = -1;
};

}  // namespace corvanth
