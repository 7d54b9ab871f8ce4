/*
 * Runs the arena's main window: it draws the player's record, the recent fights, the matching
 * countdown and the join-times reward, and turns taps into requests through the controller. Redraw
 * copies the current reward row into members that the reward effect and the claim button read, so
 * a tap acts on what was last drawn. Opening work waits for the load to end. Activity changes set
 * act_state_ and the open timer, and a closed activity clears the matching in the shared data
 * before the next flush.
 */
#include "features/arenas/kuafu_onevone/kuafu_onevone_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "features/arenas/kuafu_onevone/kf_1v1_title.h"
#include "features/arenas/kuafu_onevone/kuafu_onevone_ctrl.h"
#include "features/common/roles/role_display.h"
#include "features/common/tips/tips_api.h"
#include "features/guidance/story/story.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr double kRoleScale = 0.8;
constexpr double kRoleRetrySeconds = 1;
constexpr int kRewardEffect = 3063;
constexpr double kRewardEffectFrame = 0.13;
constexpr double kRewardEffectScale = 1.1;
constexpr int kBuyEffect = 97;
// The reward effect follows the third join-times reward, whichever row is shown.
constexpr int kRewardEffectSeq = 2;
constexpr int kInfoPage = 1;

}  // namespace

KuafuOnevoneView::KuafuOnevoneView(const KuafuOnevoneData& data)
    : XuiBaseView({.name = "KuafuOnevoneView",
                   .view_name = std::string(GuideModuleName::KuafuOneVsOne),
                   .title = Lang("Kuafu1V1", "Title"),
                   .config_tab = {{"kuafu_onevsone_ui_cfg", "layout_kf_1v1"},
                                  {"kuafu_onevsone_ui_cfg", "layout_kf_1v1_rank"}},
                   .texture_path_list = {"res/xui/kf_1v1.png", "res/xui/yizhandaodi.png"},
                   .is_async_load = false}),
      data_(data) {}

// Defined here because the header only declares Alert, and unique_ptr needs the complete type to
// delete it.
KuafuOnevoneView::~KuafuOnevoneView() = default;

void KuafuOnevoneView::ChangeIndex(int index) {
  // Only the number changes here; the layouts switch when the flush reaches Redraw.
  index_ = index;
  Flush();
}

void KuafuOnevoneView::LoadCallBack(int, int loaded_times) {
  // The set-up below serves the whole window; a second run would add another title and replace the
  // dialog.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetKf1V1("word_title"));
  PlaceKf1V1TitleIcon(*GetRootNode());
  role_ = Place<RoleDisplay>("ph_role");
  role_->SetScale(kRoleScale);
  auto& news = Place<ListView<JjxxItemRender>>("ph_jjxx_list");
  news_list_ = news;
  FillNews();
  // The price goes into the text at load and stays as it was then for as long as this dialog
  // lives.
  buy_dialog_ = std::make_unique<Alert>(AlertOptions{
      .text = Lang("Kuafu1V1", "BuyChallengeTimes", KuafuOnevoneData::GetBuyTimeCost()),
      .on_ok = [] { KuafuOnevoneCtrl::SendCSCross1v1BuyTimeReq(); },
      .has_check_box = true,
      .is_checked = false,
      .check_text = Lang("Common", "DontTip")});
  OnClick("layout_gongxun_shop",
          [] { FunOpen::Instance().OpenViewByName(GuideModuleName::Shop, TabIndex::shop_honor); });
  OnClick("btn_matching", [this] { OnClickMatch(); });
  OnClick("btn_tips", [] {
    DescTip::SetContent(Lang("Kuafu1V1", "Kf1v1AfterTips"), Lang("Kuafu1V1", "Kf1v1Tips"));
  });
  OnClick("btn_rank_view", [] { KuafuOnevoneCtrl::Instance().Open1v1RankView(); });
  OnClick("btn_get_reward", [this] { OnClickGetReward(); });
  OnClick("btn_buy_times", [this] { buy_dialog_->Open(); });
  if (Node* close = GetCloseBtn()) close->SetOnClick([this] { OnCloseHandler(); });
  is_loaded_ = true;
  // A window that loads as it opens does its opening work once, when the opening ends; one whose
  // load ends after the opening does it here.
  if (IsOpen()) OpenWork();
  KuafuOnevoneCtrl::Instance().AskCrossScoreRank();
}

// The rank page goes back to the information page; the information page closes the window.
void KuafuOnevoneView::OnCloseHandler() {
  if (index_ != kInfoPage) return ChangeIndex(kInfoPage);
  Close();
}

// Until the window has loaded, its opening work waits for the load.
void KuafuOnevoneView::OpenCallBack() {
  if (is_loaded_) OpenWork();
}

void KuafuOnevoneView::OpenWork() {
  // What is already kept is drawn first, so the window is not blank while the requests below are
  // under way.
  ShowRole();
  FillNews();
  Flush();
  KuafuOnevoneCtrl::AskWeekList();
  KuafuOnevoneCtrl::SendCross1v1WeekRecordQuery();
  // Called once directly, so the state is known without waiting for a change to be notified.
  UpdataActState();
  UntilClose() += ActivityData::Instance().NotifyActChangeCallback(
      [this](const ActivityChange&) { UpdataActState(); });
}

