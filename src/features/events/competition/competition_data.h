#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/util/time_util.h"
#include "protocol/activity_type.h"
#include "protocol/common_struct.h"
#include "protocol/competition.h"

namespace corvanth {

// A stage of a ranking: reached at a power of the ranking's kind, claimed once.
struct BipinStageRow {
  int activity_type = 0;
  int seq = 0;  // From 0: bit seq of the claim flags.
  int64_t need_capability = 0;
  ItemDataWrapper reward_item;   // None when its item_id is 0.
  int64_t reward_bind_gold = 0;  // None when 0.
  std::string requiremeng_desc;  // A format with one place: the role's power.
  FIELDS(activity_type, seq, need_capability, reward_item, reward_bind_gold, requiremeng_desc)
};

// One ranking: its settlement day, what it says of itself and of its prize, and the prize's model.
struct BipinRankRow {
  int activity_type = 0;
  int reward_day = 0;       // Settled at the local midnight that follows start + reward_day days.
  std::string desc;         // Rich text.
  std::string rank_desc;    // Rich text about the prize.
  std::string player_desc;  // A format with one place: a top player's power.
  // The prize's model, by the ranking's kind; the total ranking gives one per base profession,
  // joined by "#".
  std::string model_effcet;
  int model_effcet_x = 0;
  int model_effcet_y = 0;
  double model_scale = 1;
  FIELDS(activity_type, reward_day, desc, rank_desc, player_desc, model_effcet, model_effcet_x,
         model_effcet_y, model_scale)
};

struct BipinTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<BipinStageRow> bipin_all;
  std::vector<BipinRankRow> bipin_rank;
  FIELDS(bipin_all, bipin_rank)
};

// The stage on show for a ranking, and whether it may be claimed.
struct BipinStage {
  BipinStageRow row;
  bool claimable = false;
};

// The power rankings: the last message of each ranking, and the rules of stages, settlement and
// the red dot.
class CompetitionData : public Singleton<CompetitionData> {
 public:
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

  // Keeps the message under its own ranking, so that one ranking's push never hides another's.
  // A message about no ranking is dropped.
  void SetRABipinCapabilityInfo(const SCRABipinCapabilityInfo& info);
  // The last message about the ranking; null before one came.
  const SCRABipinCapabilityInfo* GetRABipinCapabilityInfo(int type) const;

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

  std::map<int, SCRABipinCapabilityInfo> infos_;
  Table<BipinTable> table_;
};

}  // namespace corvanth
