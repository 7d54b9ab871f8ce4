/*
 * Draws the matching window and turns taps into requests to the server. It refreshes along two
 * paths: a flush redraws the side, the reward and the matching prompt from KuafuPVPData, while
 * activity changes redraw the state, the match button's enabling and the count-down from
 * ActivityData. Taps do not alter the shared data; the window changes when the server's answer is
 * stored and the controller flushes it. The reward button depends on the threshold and item that
 * the last flush left behind.
 */
#include "features/arenas/kuafu_pvp/kuafu_pvp_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/arenas/kuafu_pvp/kuafu_pvp_ctrl.h"
#include "features/common/tips/tips_api.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kRewardEffect = 3063;
constexpr double kRewardEffectFrame = 0.13;
constexpr float kRewardEffectScale = 1.1F;
constexpr float kRewardEffectAbove = 12;
constexpr int kPromptFont = 20;
// Must equal the controller's state of the same name, which is private to its own source file.
constexpr int kMatchingOver = 3;
constexpr size_t kMaxTeam = 3;
constexpr Color kShortOfMatches{0xff, 0x00, 0x00};
constexpr Color kEnoughMatches{0xf3, 0xf2, 0x32};

// Two padded digits per channel keep the result six long: kShortOfMatches gives ff0000.
std::string HexOf(Color color) { return Format("%02x%02x%02x", color.r, color.g, color.b); }

}  // namespace

KuafuPVPView::KuafuPVPView(const KuafuPVPData& data)
    : XuiBaseView({.name = "KuafuPVPView",
                   .view_name = std::string(GuideModuleName::KuafuPVP),
                   .title = Lang("KuafuPVP", "Title"),
                   .config_tab = {{"kuafu_pvp_ui_cfg", "layout_3v3"}},
                   .texture_path_list = {"res/xui/kf_3v3.png", "res/xui/yizhandaodi.png",
                                         "res/xui/kf_1v1.png"},
                   .is_async_load = false}),
      data_(data) {}

// Defined here because the header only declares Alert, and destroying the unique_ptr to it needs
// the full type.
KuafuPVPView::~KuafuPVPView() = default;

// The plain rule would bind the match button only when the window loads in an ordinary scene, and
// it would stay dead until a reload when the window loaded anywhere else. It works wherever the
// window was loaded; where the player stands is asked at the tap.
void KuafuPVPView::LoadCallBack(int, int loaded_times) {
  // The title and the tap handlers are set up at the first load only; a repeat would create a
  // second title.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetKf3V3("t_kfpvp"));
  OnClick("layout_rongyu_shop", [] {
    FunOpen::Instance().OpenViewByName(GuideModuleName::Shop, TabIndex::shop_cross_honor);
  });
  OnClick("btn_tips", [] {
    DescTip::SetContent(Lang("KuafuPVP", "KfPvPAfterTips"), Lang("KuafuPVP", "KfPvPTips"));
  });
  OnClick("btn_get_reward", [this] { ClickToPVPGetReward(); });
  OnClick("btn_matching", [this] {
    if (Scene::Instance().GetSceneType() != SceneType::Common) return;
    MatchingHandler();
  });
}

void KuafuPVPView::OpenCallBack() {
  // The request's answer comes later and flushes again; until then the flush below shows the side
  // already known.
  KuafuPVPCtrl::SendCrossMultiuserChallengeGetBaseSelfSideInfo();
  Flush();
  // Called once by hand because the subscription below ends with each close, and the activity may
  // have changed since.
  UpdataActState();
  UntilClose() += ActivityData::Instance().NotifyActChangeCallback(
      [this](const ActivityChange&) { UpdataActState(); });
}

// Emptying the handles matters for the next load: FlushSlots and FlushRewardEffect create their
// nodes only when the handle is empty. The count-down is removed too, as its callbacks capture
// this view and write to its labels.
void KuafuPVPView::ReleaseCallBack() {
  mate_list_ = {};
  match_dialog_.reset();
  reward_effect_ = {};
  open_timer_ = {};
  CountDownManager::RemoveCountDown(kOpenTimerKey);
}

void KuafuPVPView::OnFlush(const FlushRequests&, int) {
  FlushSlots();
  FlushReward();
  FlushMatchPrompt();
}

void KuafuPVPView::FlushSlots() {
  const std::vector<CrossMultiuserMate>& mates = data_.GetMatesInfo();
  for (int slot = 0; slot < kSlots; ++slot) {
    // Renders are placed at the first flush and reused, slot 0 in ph_mate1 and so on. With two
    // mates the third slot gets nullopt, which marks it empty; mates beyond the third are not
    // drawn, since the server's own list is stored uncut.
    Handle<KfPVPMateItemRender>& render = mate_list_[static_cast<size_t>(slot)];
    if (!render) render = Place<KfPVPMateItemRender>(Format("ph_mate%d", slot + 1));
    const auto position = static_cast<size_t>(slot);
    render->SetData(position < mates.size() ? KfPVPMateSlot(mates[position]) : std::nullopt);
  }
}

