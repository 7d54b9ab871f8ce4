/*
 * Draws the two windows that prepare a wedding: one books a slot of the day, the other invites
 * guests. Both load their controls once, then rebuild their lists from MarryData at each flush,
 * and user actions go out as requests through MarryCtrl. The booking window remembers its choice
 * by slot number between flushes, while the invitation window remembers the tab and works out its
 * candidates from the friend list, the guild list or the applicants. List rows read the shared
 * data for themselves and put a question before sending anything.
 */
#include "features/social/marriage/marry_wedding_views.h"

#include <algorithm>

#include "base/format.h"
#include "base/timers.h"
#include "features/common/items/base_cell.h"
#include "features/social/guild/guild_api.h"
#include "features/social/marriage/marry_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "protocol/guild_records.h"
#include "protocol/wedding.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr std::string_view kLayouts = "marry_ui_cfg";
constexpr double kSlotQueryPeriod = 60;

namespace Opera = QINGYUAN_OPERA_TYPE;

void AskSlots() { MarryCtrl::SendQingYuanOperaReq(Opera::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE_FLAG); }

// Guests are matched by user id, since names need not be unique.
bool IsGuest(const std::vector<WeddingGuest>& guests, int64_t user_id) {
  return std::ranges::any_of(guests,
                             [&](const WeddingGuest& guest) { return guest.user_id == user_id; });
}

// One table serves both the click handlers and the highlighting of the shown tab, so a button
// listed here gets both; its candidates still need a branch in OnFlush.
constexpr std::pair<int, std::string_view> kTabButtons[] = {
    {MarryInviteView::kFriends, "btn_tab_friend"},
    {MarryInviteView::kGuildMembers, "btn_tab_guild"},
    {MarryInviteView::kApplicants, "btn_tab_applicant"}};

constexpr float kWeddingCountFont = 22;
// The invitation counts, in the marriage digits drawn close together.
constexpr std::string_view kInviteDigits = "res/xui/marry/num100_";
constexpr float kInviteDigitSpace = -7;

// Both conditions must hold: a slot taken by a couple fails on is_yuyue, and one with any
// yuyue_time other than 0 fails on the time.
bool IsBookable(const YuYueSlot& slot) { return slot.is_yuyue != 1 && slot.yuyue_time == 0; }

// On the rows' parchment a slot taken by another couple reads in red, every other in brown.
Color StateColor(std::string_view state) {
  return state == "YiYuYue" ? COLOR3B::DARK_RED : COLOR3B::DARK_BROWN;
}

}  // namespace

// A slot of the day: its times, and whether it is ours, taken, past or free.
class YuYueRender : public UnmarkedRender<YuYueSlot> {
 private:
  void OnFlush() override {
    const YuYueSlot& slot = GetData();
    // param_ch4 is the number of the couple's own slot, or below 0 when they have none, so it then
    // matches no row numbered from 0 up.
    const bool ours = slot.row.seq == MarryData::Instance().GetYuYueRoleInfo().param_ch4;
    Text("lbl_time").Set(MarryData::FormatSlot(slot.row));
    Show("img_heart", ours && slot.is_yuyue == 1);
    // Booking outranks time: with is_yuyue 1 the row reads as ours or taken even when yuyue_time
    // is 1, because the last test asks for an unbooked slot. An unbooked slot with yuyue_time 1
    // reads YuYueTips, and whatever is left stays CanYuYue.
    std::string_view state = "CanYuYue";
    if (slot.is_yuyue == 1) state = ours ? "MyYuYueTips" : "YiYuYue";
    if (slot.is_yuyue != 1 && slot.yuyue_time == 1) state = "YuYueTips";
    Text("lbl_state").Set(Lang(kModule, state));
    Text("lbl_state").SetColor(StateColor(state));
    // The ground depends on the booking as well as the selection, so new data has to choose it
    // again even if the selection did not change.
    ShowBackground(IsSelect());
  }
  void OnSelectChange(bool selected) override { ShowBackground(selected); }
  // The couple's own slot stands on the open slots' ground.
  void ShowBackground(bool selected) {
    const YuYueSlot& slot = GetData();
    const bool ours = slot.row.seq == MarryData::Instance().GetYuYueRoleInfo().param_ch4;
    std::string_view bg = IsBookable(slot) || ours ? "yueyu_bg1" : "yueyu_bg3";
    // Selection comes last and overrides the ground picked from the slot's state.
    if (selected) bg = "yueyu_bg2";
    Image("img_bg").SetPicture(ResPath::GetMarryResPath(bg));
  }
};

