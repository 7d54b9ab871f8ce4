#pragma once

#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/server_activity_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// A tab of the first top-up group buy: the first top-ups it needs, and its mark while one of its
// own rewards can be claimed.
class ActGroupBuyingRender : public UnmarkedRender<int> {
 public:
  void SetRoleNum(int number);
  int RoleNum() const { return role_num_; }

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;

  int role_num_ = 0;
};

// A reward of the group buy: up to three items and its claim, or the mark once claimed.
class ActGroupBuyingListRender : public UnmarkedRender<GroupBuyEntry> {
 public:
  static constexpr int kCells = 3;
  static constexpr int kLightEffect = 3042;
  static constexpr float kLightScale = 0.95F;
  static constexpr int kDescSize = 20;

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnClickLingQuCallBack() const;

  std::vector<Handle<BaseCell>> cells_;
  Handle<AnimateSprite> light_;
};

// The first top-up group buy: a tab for each count of first top-ups on the server, and the
// rewards that count unlocks, each claimed once.
class OpenFirstGroupBuying : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_first_group_buying";
  static constexpr float kTabInterval = 15;
  static constexpr float kRowInterval = 5;

  explicit OpenFirstGroupBuying(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;
  // Runs of equal counts, in the rows' order: a count that comes back makes a tab of its own.
  static std::vector<int> TabsOf(const std::vector<GroupBuyRow>& rows);

 private:
  void InitView() override;
  void GroupTitleSelectCallBack(int position);
  void FlushTabs();

  std::vector<GroupBuyRow> data_list_;
  std::vector<int> tab_list_;
  int cur_type_ = 0;
  Handle<ListView<ActGroupBuyingRender>> tabs_;
  Handle<ListView<ActGroupBuyingListRender>> rewards_;
};

}  // namespace corvanth
