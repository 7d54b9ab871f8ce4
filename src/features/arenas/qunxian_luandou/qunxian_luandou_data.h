#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/qunxian_luandou_table.h"
#include "protocol/three_side_melee.h"

namespace corvanth {

// The battle's fixed figures, as the server plays them. The client reads none of them.
inline constexpr int MAX_MULTI_BATTLEFILED_SKILL_COUNT = 4;
inline constexpr int ZHANCHANG_RESERVE_INFO_TIME_S = 180;
inline constexpr int QUNXIANLUANDOU_RANK_NUM = 10;
inline constexpr int QUNXIANLUANDOU_SHENSHI_REFRESH_TIME_S = 300;
inline constexpr int QUNXIANLUANDOU_KILL_VALID_TIME_S = 30;
inline constexpr int QUNXIANLUANDOU_ASSIST_VALID_TIME_S = 5;
inline constexpr int QUNXIANLUANDOU_REALIVE_TIME_S = 9;
inline constexpr int BATTLEFIELD_SHENSHI_MAX_OWNER_DISTENCE = 2;
inline constexpr int BATTLEFIELD_SHENSHI_DEST_POINT_DISTANCE = 10;
inline constexpr int BATTLEFIELD_SHENSHI_MAX_PICK_UP_DISTANCE = 10;

namespace QUNXIANLUANDOU_SIDE {
inline constexpr int SIDE_1 = 0;
inline constexpr int SIDE_2 = 1;
inline constexpr int SIDE_3 = 2;
inline constexpr int SIDE_MAX = 3;
}  // namespace QUNXIANLUANDOU_SIDE

namespace QUNXIANLUANDOU_NOTIFY_REASON {
inline constexpr int REASON_DEFAULT = 0;
inline constexpr int REASON_WIN = 1;
inline constexpr int REASON_LOSE = 2;
inline constexpr int REASON_DRAW = 3;
}  // namespace QUNXIANLUANDOU_NOTIFY_REASON

// A side's row as the panel shows it: its place after sorting, from 1, and whether it leads.
struct QunXianLuanDouSideVo {
  int index = 0;
  bool islead = false;
  int score = 0;
  int side = 0;
};

// The server's state of the melee. Each record is replaced whole by the message that carries it
// and is kept between visits.
class QunXianLuanDouData : public Singleton<QunXianLuanDouData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[QunXianLuanDouData] attempt to create singleton twice!";

  // A role's side and kill streak share its special_param: side × 1000000 + streak.
  static constexpr int kSideStride = 1000000;
  static constexpr int kMaxStreak = kSideStride - 1;

  // A missing side counts as side 0 and a missing streak as 0; either way the other part stays.
  // A streak past what the packing holds stops at its largest.
  static int GetKillToSpecial(std::optional<int> side, std::optional<int> streak);
  static int GetSpecialToSide(std::optional<int> param);
  static int GetSpecialToKill(std::optional<int> param);
  static QunXianLuanDouSideVo CreateSideVo() { return {}; }

  // The step to show for a score among the given steps, or none. A score of 0 or less shows the
  // row under key 0; otherwise the first step reached whose next step is not yet passed shows
  // that next step, and the last step shows itself once reached.
  static std::optional<QunXianLuanDouScoreRewardRow> NextHonorForScore(
      const std::map<int, QunXianLuanDouScoreRewardRow>& steps, int score);

  void SetBaseInfo(const QunXianLuanDouUserRecord& record) { baseinfo_ = record; }
  const std::optional<QunXianLuanDouUserRecord>& GetBaseInfo() const { return baseinfo_; }

  void SetRankInfo(const QunXianLuanDouRankRecord& record) { rankinfo_ = record; }
  // Absent before the first ranking.
  const std::vector<QunXianLuanDouRankRow>* GetRankList() const;

  // Sorts the sides by score, highest first, numbers them from 1 and marks the leader.
  void SetSideInfo(const QunXianLuanDouSideRecord& record);
  // Absent before the first side record.
  const std::optional<std::vector<QunXianLuanDouSideVo>>& GetSideInfo() const { return sideinfo_; }
  bool IsSideLead(int side) const;

  // The honour of kills, assists, extras, the relic and free rewards together.
  int GetRoleScore() const;
  std::optional<QunXianLuanDouScoreRewardRow> GetNextHonorForScore(int score) const;
  // Seconds since the last revive on the spot.
  double GetCountdownTime() const;

 private:
  std::optional<QunXianLuanDouUserRecord> baseinfo_;
  std::optional<QunXianLuanDouRankRecord> rankinfo_;
  std::optional<std::vector<QunXianLuanDouSideVo>> sideinfo_;
};

}  // namespace corvanth