// The candidate's name goes into the question escaped.
class CandidateRender : public BaseRender<InviteCandidate> {
 private:
  void CreateChild() override {
    // The second argument is the answer for an applicant: 1 admits, 0 turns away.
    OnClick("img_add", [this] { Ask("AddGuestsTips", 1); });
    OnClick("img_minus", [this] { Ask("MiunsGuestsTips", 0); });
  }
  void OnFlush() override {
    Text("lbl_name").Set(GetData().guest.name);
    // Only an applicant can be turned away; a friend or guild mate has asked for nothing, so their
    // row offers just the invitation.
    Show("img_minus", GetData().is_applicant);
  }
  void Ask(std::string_view question, int admit) {
    // A copy is taken because the list may be rebuilt while the question is open. The answer then
    // still concerns the person named in the text, not whoever the row shows by that time.
    const InviteCandidate candidate = GetData();
    alert_ = Alert::Ask(
        {.text = Lang(kModule, question, EscapeMarkup(candidate.guest.name)),
         .on_ok =
             [candidate, admit] {
               // Applicants and invited guests go by different requests: the first carries the
               // admit flag, the second needs only the user id.
               if (candidate.is_applicant) {
                 MarryCtrl::SendCSMarryHunyanOpera(HUNYAN_OPERA_TYPE::HUNYAN_OPERA_APPLICANT_OPERA,
                                                   candidate.guest.user_id, admit);
               } else {
                 MarryCtrl::SendQingYuanOperaReq(Opera::QINGYUAN_OPERA_TYPE_WEDDING_INVITE_GUEST,
                                                 candidate.guest.user_id);
               }
             },
         .has_check_box = true,
         .is_checked = false});
  }
  // Holds the row's latest question; asking again replaces it.
  Token alert_;
};

// ---- Booking ----

MarryYuYueView::MarryYuYueView(MarryData& data)
    : XuiBaseView({.title = Lang(kModule, "YuYueTitle"),
                   .config_tab = {{std::string(kLayouts), "layout_yuyue"}},
                   .texture_path_list = {"res/xui/marry.png"}}),
      data_(data) {}

void MarryYuYueView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetMarryResPath("marry_title_3"));
  const RoleVo& me = RoleData::Vo();
  Text("lbl_my_name").Set(me.name);
  Text("lbl_lover_name").Set(me.lover_name);
  reward_ = &Place<BaseCell>("ph_reward");
  slots_ = &Place<ListView<YuYueRender>>("ph_yuyue_list");
  // The clock is read at the tap: a slot whose booking closed since the last redraw is refused.
  slots_->SetSelectFilter([](const YuYueSlot& slot, int) {
    return IsBookable(slot) && !MarryData::IsApplyPassed(slot.row);
  });
  // The slot's number is stored, not its row, since rows can change places at the next flush.
  slots_->SetSelectCallBack([this](const YuYueSlot& slot, int) { yuyue_seq_ = slot.row.seq; });
  // Other couples book while the window stands, so the slot flags are asked for periodically until
  // release.
  UntilRelease() += GlobalTimerQuest::AddRunQuest([] { AskSlots(); }, kSlotQueryPeriod);
  OnClick("btn_go_yuyue", [this] { OnBook(); });
}