void KuafuPVPView::FlushReward() {
  const int today = data_.GetActivityInfo().today_match_count;
  // The row moves on as rewards are claimed, so the threshold and item are taken afresh at each
  // flush. Without a row both keep their last values.
  if (const KuafuTvtJoinTimesRow* row = data_.GetJoinTimesReward(today)) {
    item_data_ = row->reward_item_l;
    need_join_times_ = row->jion_times;
  }
  // Two goals are shown side by side: this label counts towards the next reward row, the text
  // below towards kDailyMatches. With 4 matches and a row at 5 it reads 4/5, while the prompt is
  // red because 4 is under 10.
  Text("lbl_jion_times").Set(Format("%d/%d", today, need_join_times_));
  const Color color = today < kDailyMatches ? kShortOfMatches : kEnoughMatches;
  Rich("rich_pass_count")
      .Set(HtmlTool::GetHtml(
          Lang("KuafuPVP", "RewardfinishTips", HexOf(color), today, kDailyMatches), COLOR3B::WHITE,
          kPromptFont));
  FlushRewardEffect(today);
}

void KuafuPVPView::FlushRewardEffect(int today) {
  const bool reached = today >= need_join_times_;
  // The effect is made the first time the threshold is reached and afterwards only shown or
  // hidden. If the row at 5 gives way to one at 10 while today stands at 6, it is hidden again.
  if (reached && !reward_effect_) {
    Node& button = GetNode("btn_get_reward");
    AnimateSprite& effect =
        GetNode("layout_3v3")
            .Add<AnimateSprite>(ResPath::GetEffectAnimPath(kRewardEffect),
                                AnimOptions{.frame_interval = kRewardEffectFrame});
    // The effect hangs under layout_3v3, while the button's position is relative to its own
    // parent, so the point goes through screen coordinates to suit both.
    const Vec2 centre = button.Parent()->ConvertToScreen(button.Position());
    effect.SetPosition(GetNode("layout_3v3").ConvertFromScreen(centre) +
                       Vec2{0, kRewardEffectAbove});
    effect.SetScale(kRewardEffectScale);
    effect.SetZOrder(button.ZOrder() + 1);
    effect.SetName("img_reward_effect");
    reward_effect_ = effect;
  }
  if (reward_effect_) reward_effect_->SetVisible(reached);
}

bool KuafuPVPView::IsMatching() const {
  const int state = data_.GetMatchStateInfo().matching_state;
  // States 0, 1 and 2 count as matching; -1, before any word from the server, and 3 do not.
  return state >= 0 && state != kMatchingOver;
}

void KuafuPVPView::FlushMatchPrompt() {
  const std::vector<std::string> titles = LangList("KuafuPVP", "MatchBtnTxt");
  const size_t title = IsMatching() ? 1 : 0;
  Rich("rich_match_txt")
      .Set(HtmlTool::GetHtml(Lang("KuafuPVP", IsMatching() ? "OnMatchTxt" : "ClickMatchTxt"),
                             COLOR3B::WHITE, kPromptFont));
  // Caption 0 offers to start and caption 1 to call off; a language list too short for the index
  // leaves the button's caption unchanged.
  if (title < titles.size()) Button("btn_matching").SetCaption(titles[title]);
}

void KuafuPVPView::UpdataActState() {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::KF_PVP);
  // Only an open activity enables the button. In preparation the count-down runs but matching
  // cannot be started, and an activity without a status is treated as ended.
  Button("btn_matching").SetEnabled(status && status->status == ACTIVITY_STATUS::OPEN);
  if (!status) {
    Text("lbl_act_state").Set(Lang("Activity", "YiJieShu"));
    Show("lbl_act_time", false);
    return;
  }
  // Kept as a member because the count-down's end needs to know which phase has run out.
  act_state_ = status->status;
  switch (act_state_) {
    case ACTIVITY_STATUS::OPEN:
    case ACTIVITY_STATUS::STANDY:
      Text("lbl_act_state")
          .Set(Lang("Activity",
                    act_state_ == ACTIVITY_STATUS::OPEN ? "KaiQiZhong" : "ZhunBeiZhong"));
      Show("lbl_act_time", true);
      // Both phases count down to next_time. A missing time becomes 0, which lies in the past and
      // so shows a zero clock without starting a timer.
      ActivityCountDownTimer(status->next_time.value_or(0));
      break;
    default:
      open_timer_ = {};
      CountDownManager::RemoveCountDown(kOpenTimerKey);
      Text("lbl_act_state").Set(Lang("Activity", "YiJieShu"));
      Show("lbl_act_time", false);
      break;
  }
}

