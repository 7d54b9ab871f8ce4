#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/marry_games_tables.h"
#include "protocol/marry.h"
#include "protocol/marry_dungeon.h"
#include "protocol/society.h"

namespace corvanth {

// How a purchase of one entry goes: refused, paid at once in bound gold, or asked about first
// because gold must make up the rest.
enum class FbBuyWay { kLimitReached, kAtOnce, kAsk, kNoGold };

// What the couple-dungeon call of the partner needs to know of the world.
struct FbCallState {
  int64_t lover_uid = 0;
  const FriendInfo* lover = nullptr;  // The lover's friend record, if a friend.
  int team_size = 0;
};

// The couple dungeon's model: the counts of the day, the record of the run the player stands in,
// and the rules the tab and the in-scene windows ask of them. A count not yet received is 0.
class MarryFb {
 public:
  explicit MarryFb(const Mirror<SCQingyuanInfo>& counts) : counts_(counts) {}

  // The run the role stands in; empty until the first record.
  Mirror<SCQingyuanFBInfo> scene;

  const SCQingyuanInfo& GetQyFbInfo() const { return *counts_; }
  const Mirror<SCQingyuanInfo>& Counts() const { return counts_; }
  bool CountsArrived() const { return counts_.Received(); }
  const CoupleGamesOtherRow& GetMarryOtherCfg() const { return table_->other; }
  int RemainingEntries() const;
  int RemainingPurchases() const;
  // No entry is known to be left before the day's counts arrive.
  bool CanFBTiaoZhanRemind() const { return CountsArrived() && RemainingEntries() > 0; }
  // Leaving the dungeon brings the tab back while something is left to do there.
  bool ReopensTabOnLeaving() const;

  // The first refusal of the partner's call as a language key of Marry, or none to invite.
  std::optional<std::string_view> CallRefusal(const FbCallState& state) const;
  FbBuyWay BuyWay(int64_t bind_gold, int64_t gold) const;

  // The kills at which the task panel shows its word picture; none without a row.
  std::optional<int> WordTipKills() const;
  bool ShowsWordTip() const;
  // The waves open to a couple of that intimacy: those of the last row reached in table order,
  // stopping at the first row that asks for more; 0 when the first row already does.
  int GetMaxWaveNum(int intimacy) const;
  // For each intimacy, the row with the most waves, in the table's order.
  std::vector<FbWavesRow> GetFbTipsList() const;
  // The reward of a finished choice: the first list when both chose alike.
  const std::vector<ItemDataWrapper>& RewardFor(bool same) const;
  // The mark shown on the card at that place from 0; none past the list.
  std::optional<int> MarkAt(int place) const;
  // A passed run waits for its choice while the choice is not finished and has an end.
  bool WaitsForChoice() const;

 private:
  const Mirror<SCQingyuanInfo>& counts_;
  Table<CoupleGamesTable> table_;
};

}  // namespace corvanth
