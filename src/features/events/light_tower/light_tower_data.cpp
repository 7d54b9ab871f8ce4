/*
 * Answers what the tower windows ask from the server's mirrored record, the last draw and the
 * configuration tables. Places in messages and rows, counted from 0, are turned here into layers,
 * cells and board numbers counted from 1. A remembered position, kept apart from the record, tells
 * where the role stood before a draw, and a single draw is compared with it to find a change of
 * layer. The red dot's count adds up the claimable layer rewards and draw-count rewards.
 */
#include "features/events/light_tower/light_tower_data.h"

#include <algorithm>

#include "base/maths.h"
#include "framework/language.h"

namespace corvanth {
namespace {

constexpr int kTenDraws = 10;

// A place that the server names, from 0, lies on the tower.
bool IsOnTower(int layer, int index) {
  return layer >= 0 && layer < LightTowerData::kLayers && index >= 0 &&
         index < LightTowerData::kCells;
}

}  // namespace

// A place off the tower is not kept: the walk starts where it would before any record.
void LightTowerData::OnInfo() {
  // Only the first usable record sets the position. If later ones did, a record arriving ahead of
  // the walk could already name the new layer, and GetSeekItemIndex would miss the jump.
  if (seek_layer_ && seek_index_) return;
  if (!IsOnTower(info->cur_layer, info->cur_index)) return;
  seek_layer_ = info->cur_layer;
  seek_index_ = info->cur_index;
}

void LightTowerData::UpdateResultInfoData(const SCRALightTowerExploreDrawInfo& draw) {
  draw_ = draw;
  // A ten-draw has no walk, so the position moves to its last cell at once; a single draw leaves
  // it for GetSeekItemIndex to compare. A list shorter than ten has no tenth cell and leaves the
  // position alone.
  if (draw.reward_count != kTenDraws || !seek_layer_ || !seek_index_) return;
  const LightTowerDrawCell* last = At(draw.reward_list, kTenDraws - 1);
  if (last && IsOnTower(last->layer, last->index)) {
    seek_layer_ = last->layer;
    seek_index_ = last->index;
  }
}

int LightTowerData::GetSeekType() const { return draw_ ? draw_->reward_count : 1; }

bool LightTowerData::CheckIsSeek() const {
  const SCRALightTowerExploreInfo* record = Info();
  return record &&
         std::ranges::any_of(record->light_tower_info, [](uint32_t mask) { return mask > 0; });
}

int LightTowerData::GetServerDrawTotalTimes() const {
  const SCRALightTowerExploreInfo* record = Info();
  return record ? record->server_draw_total_times : 0;
}

std::pair<int, int> LightTowerData::GetSeekResultItemIndex() const {
  const SCRALightTowerExploreInfo* record = Info();
  if (!record || !IsOnTower(record->cur_layer, record->cur_index)) return {1, 1};
  return {record->cur_layer + 1, record->cur_index + 1};
}

ItemDataWrapper LightTowerData::GetCollectItemListByLayer(int layer) const {
  const std::vector<LightTowerLayerRewardRow>& rows = table_->light_tower_exp_ext_reward;
  const auto row = std::ranges::find(rows, layer - 1, &LightTowerLayerRewardRow::layer);
  return row == rows.end() ? ItemDataWrapper{} : row->reward_item;
}

int64_t LightTowerData::GetSeekConsume(int count) const {
  if (table_->other.empty()) return 0;
  const LightTowerOtherRow& other = table_->other.front();
  if (count == 1) return other.light_tower_explore_one.value_or(0);
  if (count == kTenDraws) return other.light_tower_explore_ten.value_or(0);
  return 0;
}

const std::vector<LightTowerCellRow>& LightTowerData::GetSeekItemList() const {
  return table_->light_tower_explore;
}

const LightTowerCellRow* LightTowerData::CellAt(int board_number) const {
  // Rows are found by place, so the table must list the cells layer by layer, kCells to a layer:
  // board number 1 is row 0, and kCells + 1 is the second layer's first row.
  return At(table_->light_tower_explore, board_number - 1);
}

std::optional<uint32_t> LightTowerData::LayerMask(int layer) const {
  const SCRALightTowerExploreInfo* record = Info();
  if (!record) return std::nullopt;
  const uint32_t* mask = At(record->light_tower_info, layer - 1);
  return mask ? std::optional(*mask) : std::nullopt;
}

int LightTowerData::CheckItemIsSeeked(int layer, int cell) const {
  const std::optional<uint32_t> mask = LayerMask(layer);
  // Cell c is bit c - 1: a mask of 0b101 means that cells 1 and 3 are explored and cell 2 is not.
  return mask && HasBit(*mask, cell - 1) && cell <= kCells ? 1 : 0;
}

int LightTowerData::CheckIsAlreadyReceiveCollect(int layer) const {
  const SCRALightTowerExploreInfo* record = Info();
  return record && layer <= 32 && HasBit(record->extern_reward_fetch_flag, layer - 1) ? 1 : 0;
}

// Readiness is read from the record's masks each time, not from a copy of the cells as the tower
// window last drew them: such a copy is empty until the window has been opened once, so a layer
// whose reward waits would keep its red dot dark from the moment the client starts.
std::optional<LightTowerCollectState> LightTowerData::CheckIsCanReceiveCollect(int layer) const {
  if (layer < 1 || layer > kLayers) return std::nullopt;
  if (CheckIsAlreadyReceiveCollect(layer) == 1) {
    return LightTowerCollectState{.label = Lang("LightTower", "LabelIsAlreadyReceive")};
  }
  bool any_item = false;
  for (int cell = 1; cell <= kCells; ++cell) {
    const LightTowerCellRow* row = CellAt(BoardNumber(layer, cell));
    if (!row || row->IsJump()) continue;
    any_item = true;
    if (CheckItemIsSeeked(layer, cell) == 0) {
      return LightTowerCollectState{.label = Lang("LightTower", "LabelIsCantReceive")};
    }
  }
  // With no item rows the loop finds nothing unexplored; without this test such a layer would
  // count as ready.
  if (!any_item) return LightTowerCollectState{.label = Lang("LightTower", "LabelIsCantReceive")};
  return LightTowerCollectState{.can = true, .label = Lang("LightTower", "LabelIsCanReceive")};
}

std::vector<ItemDataWrapper> LightTowerData::GetSeekItemListByIndexList() const {
  std::vector<ItemDataWrapper> items;
  if (!draw_) return items;
  for (const LightTowerDrawCell& cell : draw_->reward_list) {
    if (!IsOnTower(cell.layer, cell.index)) continue;
    const LightTowerCellRow* row = CellAt(cell.layer * kCells + cell.index + 1);
    if (!row || row->IsJump() || row->reward_item.item_id == 0) continue;
    items.push_back(row->reward_item);
  }
  return items;
}

const std::vector<LightTowerDrawRewardRow>& LightTowerData::GetExploreSeverRewardList() const {
  return table_->light_tower_explore_server_reward;
}

int LightTowerData::CheckIsReceiveServerReward(int index) const {
  const SCRALightTowerExploreInfo* record = Info();
  // Here the index itself is the bit, counted from 0, unlike the layer flags, where layer 3 is bit
  // 2.
  return record && index <= 31 && HasBit(record->server_reward_fetcht_flag, index) ? 1 : 0;
}

int LightTowerData::CheckCanReceiveServerRewardNum() const {
  const int draws = GetServerDrawTotalTimes();
  return static_cast<int>(
      std::ranges::count_if(GetExploreSeverRewardList(), [&](const LightTowerDrawRewardRow& row) {
        // With 60 draws made, unclaimed rewards at 50 and 100 count as one; a row without a
        // threshold never counts.
        return row.need_count && *row.need_count <= draws &&
               CheckIsReceiveServerReward(row.index) == 0;
      }));
}

bool LightTowerData::LastDrawIsOnTower() const {
  if (!draw_ || draw_->reward_list.empty()) return false;
  const LightTowerDrawCell& cell = draw_->reward_list.front();
  return IsOnTower(cell.layer, cell.index);
}

// Within one layer the walk runs from the layer's first cell to the drawn one. After a layer
// change it runs on the old layer, from the remembered cell to the jump cell that leads to the new
// layer. That case also moves the remembered position, so call this once for a draw: a second call
// would see no jump.
LightTowerSeek LightTowerData::GetSeekItemIndex() {
  // A draw that lands off the tower walks nowhere.
  if (!draw_ || draw_->reward_count != 1 || !LastDrawIsOnTower()) return {};
  const LightTowerDrawCell& result = draw_->reward_list.front();
  const int r = result.layer;
  const int i = result.index;
  int layer = r + 1;
  int start = 1;
  int target = i + 1;
  LightTowerSeek seek;
  // Take a remembered layer 1, index 4 and a draw at layer 2, index 0. The walk is on layer 2
  // counted from 1, starts at cell 5 and stops at the jump cell whose goto_layer is 2, and
  // jump_layer is 3.
  if (seek_layer_ && seek_index_ && *seek_layer_ != r) {
    seek.jumped = true;
    seek.jump_layer = r + 1;
    const std::vector<LightTowerCellRow>& rows = table_->light_tower_explore;
    const auto jump = std::ranges::find_if(rows, [&](const LightTowerCellRow& row) {
      return row.IsJump() && row.layer == *seek_layer_ && row.goto_layer == r;
    });
    if (jump == rows.end()) {
      layer = start = target = 1;
    } else {
      layer = *seek_layer_ + 1;
      start = *seek_index_ + 1;
      target = jump->index + 1;
      seek_layer_ = r;
      seek_index_ = i;
    }
  }
  seek.start = BoardNumber(layer, start);
  seek.target = BoardNumber(layer, target);
  seek.first = BoardNumber(layer, 1);
  return seek;
}

int LightTowerData::CheckRemind() const {
  int count = CheckCanReceiveServerRewardNum();
  for (int layer = 1; layer <= kLayers; ++layer) {
    const std::optional<LightTowerCollectState> state = CheckIsCanReceiveCollect(layer);
    if (state && state->can) ++count;
  }
  return count;
}

}  // namespace corvanth
