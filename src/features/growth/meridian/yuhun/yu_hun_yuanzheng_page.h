#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/handle.h"
#include "base/token.h"
#include "features/growth/meridian/yuhun/yu_hun_data.h"
#include "framework/constants/tab_index.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// The text of an expedition's time left at server time `now`; nothing once it has run out, when
// the shown text stays until the new state comes.
std::optional<std::string> MissionTimeLeft(const YuHunEntry& entry, int64_t total, double now);
// A mission's length, from its minutes.
std::string MissionDuration(int minutes);

// A mitama with its mission state, and the time left while it is away.
class YuanZhengItemRender : public BaseRender<YuHunEntry> {
 public:
  explicit YuanZhengItemRender(YuHunData& data) : data_(data) {}

 protected:
  void OnFlush() override;

 private:
  void UpdateMissionTime();
  void CompleteMissionTime();

  YuHunData& data_;
};

// A mission of the selected mitama, with the state of that mitama toward it.
struct YuHunMission {
  YuHunTask task;
  int mitama = 0;
  int task_seq = 0;
  int task_status = 0;
};

class MissionItemRender : public BaseRender<YuHunMission> {
 public:
  static constexpr int kRewardCells = 4;
  static constexpr int kStars = 6;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  bool IsOwnMission() const { return GetData().task.row.seq == GetData().task_seq; }
  void OnClickBtnChuZheng();
  void CreateItemEff(Node& button);

  std::array<Handle<BaseCell>, kRewardCells> cells_;
  Handle<AnimateSprite> claim_glow_;  // Made on the first reward that waits.
};

// The expedition page: each mitama's mission state, and the missions the selected one may go on,
// or whose reward it may claim.
class YuHunYuanZhengPage : public TabPage {
 public:
  static constexpr int kTab = TabIndex::TabOf(TabIndex::meridian_yuhun_yuanzheng);

  explicit YuHunYuanZhengPage(YuHunData& data) : data_(data) {}

  int GetYuHunYuanZhengSeq() const { return yuhun_yuanzheng_seq_.value_or(0); }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  void OnSelectYuHunYuanZhenglist(const YuHunEntry& entry);
  void FlushMissionList();

  YuHunData& data_;
  std::optional<int> yuhun_yuanzheng_seq_;
  Handle<ListView<YuanZhengItemRender>> mitama_list_;
  Handle<ListView<MissionItemRender>> mission_list_;
};

}  // namespace corvanth
