/*
 * Draws four windows around the couple dungeon: the friend picker, the task panel, the timed mark
 * choice and the wave tips. Controls are built on the first load and filled in OnFlush; the last
 * three windows read MarryFb, while the picker takes its friends from SocietyData. None of them
 * changes the model: picks go out through SocietyCtrl or MarryCtrl. The choice window carries
 * state from showing to closing, so it resets its buttons at each showing and stops its timer at
 * each close.
 */
#include "features/social/marriage/marry_fb_views.h"

#include <algorithm>
#include <string>

#include "base/count_down_manager.h"
#include "base/event_bus.h"
#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_fb.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "player/society/society_data.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/avatar_manager.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr std::string_view kLayouts = "marry_fb_ui_cfg";
constexpr float kRowGap = 5;
constexpr float kVipScale = 0.9F;
constexpr float kHeadScale = 0.7F;
constexpr float kRewardScale = 0.7F;
// The task panel's top edge stands this far above the screen's middle.
constexpr float kTaskTopAboveMiddle = 190;
// Half of this is taken from the top edge to place the panel's centre: 190 - 330 / 2 = 25 above
// the middle.
constexpr float kTaskPanelHeight = 330;
constexpr std::string_view kChooseTimer = "choose_fb_timer";
constexpr int kChooseOpacity = 200;
// The first tick of the count-down shows the time as it will be a second later.
constexpr double kFirstTick = 1;

}  // namespace

// ---- The friend picker ----

void FbFriendItemRender::CreateChild() {
  vip_ = &Place<NumberBar>("ph_vip_level", "res/xui/common/num_108_");
  vip_->SetScale(kVipScale);
  GetNode("img_vip").SetScale(kVipScale);
  GetNode("img_head").SetScale(kHeadScale);
}

void FbFriendItemRender::OnFlush() {
  const FriendInfo& friend_info = GetData();
  Text("lbl_gamename").Set(friend_info.gamename);
  Text("lbl_level").Set(RoleData::GetLevelString(friend_info.level));
  // The base profession serves both as the key of the name and as the index into the colours, so
  // the two always agree.
  const int prof = RoleData::GetRoleBaseProf(friend_info.prof).base;
  Text("lbl_prof").Set(LangAt("Common", "ProfName", prof), PROF_COLOR3B[prof]);
  const bool vip = friend_info.vip_level > 0;
  Show("img_vip", vip);
  vip_->SetVisible(vip);
  if (vip) vip_->SetNumber(friend_info.vip_level);
  AvatarManager::Instance().UpdateAvatarImg(Image("img_head"), friend_info.user_id,
                                            friend_info.prof, false, false);
}

// The model is accepted but not kept, as this window asks nothing of it.
MarryFriendView::MarryFriendView(MarryFb&)
    : XuiBaseView({.name = "MarryFriendView",
                   .title = Lang(kModule, "FbFriendTitle"),
                   .config_tab = {{std::string(kLayouts), "layout_fb_friend"}},
                   .texture_path_list = {"res/xui/marry.png"}}) {}

void MarryFriendView::LoadCallBack(int, int loaded_times) {
  // Later loads stop here, so the list, the click handler and the event binding are made once.
  if (loaded_times > 1) return;
  list_ = &Place<ListView<FbFriendItemRender>>("ph_fbfriend_list");
  list_->SetItemsInterval(kRowGap);
  list_->SetSelectCallBack([this](const FriendInfo& picked, int) { chosen_ = picked.user_id; });
  OnClick("btn_goto_fb", [this] { InviteToFbHandler(); });
  UntilRelease() +=
      GlobalEventSystem::Bind(OtherEventType::FRIEND_LIST_CHANGE, [this] { Flush(); });
}

void MarryFriendView::OnFlush(const FlushRequests&, int) {
  const int64_t lover = RoleData::Vo().lover_uid;
  std::vector<FriendInfo> friends = SocietyData::Instance().GetMarryFriendList(RoleData::Vo().sex);
  // The lover is left out, having a call button of their own on the dungeon tab.
  std::erase_if(friends, [lover](const FriendInfo& f) { return f.user_id == lover; });
  // Cleared before the list is refilled, so a pick from the old list cannot be invited, and with
  // an empty list the button sends nothing.
  chosen_ = 0;
  // Must be read before the move below, after which the vector's content can no longer be relied
  // on. Any redraw puts the selection back on the first row, whose index is 1.
  const bool any = !friends.empty();
  list_->SetDataList(std::move(friends));
  if (any) list_->SelectIndex(1);
}

