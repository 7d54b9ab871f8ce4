#pragma once

#include <optional>
#include <vector>

#include "base/handle.h"
#include "features/dungeons/tower_defence/defense_fb_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class SceneObj;

// The build picker for one empty spot: the four tower types side by side, each with its price,
// name, description and build button. The server refuses what the douhun cannot pay for.
class DefenseFbTowerView : public XuiBaseView {
 public:
  explicit DefenseFbTowerView(DefenseFbData& data);

  // The spot is the one in the target's record; the controller sets it just before opening.
  void SetTargetObjData(SceneObj& target);
  std::optional<int> SpotIndex() const { return pos_index_; }
  void OnClickDefenseBtn(int operation, int tower_type);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ShowTargetRange(bool shown);

  DefenseFbData& data_;
  Handle<SceneObj> target_;
  std::optional<int> pos_index_;
};

// One built tower: its name, the price and effect of its next level, its refund and its present
// effect, with the upgrade and remove buttons.
class DefenseFbTowerReformView : public XuiBaseView {
 public:
  explicit DefenseFbTowerReformView(DefenseFbData& data);

  // The spot is the first whose tile is the tower's; a tower on no spot gets none.
  void SetTargetObjData(SceneObj& target);
  // For a tower known only by its spot, as the tour shows one.
  void SetSpotIndex(int pos_index) { pos_index_ = pos_index; }
  std::optional<int> SpotIndex() const { return pos_index_; }
  void OnClickDefenseBtn(int operation);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override { pos_list_.reset(); }

  DefenseFbData& data_;
  Handle<SceneObj> target_;
  std::optional<int> pos_index_;
  std::optional<std::vector<DefenseFbData::SpotRow>> pos_list_;
};

// What a tower type does at level 1, and whether the douhun held would build it.
class TowerAttrView : public XuiBaseView {
 public:
  explicit TowerAttrView(DefenseFbData& data);

  // Remembers the type, opens and redraws.
  void SetIndex(int tower_type);

 private:
  void OnFlush(const FlushRequests& requests, int index) override;

  DefenseFbData& data_;
  int tower_type_ = 0;
};

}  // namespace corvanth