void MarryYuYueView::OnFlush(const FlushRequests&, int) {
  const std::vector<ItemDataWrapper>& rewards = data_.GetRewardItemData();
  // The cell holds a single item, so only the first reward is shown, and an empty list clears what
  // an earlier flush left there.
  rewards.empty() ? reward_->ClearData() : reward_->SetData(rewards.front());
  const YuYueRoleInfo& role = data_.GetYuYueRoleInfo();
  RichTextUtil::ParseRichText(Rich("rich_wedding_count"),
                              Lang(kModule, "WeddingCount", role.marry_count), kWeddingCountFont,
                              COLOR3B::DARK_GREEN);
  // Slot 0 is a real slot, hence the comparison with -1. A couple with a booking gets the list
  // made for that slot, others the general one.
  slots_->SetDataList(role.param_ch4 > -1 ? data_.GetMarryIsYuYueCfg(role.param_ch4)
                                          : data_.GetMarryYuYueCfg());
  slots_->JumpToIndex(1);
  // This must follow SetDataList, because the marking reads the rows back from the list.
  MarkChosenSlot();
}

// The rows are sorted afresh at each redraw, so the mark follows the chosen slot, not its row. A
// chosen slot that has since been taken or has passed is forgotten: kept unmarked across closing
// and reshowing, the book button would book a slot the player no longer sees chosen.
void MarryYuYueView::MarkChosenSlot() {
  // The old mark belongs to a row position, which may now hold another slot, so it is removed
  // before the search.
  slots_->CancelSelect();
  const std::vector<YuYueSlot> slots = slots_->GetDataList();
  bool still_bookable = false;
  for (size_t k = 0; k < slots.size(); ++k) {
    if (slots[k].row.seq != yuyue_seq_ || !IsBookable(slots[k])) continue;
    // List positions start at 1 while the vector starts at 0: a chosen slot found at k = 2 is
    // selected as row 3.
    slots_->SetSelected(static_cast<int>(k) + 1);
    still_bookable = true;
  }
  // With -1 stored, OnBook asks for a choice instead of sending a stale number.
  if (!still_bookable) yuyue_seq_ = -1;
}

void MarryYuYueView::OnBook() {
  // The right to hold a wedding is checked before the choice of slot, so a couple with a count of
  // 0 learns of that first, whatever they have chosen.
  if (data_.GetYuYueRoleInfo().marry_count < 1) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "WeddingCountTips"));
  }
  if (yuyue_seq_ < 0) return SysMsgCtrl::ErrorRemind(Lang(kModule, "YuYueTime"));
  MarryCtrl::SendQingYuanOperaReq(Opera::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE, yuyue_seq_);
  // Asking at once spares the player the wait for the next timed query before the list can reflect
  // the booking.
  AskSlots();
}

// ---- Invitations ----

MarryInviteView::MarryInviteView(MarryData& data)
    : XuiBaseView({.title = Lang(kModule, "InviteTitle"),
                   .config_tab = {{std::string(kLayouts), "layout_invite"}},
                   .texture_path_list = {"res/xui/marry.png"}}),
      data_(data) {}

void MarryInviteView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  invites_left_ = &Place<NumberBar>("ph_invite_left", kInviteDigits, NumberBarGravity::Center);
  invites_most_ = &Place<NumberBar>("ph_invite_most", kInviteDigits, NumberBarGravity::Left);
  invites_left_->SetSpace(kInviteDigitSpace);
  invites_most_->SetSpace(kInviteDigitSpace);
  candidates_ = &Place<ListView<CandidateRender>>("ph_invite_list");
  guests_ = &Place<ListView<WeddingGuest>>(
      "ph_guests_list",
      [](auto& row, const WeddingGuest& guest) { row.Text("lbl_name").Set(guest.name); });
  // The lambda copies the tab number, so it does not depend on the loop variable.
  for (const auto& [tab, button] : kTabButtons) OnClick(button, [this, tab] { ShowTab(tab); });
  OnClick("btn_add_guests", [this] {
    // The question is tied to this opening of the window and goes away when it closes.
    UntilClose() += Alert::Ask(
        {.text = Lang(kModule, "AddCountTips", data_.GetMarryOtherCfg().wedding_buy_guest_price),
         .on_ok =
             [] {
               MarryCtrl::SendQingYuanOperaReq(Opera::QINGYUAN_OPERA_TYPE_WEDDING_BUY_GUEST_NUM);
             },
         .has_check_box = true,
         .is_checked = false});
  });
  UntilRelease() += data_.invite_guests.Follow(*this);
  // GetAllGuildData only sends for the members, and the guild tab is drawn from those at hand, so
  // the arrival of the list has to trigger another flush.
  UntilRelease() += guild::OnMemberList([this] { Flush(); });
}