void MarryFriendView::InviteToFbHandler() {
  if (chosen_ != 0) SocietyCtrl::ITeamInvite(chosen_);
}

// ---- The task panel ----

MarryFbTaskView::MarryFbTaskView(MarryFb& fb)
    : XuiBaseView({.name = "MarryFbTaskView",
                   .config_tab = {{std::string(kLayouts), "layout_fb_task"}},
                   .texture_path_list = {"res/xui/marry.png", "res/xui/fubenpanel.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = {0, 0.5},
                   .offset = {0, kTaskTopAboveMiddle - kTaskPanelHeight / 2}}),
      fb_(fb) {}

void MarryFbTaskView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  const CoupleGamesOtherRow& other = fb_.GetMarryOtherCfg();
  // The first row shows the reward for like choices and the second the one for differing choices,
  // as MarryFb::RewardFor picks them.
  const std::vector<ItemDataWrapper>* lists[] = {&other.lovers_fb_item1, &other.lovers_fb_item2};
  for (size_t row = 0; row < 2; ++row) {
    for (size_t place = 0; place < 3; ++place) {
      // The names count rows from 1 but places from 0, running from ph_cell1_0 to ph_cell2_2.
      BaseCell& cell = Place<BaseCell>(Format("ph_cell%d_%d", row + 1, place));
      cell.SetScale(kRewardScale);
      const std::vector<ItemDataWrapper>& items = *lists[row];
      // A list shorter than three leaves its last cells empty; items past the third are not shown.
      place < items.size() ? cell.SetData(items[place]) : cell.ClearData();
      // Both rows share one flat array: the last place of the second row is 1 * 3 + 2 = 5.
      cells_[row * 3 + place] = &cell;
    }
  }
}

void MarryFbTaskView::OnFlush(const FlushRequests&, int) {
  // Until the first record only the word picture is settled, by hiding it; the labels are left
  // untouched.
  if (!fb_.scene.Received()) {
    Show("img_word_tip", false);
    return;
  }
  const SCQingyuanFBInfo& run = *fb_.scene;
  const CoupleGamesOtherRow& other = fb_.GetMarryOtherCfg();
  // The name is escaped because the text is rich: markup characters in it would otherwise be read
  // as tags.
  Rich("rich_boss_name")
      .Set(
          Lang(kModule, "MarryFbTask", EscapeMarkup(other.lovers_fb_boss_name), run.kill_boss_num));
  Text("lbl_monster_num").Set(Format("%d/%d", run.kill_monster_num, other.lovers_fb_total_monster));
  Show("img_word_tip", fb_.ShowsWordTip());
  CentreWordTip();
}

// The word picture stands below the panel, at the screen's middle.
void MarryFbTaskView::CentreWordTip() {
  Node& tip = GetNode("img_word_tip");
  const Node* parent = tip.Parent();
  if (parent == nullptr) return;
  const float left = parent->ConvertToScreen({0, 0}).x;
  // The position is relative to the parent, so the parent's left edge on the screen is taken off.
  // On a screen 1280 wide with the parent at 40, x becomes 640 - 40 = 600; the height stays as
  // laid out.
  tip.SetPosition({RenderUnit::Instance().GetWidth() / 2 - left, tip.Position().y});
}

void MarryFbTaskView::ReleaseCallBack() { cells_ = {}; }

// ---- The mark choice ----

MarryFbChooseView::MarryFbChooseView(MarryFb& fb)
    : XuiBaseView({.name = "MarryFbChooseView",
                   .config_tab = {{std::string(kLayouts), "layout_fb_choose"}},
                   .texture_path_list = {"res/xui/marry.png"},
                   .is_modal = true,
                   .background_opacity = kChooseOpacity}),
      fb_(fb) {}

void MarryFbChooseView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (int button = 1; button <= kMarks; ++button) {
    // The number is captured by value, so each handler keeps its own after the loop has moved on.
    OnClick(Format("btn_choose_%d", button), [this, button] { OnClickChooseHandler(button); });
  }
  ShowFlags(0);
}

