/*
 * Presents two investment plans and moves each from its introduction to a list of returns once it
 * is bought. RefreshView copies the bought flags from the activity data, lets OnePlanBuyLimitAdapt
 * force the choice when exactly one plan is bought, then draws the plan that select_left_ points
 * to. The same flag decides which plan the invest button asks for. In the list, each
 * ActIpTwoRewardListRender row works out its own button and light, and sends its collect request
 * through the controller.
 */
#include "features/events/server_activity/opening/act_investplan_view.h"

#include <algorithm>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int kPageOrder = 999;
constexpr int kLightOrder = 9999;
constexpr int kListOrder = 300;
constexpr int kCellOrder = 999;
constexpr int kRowStepGroup = 3;  // The rewards rows are drawn a few a frame, in this group.
constexpr AnimOptions kCollectPlay{.frame_interval = FrameTime::ModuleEffect};

}  // namespace

// The cell and the click handler are set up here, while all that depends on the tier waits for
// OnFlush. The handler reads the row's data when clicked, so it follows whichever tier the row
// holds then.
void ActIpTwoRewardListRender::CreateChild() {
  BaseCell& cell = Place<BaseCell>("ph_invest_cell");
  cell.SetZOrder(kCellOrder);
  cell.SetIsShowTips(true);
  cell_ = cell;
  OnClick("btn_invest_receive", [this] { OnInvestReceive(); });
}

void ActIpTwoRewardListRender::OnFlush() {
  if (!HasData()) return;
  const server_activity::InvestPlanRow& row = GetData().row;
  Rich("rich_invest_text")
      .Set(HtmlTool::GetHtml(
          Lang("OpenServer", "InvestPlan", RoleData::GetLevelString(row.need_level)),
          COLOR3B::WHITE, kTextSize));
  if (BaseCell* cell = cell_.Get()) {
    // A tier that pays no gold is shown as bound gold. With reward_gold 0 and reward_gold_bind
    // 500, the cell shows the bound gold item with 500; with 300 and 0 it shows the gold item with
    // 300.
    const bool bound = row.reward_gold == 0;
    cell->SetData(
        {.item_id = bound ? COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL : COMMON_CONSTS::VIRTUAL_ITEM_GOLD,
         .num = std::max(row.reward_gold, row.reward_gold_bind)});
  }
  PushButton& button = Button("btn_invest_receive");
  AnimateSprite* light = light_.Get();
  // The light is made on the first flush and kept in light_, so later flushes reuse it and don't
  // stack new ones.
  if (!light) {
    light = &Add<AnimateSprite>();  // Dark until the tier's state says it can be collected.
    light->SetName("img_collect_effect");
    const Rect frame = button.BoundsInParent();
    // Centres the light on the button, raised by kLightRise. A button at (100, 40) of size 120 by
    // 50 puts it at (160, 67).
    light->SetPosition({frame.x + frame.width / 2, frame.y + frame.height / 2 + kLightRise});
    light->SetZOrder(kLightOrder);
    light_ = *light;
  }
  // An empty flag means that the state is unknown, which differs from 0, not collected.
  const std::optional<int> flag =
      ServerActivityData::Instance().opening.GetRewardFlag(row.type, row.seq);
  if (!flag) return;  // The state is not there: the button and the light stay as they are.
  const bool collected = *flag == 1;
  // The light needs both an uncollected tier and the level. For a tier at level 50, a role at 60
  // sees it lit, while a role at 40 sees it dark with the button still enabled.
  const bool lit = !collected && RoleData::Level() >= row.need_level;
  light->SetVisible(lit);
  if (!lit) {
    light->Stop();
  } else if (!light->IsPlaying()) {
    light->Play(ResPath::GetEffectAnimPath(kCollectEffect), kCollectPlay);
  }
  // Below the level the button still asks: the server answers.
  button.SetEnabled(!collected);
}

void ActIpTwoRewardListRender::OnInvestReceive() const {
  // The type and seq sent below come from the row's data, so without data there is no tier to ask
  // for.
  if (!HasData()) return;
  ServerActivityCtrl::Instance().SetFetchTouZiJiHuaReward(GetData().row.type, GetData().row.seq);
}

ActInvestplanView::ActInvestplanView(const OperatorPageArgs& args) : ActBaseView(args) {
  // The layout has to exist before InitSubView, which looks its nodes up by name.
  Generate(FindLayout(kSubviewTable, kLayout)).SetZOrder(kPageOrder);
  InitSubView();
}

