/*
 * Shows the love box: its daily rewards, the lover's figure, the days left on the player's own box
 * and on the one given, and the buttons to buy or claim. Taps only send requests or open a tip or
 * question; the display is redrawn in OnFlush from the box's two records and the role's data. The
 * lover's figure comes separately, through a lookup whose answer arrives in BaoXiaVoAck.
 */
#include "features/social/marriage/bao_xia_page.h"

#include <string>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "features/common/roles/role_display.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_love_box.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr float kLoverScale = 0.8F;

bool IsMarried() { return RoleData::Vo().lover_uid > 0; }

// The box's notes all read in light brown.
void SetLightBrown(RichText& node, std::string_view markup) {
  RichTextUtil::ParseRichText(node, markup, std::nullopt, COLOR3B::LIGHT_BROWN);
}

}  // namespace

void BaoXiaPage::LoadCallBack() {
  const LoveBoxRow* daily = box_.GetBaoXiaInfo(BAOXIA_TYPE::EVERYDAY_GET);
  for (size_t place = 0; place < day_cells_.size(); ++place) {
    BaseCell& cell = Place<BaseCell>(Format("ph_day_cell_%d", place));
    // Cells past the end of the reward list are left without data, and so are all of them when
    // there is no daily row.
    if (daily && place < daily->reward_item.size()) cell.SetData(daily->reward_item[place]);
    day_cells_[place] = &cell;
  }
  SetLightBrown(Rich("rich_baoxia_tips"), Lang(kModule, "BaoXiaTips2"));
  // The argument tells the two purchases apart: 1 here, 0 for the box bought for the lover. This
  // one goes out without a question.
  OnClick("btn_send", [] { MarryCtrl::SendLoveboxBuyReq(1); });
  OnClick("btn_baoxia_tips", [] {
    DescTip::SetContent(Lang(kModule, "BaoXiaTips"), Lang(kModule, "BaoXiaTipsTitle"));
  });
  OnClick("btn_buy_get", [] { MarryCtrl::SendLoveboxFetchReward(BAOXIA_TYPE::BUY_GET); });
  OnClick("btn_day_get", [] { MarryCtrl::SendLoveboxFetchReward(BAOXIA_TYPE::EVERYDAY_GET); });
  OnClick("btn_buytolover", [this] { OnClickBuyToLover(); });
  UntilRelease() += box_.buy_info.Follow(*this);
  UntilRelease() += box_.fetch_info.Follow(*this);
  // The lover decides the figure, the name, the note on the given box and the gift button, so a
  // change of lover while the page is loaded needs a redraw.
  UntilRelease() += RoleData::Instance().NotifyAttrChange(&RoleVo::lover_uid, [this] { Flush(); });
}

void BaoXiaPage::ReleaseCallBack() {
  // The lookup's callback holds a pointer to this page, so its token must not outlive the page's
  // nodes.
  lover_lookup_.Reset();
  buy_alert_.Reset();
}

void BaoXiaPage::OnFlush(const FlushRequests&) {
  SetBaoXiaRole();
  FlushBaoXiaView();
}

// Runs on each flush, so a married player's lookup is asked again and the new token replaces the
// old one. Without a lover the token is dropped and an existing model is only hidden, ready for
// reuse.
void BaoXiaPage::SetBaoXiaRole() {
  Show("img_baoxia_role", !IsMarried());
  if (!IsMarried()) {
    lover_lookup_.Reset();
    if (RoleDisplay* model = lover_model_.Get()) model->SetVisible(false);
    Text("lbl_role_name").Set(Lang(kModule, "NoLover"));
    return;
  }
  Text("lbl_role_name").Set(RoleData::Vo().lover_name);
  lover_lookup_ = LookupSeams::Instance().brow_role_info(
      RoleData::Vo().lover_uid, [this](const RoleVo& vo) { BaoXiaVoAck(vo); });
}

void BaoXiaPage::BaoXiaVoAck(const RoleVo& vo) {
  // The answer may come after the marriage has changed, so it is used only if it still describes
  // the present lover.
  if (!IsMarried() || vo.role_id != RoleData::Vo().lover_uid) return;
  // The model is made on the first accepted answer; later ones reuse it and only set its data.
  if (!lover_model_) {
    lover_model_ = Place<RoleDisplay>("ph_baoxia_role");
    lover_model_->SetScale(kLoverScale);
  }
  lover_model_->SetVisible(true);
  lover_model_->SetRoleVo(vo);
}

void BaoXiaPage::FlushBaoXiaView() {
  const double now = TimeCtrl::GetServerTime();
  const SCLoveboxBuyInfo& info = *box_.buy_info;
  std::string given;
  if (IsMarried()) {
    given = info.lovebox_buy_loverflag > 0
                ? Lang(kModule, "BuyLoverPassDays",
                       MarryLoveBox::DaysLeft(info.lovebox_lover_buytime, now))
                : Lang(kModule, "BuyBaoXiaTip");
  }
  // An empty text is set too when there is no lover, which clears a note left by an earlier flush.
  SetLightBrown(Rich("rich_buylover_passdays"), given);
  const bool owns = info.lovebox_buy_flag > 0;
  Label& desc = Text("lbl_baoxia_desc");
  desc.Set(Lang(kModule, owns ? "BaoXiaDes2" : "BaoXiaDes"));
  desc.SetColor(COLOR3B::LIGHT_BROWN);
  SetLightBrown(
      Rich("rich_buy_passdays"),
      owns ? Lang(kModule, "BuyPassDays", MarryLoveBox::DaysLeft(info.lovebox_buytime, now))
           : std::string());
  Show("btn_send", !owns);
  FlushButtons();
}

void BaoXiaPage::FlushButtons() {
  const SCLoveboxFetchReward& fetch = *box_.fetch_info;
  const auto claim = [this](std::string_view button, int claimed) {
    // Ownership is tested before the claim flag. Without a box the title is "NoBuy" and the button
    // is off whatever the flag says; with one, flag 0 gives "LingQu" and an enabled button, and
    // flag 1 gives "YiLingQu" and a disabled one.
    const std::string_view title = !box_.Owns() ? "NoBuy" : claimed == 0 ? "LingQu" : "YiLingQu";
    Button(button).SetCaption(Lang(kModule, title));
    Button(button).SetEnabled(claimed == 0 && box_.Owns());
  };
  claim("btn_buy_get", fetch.fetch_lovebox_buy_reward_flag);
  claim("btn_day_get", fetch.fetch_lovebox_day_reward_flag);
  const bool lasts = box_.GivenBoxLasts(TimeCtrl::GetServerTime());
  PushButton& buy = Button("btn_buytolover");
  buy.SetCaption(lasts ? Lang("Common", "AlreadyPurchase") : Lang(kModule, "GiveBuy"));
  // The caption depends on the server's time, but the press depends on having a lover and on Gave,
  // so the two can change separately.
  buy.SetEnabled(IsMarried() && !box_.Gave());
}

// The words are made at each tap, so that they name the price of now.
void BaoXiaPage::OnClickBuyToLover() {
  // The price appears only in the question; the request carries just the 0.
  buy_alert_ = Alert::Ask({.text = Lang(kModule, "BuyBaoXia", box_.Price()),
                           .on_ok = [] { MarryCtrl::SendLoveboxBuyReq(0); }});
}

}  // namespace corvanth
