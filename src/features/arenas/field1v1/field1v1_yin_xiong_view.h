#pragma once

#include <array>
#include <memory>

#include "base/handle.h"
#include "features/arenas/field1v1/field1v1_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Alert;
class BaseCell;
class NumberBar;
class RoleDisplay;

// One ranked player: medal or number, name, power and VIP badge, a look and a challenge.
class Field1v1YinXiongItem : public BaseRender<ChallengeFieldRankEntry> {
 public:
  static constexpr int kMedalRanks = 3;
  // Only the top hundred may challenge from the ranking.
  static constexpr int kChallengingRanks = 100;

  Field1v1YinXiongItem();
  ~Field1v1YinXiongItem() override;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // The chosen row is told by its background alone.
  Node* CreateSelectEffect() override { return nullptr; }
  void OnSelectChange(bool selected) override;

 private:
  void OnClickLook();
  void OnClickTiaoZhan();

  Handle<NumberBar> vip_;
  std::unique_ptr<Alert> alert_;
};

// A ranked player's figure, name and rank, by user id. The heroes' list shows no figures, so
// nothing places it yet; it is built from layout_field1v1_role_yx.
class Field1v1RoleItemYx : public BaseRender<int64_t> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  Handle<RoleDisplay> role_;
  Handle<NumberBar> rank_;
};

// The heroes' list of the challenge field, the player's own standing and next settlement pay,
// and the fetch of the prestige earned.
class Field1v1YinXiongView : public XuiBaseView {
 public:
  explicit Field1v1YinXiongView(const Field1v1Data& data);
  ~Field1v1YinXiongView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void SelectFirstRow();
  void ShowOwnRank(int rank);
  void ShowOwnVip();

  const Field1v1Data& data_;
  Handle<ListView<Field1v1YinXiongItem>> list_;
  std::array<Handle<BaseCell>, 2> cells_;
  Handle<NumberBar> vip_;
  // Set by each showing until a ranking lets the list choose its first row.
  bool select_first_ = false;
};

// A bracket of the ranking and what it pays.
struct Field1v1RewardRow {
  ChallengeFieldRankRewardRow row;
  bool is_last = false;
};

class Field1v1RewardInfoItem : public BaseRender<Field1v1RewardRow> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::array<Handle<BaseCell>, 2> cells_;
};

// Every bracket of the ranking with its settlement pay.
class Field1v1RewardInfoView : public XuiBaseView {
 public:
  Field1v1RewardInfoView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  Handle<ListView<Field1v1RewardInfoItem>> list_;
};

}  // namespace corvanth
