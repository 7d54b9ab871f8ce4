#pragma once

#include <vector>

#include "base/handle.h"
#include "features/common/wheel_spin.h"
#include "features/growth/runes/fu_wen_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The awakening tab: one of the first eight slots, a wheel of awakening kinds whose pointer
// spins while the server draws, and a skip option that sends at once.
class FuWenAwakenPage : public TabPage {
 public:
  explicit FuWenAwakenPage(FuWenData& data);
  ~FuWenAwakenPage() override;

  // The server's draw, 0-based. The window hands it over whichever tab shows, so a spin left
  // running behind another tab still lands.
  void SetAwakenIndex(int position);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void CreateRewardItems();
  void GetAttrCfg();
  void TurnrollerHandler();
  void SendTurningHandler();
  void SendAwaken() const;
  void Turning();
  void OnSpinEnded(WheelSpin::End end);
  void MarkItem(std::optional<int> position);
  bool HoldsAwakenItem() const;
  int TowerPassLevel() const;

  FuWenData& data_;
  WheelSpin spin_;
  std::vector<RuneAwakenTypeRow> types_;
  std::vector<Handle<RenderNode>> items_;
  Handle<ListView<FuWenSlot>> slot_list_;
  int selected_slot_ = 0;
  bool skip_ = false;
  Token alert_;
};

}  // namespace corvanth
