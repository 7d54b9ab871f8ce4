/*
 * Shows the tickets and entries left for the team experience dungeon and guards the ways into it.
 * A flush stores the entries left in `enter_dj_times_`, and the entry methods judge by that stored
 * number, so it must be flushed whenever the entries change. Entering alone or as a team checks
 * entries first, then the ticket, then what is special to that way. A failed check offers a
 * remedy, such as the buy dialog or the team finder, and ends the attempt. Matching skips these
 * checks and goes straight to the team finder.
 */
#include "features/dungeons/team_exp/team_exp_page.h"

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/dungeons/buy_count_glow.h"
#include "features/dungeons/hall/double_gain_seams.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/team_exp/wu_jin_ji_tan_data.h"
#include "features/dungeons/team_exp/wujinjitan_ctrl.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/shop/shop_ctrl.h"
#include "player/society/society_data.h"
#include "player/society/team_finder_seams.h"
#include "player/vip/vip_data.h"
#include "protocol/activity_type.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

// The experience the run pays, as the preview cell shows it.
constexpr int kPreviewItem = 90050;

// The stored type is what `TeamExpFbInfoView` reads during the run to show no team bonus.
void EnterAlone() {
  WujinjitanCtrl::SendEnter(static_cast<int>(FUBEN_ENTER_TYPE::ALONE));
  FuBenPanelData::Instance().SetEnterType(FUBEN_ENTER_TYPE::ALONE);
}

// Without a guide object the role counts as not being guided.
bool IsGuiding() {
  const FunctionGuide* guide = FunctionGuide::TryInstance();
  return guide != nullptr && guide->GetIsGuideing();
}

}  // namespace

TeamExpPage::TeamExpPage(WuJinJiTanData& data) : data_(data) {}

// Defined here, where `Alert` is a complete type, as destroying a `unique_ptr` to it requires.
TeamExpPage::~TeamExpPage() = default;

void TeamExpPage::InitTeamExp() {
  OnClick("btn_alone_onter", [this] { OnClickAloneEner(); });
  OnClick("btn_matching", [this] { OnClickMatchExpFb(); });
  OnClick("btn_buy_count", [this] { OnClickBuyCount(); });
  show_item_ = Place<BaseCell>("ph_show_item");
  show_item_->SetData({.item_id = kPreviewItem, .num = 1, .is_bind = 1});
  alert_window2_ = std::make_unique<Alert>();
  alert_window3_ = std::make_unique<Alert>(AlertOptions{.title = Lang("Common", "Hint")});
  // None of the buttons bound above runs the team entry; the controller gets it on loan. The
  // callback holds this page, so the loan must end at release.
  UntilRelease() += WujinjitanCtrl::Instance().LendTeamEntry([this] { OnClickTeamEner(); });
}

void TeamExpPage::DeleteTeamExp() {
  alert_window2_.reset();
  alert_window3_.reset();
  teamexp_btn_effect_ = {};
}

int64_t TeamExpPage::TicketsHeld() const {
  return ItemData::Instance().GetItemNumInBagById(data_.GetWuJinJiCfg().other.pass_item_id);
}

void TeamExpPage::OnFlushTeamExpView() {
  const int64_t tickets = TicketsHeld();
  Label& ticket_label = Text("lbl_tickets");
  ticket_label.Set(Format("%d/1", tickets));
  ticket_label.SetColor(tickets < 1 ? COLOR3B::RED : COLOR3B::GREEN);
  const TeamExpEntries entries = data_.Entries();
  // Stored before the glow is worked out at the end, which reads it, as do the entry taps.
  enter_dj_times_ = entries.Left();
  Label& count = Text("lbl_fb_count");
  count.Set(Format("%d/%d", enter_dj_times_, entries.Total()));
  count.SetColor(enter_dj_times_ > 0 ? COLOR3B::GREEN : COLOR3B::RED);
  Rich("rich_fuben_desc")
      .Set(Lang("FuBenPanel", "TeamExpFBDesc", data_.GetWuJinJiCfg().other.open_level));
  Show("img_exp_remind", WujinjitanCtrl::Instance().CheckTeamExpCount());
  Show("img_exp_double", IsDoubleExp());
  TeamExpAddCountBtnEffect();
}

bool TeamExpPage::IsDoubleExp() const {
  const ActivityData* activities = ActivityData::TryInstance();
  // The activity must be open and the version switch on; otherwise the fixed flag decides.
  if (activities != nullptr &&
      activities->GetActivityIsOpen(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_EXP_DOUBLE) &&
      DoubleGainSeams::Instance().double_exp_version_open()) {
    return true;
  }
  return FuBenPanelData::DOUBLE_EXP_FLAG_BY_GOBALXUNBAO;
}

