#pragma once

#include <optional>
#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/server_activity_api.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// A tier of a bought plan, with whether its return is collected (0 when the server has not said).
struct InvestTierRecord {
  server_activity::InvestPlanRow row;
  int is_get = 0;
};

// A tier of a bought plan: its level, its return and the collect button.
class ActIpTwoRewardListRender : public UnmarkedRender<InvestTierRecord> {
 public:
  static constexpr int kCollectEffect = 3042;
  static constexpr float kLightRise = 2;
  static constexpr int kTextSize = 28;

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnInvestReceive() const;

  Handle<BaseCell> cell_;
  Handle<AnimateSprite> light_;
};

// The investment plans of the events hall: two plans, each bought once for gold and then paying
// a return at each level tier. A plan not bought shows its tiers and the invest button; a bought
// one lists its tiers to collect.
class ActInvestplanView : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_investplan";
  static constexpr int kIntroSlots = 7;
  static constexpr int kSelectEffect = 10041;
  static constexpr int kSelectLoops = 10;
  static constexpr float kRowInterval = 20;

  explicit ActInvestplanView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;
  bool SelectLeft() const { return select_left_; }

  // The plan's tiers, those still to collect first, each group by level.
  static std::vector<InvestTierRecord> TouziJihuaSortData(int plan);

 private:
  void InitSubView();
  void CreateListOneView(int plan);
  void OnInvestOne();
  void OnInvestTwo();
  void OnImmedInvest() const;
  void TouziJihuaOnePanel();
  void TouziJihuaTwoPanel();
  void SwitchPanel(int plan);
  void OnePlanBuyLimitAdapt();
  void MoveLight(std::string_view selector);

  bool select_left_ = true;
  int active_plan_0_ = 0;
  int active_plan_1_ = 0;
  int touzijihua_one_ = 0;
  int touzijihua_two_ = 1;
  Handle<AnimateSprite> light_;
  Handle<ListView<ActIpTwoRewardListRender>> rewards_;
};

}  // namespace corvanth
