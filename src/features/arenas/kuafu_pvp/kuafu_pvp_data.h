#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/fields.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/kuafu_tvt_table.h"
#include "protocol/common_struct.h"
#include "protocol/kuafu_3v3.h"

namespace corvanth {

// The two sides of a match; -1 in a stronghold means nobody.
namespace KF3V3_SIDE {
inline constexpr int SIDE_0 = 0;
inline constexpr int SIDE_1 = 1;
inline constexpr int SIDE_MAX = 2;
inline constexpr int NONE = -1;
}  // namespace KF3V3_SIDE

// The player's part in the fight.
struct KuafuPVPRoleInfo {
  int self_side = 0;
  int kills = 0;
  int assist = 0;
  int dead = 0;
};

// Scores by side, side 0 first, and the three strongholds.
struct KuafuPVPStrongholdInfo {
  std::vector<int> side_score_list;
  std::vector<CrossMultiuserStronghold> stronghold_list;
};

struct KuafuPVPPrepareInfo {
  int match_state = 0;
  int win_side = 0;
  int64_t next_state_time = 0;
  std::vector<CrossMultiuserParticipant> user_info_list;
};

// -1 until the server has said anything.
struct KuafuPVPMatchStateInfo {
  int matching_state = -1;
  std::vector<CrossMultiuserMatchUser> user_list;
};

// A stronghold's name over its gather, and the colour of whoever holds it.
struct KuafuPVPGatherName {
  std::string name;
  Color color;
};

// What the client knows of the cross three-against-three: the player's record and matching, the
// side being matched, and in the fight the side, tally, strongholds, scores and phase. Handlers
// store what arrives as it stands; nothing resets it between scenes or hops. It is no singleton:
// KuafuPVPCtrl owns the one the game reads and hands it out, and a test may weigh a copy of its
// own.
class KuafuPVPData {
 public:
  static constexpr int kMaxMates = 3;
  // Image ids of the strongholds' gathers, by holder.
  static constexpr int kGatherResNone = 21;
  static constexpr int kGatherResSide0 = 22;
  static constexpr int kGatherResSide1 = 15;

  const std::vector<CrossMultiuserMate>& GetMatesInfo() const { return mates_list_; }
  const KuafuPVPRoleInfo& GetRoleInfo() const { return role_info_; }
  const KuafuPVPStrongholdInfo& GetStrongHoldInfo() const { return stronghold_info_; }
  const KuafuPVPPrepareInfo& GetPrepareInfo() const { return prepare_info_; }
  const CrossMultiuserActivityInfo& GetActivityInfo() const { return acticity_info_; }
  const KuafuPVPMatchStateInfo& GetMatchStateInfo() const { return match_state_info_; }
  std::optional<int> GetKF3v3DayCount() const { return reward_daycount_; }

  void SetActivityInfo(const CrossMultiuserActivityInfo& info);
  // Stores the state and its list; the mates are rebuilt by whoever decides they should be.
  void SetMatchState(const SCCrossMultiuserChallengeMatchingState& state);
  // Rebuilds the side from the matching list: at most three, each role once.
  void RebuildMatesFromMatching();
  void AddTeamMate(const CrossMultiuserMatchUser& entry);
  // The server's own list of the side, kept whole.
  void SetMates(std::vector<CrossMultiuserMate> mates) { mates_list_ = std::move(mates); }
  void SetRoleInfo(const SCCrossMultiuserChallengeSelfInfoRefresh& info);
  void SetStrongHoldInfo(const SCCrossMultiuserChallengeMatchInfoRefresh& info);
  void SetPrepareInfo(const SCCrossMultiuserChallengeMatchState& state);
  void SetKF3v3DayCount(int value) { reward_daycount_ = value; }

  // The stronghold whose gather has that object id.
  const CrossMultiuserStronghold* FindStronghold(int obj_id) const;
  KuafuPVPGatherName GetGatherNameByObjid(int obj_id) const;
  int GetGatherResByObjid(int obj_id) const;
  // The reward row to show after `count` matches today; null only for a table without rows.
  const KuafuTvtJoinTimesRow* GetJoinTimesReward(int count) const;

  static const KuafuTvtShowRow* ShowCfg();
  static Color SideColor(int side);

 private:
  std::vector<CrossMultiuserMate> mates_list_;
  KuafuPVPRoleInfo role_info_;
  KuafuPVPStrongholdInfo stronghold_info_;
  KuafuPVPPrepareInfo prepare_info_;
  CrossMultiuserActivityInfo acticity_info_;
  KuafuPVPMatchStateInfo match_state_info_;
  std::optional<int> reward_daycount_;
};

}  // namespace corvanth
