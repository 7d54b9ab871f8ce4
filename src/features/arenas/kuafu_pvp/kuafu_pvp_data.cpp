/*
 * Holds the latest word from the server on matching, the side and the fight, and turns it into
 * what the views show: a colour, a stronghold's name or picture, a reward row. The list of mates
 * has two sources, the matching list and the server's own list of the side, and whichever is
 * written last stands. Lookups for an unknown id or side fall back to a neutral answer instead of
 * failing.
 */
#include "features/arenas/kuafu_pvp/kuafu_pvp_data.h"

#include <algorithm>

#include "framework/constants/colors.h"
#include "framework/language.h"

namespace corvanth {

// The matching state is copied into match_state_info_ so that readers find the newest one there,
// whichever message brought it. The matching list beside it is left alone.
void KuafuPVPData::SetActivityInfo(const CrossMultiuserActivityInfo& info) {
  acticity_info_ = info;
  match_state_info_.matching_state = info.matching_state;
}

void KuafuPVPData::SetMatchState(const SCCrossMultiuserChallengeMatchingState& state) {
  match_state_info_.matching_state = state.matching_state;
  match_state_info_.user_list = state.user_list;
}

void KuafuPVPData::RebuildMatesFromMatching() {
  // Cleared first so that repeated messages do not pile up; an empty matching list therefore
  // leaves no mates.
  mates_list_.clear();
  for (const CrossMultiuserMatchUser& entry : match_state_info_.user_list) AddTeamMate(entry);
}

void KuafuPVPData::AddTeamMate(const CrossMultiuserMatchUser& entry) {
  // A full side refuses further entries, and of two with the same id the first is kept. Ids 7, 7,
  // 8, 9, 5 give 7, 8, 9: the second 7 is listed already, and 5 finds three in place.
  if (mates_list_.size() >= kMaxMates) return;
  const bool listed =
      std::any_of(mates_list_.begin(), mates_list_.end(),
                  [&](const CrossMultiuserMate& mate) { return mate.uid == entry.role_id; });
  if (listed) return;
  mates_list_.push_back({.uid = entry.role_id,
                         .user_name = entry.role_name,
                         .plat_type = entry.plat_type,
                         .server_id = entry.server_id,
                         .prof = entry.prof,
                         .camp = entry.camp,
                         .level = entry.level,
                         .challenge_score = entry.challenge_score,
                         .win_percent = entry.win_percent,
                         .mvp_count = entry.mvp_count,
                         .capability = entry.capability});
}

void KuafuPVPData::SetRoleInfo(const SCCrossMultiuserChallengeSelfInfoRefresh& info) {
  role_info_ = {
      .self_side = info.self_side, .kills = info.kills, .assist = info.assist, .dead = info.dead};
}

void KuafuPVPData::SetStrongHoldInfo(const SCCrossMultiuserChallengeMatchInfoRefresh& info) {
  stronghold_info_ = {.side_score_list = info.side_score_list,
                      .stronghold_list = info.stronghold_list};
}

void KuafuPVPData::SetPrepareInfo(const SCCrossMultiuserChallengeMatchState& state) {
  prepare_info_ = {.match_state = state.match_state,
                   .win_side = state.win_side,
                   .next_state_time = state.next_state_time,
                   .user_info_list = state.user_info_list};
}

// The pointer leads into the stored list, so it must not be kept past the next SetStrongHoldInfo,
// which replaces that list. Null means no stronghold has the id.
const CrossMultiuserStronghold* KuafuPVPData::FindStronghold(int obj_id) const {
  for (const CrossMultiuserStronghold& stronghold : stronghold_info_.stronghold_list) {
    if (stronghold.obj_id == obj_id) return &stronghold;
  }
  return nullptr;
}

Color KuafuPVPData::SideColor(int side) {
  if (side == KF3V3_SIDE::SIDE_0) return COLOR3B::RED;
  if (side == KF3V3_SIDE::SIDE_1) return COLOR3B::BLUE;
  return COLOR3B::WHITE;
}

// The list's entry 0 names a stronghold nobody holds, entry 1 one of side 0, entry 2 one of side 1.
KuafuPVPGatherName KuafuPVPData::GetGatherNameByObjid(int obj_id) const {
  const CrossMultiuserStronghold* stronghold = FindStronghold(obj_id);
  if (stronghold == nullptr) return {.name = {}, .color = COLOR3B::WHITE};
  const std::vector<std::string> names = LangList("KuafuPVP", "GatherName");
  // Owner -1 becomes entry 0, side 0 entry 1 and side 1 entry 2. The sum is made in 64 bits so
  // that the largest int cannot overflow, and an entry outside the list gives an empty name.
  const int64_t entry = int64_t{stronghold->owner_side} + 1;
  const bool named = entry >= 0 && entry < std::ssize(names);
  return {.name = named ? names[static_cast<size_t>(entry)] : std::string(),
          .color = SideColor(stronghold->owner_side)};
}

// A gather that is no known stronghold gets the same picture as one nobody holds.
int KuafuPVPData::GetGatherResByObjid(int obj_id) const {
  const CrossMultiuserStronghold* stronghold = FindStronghold(obj_id);
  if (stronghold == nullptr) return kGatherResNone;
  if (stronghold->owner_side == KF3V3_SIDE::SIDE_0) return kGatherResSide0;
  if (stronghold->owner_side == KF3V3_SIDE::SIDE_1) return kGatherResSide1;
  return kGatherResNone;
}

// The first row already reached whose reward the counter says is next, or else the first row not
// yet reached; the last row when neither.
const KuafuTvtJoinTimesRow* KuafuPVPData::GetJoinTimesReward(int count) const {
  const auto table = ConfigManager::GetAutoConfig<KuafuTvtTable>();
  if (!table || table->join_times_reward.empty()) return nullptr;
  // Relies on rows in rising order of jion_times. Take rows with seq 0, 1, 2 at 1, 5, 10 matches
  // and a count of 6: a counter of 2 picks the row at 5, since 1 + 1 == 2, while a counter of 0 or
  // none picks the row at 10, the first not reached.
  for (const KuafuTvtJoinTimesRow& row : table->join_times_reward) {
    const bool next_due =
        reward_daycount_ && row.jion_times <= count && row.seq + 1 == *reward_daycount_;
    if (next_due || count < row.jion_times) return &row;
  }
  return &table->join_times_reward.back();
}

const KuafuTvtShowRow* KuafuPVPData::ShowCfg() {
  // Null when the table is missing or has no rows, so callers must check; only the first row is
  // ever used.
  const auto table = ConfigManager::GetAutoConfig<KuafuTvtTable>();
  if (!table || table->show_cfg.empty()) return nullptr;
  return &table->show_cfg.front();
}

}  // namespace corvanth
