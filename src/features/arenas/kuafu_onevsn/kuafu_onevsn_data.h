#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "features/arenas/kuafu_onevsn_sport/kf_one_vs_n_sport_data.h"
#include "framework/mirror.h"
#include "protocol/kuafu_1vn.h"

namespace corvanth {

// One line of the lobby's top ten, as the ranking service would deliver it. The high 32 bits of
// `rank_value` hold the round reached.
struct Cross1vNRankEntry {
  int64_t rank_value = 0;
  int plat_type = 0;
  int server_id = 0;
  std::string user_name;
  int64_t flexible_ll = 0;
};

// The lobby of the cross one-against-many contest: its state for the player, the best streak,
// the top ten once something delivers it, and the contest's reward tables.
class KuafuOneVsNData : public Singleton<KuafuOneVsNData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[KuafuOneVsNData] attempt to create singleton twice!";

  Mirror<SCCross1vNPersonInfo> person;
  // N of the one-against-N record reached in round r (rounds from 1): index r - 1.
  static constexpr std::array<int, 8> kRoundTable = {1, 1, 2, 3, 4, 8, 16, 32};
  static constexpr int kMaxSignUps = 128;

  KuafuOneVsNData();

  void SetCross1vNInfo(const SCCross1vNInfo& info) { info_ = info; }
  // Absent before the first state.
  const std::optional<SCCross1vNInfo>& GetCross1vNInfo() const { return info_; }

  int GetCross1vNPersonInfo() const { return person->cross_1vn_best_continue_win_times; }

  void SetRankData(std::vector<Cross1vNRankEntry> list) { rank_ = std::move(list); }
  // Best first, by the whole rank value.
  std::vector<Cross1vNRankEntry> GetRankData() const;

  const std::vector<Cross1vNRankRewardRow>& GetRankRewardCfg() const;
  // By the number faced at once, the most first, whatever the table's order.
  const std::vector<Cross1vNRewardRow>& Get1VNRewardCfg() const { return by_most_; }
  const Cross1vNOtherRow& GetOtherCfg() const;
  const Cross1vNOpenTimeRow& Get1VNOpenTimeCfg() const;
  static const std::array<int, 8>& GetRoundData() { return kRoundTable; }
  // The N of a rank value's round; 1 for a round outside the table.
  static int RoundVersus(int64_t rank_value);

 private:
  Table<Cross1vNTable> table_;
  std::vector<Cross1vNRewardRow> by_most_;
  std::optional<SCCross1vNInfo> info_;
  std::vector<Cross1vNRankEntry> rank_;
};

}  // namespace corvanth
