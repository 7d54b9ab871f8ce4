/*
 * Binds the buttons of the couple-dungeon tab to their requests. MarryFb decides whether an action
 * may go ahead; this page gathers the role, money and team facts it needs, then shows a tip or
 * sends. Sending changes no count here: the page follows the counts' mirror, and OnFlush writes
 * the labels from what the server last said.
 */
#include "features/social/marriage/marry_fb_page.h"

#include <string>

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_fb.h"
#include "features/social/marriage/marry_games.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "player/society/society_data.h"
#include "protocol/fuben.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr float kDropScale = 0.8F;

void Refuse(std::string_view key, std::string_view module = kModule) {
  SysMsgCtrl::ErrorRemind(Lang(module, key));
}

// Both counts read through Shop's Times, whose wording holds for one as for many.
std::string TimesText(int count) { return Lang("Shop", "Times", count); }

void SendBuyEntry() {
  MarryCtrl::SendQingYuanOperaReq(QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB);
}

}  // namespace

void MarryFbPage::LoadCallBack() {
  OnClick("btn_call_fb", [this] { CallTeam(); });
  OnClick("btn_ingo_fb", [this] { QingyuanFbHandler(); });
  OnClick("btn_fb_tips", [] {
    DescTip::SetContent(Lang(kModule, "MarryFbAfterTips"), Lang(kModule, "MarryFbTitle"));
  });
  OnClick("btn_call_friend", [this] { OnClickCallFriend(); });
  OnClick("btn_role_buy", [this] { OnClickBuyHandler(); });
  OnClick("btn_lover_buy", [this] { OnClickLoverBuyHandler(); });
  // The subscription is tied to the page's release, so a later message cannot reach a released
  // page.
  UntilRelease() += fb_.Counts().Follow(*this);
  FbEquip();
  // The price comes from the table and not from the counts, so it is set once here and left out of
  // OnFlush.
  Text("lbl_fb_tips5").Set(Format("%d", fb_.GetMarryOtherCfg().fb_buy_times_gold_cost));
}

void MarryFbPage::ReleaseCallBack() {
  buy_alert_.Reset();
  // These are plain pointers to placed cells and own nothing; they are cleared so that none is
  // kept past the release.
  drop_cells_ = {};
}

void MarryFbPage::FbEquip() {
  const CoupleGamesOtherRow& other = fb_.GetMarryOtherCfg();
  // Must hold as many entries as drop_cells_, whose size bounds the loop below; the layout names
  // its places from 0, ph_fb_item_0 to ph_fb_item_2.
  const int drops[] = {other.drop_show1, other.drop_show2, other.drop_show3};
  for (size_t place = 0; place < drop_cells_.size(); ++place) {
    BaseCell& cell = Place<BaseCell>(Format("ph_fb_item_%d", place));
    cell.SetScale(kDropScale);
    cell.SetData({.item_id = drops[place], .num = 1, .is_bind = 0});
    drop_cells_[place] = &cell;
  }
}

void MarryFbPage::OnFlush(const FlushRequests&) {
  Text("lbl_fb_tips6").Set(TimesText(fb_.RemainingPurchases()));
  Text("lbl_fb_tips7").Set(TimesText(fb_.RemainingEntries()));
}

// Only a count of exactly none refuses: a count below it, which only a server at odds with its
// own table can give, is the server's to judge, as calling the partner leaves it.
bool MarryFbPage::HasEntriesLeft() const {
  if (fb_.RemainingEntries() != 0) return true;
  Refuse("MarryFbLimitTips");
  return false;
}

void MarryFbPage::CallTeam() {
  const int64_t lover_uid = RoleData::Vo().lover_uid;
  const SocietyData& society = SocietyData::Instance();
  // Without a lover the record stays null, but CallRefusal tests the uid first, so the player is
  // told to find a partner and not that the two are no friends.
  const FbCallState state{.lover_uid = lover_uid,
                          .lover = lover_uid > 0 ? society.FindFriend(lover_uid) : nullptr,
                          .team_size = static_cast<int>(society.GetTeamMemberList().size())};
  if (const std::optional<std::string_view> refusal = fb_.CallRefusal(state)) {
    return Refuse(*refusal);
  }
  // Reached only with a lover who is an online friend and a team of fewer than two.
  SocietyCtrl::ITeamInvite(lover_uid);
}

// The server judges the partner and the team; the client only counts the entries.
void MarryFbPage::QingyuanFbHandler() {
  if (!HasEntriesLeft()) return;
  dungeon::SendEnterFB(FBCT_QINGYUAN, 0, 0);
  // The window closes right after the request, without waiting for the server's answer.
  MarryCtrl::Instance().CloseSelf();
}

void MarryFbPage::OnClickCallFriend() {
  if (!HasEntriesLeft()) return;
  // Asks for fresh friend data, then opens the picker without waiting; the picker redraws itself
  // on FRIEND_LIST_CHANGE.
  SocietyCtrl::SendFriendInfoReq();
  MarryCtrl::Instance().Games().OpenFriendView();
}

void MarryFbPage::OnClickBuyHandler() {
  const RoleInfo& money = RoleData::Instance().GetRoleInfo();
  switch (fb_.BuyWay(money.bind_gold, money.gold)) {
    case FbBuyWay::kLimitReached:
      return Refuse("GouMaiTips2", "YunBiao");
    case FbBuyWay::kAtOnce:
      return SendBuyEntry();
    case FbBuyWay::kAsk:
      // The token kept in buy_alert_ ties the question to this page, and ReleaseCallBack drops it.
      // The callback captures nothing, so it does not depend on the page.
      buy_alert_ = Alert::Ask(
          {.text = Lang(kModule, "FbBuyCountTips", fb_.GetMarryOtherCfg().fb_buy_times_gold_cost),
           .on_ok = [] { SendBuyEntry(); }});
      return;
    case FbBuyWay::kNoGold:
      return Refuse("NoEnoughGold", "Common");
  }
}

void MarryFbPage::OnClickLoverBuyHandler() {
  // Having a lover is the only condition checked here; neither the counts nor the player's own
  // gold are looked at, since this asks the lover to buy.
  if (RoleData::Vo().lover_uid <= 0) return Refuse("NoLover");
  MarryCtrl::SendQingYuanOperaReq(QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB_REQ);
}

}  // namespace corvanth