// Each opening asks afresh for everything the tabs draw on: friends, guild, applicants and the
// guest record. OnFlush copes with the answers coming later.
void MarryInviteView::OpenCallBack() {
  SocietyCtrl::SendFriendInfoReq();
  guild::GetAllGuildData();
  MarryCtrl::SendCSMarryHunyanOpera(HUNYAN_OPERA_TYPE::HUNYAN_GET_APPLICANT_INFO);
  MarryCtrl::SendQingYuanOperaReq(Opera::QINGYUAN_OPERA_TYPE_WEDDING_GET_YUYUE_INFO);
}

// The chosen list is requested again, since who is online changes, and the flush meanwhile draws
// what is already known. Applicants are not requested here.
void MarryInviteView::ShowTab(int tab) {
  select_type_ = tab;
  if (tab == kFriends) SocietyCtrl::SendFriendInfoReq();
  if (tab == kGuildMembers) guild::GetAllGuildData();
  Flush();
}

void MarryInviteView::OnFlush(const FlushRequests&, int) {
  // Without the guest record neither the counts nor the filtering of candidates can be worked out,
  // so the whole redraw waits for it.
  if (!data_.invite_guests.Received()) return;
  const SCQingYuanWeddingAllInfo& record = *data_.invite_guests;
  guests_->SetDataList(record.guests_list);
  const std::vector<WeddingGuest>& applicants = data_.GetWeddingApplicantInfo();
  // The mark follows the applicants whichever tab is shown, so a request is noticed from the other
  // two as well.
  Show("img_applicant_remind", !applicants.empty());
  std::vector<InviteCandidate> candidates;
  if (select_type_ == kApplicants) {
    // Applicants are listed unfiltered, and the true flag makes their rows show the refusal button
    // and answer by the applicant request.
    for (const WeddingGuest& applicant : applicants) candidates.push_back({applicant, true});
  } else if (select_type_ == kGuildMembers) {
    candidates = GuildCandidates(record.guests_list);
  } else {
    candidates = FriendCandidates(record.guests_list);
  }
  candidates_->SetDataList(std::move(candidates));
  // With 10 places and 3 guests invited the bars read 7 and 10; buying places raises both once the
  // new record arrives.
  invites_left_->SetNumber(record.can_invite_guest_num - record.has_invite_guests_num);
  invites_most_->SetNumber(record.can_invite_guest_num);
  for (const auto& [tab, button] : kTabButtons) {
    const bool shown = tab == select_type_;
    Button(button).SetPicture(ResPath::GetCommon(shown ? "btn_133_select" : "btn_133"));
    const Color caption = shown ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN;
    // Both caption colours are set alike, so the caption has one look for the tab's state.
    Button(button).SetCaptionColors(caption, caption);
  }
}

// The filter runs at each flush, so a friend who has been invited drops out as soon as a new
// record names them a guest.
std::vector<InviteCandidate> MarryInviteView::FriendCandidates(
    const std::vector<WeddingGuest>& guests) const {
  const int64_t lover = RoleData::Vo().lover_uid;
  std::vector<InviteCandidate> candidates;
  for (const FriendInfo& f : SocietyData::Instance().GetFriendList()) {
    if (f.is_online && f.user_id != lover && !IsGuest(guests, f.user_id)) {
      candidates.push_back({{.name = f.gamename, .user_id = f.user_id}, false});
    }
  }
  return candidates;
}

std::vector<InviteCandidate> MarryInviteView::GuildCandidates(
    const std::vector<WeddingGuest>& guests) const {
  const RoleVo& me = RoleData::Vo();
  std::vector<InviteCandidate> candidates;
  for (const GuildMemberEntry& member : guild::Members()) {
    const bool other = member.uid != me.role_id && member.uid != me.lover_uid;
    // The member list can contain the role and the lover, hence both exclusions. Only is_online
    // equal to 1 counts as online; other values leave the member out.
    if (member.is_online == 1 && other && !IsGuest(guests, member.uid)) {
      candidates.push_back({{.name = member.role_name, .user_id = member.uid}, false});
    }
  }
  return candidates;
}

}  // namespace corvanth
