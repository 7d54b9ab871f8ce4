/*
 * Runs the two windows a player meets before the cross-server hop. The entrance shows the
 * schedule, the rewards and the prestige; the buy window shows the bonus held in KuafuShuiJingData
 * and sells the buff and the jump through KuafuShuiJingCtrl's send methods. Both share the hop and
 * the help text. Table data is filled in when a window loads, while figures that change during
 * play are written in OnFlush. What the windows build and hold, reward cells and dialogs, is let
 * go in ReleaseCallBack.
 */
#include "features/arenas/kuafu_shuijing/kuafu_shuijing_views.h"

#include <string>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_honorhalls/kuafu_honorhall_data.h"
#include "features/arenas/kuafu_shuijing/kuafu_shuijing_ctrl.h"
#include "features/common/arenas/reward_cells.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "kuafu_shuijing_ui_cfg";
constexpr int kGoldTipFont = 20;
// The activity's icon sits this far inside the frame's title plate.
constexpr float kTopIconInset = 6;

void Hop() { ActivitySeams::Instance().cross_start(ACTIVITY_TYPE::KF_SHUIJING, 0); }

void ShowHelp() {
  DescTip::SetContent(Lang("ShuiJing", "HonorhallAfterTips"), Lang("ShuiJing", "HonorhallTips"));
}

// A price the table lacks is unknown, not free: it reads as a dash in a question.
std::string CostText(const std::optional<int>& cost) {
  // The optional is tested, not its value, so a price of 0 still reads as 0.
  return cost ? Format("%d", *cost) : std::string("--");
}

// A line that states a price says nothing when the table has none.
std::string PriceLine(std::string_view key, const std::optional<int>& cost) {
  return cost ? Lang("ShuiJing", key, Format("%d", *cost)) : std::string();
}

}  // namespace

// ---- The entrance ------------------------------------------------------------------------------

KuafuShuiJingEntrance::KuafuShuiJingEntrance()
    : XuiBaseView({.name = "KuafuShuiJingEntrance",
                   .view_name = std::string(GuideModuleName::KuafuShuiJing),
                   .title = Lang("ShuiJing", "Title"),
                   .config_tab = {{std::string(kLayouts), "layout_sj_entrance"}},
                   .texture_path_list = {"res/xui/yizhandaodi.png"},
                   .close_mode = CloseMode::CloseDestroy,
                   .is_async_load = false}) {}

KuafuShuiJingEntrance::~KuafuShuiJingEntrance() = default;

void KuafuShuiJingEntrance::LoadCallBack(int, int loaded_times) {
  // The icons are added to the layout as new nodes, so they are made on the first load only;
  // repeating this would stack a second set on top.
  if (loaded_times == 1) CreateTopIcons();
  const ActivityHallRow* row = KuafuHonorhallData::GetKuaFuActivityCfg(ACTIVITY_TYPE::KF_SHUIJING);
  const Node& placeholder = GetNode("ph_item_cell");
  // The cells are laid out beside the placeholder, in its own parent, so that its position means
  // the same for them. The named layout serves if the placeholder has no parent.
  Node& parent =
      placeholder.Parent() != nullptr ? *placeholder.Parent() : GetNode("layout_sj_entrance");
  // An activity without a row passes an empty reward list, so the layout code is the same in both
  // cases. The handles go into cells_ for ReleaseCallBack to clear.
  LayRewardCells(parent, placeholder, kCellSpacing,
                 row != nullptr ? row->reward_item : std::vector<ItemDataWrapper>{}, cells_);
  OnClick("btn_question", [] { ShowHelp(); });
  OnClick("btn_go", [] { Hop(); });
  OnClick("layout_gongxun_shop", [] {
    FunOpen::Instance().OpenViewByName(GuideModuleName::Shop, TabIndex::shop_shengwang);
  });
}

void KuafuShuiJingEntrance::CreateTopIcons() {
  // The icon depends on the frame having this plate; the title below is made either way. On a
  // plate 60 high the icon's position is 6 across and 30 up.
  if (Node* plate = GetRootNode()->FindByName("layout_commmon_panel3")) {
    Sprite& icon = RenderUnit::CreateImageInLayout({kTopIconInset, plate->ContentSize().height / 2},
                                                   ResPath::GetActivityIcon("btn_kfsj"), *plate);
    icon.SetName("img_top_icon");
  }
  CreateTopTitle(ResPath::GetWord("t_shuijing"));
}

void KuafuShuiJingEntrance::ShowIndexCallBack(int) {
  const DailyActivityData* daily = DailyActivityData::TryInstance();
  // The schedule is written only if the daily data exists, has a row for this type and that row
  // has text. Otherwise the label keeps what it already shows.
  const DailyActShowRow* row = daily != nullptr ? daily->GetActDataByActType(Type) : nullptr;
  if (row != nullptr && !row->dec.empty()) Rich("rich_show_time").Set(row->dec);
}

void KuafuShuiJingEntrance::OnFlush(const FlushRequests&, int) {
  // The prestige is read from the role at each flush and not kept here, so the label is as recent
  // as the last flush.
  Text("label_honor").Set(Format("%d", RoleData::Vo().shengwang));
}