// The two panels stand for states, not plans: panel one is the introduction of an unbought plan,
// panel two the list of a bought one. The page starts on the introduction of the first plan, and
// SwitchPanel decides again once the flags are read.
void ActInvestplanView::InitSubView() {
  Show("layout_invest_one_panel", true);
  Show("layout_invest_two_panel", false);
  CreateListOneView(touzijihua_one_);
  auto& list = Place<ListView<ActIpTwoRewardListRender>>("ph_invest2_item_render");
  list.SetItemsInterval(kRowInterval);
  list.SetIsUseStepCalc(true, kRowStepGroup);
  list.SetZOrder(kListOrder);
  rewards_ = list;
}

void ActInvestplanView::CreateListOneView(int plan) {
  const std::vector<server_activity::InvestPlanRow> rows = data_.GetInvestPlanCfg(plan);
  for (int slot = 0; slot < kIntroSlots; ++slot) {
    // Slot i shows tier i; the last tier is not in the introduction.
    const server_activity::InvestPlanRow* row = At(rows, slot);
    if (!row) continue;  // Too few tiers to fill the slot.
    Text(Format("lbl_level_%d", slot)).Set(Lang("Common", "Ji", row->need_level));
    // The two rewards are added so that one label serves both kinds: 300 gold and 0 bound shows
    // 300, 0 and 500 shows 500.
    Text(Format("lbl_gold_%d", slot)).Set(std::to_string(row->reward_gold + row->reward_gold_bind));
    // The lock stays on the tiers that pay bound gold.
    Show(Format("img_invest_lock_%d", slot), row->reward_gold == 0);
  }
}

void ActInvestplanView::RefreshView(std::string_view) {
  // When no information is there, the flags keep their last values; at first both are 0, so both
  // plans count as not bought.
  if (const std::optional<TouZiJiHuaInfo> info = data_.opening.GetTouZiJiHuaInfo()) {
    active_plan_0_ = info->active_plan_0;
    active_plan_1_ = info->active_plan_1;
  }
  OnClick("img_invest1", [this] { OnInvestOne(); });
  OnClick("img_invest2", [this] { OnInvestTwo(); });
  OnClick("layout_immed_invest", [this] { OnImmedInvest(); });
  // Runs after the flags are copied, which it reads, and before select_left_ is used below, which
  // it may change. On the first refresh its call to MoveLight does nothing, since the light is
  // made only afterwards; the MoveLight below then places it.
  OnePlanBuyLimitAdapt();
  if (!light_) {
    auto& light = Root()->Add<AnimateSprite>(
        ResPath::GetEffectAnimPath(kSelectEffect),
        AnimOptions{.frame_interval = FrameTime::ModuleEffect, .loops = kSelectLoops});
    light.SetName("img_select_light");
    light.SetZOrder(kLightOrder);
    light_ = light;
  }
  MoveLight(select_left_ ? "img_invest1" : "img_invest2");
  if (select_left_) {
    TouziJihuaOnePanel();
    SwitchPanel(touzijihua_one_);
  } else {
    TouziJihuaTwoPanel();
    SwitchPanel(touzijihua_two_);
  }
}

void ActInvestplanView::MoveLight(std::string_view selector) {
  AnimateSprite* light = light_.Get();
  if (!light) return;
  const Rect frame = GetNode(selector).BoundsInParent();
  light->SetPosition({frame.x + frame.width / 2, frame.y + frame.height / 2});
  // Played again on each move, because the effect runs for a limited number of loops.
  light->Play(ResPath::GetEffectAnimPath(kSelectEffect),
              {.frame_interval = FrameTime::ModuleEffect, .loops = kSelectLoops});
}

void ActInvestplanView::OnInvestOne() {
  // Set first of all, so that the invest button and the next refresh follow the new choice.
  select_left_ = true;
  Image("img_invest1").SetPicture(ResPath::GetOpenServerActivity("investplan_btn_bg_selected"));
  Image("img_invest_title1")
      .SetPicture(ResPath::GetOpenServerActivity("investplan1_text_selected"));
  Image("img_invest2").SetPicture(ResPath::GetOpenServerActivity("investplan1_btn_bg"));
  Image("img_invest_title2")
      .SetPicture(ResPath::GetOpenServerActivity("investplan2_text_selected"));
  MoveLight("img_invest1");
  TouziJihuaOnePanel();
  SwitchPanel(touzijihua_one_);
}

