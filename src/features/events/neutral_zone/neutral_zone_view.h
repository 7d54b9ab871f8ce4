#pragma once

#include <array>
#include <string>

#include "base/handle.h"
#include "base/registration_list.h"
#include "features/common/items/base_cell.h"
#include "features/events/neutral_zone/neutral_zone_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The neutral zone's main window: a button per task with today's count, the selected task's page
// (camps, bosses, the flag, pig pens or guild buildings), its progress, rewards and the way in.
class NeutralZoneView : public XuiBaseView {
 public:
  static constexpr int kTaskCount = 5;

  explicit NeutralZoneView(const NeutralZoneData& data);
  ~NeutralZoneView() override;

  // Task 1 to 5; another number selects task 1.
  void SelectTypeBtn(int task_type = NEUTRAL_TASK_TYPE_JIAOFEI);
  int SelectedType() const { return select_type_btn_; }
  // Reward cell 0 to 2; null before the window is built.
  const BaseCell* RewardCell(int index) const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void CreateRewardCells();
  void BindControls();
  void ShowTaskDetail(const NeutralTaskCfgRow& row);
  std::string ProgressText(const NeutralTaskCfgRow& row, const NeutralTaskItem& task) const;
  void ShowRewards(const NeutralTaskCfgRow& row);
  void FlushTaskButtons();
  void FlushPage();
  void FlushPlaceNames(int task_type, std::string_view key);
  void FlushBosses();
  void FlushFlag();
  void FlushBuildings();
  void OnBtnImgIconHandler(int task_type, int place);
  void OnBtnImgKanQiHandler();
  void OnBtnJoinHandler();
  // Flies to a place of the zone's table and closes the window.
  void FlyThere(const NeutralPlace& place);
  // The node of a task's page, e.g. PageNode(2, "lbl_timer_1"); null when the page lacks it.
  Node* PageNode(int task_type, std::string_view name) const;

  const NeutralZoneData& data_;
  int select_type_btn_ = NEUTRAL_TASK_TYPE_JIAOFEI;
  std::array<Handle<BaseCell>, NeutralZoneData::kRewardCells> task_reward_cell_;
  std::array<Token, NeutralZoneData::kBossCount> boss_timers_;
};

}  // namespace corvanth