// Runs on past a close of the window, until its end, a closed activity or the window's release.
void KuafuPVPView::ActivityCountDownTimer(int64_t end_time) {
  const double left = static_cast<double>(end_time) - TimeCtrl::GetServerTime();
  if (left <= 0) {
    Text("lbl_act_time").Set(TimeUtil::FormatSecond2HMS(0));
    return;
  }
  // This runs at each opening and each activity change, so the earlier count-down under the same
  // key is dropped before a new one is added.
  open_timer_ = {};
  CountDownManager::RemoveCountDown(kOpenTimerKey);
  // Starts at the value the first tick will show: with 60 seconds left the label reads 59 at once,
  // and after one second 60 - 1 gives 59 again.
  Text("lbl_act_time").Set(TimeUtil::FormatSecond2HMS(left - 1));
  open_timer_ = CountDownManager::AddCountDown(
      kOpenTimerKey, {.total_time = left,
                      .interval = 1,
                      .on_update =
                          [this](double elapsed, double total) {
                            const double remaining = total - elapsed;
                            // The final tick writes nothing, leaving the label to
                            // OnActivityCountDownEnd, which clears it.
                            if (remaining > 0)
                              Text("lbl_act_time").Set(TimeUtil::FormatSecond2HMS(remaining));
                          },
                      .on_complete = [this] { OnActivityCountDownEnd(); }});
}

// A preparation that runs out opens the activity on screen, though the button waits for the
// registry; an activity that runs out closes.
void KuafuPVPView::OnActivityCountDownEnd() {
  Text("lbl_act_time").Set("");
  // The else-if allows one step per count-down, so a preparation that has just become open is not
  // closed in the same call. The change is local to this window; the next UpdataActState
  // overwrites it with the registry's status.
  if (act_state_ == ACTIVITY_STATUS::STANDY) {
    act_state_ = ACTIVITY_STATUS::OPEN;
    Text("lbl_act_state").Set(Lang("Activity", "KaiQiZhong"));
  } else if (act_state_ == ACTIVITY_STATUS::OPEN) {
    act_state_ = ACTIVITY_STATUS::CLOSE;
    Text("lbl_act_state").Set(Lang("Activity", "YiJieShu"));
    // The plain rule floats the closing words alone; ours are worded to follow an activity's
    // name (" has ended."), and alone they would float as a sentence with no subject.
    SysMsgCtrl::ErrorRemind(ActivityData::ClosedNotice(ACTIVITY_TYPE::KF_PVP));
  }
}

void KuafuPVPView::MatchingHandler() {
  // One button serves both ways: during matching a tap calls it off at once, otherwise it asks for
  // confirmation first.
  if (IsMatching()) {
    KuafuPVPCtrl::SendCrossMultiuerChallengeCancelMatching();
    return;
  }
  // Built once and reused, as its OK action never changes; only the text is set anew before each
  // opening.
  if (!match_dialog_) {
    match_dialog_ = std::make_unique<Alert>(
        AlertOptions{.on_ok = [] { KuafuPVPCtrl::SendCrossMultiuserChallengeMatchgingReq(); }});
  }
  const std::vector<CrossMultiuserMate>& mates = data_.GetMatesInfo();
  if (mates.size() > 1) {
    // The limit is checked against the social team rather than the mates shown: a team of 4 is
    // turned away, one of 3 goes on. A player with no other mates listed skips this check and gets
    // the solo wording.
    if (SocietyData::Instance().GetTeamMemberList().size() > kMaxTeam) {
      SysMsgCtrl::ErrorRemind(Lang("KuafuPVP", "MaxTeammateTips"));
      return;
    }
    std::string lines;
    for (const CrossMultiuserMate& mate : mates) {
      // The prompt lists the others only, so the player's own entry is left out. Names are escaped
      // because players choose them, and the label would otherwise read their characters as
      // markup.
      if (mate.uid == RoleData::Vo().role_id) continue;
      lines +=
          Format("    %s %s\n", EscapeMarkup(mate.user_name), Lang("Common", "Ji", mate.level));
    }
    match_dialog_->SetLableString(Lang("KuafuPVP", "TeamMatch", lines));
  } else {
    match_dialog_->SetLableString(Lang("KuafuPVP", "SelfMatch"));
  }
  match_dialog_->Open();
}

void KuafuPVPView::ClickToPVPGetReward() {
  // Uses the threshold from the last FlushReward. At a threshold of 5, the fifth match makes the
  // tap claim the reward; with 4 it opens the item's tip instead, provided a reward row has
  // supplied an item.
  if (data_.GetActivityInfo().today_match_count >= need_join_times_) {
    KuafuPVPCtrl::SendCrossMultiuserChallengeFetchDaycountReward();
    return;
  }
  if (item_data_) tips::OpenItem(*item_data_);
}

}  // namespace corvanth