void TeamExpPage::TeamExpAddCountBtnEffect() {
  // With 0 entries and 2 buys left the button glows; with 1 entry left it does not, however many
  // buys remain.
  const bool wanted = enter_dj_times_ <= 0 && data_.VipBuysLeft() > 0;
  ShowBuyCountGlow(teamexp_btn_effect_, GetNode("btn_buy_count"), "img_buy_count_effect", wanted);
}

// True means the purchase was offered and the caller must stop. False lets it go on: a ticket is
// held, or there is no alert to ask with.
bool TeamExpPage::OfferTicket(bool bind_gold_allowed) {
  if (TicketsHeld() > 0 || !alert_window3_) return false;
  const WuJinJiTanTable::Other& other = data_.GetWuJinJiCfg().other;
  alert_window3_->SetLableString(
      Lang("FuBenPanel", "TicketsInsufficient", other.buy_pass_item_gold));
  // Item and price are copied when the question is put, but the bound gold is read when the player
  // agrees. At a price of 50, 60 bound gold pays with it and 40 falls back to plain gold, if bound
  // gold is allowed at all.
  alert_window3_->SetOkFunc([bind_gold_allowed, item = other.pass_item_id,
                             price = other.buy_pass_item_gold] {
    const bool bound = bind_gold_allowed && RoleData::Instance().GetRoleInfo().bind_gold >= price;
    ShopCtrl::SendShopBuy(item, 1, 0, bound ? 1 : 0);
  });
  alert_window3_->Open();
  return true;
}

void TeamExpPage::BuyOrRefuse() {
  if (data_.VipBuysLeft() > 0) {
    return WujinjitanCtrl::Instance().OpenTeamExpBuyView(FBCT_WUJINJITAN);
  }
  SysMsgCtrl::ErrorRemind(Lang("FuBenPanel", "HaveNotEnterTimes"));
}

// The player taps again once the ticket is bought.
void TeamExpPage::OnClickAloneEner() {
  if (enter_dj_times_ <= 0) return BuyOrRefuse();
  if (OfferTicket(true)) return;
  // The guide skips only the confirmation; entries and ticket have been checked by now.
  if (IsGuiding()) return EnterAlone();
  if (!alert_window2_) return;
  alert_window2_->SetLableString(Lang("FuBenPanel", "AloneEnter"));
  alert_window2_->SetOkFunc(EnterAlone);
  alert_window2_->Open();
}

// Forming the team and its entry belong to the team finder.
void TeamExpPage::OnClickMatchExpFb() {
  const bool opened = TeamFinderSeams::Instance().open_team_finder(
      {.team_type = TeamDataConst::GoalType::TeamExpFb, .fb_mode = 0, .is_match = true});
  if (!opened) SysMsgCtrl::ErrorRemind(Lang("NewTeam", "NoFinderTip"));
}

void TeamExpPage::OnClickBuyCount() {
  WujinjitanCtrl::Instance().OpenTeamExpBuyView(FBCT_WUJINJITAN);
}

void TeamExpPage::OnClickTeamEner() {
  if (enter_dj_times_ <= 0) return BuyOrRefuse();
  // A ticket for a team entry is bought with plain gold, even if the role has enough bound gold.
  if (OfferTicket(false)) return;
  const SocietyData& society = SocietyData::Instance();
  if (!society.GetIsInTeam()) {
    SysMsgCtrl::ErrorRemind(Lang("NewTeam", "NoInTeamTip"));
    // The result is dropped because the player has just been told that a team is needed.
    static_cast<void>(TeamFinderSeams::Instance().open_team_finder(
        {.team_type = TeamDataConst::GoalType::TeamExpFb, .fb_mode = 0, .is_match = false}));
    return;
  }
  // A team of one is asked to confirm first. Larger teams, or a page without its alert, go
  // straight in.
  if (society.GetTeamMemberList().size() == 1 && alert_window2_) {
    alert_window2_->SetLableString(Lang("NewTeam", "EnterTip"));
    alert_window2_->SetOkFunc([this] { OnClickAlertWindow1OkCallBack(); });
    alert_window2_->Open();
    return;
  }
  OnClickAlertWindow1OkCallBack();
}

void TeamExpPage::OnClickAlertWindow1OkCallBack() {
  WujinjitanCtrl::SendEnter(static_cast<int>(FUBEN_ENTER_TYPE::TEAM));
}

}  // namespace corvanth