void KuafuShuiJingEntrance::ReleaseCallBack() {
  // The array itself lives as long as the window object, so its handles are emptied one by one for
  // the next load.
  for (Handle<BaseCell>& cell : cells_) cell = {};
}

// ---- The buy window ----------------------------------------------------------------------------

// The window's own layout holds no frame and no close control: alone, nothing would close it. It
// stands in the common frame, which gives it both.
KuafuShuiJingBuy::KuafuShuiJingBuy(const KuafuShuiJingData& data)
    : XuiBaseView({.name = "KuafuShuiJingBuy",
                   .title = Lang("ShuiJing", "BuyTitle"),
                   .config_tab = {{std::string(kLayouts), "layout_sj_buy"}},
                   .close_mode = CloseMode::CloseDestroy,
                   .is_async_load = false}),
      data_(data) {}

// Defined here because Alert is only forward-declared in the header, and the two unique_ptr
// members need its complete type.
KuafuShuiJingBuy::~KuafuShuiJingBuy() = default;

// Each opening asks for the bonus; the purchase has its own operation.
void KuafuShuiJingBuy::OpenCallBack() {
  // The window does not wait for an answer: until new bonus info arrives, OnFlush draws what the
  // mirror already holds.
  KuafuShuiJingCtrl::SendCrossShuijingOperate(
      CROSS_SHUIJING_OPERATETYPE::CROSS_SHUIJING_OPERATETYPE_INFO, 0);
}

void KuafuShuiJingBuy::LoadCallBack(int, int) {
  // Both price lines depend on the table alone, so they are written once per load and not at each
  // flush.
  const std::string gold_tip = PriceLine("GoldGuwu", data_.GetBuyBuffCost());
  // An empty line is set as it is, so that no colour and font markup is wrapped around nothing.
  Rich("rich_goldguwu_tip")
      .Set(gold_tip.empty() ? gold_tip : HtmlTool::GetHtml(gold_tip, COLOR3B::GREEN, kGoldTipFont));
  Text("lbl_next_des").Set(PriceLine("NextDes", data_.GetDirectEnterCost()));
  OnClick("btn_gold", [this] { OnClickGold(); });
  OnClick("btn_buy", [this] { OnClickJump(); });
  OnClick("btn_help", [] { ShowHelp(); });
  OnClick("btn_go", [] { Hop(); });
  // The percentages and the button's caption are written only in OnFlush, and OpenBuyView does not
  // ask for a flush, so the load does.
  Flush();
}

void KuafuShuiJingBuy::OnFlush(const FlushRequests&, int) {
  const SCCrossShuijingInfo& attr = data_.GetAttrInfo();
  Text("lbl_gongji").Set(Format("%d", attr.add_gongji_per) + "%");
  Text("lbl_hp").Set(Format("%d", attr.add_hp_per) + "%");
  Text("lbl_fangyu").Set(Format("%d", attr.add_fangyu_per) + "%");
  // The caption follows the same state that OnClickJump tests: with enter_layer at 0 it is the
  // first name and a click asks about the price, from 1 on it is the second and a click jumps at
  // once.
  Button("btn_buy").SetCaption(LangAt("ShuiJing", "BtnName", attr.enter_layer > 0 ? 2 : 1));
}

void KuafuShuiJingBuy::OnClickGold() {
  // The dialog is built on the first click and reused until the window is released. Its question
  // and its OK action are set again on each click, and the request is sent only from that action.
  if (!buff_dialog_) buff_dialog_ = std::make_unique<Alert>(AlertOptions{.has_check_box = true});
  buff_dialog_->SetLableString(Lang("ShuiJing", "GuwuTips", CostText(data_.GetBuyBuffCost())));
  buff_dialog_->SetOkFunc([] { KuafuShuiJingCtrl::SendCrossShuijingBuyBuff(); });
  buff_dialog_->Open();
}

void KuafuShuiJingBuy::OnClickJump() {
  // Once a layer is recorded, the jump is sent without a question. At 0 the player must first
  // agree to the price in the dialog below.
  if (data_.GetAttrInfo().enter_layer >= 1) {
    KuafuShuiJingCtrl::SendCrossShuijingJumpLayer();
    return;
  }
  // The jump has a dialog of its own, apart from the buff's, so each question keeps its own check
  // box.
  if (!jump_dialog_) jump_dialog_ = std::make_unique<Alert>(AlertOptions{.has_check_box = true});
  jump_dialog_->SetLableString(
      Lang("ShuiJing", "BuyJumpTips", CostText(data_.GetDirectEnterCost())));
  jump_dialog_->SetOkFunc([] { KuafuShuiJingCtrl::SendCrossShuijingJumpLayer(); });
  jump_dialog_->Open();
}

void KuafuShuiJingBuy::ReleaseCallBack() {
  // Emptying the pointers makes the null tests in the click handlers build new dialogs after the
  // next opening.
  buff_dialog_.reset();
  jump_dialog_.reset();
}

}  // namespace corvanth