void ActInvestplanView::OnInvestTwo() {
  select_left_ = false;
  Image("img_invest2").SetPicture(ResPath::GetOpenServerActivity("investplan1_btn_bg_selected"));
  Image("img_invest_title2")
      .SetPicture(ResPath::GetOpenServerActivity("investplan2_text_selected"));
  Image("img_invest1").SetPicture(ResPath::GetOpenServerActivity("investplan_btn_bg"));
  Image("img_invest_title1")
      .SetPicture(ResPath::GetOpenServerActivity("investplan1_text_selected"));
  MoveLight("img_invest2");
  TouziJihuaTwoPanel();
  SwitchPanel(touzijihua_two_);
}

void ActInvestplanView::OnImmedInvest() const {
  // True asks for the plan of img_invest1, false for that of img_invest2.
  ServerActivityCtrl::Instance().ClickBuyTouZiJiHua(select_left_);
}

void ActInvestplanView::TouziJihuaOnePanel() {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  Rich("rich_invest_content").Set(row->top_desc);
  CreateListOneView(touzijihua_one_);
}

void ActInvestplanView::TouziJihuaTwoPanel() {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  // The second plan's text comes from top_cur_state of the same row, since top_desc holds the
  // first plan's. Changing that field in the table for this activity changes this text.
  Rich("rich_invest_content").Set(row->top_cur_state);
  CreateListOneView(touzijihua_two_);
}

// Reads the flags that RefreshView stored, so it shows a purchase only after a refresh has copied
// it.
void ActInvestplanView::SwitchPanel(int plan) {
  const bool bought = (plan == 0 ? active_plan_0_ : active_plan_1_) == 1;
  Show("layout_invest_one_panel", !bought);
  Show("layout_invest_two_panel", bought);
  if (!bought) return;
  std::vector<InvestTierRecord> tiers = TouziJihuaSortData(plan);
  ListView<ActIpTwoRewardListRender>* list = rewards_.Get();
  // With no tiers, the list is left as it is.
  if (!list || tiers.empty()) return;
  list->SetDataList(std::move(tiers));
  // Back to the first row, counted from 1: the sort puts a tier still to collect there, if one is
  // left.
  list->JumpToIndex(1);
}

std::vector<InvestTierRecord> ActInvestplanView::TouziJihuaSortData(int plan) {
  const ServerActivityData& data = ServerActivityData::Instance();
  std::vector<InvestTierRecord> tiers;
  for (const server_activity::InvestPlanRow& row : data.GetInvestPlanCfg(plan)) {
    // An unknown state counts as not collected here, so that tier sorts among the first; its row
    // asks for the flag again and leaves its button alone while it is unknown.
    tiers.push_back(
        {.row = row, .is_get = data.opening.GetRewardFlag(row.type, row.seq).value_or(0)});
  }
  // Uncollected tiers come first, then lower levels. Tiers at 60 (collected), 80 and 70 come out
  // as 70, 80, 60. Ties keep their table order.
  std::ranges::stable_sort(tiers, [](const InvestTierRecord& a, const InvestTierRecord& b) {
    if (a.is_get != b.is_get) return a.is_get < b.is_get;
    return a.row.need_level < b.row.need_level;
  });
  return tiers;
}

// With one plan bought, the page keeps to it: the other's selector goes for good, and the kept
// one, which carries its title, stands in the middle.
void ActInvestplanView::OnePlanBuyLimitAdapt() {
  // Leaves the page alone when neither or both plans are bought; only a single purchase narrows
  // it.
  if ((active_plan_0_ == 1) == (active_plan_1_ == 1)) return;
  const bool zero = active_plan_0_ == 1;
  // Plans count from 0 and the node names from 1, so plan 0 keeps img_invest1.
  const std::string kept = zero ? "1" : "2";
  const std::string gone = zero ? "2" : "1";
  Show("img_invest" + gone, false);
  Show("img_invest_title" + gone, false);
  GetNode("img_invest" + kept).SetPosition(GetNode("ph_invest_centre").Position());
  select_left_ = zero;
  if (zero) return OnInvestOne();
  OnInvestTwo();
}

}  // namespace corvanth
