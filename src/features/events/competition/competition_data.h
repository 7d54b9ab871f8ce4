#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/bipin_table.h"
#include "framework/tables/config_manager.h"
#include "framework/util/time_util.h"
#include "protocol/activity_type.h"
#include "protocol/common_struct.h"
#include "protocol/competition.h"

namespace corvanth {

// The stage on show for a ranking, and whether it may be claimed.
struct BipinStage {
  BipinStageRow row;
  bool claimable = false;
};

// The power rankings: the last message of each ranking, and the rules of stages, settlement and
// the red dot.
class CompetitionData : public Singleton<CompetitionData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[CompetitionData] Attemp to create a singleton twice !";

  static constexpr int kPages = 7;
  // The rankings in page order, from page 1.
  static constexpr std::array<int, kPages> BP_TYPE_T{
      ACTIVITY_TYPE::BP_CAPABILITY_WING,    ACTIVITY_TYPE::BP_CAPABILITY_EQUIP,
      ACTIVITY_TYPE::BP_CAPABILITY_JINGMAI, ACTIVITY_TYPE::BP_CAPABILITY_PET,
      ACTIVITY_TYPE::BP_CAPABILITY_MOUNT,   ACTIVITY_TYPE::BP_CAPABILITY_FABAO,
      ACTIVITY_TYPE::BP_CAPABILITY_TOTAL};

  static bool IsBipinType(int type);
  // The ranking of a page from 1 (clamped to 1..7), and the page of a ranking.
  static int TypeOfPage(int page);
  static std::optional<int> PageOfType(int type);

  // Keeps the message as the last one heard and under its own ranking, whose claims and power the
  // red dot counts. A message about no ranking is dropped.
  void SetRABipinCapabilityInfo(const SCRABipinCapabilityInfo& info);
  // The last message heard, when it is about this ranking: the page draws and claims from it
  // alone, so a page waits for its own answer. Null otherwise.
  const SCRABipinCapabilityInfo* GetRABipinCapabilityInfo(int type) const;
  // The last message about the ranking, whatever came since; null before one came.
  const SCRABipinCapabilityInfo* GetRankingInfo(int type) const;

  // The claimable stage of smallest seq, or, with every stage claimed, the last one, not
  // claimable. Nothing for a ranking without stages.
  std::optional<BipinStage> GetBipinAllCfg(int type, uint32_t flags) const;
  const BipinRankRow* GetBipinRankCfg(int type) const;
  // Time left until the ranking is settled; none without the ranking's status, or once settled.
  TimeSpan GetRemainingTiem(int type) const;
  // The rankings opened so far: those settled, by the total ranking's start, and 1.
  int GetAccountTimeNum() const;
  // A ranking whose shown stage is claimable and reached; none when there is none.
  std::optional<int> GetRemindNum() const;
  // Whether any of the rankings runs.
  static bool IsAnyOpen();

 private:
  // The moment a ranking that started at `start` is settled.
  static int64_t SettleTime(int64_t start, int reward_day);

  std::optional<SCRABipinCapabilityInfo> competition_info_;
  std::map<int, SCRABipinCapabilityInfo> infos_;
  Table<BipinTable> table_;
};

}  // namespace corvanth