// The window may be shown again after an earlier choice, which left one button hidden and the
// others disabled, so all of that is undone before anything is drawn.
void MarryFbChooseView::ShowIndexCallBack(int) {
  choice_ = 0;
  for (int button = 1; button <= kMarks; ++button) {
    PushButton& choose = Button(Format("btn_choose_%d", button));
    choose.SetEnabled(true);
    choose.SetVisible(true);
  }
  // What remains by the server's clock, in seconds: an end at 1000 seen at 990.5 leaves 9.5. With
  // nothing left, neither the text nor the timer is started.
  const double left =
      static_cast<double>(fb_.scene->choose_end_timestamp) - TimeCtrl::GetServerTime();
  if (left > 0) {
    // Writes the text at once instead of waiting for the timer's first update. With 9.5 left it
    // shows 8.5, and with 1 or less it writes nothing.
    UpdateChooseCloseTime(kFirstTick, left);
    count_down_ = CountDownManager::AddCountDown(
        kChooseTimer, {.total_time = left,
                       .interval = 1,
                       .on_update = [this](double elapsed,
                                           double total) { UpdateChooseCloseTime(elapsed, total); },
                       .on_complete = [this] { CompleteChooseTime(); }});
  }
  ShowFlags(0);
  Flush();
  FlushIndex(GetShowIndex());
}

void MarryFbChooseView::OnFlush(const FlushRequests&, int) {
  for (int place = 0; place < kMarks; ++place) {
    // A card without a mark, as before the run's list arrives, uses the picture of mark 0.
    const std::optional<int> mark = fb_.MarkAt(place);
    Image(Format("img_flag_%d", place + 1))
        .SetPicture(ResPath::GetMarryResPath(Format("choose_mark_%d", mark.value_or(0))));
  }
}

void MarryFbChooseView::UpdateChooseCloseTime(double elapsed, double total) {
  const double left = total - elapsed;
  // At the end the last text stays as it is; closing is left to CompleteChooseTime.
  if (left <= 0) return;
  Text("lbl_choose_endtime")
      .Set(Lang(kModule, "MarryChooseTime", TimeUtil::FormatSecond2Str(left)));
}

void MarryFbChooseView::CompleteChooseTime() {
  // Time running out counts as choosing 0, sent only if no card was clicked, since a click has
  // already sent its mark.
  if (choice_ == 0) MarryCtrl::SendCSQingYuanFBChooseInfo(0);
  Close();
}

// The card's mark goes to the server, not the button's number.
void MarryFbChooseView::OnClickChooseHandler(int button) {
  // The first choice is final: choice_ stays set until the next showing, so further clicks send
  // nothing.
  if (choice_ != 0 || button < 1 || button > kMarks) return;
  choice_ = button;
  for (int other = 1; other <= kMarks; ++other) {
    Button(Format("btn_choose_%d", other)).SetEnabled(other == button);
  }
  ShowFlags(button);
  Show(Format("btn_choose_%d", button), false);
  // Buttons count from 1 and marks from 0, so button 2 sends the second mark of the list, at place
  // 1. A card without a mark sends 0, the same value as running out of time.
  MarryCtrl::SendCSQingYuanFBChooseInfo(fb_.MarkAt(button - 1).value_or(0));
}

// Shows the one flag of that number and hides the rest; 0 matches none and so hides them all.
void MarryFbChooseView::ShowFlags(int shown) {
  for (int flag = 1; flag <= kMarks; ++flag) {
    Show(Format("img_choose_flag_%d", flag), flag == shown);
  }
}

void MarryFbChooseView::CloseCallBack(CloseReason) {
  // The timer's callbacks hold this window, so it must stop however the window closes, be it by a
  // finished count-down or earlier.
  count_down_.Reset();
  CountDownManager::RemoveCountDown(kChooseTimer);
}

// ---- The wave tips ----

MarryFbTips::MarryFbTips(MarryFb& fb)
    : XuiBaseView({.name = "MarryFbTips",
                   .config_tab = {{std::string(kLayouts), "layout_fb_tips"}},
                   .texture_path_list = {"res/xui/marry.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      fb_(fb) {}

void MarryFbTips::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = &Place<ListView<FbWavesRow>>("ph_fbtips_list", [](auto& row, const FbWavesRow& tip) {
    row.Text("label_qyz").Set(Format("%d", tip.intimacy));
    // The number shown is one above the table's: a row of 4 waves reads 5. MarryFb::GetMaxWaveNum
    // returns the table's number without this step.
    row.Text("label_boshu").Set(Format("%d", tip.waves_num + 1));
  });
  Text("label_warm_tips").Set(Lang(kModule, "FbSeeTips"));
}

// The window's redraw waits while its opening animation plays, and the list fills with it.
void MarryFbTips::OnFlush(const FlushRequests&, int) {
  // A redraw that comes before the list is placed has nothing to fill.
  if (list_ == nullptr) return;
  list_->SetDataList(fb_.GetFbTipsList());
  // Each refill starts again from the first row, wherever the player had scrolled to.
  list_->JumpToIndex(1);
}

}  // namespace corvanth