// Only the activity listener ends with the closing; the waiting for the main role ends too, so
// that no retry reaches a hidden window, and the next opening starts it again.
void KuafuOnevoneView::CloseCallBack(CloseReason) { role_retry_ = {}; }

void KuafuOnevoneView::ReleaseCallBack() {
  // The timers' callbacks capture this window and write to its nodes, so they end with the
  // release. Emptied effect handles let the next load create the sprites again, and is_loaded_
  // makes the next opening wait for that load.
  match_count_down_ = {};
  open_timer_ = {};
  role_retry_ = {};
  buy_dialog_.reset();
  reward_effect_ = {};
  buy_effect_ = {};
  is_loaded_ = false;
}

// The role may not exist yet at the first opening.
void KuafuOnevoneView::ShowRole() {
  const RoleVo& vo = RoleData::Vo();
  // The role counts as ready once it has an id and its prof does not end in 0: a prof of 10 waits,
  // 11 is shown.
  if (vo.role_id == 0 || vo.prof % 10 == 0) {
    // The check repeats each second until the role is ready, and the member holds one pending
    // retry.
    role_retry_ = GlobalTimerQuest::AddDelayTimer([this] { ShowRole(); }, kRoleRetrySeconds);
    return;
  }
  if (role_) role_->SetRoleVo(vo);
}

void KuafuOnevoneView::FillNews() {
  if (news_list_) news_list_->SetDataList(data_.GetKf1V1News());
}

void KuafuOnevoneView::OnFlush(const FlushRequests& requests, int) {
  // A request for "news" alone refills just the list and leaves the matching countdown running
  // undisturbed.
  if (requests.All()) {
    Redraw();
  } else if (requests.Has("news")) {
    FillNews();
  }
  RedrawBuyEffect();
}

void KuafuOnevoneView::Redraw() {
  FillNews();
  // During a story both layouts keep their visibility, while the texts below are still updated. A
  // page change made meanwhile shows at the first redraw after the story.
  if (!Story::Instance().GetIsStoring()) {
    Show("layout_kf_1v1", index_ == 1);
    Show("layout_kf_1v1_rank", index_ == 2);
  }
  Rich("rich_open_txt").Set(Lang("Kuafu1V1", "OpenTip"));
  const std::optional<SCCrossActivity1V1SelfInfo>& info = data_.Get1V1Info();
  // Before the record arrives the score is a placeholder and the reward members keep their values.
  // The matching text needs no record, so it is drawn all the same.
  if (!info) {
    Text("lbl_jifen").Set("--");
    RedrawMatchText();
    return;
  }
  const Cross1v1JoinTimesRow* row = data_.GetJoinTimesReward(info->cross_day_join_1v1_count);
  const std::optional<int> reward_rank = data_.GetMyRewardRank(RoleData::Vo().role_id);
  cur_join_times_ = info->cross_day_join_1v1_count;
  // Without a row the earlier reward stays. Before the first row need_join_times_ is 0, which the
  // effect and the claim button both treat as not reached.
  if (row) {
    cur_reward_seq_ = row->seq;
    need_join_times_ = row->jion_times;
    // The reward depends on the role's level at this redraw; a tap before the goal is reached
    // opens this item.
    item_data_ = row->RewardFor(RoleData::Level());
  }
  Text("lbl_jifen").Set(Format("%d", info->cross_score_1v1));
  Text("lbl_cur_jifen").Set(Format("%d", info->cross_1v1_curr_activity_add_score));
  Text("lbl_jion_times").Set(Format("%d/%d", cur_join_times_, need_join_times_));
  Text("lbl_my_rank").Set(reward_rank ? Format("%d", *reward_rank) : std::string());
  Text("lbl_surplus_times").Set(Format("%d", data_.GetLeftTimes()));
  Text("label_honor").Set(Format("%d", RoleData::Vo().honour));
  RedrawRewardEffect();
  RedrawMatchText();
}

void KuafuOnevoneView::RedrawRewardEffect() {
  // Without the first test, 0 matches against a need of 0 would count as reached.
  const bool reached = need_join_times_ > 0 && cur_join_times_ >= need_join_times_;
  // The sprite is created the first time the goal is reached and reused afterwards; adding one per
  // redraw would pile them up on the button.
  if (reached && !reward_effect_) {
    Node& button = GetNode("btn_get_reward");
    AnimateSprite& effect =
        button.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kRewardEffect),
                                  AnimOptions{.frame_interval = kRewardEffectFrame});
    effect.SetScale(kRewardEffectScale);
    effect.SetPosition(button.ContentSize().Center());
    effect.SetName("img_reward_effect");
    reward_effect_ = effect;
  }
  if (!reward_effect_) return;
  reward_effect_->SetVisible(reached && data_.GetJionTimesRewardIsGet(kRewardEffectSeq) == 0);
}

