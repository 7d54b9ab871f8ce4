#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/light_tower_table.h"
#include "protocol/common_struct.h"
#include "protocol/game_enum.h"
#include "protocol/light_tower.h"

namespace corvanth {

// What drives the walk of a single draw: board numbers of where it starts, where it stops and the
// first cell of its layer, and whether it ended on another layer (from 1).
struct LightTowerSeek {
  int start = 1;
  int target = 1;
  int first = 1;
  bool jumped = false;
  int jump_layer = 1;
  bool operator==(const LightTowerSeek&) const = default;
};

// Whether a layer's reward may be claimed, and the words that say so.
struct LightTowerCollectState {
  bool can = false;
  std::string label;
};

// The light tower: the server's record of the role's tower and last draw, the tower's rows, and
// the rules of the rewards and of a single draw's walk. Layers and cells count from 1 in what it
// answers, from 0 in messages and rows.
class LightTowerData : public Singleton<LightTowerData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[LightTowerData] attempt to create singleton twice!";

  static constexpr int kLayers = GameEnum::RA_LIGHT_TOWER_EXPLORE_MAX_LAYER;
  static constexpr int kCells = GameEnum::RA_LIGHT_TOWER_EXPLORE_MAX_PER_LAYER_REWAED_COUNT;
  static_assert(kCells <= 32, "a layer's cells are bits of one word");

  Mirror<SCRALightTowerExploreInfo> info;

  // Board number of layer L, cell c, both from 1.
  static int BoardNumber(int layer, int cell) { return (layer - 1) * kCells + cell; }

  // Keeps where the next walk starts from the first record on.
  void OnInfo();
  void UpdateResultInfoData(const SCRALightTowerExploreDrawInfo& draw);

  // 1 before any draw.
  int GetSeekType() const;
  bool CheckIsSeek() const;
  int GetServerDrawTotalTimes() const;
  // The role's layer and cell, from 1; (1, 1) before the server has said.
  std::pair<int, int> GetSeekResultItemIndex() const;
  // Empty when the layer has no reward row.
  ItemDataWrapper GetCollectItemListByLayer(int layer) const;
  // The gold of 1 or 10 draws; 0 for another count or without the row.
  int64_t GetSeekConsume(int count) const;
  const std::vector<LightTowerCellRow>& GetSeekItemList() const;
  // The row at a board number; null where there is none.
  const LightTowerCellRow* CellAt(int board_number) const;
  // 1 when the cell (both from 1) is explored; 0 for one outside the tower.
  int CheckItemIsSeeked(int layer, int cell) const;
  int CheckIsAlreadyReceiveCollect(int layer) const;
  // A layer is ready when its reward is not claimed and each of its item cells is explored, as
  // the record's masks say; the window need not have drawn it. None for a layer off the tower.
  std::optional<LightTowerCollectState> CheckIsCanReceiveCollect(int layer) const;
  // The items of the last draw in draw order; the cells that jumped give none.
  std::vector<ItemDataWrapper> GetSeekItemListByIndexList() const;
  const std::vector<LightTowerDrawRewardRow>& GetExploreSeverRewardList() const;
  int CheckIsReceiveServerReward(int index) const;
  int CheckCanReceiveServerRewardNum() const;
  // Whether the last draw's first cell lies on the tower; none before any draw.
  bool LastDrawIsOnTower() const;
  // The walk of the last single draw. A draw that changed layer moves the recorded position on.
  LightTowerSeek GetSeekItemIndex();
  int CheckRemind() const;

 private:
  const SCRALightTowerExploreInfo* Info() const { return info.Received() ? &*info : nullptr; }
  std::optional<uint32_t> LayerMask(int layer) const;

  std::optional<SCRALightTowerExploreDrawInfo> draw_;
  std::optional<int> seek_layer_;  // From 0, as the messages count.
  std::optional<int> seek_index_;
  Table<LightTowerTable> table_;
};

}  // namespace corvanth
