#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"
#include "features/events/event_tables/blessing_gather_table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The god of wealth's blessing: the boxes of the capital and the day's count of them.
class MammonBlessData : public Singleton<MammonBlessData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[MammonBlessData] attempt to create singleton twice!";

  // Boxes a role may gather in a day. The server keeps the same limit.
  static constexpr int kGatherLimit = 20;

  const BlessingGatherOtherRow& GetOtherCfg() const { return table_->other; }

  // Server seconds of the next wave; 0 until a notice has come.
  void SetNextRefreshTime(int64_t time) { next_flush_time_ = time; }
  int64_t GetNextRefreshTime() const { return next_flush_time_; }

  // Today's gathers, from the day counter; 0 before the server has sent it.
  static int GetGatherNum();
  static bool IsGatherComplete() { return GetGatherNum() >= kGatherLimit; }
  bool GetIsBox(int gather_id) const { return gather_id == GetOtherCfg().box_gather_id; }

  // What one box holds, and the finishing reward: empty for an item that is no gift.
  std::vector<ItemDataWrapper> GetRewardList() const;
  std::vector<ItemDataWrapper> GetExtraRewardList() const;
  int GetBoxRefreshSceneId() const { return GetOtherCfg().scene_id; }

  // Where to stand to gather a box at `box`: its own tile, or if that is blocked the first free one
  // of the ring two tiles out, in a fixed order. With the whole ring blocked, the box's tile, from
  // which the walk gets as near as the map lets it.
  static TilePos ApproachTile(TilePos box, const std::function<bool(TilePos)>& is_blocked);

 private:
  Table<BlessingGatherTable> table_;
  int64_t next_flush_time_ = 0;
};

}  // namespace corvanth
