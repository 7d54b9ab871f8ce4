/*
 * Fills the match data with a made-up match, so that the views can be shown without a server's
 * messages. Each of the three entry points writes the player's side and the match phase through
 * SetPhase; Fight adds the strongholds. Nothing is drawn or flushed here.
 */
#include "features/arenas/kuafu_pvp/kf_pvp_samples.h"

#include <cstdint>

#include "features/arenas/kuafu_pvp/kuafu_pvp_data.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr int kPrepareSeconds = 20;
constexpr int kFightSeconds = 300;
constexpr int kSampleObjIds[] = {9101, 9102, 9103};

// End times are built on the server's clock because the views subtract that same clock: 20 seconds
// ahead leaves about 20 to count.
int64_t SecondsAhead(int seconds) { return TimeCtrl::GetServerSeconds() + seconds; }

std::vector<CrossMultiuserParticipant> SampleFighters() {
  const char* names[] = {"", "Brannoc", "Ysolde", "Tamsin Reed", "Orrin", "Mireth"};
  std::vector<CrossMultiuserParticipant> users;
  for (int index = 1; index <= 6; ++index) {
    // Fighter 1 is the player, with the real name and prof, so the first entry of names is never
    // used.
    const bool self = index == 1;
    // Values follow from the index. The other five get prof 13, 14, 11, 12 and 13, and the scores
    // before the match add up to 3222 for the first three and 3555 for the rest.
    users.push_back({.index = index,
                     .name = self ? RoleData::Vo().name : names[index - 1],
                     .prof = self ? RoleData::Vo().prof : 10 + (index % 4) + 1,
                     .origin_score = 1000 + 37 * index,
                     .kills = (index * 3) % 7,
                     .assist = index % 4,
                     .occupy = index % 3,
                     .add_honor = index <= 3 ? 100 : 10,
                     .add_score = index <= 3 ? 30 : 5,
                     .is_mvp = index == 2 ? 1 : 0});
  }
  return users;
}

void SetPhase(KuafuPVPData& data, int phase, int64_t next_state_time) {
  // The player is on side 0, which is also the winning side, so the finish view shows a win.
  data.SetRoleInfo({.self_side = KF3V3_SIDE::SIDE_0, .kills = 2, .assist = 1, .dead = 0});
  data.SetPrepareInfo({.match_state = phase,
                       .win_side = KF3V3_SIDE::SIDE_0,
                       .next_state_time = next_state_time,
                       .user_info_list = SampleFighters()});
}

}  // namespace

void KfPVPSamples::Prepare(KuafuPVPData& data) { SetPhase(data, 0, SecondsAhead(kPrepareSeconds)); }

// Side 0 holds the first stronghold, side 1 is taking the second, the third stands free.
void KfPVPSamples::Fight(KuafuPVPData& data) {
  // The scores set below, 300 and 180 of 600, fill the bars to 50 and 30 percent.
  SetPhase(data, 1, SecondsAhead(kFightSeconds));
  data.SetStrongHoldInfo(
      {.side_score_list = {300, 180},
       .stronghold_list = {{.obj_id = kSampleObjIds[0], .owner_side = KF3V3_SIDE::SIDE_0},
                           {.obj_id = kSampleObjIds[1],
                            .owner_side = KF3V3_SIDE::NONE,
                            .cur_gather_side = KF3V3_SIDE::SIDE_1,
                            .cur_gather_end_time = SecondsAhead(8)},
                           {.obj_id = kSampleObjIds[2], .owner_side = KF3V3_SIDE::NONE}}});
}

// The end time is 0 because the finish view does not read it. Stronghold data from an earlier
// Fight stays as it was.
void KfPVPSamples::Finish(KuafuPVPData& data) { SetPhase(data, 2, 0); }

}  // namespace corvanth