void KuafuOnevoneView::RedrawMatchText() {
  const Cross1v1MatchInfo& match = data_.Get1V1MacthInfo();
  // The end is a server time, so the server's clock is used: an end at 1000 seen at 988.5 leaves
  // 11.5 seconds, shown as 12.
  const double left = match.match_end_left_time - TimeCtrl::GetServerTime();
  // Dropping the countdown here keeps a later tick from writing over the idle text.
  if (match.result == 0) {
    is_wait_match_ = false;
    match_count_down_ = {};
    Rich("rich_match_txt").Set(Lang("Kuafu1V1", "ClickMatchTxt"));
    return;
  }
  // When the countdown completes, the kept match info is not reset, so a later redraw can still
  // find a non-zero result. Its passed end must not start the wait again.
  if (left <= 0) return;
  is_wait_match_ = true;
  const auto show_left = [this](double seconds) {
    // Rounding up shows 0.2 seconds as 1, and the lower bound keeps a late update from showing a
    // negative number.
    Rich("rich_match_txt")
        .Set(Lang("Kuafu1V1", "OnMatchTxt", static_cast<int>(std::ceil(std::max(0.0, seconds)))));
  };
  show_left(left);
  // Each redraw starts again with the time left until the same fixed end, so redrawing does not
  // lengthen the wait.
  match_count_down_ = CountDownManager::AddCountDown(
      kMatchCountDownKey,
      {.total_time = left,
       .interval = 1,
       .on_update = [show_left](double elapsed, double total) { show_left(total - elapsed); },
       .on_complete =
           [this] {
             is_wait_match_ = false;
             Rich("rich_match_txt").Set(Lang("Kuafu1V1", "ClickMatchTxt"));
           }});
}

void KuafuOnevoneView::RedrawBuyEffect() {
  const std::optional<SCCrossActivity1V1SelfInfo>& info = data_.Get1V1Info();
  // Without a record no purchases are assumed. If GetMaxJionTimes gives 10, the effect shows up to
  // 9 purchases and hides at 10.
  const int buys = info ? info->today_buy_times : 0;
  const bool wanted = KuafuOnevoneData::GetMaxJionTimes() - buys > 0;
  if (wanted && !buy_effect_) {
    Node& button = GetNode("btn_buy_times");
    AnimateSprite& effect = button.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kBuyEffect));
    effect.SetPosition(button.ContentSize().Center());
    effect.SetName("img_buy_effect");
    buy_effect_ = effect;
  }
  if (buy_effect_) buy_effect_->SetVisible(wanted);
}

void KuafuOnevoneView::UpdataActState() {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::KF_ONEVONE);
  // An unknown status changes nothing, neither the state nor a running timer.
  if (!status) return;
  act_state_ = status->status;
  if (act_state_ == ACTIVITY_STATUS::CLOSE) {
    // The timer goes first, so its end cannot report a closing that has already been handled.
    open_timer_ = {};
    ResetMatch();
    return;
  }
  // A missing next time counts as 0 left, so no new countdown starts.
  const double left = status->next_time ? *status->next_time - TimeCtrl::GetServerTime() : 0;
  if (left <= 0) return;
  open_timer_ = CountDownManager::AddCountDown(
      kOpenTimerKey, {.total_time = left, .on_complete = [this] { OnActivityCountDownEnd(); }});
}

void KuafuOnevoneView::OnActivityCountDownEnd() {
  // The state moves on locally when the time runs out: STANDY becomes OPEN without a notice, and
  // OPEN becomes CLOSE with one. The next activity change overwrites it through UpdataActState.
  if (act_state_ == ACTIVITY_STATUS::STANDY) {
    act_state_ = ACTIVITY_STATUS::OPEN;
    return;
  }
  if (act_state_ != ACTIVITY_STATUS::OPEN) return;
  act_state_ = ACTIVITY_STATUS::CLOSE;
  SysMsgCtrl::ErrorRemind(ActivityData::ClosedNotice(ACTIVITY_TYPE::KF_ONEVONE));
  ResetMatch();
}

void KuafuOnevoneView::ResetMatch() {
  // The view holds the data as const, so the change goes through the controller. The flush then
  // finds a result of 0, and RedrawMatchText stops the countdown and clears is_wait_match_.
  KuafuOnevoneCtrl::Instance().Data().ResetMatch();
  Flush();
}

// A tap while waiting says so, and asks again all the same.
void KuafuOnevoneView::OnClickMatch() {
  if (is_wait_match_) SysMsgCtrl::ErrorRemind(Lang("Kuafu1V1", "WaitingMatchTip"));
  KuafuOnevoneCtrl::SendCrossMatch1V1Req();
}

void KuafuOnevoneView::OnClickGetReward() {
  // One button does two jobs: at 5/5 it sends the claim for the row last drawn, at 3/5 it opens
  // the tip of the reward item, if one is known.
  if (need_join_times_ > 0 && cur_join_times_ >= need_join_times_) {
    KuafuOnevoneCtrl::SendCSCross1v1FetchRewardReq(CROSS_1V1_FETCH_REWARD_TYPE_JOIN_TIMES,
                                                   cur_reward_seq_);
    return;
  }
  if (item_data_) tips::OpenItem(*item_data_);
}

}  // namespace corvanth
