/*
 * Draws the lobby's three tabs: sign-up, match and ranking. The pages ask the server for the state
 * when shown and redraw from the stored data once the controller flushes them, so nothing is read
 * from a reply directly. The match page also runs a poll and two count-downs, one for the round
 * and one for the announced fight. Both write the same time label, and the round's is not started
 * while the fight's is registered.
 */
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_pages.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "base/timers.h"
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_ctrl.h"
#include "features/common/roles/role_display.h"
#include "framework/constants/colors.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

// Table times are hours and minutes in one number: 2105 divided by 100 gives hour 21, and the
// remainder gives minute 5.
constexpr int kHundred = 100;
constexpr float kRoleScale = 1.5F;
constexpr int kMedalRows = 3;

// False as well when the activity has no status yet.
bool IsStandBy() {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::KF_ONE_VS_N);
  return status && status->status == ACTIVITY_STATUS::STANDY;
}

bool IsOpen() {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::KF_ONE_VS_N);
  return status && status->status == ACTIVITY_STATUS::OPEN;
}

std::string TimeSuffix(std::string_view unit) { return LangAt("Common", "TimeList", unit); }

// Cuts each shortest run from `open` to `close`.
void CutBracketed(std::string& name, std::string_view open, std::string_view close) {
  // After a cut the search goes on from the same position, where the rest of the name has moved
  // up: "A(1)B(2)" becomes "AB". An opening mark without a closing one ends the work and stays in
  // the name. Adding the marks' own sizes matters because the full-width ones take several bytes.
  for (size_t from = name.find(open); from != std::string::npos; from = name.find(open, from)) {
    const size_t to = name.find(close, from + open.size());
    if (to == std::string::npos) return;
    name.erase(from, to + close.size() - from);
  }
}

}  // namespace

std::string ScheduleSpan(const std::string& weekday, int from_hhmm, int to_hhmm) {
  // The minute always takes two digits. Writing any minute but 0 as the plain number would show
  // 21:05 as "21:5", easily read as 21:50.
  const auto minute = [](int hhmm) { return Format("%02d", hhmm % kHundred); };
  return Lang("KuafuOneVsN", "BaoMinTimeDesc", weekday, from_hhmm / kHundred, minute(from_hhmm),
              to_hhmm / kHundred, minute(to_hhmm));
}

// Units that are 0 are left out, except the seconds: 3605 gives 1 hour and 5 seconds with no
// minutes, and 86400 gives 1 day and 0 seconds. Each remainder is taken from the whole number, so
// no unit is counted twice.
std::string OneVsNTimeLeft(int64_t seconds) {
  const int64_t days = seconds / TimeUtil::kSecondsPerDay;
  const int64_t hours = seconds % TimeUtil::kSecondsPerDay / TimeUtil::kSecondsPerHour;
  const int64_t minutes = seconds % TimeUtil::kSecondsPerHour / TimeUtil::kSecondsPerMinute;
  std::string text;
  if (days > 0) text += Format("%d", days) + TimeSuffix("d");
  if (hours > 0) text += Format("%d", hours) + TimeSuffix("h");
  if (minutes > 0) text += Format("%d", minutes) + TimeSuffix("min");
  return text + Format("%d", seconds % TimeUtil::kSecondsPerMinute) + TimeSuffix("s");
}

std::string StripServerName(std::string name) {
  CutBracketed(name, "(", ")");
  CutBracketed(name, "（", "）");
  return name;
}

// ---- Enrol ---------------------------------------------------------------------------------

void KuafuOneVsNEnrollPage::LoadCallBack() {
  const Cross1vNOpenTimeRow& times = data_.Get1VNOpenTimeCfg();
  const std::string day = LangAt("KuafuOneVsN", "WeekDesc", times.activity_week_day);
  // Sign-up runs from the ready time to the start time, and the game from the start time to the
  // end time, so the two spans meet.
  Text("lbl_enroll_time")
      .Set(ScheduleSpan(day, times.activity_ready_time, times.activity_start_time));
  Text("lbl_game_time").Set(ScheduleSpan(day, times.activity_start_time, times.activity_end_time));
  Text("lbl_condition").Set(Lang("KuafuOneVsN", "LimitDesc"));
  OnClick("layout_award_panel", [] { KuafuOneVsNCtrl::Instance().OpenAwardPanel(); });
  OnClick("btn_enroll", [this] { OnClickEnroll(); });
  // Stays disabled until OnFlush has a state that shows the stand-by, a free place and no sign-up
  // by the player.
  Button("btn_enroll").SetEnabled(false);
  Rich("rich_rules").Set(Lang("KuafuOneVsN", "GuiZheDesc"));
}

// The caption is set from the state already stored, so a player who has signed up sees it before
// the reply arrives.
void KuafuOneVsNEnrollPage::ShowIndexCallBack() {
  KuafuOneVsNCtrl::SendCrossCommonOperaReq(CROSS_COMMON_OPERA_REQ::CROSS_COMMON_OPERA_REQ_1VN_INFO);
  const std::optional<SCCross1vNInfo>& info = data_.GetCross1vNInfo();
  if (info && info->has_sign_up == 1) {
    Button("btn_enroll").SetCaption(Lang("KuafuOneVsN", "BaoMinZhuanTai"));
  }
}

void KuafuOneVsNEnrollPage::OnFlush(const FlushRequests&) {
  const std::optional<SCCross1vNInfo>& info = data_.GetCross1vNInfo();
  // Before the first state there is no count to show, and the button stays as loading left it.
  if (!info) return;
  Text("lbl_enroll_count").Set(Format("%d", info->sign_up_user_count) + "/128");
  PushButton& enroll = Button("btn_enroll");
  if (!IsStandBy()) {
    enroll.SetEnabled(false);
    return;
  }
  // Signing up changes only the caption here; the button was already disabled by the click. The
  // last count that can enable it is 127.
  if (info->has_sign_up == 1) {
    enroll.SetCaption(Lang("KuafuOneVsN", "BaoMinZhuanTai"));
  } else if (info->sign_up_user_count < KuafuOneVsNData::kMaxSignUps) {
    enroll.SetEnabled(true);
  }
}

void KuafuOneVsNEnrollPage::OnClickEnroll() {
  // Checked before sending, so a role without capability gets a message and no request goes out.
  if (RoleData::Vo().capability <= 0) {
    SysMsgCtrl::ErrorRemind(Lang("KuafuOneVsN", "CapabilityLack"));
    return;
  }
  KuafuOneVsNCtrl::SendCrossCommonOperaReq(
      CROSS_COMMON_OPERA_REQ::CROSS_COMMON_OPERA_REQ_1VN_SIGN_UP);
  // The state is asked for after the sign-up, so that the reply can already count it. The button
  // is then disabled against a second press, until a flush decides again.
  KuafuOneVsNCtrl::SendCrossCommonOperaReq(CROSS_COMMON_OPERA_REQ::CROSS_COMMON_OPERA_REQ_1VN_INFO);
  Button("btn_enroll").SetEnabled(false);
}

// ---- Match ---------------------------------------------------------------------------------

void KuafuOneVsNItemRender::OnFlush() {
  if (!HasData()) return;
  const Cross1vNHistoryEntry& entry = GetData();
  Text("lbl_name").Set(entry.user_name);
  Text("lbl_count").Set("1V" + Format("%d", entry.user_1vn_count));
  Text("lbl_promotion").Set(LangAt("KuafuOneVsN", "PromotionDesc", entry.user_1vn_count));
}

KuafuOneVsNMatchPage::~KuafuOneVsNMatchPage() = default;

void KuafuOneVsNMatchPage::LoadCallBack() {
  RoleDisplay& role = Place<RoleDisplay>("ph_role");
  role.SetScale(kRoleScale);
  role.SetRoleVo(RoleData::Vo());
  role_ = role;
  // The time labels stay hidden until a state says that the player has signed up.
  ShowTime(false);
  report_ = Place<ListView<KuafuOneVsNItemRender>>("ph_zhanbao_list");
  Rich("rich_tips").Set(Lang("KuafuOneVsN", "TipsText"));
  Button("btn_participate").SetEnabled(false);
  OnClick("btn_participate", [this] { OnClickParticipate(); });
  Show("label_not_match", false);
}

void KuafuOneVsNMatchPage::ShowIndexCallBack() {
  // The role is set again on each showing, since it may have changed since the page loaded.
  if (RoleDisplay* role = role_.Get()) role->SetRoleVo(RoleData::Vo());
  KuafuOneVsNCtrl::SendCrossCommonOperaReq(CROSS_COMMON_OPERA_REQ::CROSS_COMMON_OPERA_REQ_1VN_INFO);
  FlushMatchTime();
}

void KuafuOneVsNMatchPage::ShowTime(bool shown) {
  Show("label_time", shown);
  Show("label_time_daoji", shown);
}

// The time left is worked out from the fixed end and the server's clock on each tick, so late
// ticks add up to no error. With 59.7 seconds left it writes 59; at 0 or below the last text
// stays.
void KuafuOneVsNMatchPage::WriteLeft(double end) {
  const int64_t left = FloorToInt64(end - TimeCtrl::GetServerTime());
  if (left > 0) Text("label_time").Set(OneVsNTimeLeft(left));
}

// Runs when the tab is shown and again for each contest state that reaches the open lobby, so it
// must bear repeated calls: the poll is started only once, while the round's count-down is
// replaced.
void KuafuOneVsNMatchPage::FlushMatchTime() {
  KuafuOneVsNCtrl::SendCross1vNInfoReq();
  const std::optional<SCCross1vNInfo>& info = data_.GetCross1vNInfo();
  if (info && info->has_sign_up == 1) ShowTime(true);
  // The poll is what keeps the state fresh while the page is open. Without this check, each state
  // that arrives would start the poll's wait anew.
  if (!poll_.Active()) {
    poll_ = GlobalTimerQuest::AddRunQuest(
        [] {
          KuafuOneVsNCtrl::SendCrossCommonOperaReq(
              CROSS_COMMON_OPERA_REQ::CROSS_COMMON_OPERA_REQ_1VN_INFO);
        },
        kPollSeconds);
  }
  // The old count-down is removed before the checks below, so it does not run on towards an
  // outdated end when no new one is started.
  round_count_down_.Reset();
  CountDownManager::RemoveCountDown(kRoundCountDown);
  // The fight's count-down takes precedence, since both write `label_time`. Outside the open
  // activity there is no round to count.
  if (CountDownManager::HasCountDown(kFightCountDown) || !IsOpen()) return;
  const double end = info ? static_cast<double>(info->cur_round_end_time) : 0;
  WriteLeft(end);
  round_count_down_ = CountDownManager::AddCountDown(
      kRoundCountDown, {.total_time = end - TimeCtrl::GetServerTime(),
                        .interval = 1,
                        .on_update = [this, end](double, double) { WriteLeft(end); },
                        .on_complete = [this] { ShowTime(false); }});
}

// The notice comes after the redraw, so that its button stays enabled.
void KuafuOneVsNMatchPage::OnFlush(const FlushRequests& requests) {
  if (requests.All()) Redraw();
  if (requests.Has(kMatchNotify)) FlushCountDownTime();
}

void KuafuOneVsNMatchPage::Redraw() {
  const std::optional<SCCross1vNInfo>& info = data_.GetCross1vNInfo();
  // Nothing is drawn before the first state, so the layout's own texts stay.
  if (!info) return;
  if (ListView<KuafuOneVsNItemRender>* report = report_.Get()) {
    report->SetDataList(info->history_list);
  }
  Text("lbl_group")
      .Set(Lang("KuafuOneVsN", info->is_in_win_group == 1 ? "WinnerDesc" : "LoserDesc"));
  Text("lbl_progress").Set(Lang("KuafuOneVsN", "ProgressDesc", info->cur_round));
  Text("lbl_record").Set(Lang("KuafuOneVsN", "RecordDesc", info->continue_win_times));
  Text("lbl_best").Set(Lang("KuafuOneVsN", "OptimumDesc", data_.GetCross1vNPersonInfo()));
  // Follows the stored state, which may not yet know of a match that was just announced.
  Button("btn_participate").SetEnabled(info->cur_round_has_match == 1);
}

// The match is announced: the fight's count-down starts from the full wait.
void KuafuOneVsNMatchPage::FlushCountDownTime() {
  Button("btn_participate").SetEnabled(true);
  const std::optional<SCCross1vNInfo>& info = data_.GetCross1vNInfo();
  // Only a player who has signed up sees the time, though the count-down below starts either way.
  if (info && info->has_sign_up == 1) ShowTime(true);
  Text("label_time").SetColor(COLOR3B::RED);
  Text("label_time_daoji").SetColor(COLOR3B::RED);
  Text("label_time_daoji").Set(Lang("KuafuOneVsN", "ZhanDouDesc"));
  // A second notice replaces the running count-down instead of adding another under the same key.
  fight_count_down_.Reset();
  CountDownManager::RemoveCountDown(kFightCountDown);
  // The count ends `kFightLead` seconds before the configured wait is over, measured from the
  // arrival of the notice and not from a time sent by the server.
  const double end = TimeCtrl::GetServerTime() + data_.GetOtherCfg().waiting_time_s - kFightLead;
  WriteLeft(end);
  fight_count_down_ = CountDownManager::AddCountDown(
      kFightCountDown, {.total_time = end - TimeCtrl::GetServerTime(),
                        .interval = 1,
                        .on_update = [this, end](double, double) { WriteLeft(end); },
                        .on_complete =
                            [this] {
                              // When the wait is over, the labels return to their look between
                              // fights and the button is disabled, since the announced match can
                              // no longer be joined from here.
                              Text("label_time_daoji").Set(Lang("KuafuOneVsN", "NextLunDesc"));
                              Text("label_time").SetColor(COLOR3B::YELLOW);
                              Text("label_time_daoji").SetColor(COLOR3B::YELLOW);
                              Button("btn_participate").SetEnabled(false);
                            }});
}

void KuafuOneVsNMatchPage::OnClickParticipate() {
  // The labels go back to the waiting look at once, but the fight's count-down is not stopped and
  // still disables the button at its end.
  Text("label_time").SetColor(COLOR3B::YELLOW);
  Text("label_time_daoji").SetColor(COLOR3B::YELLOW);
  Text("label_time_daoji").Set(Lang("KuafuOneVsN", "NextLunDesc"));
  ActivitySeams::Instance().cross_start(ACTIVITY_TYPE::KF_ONE_VS_N, 0);
}

// The fight's count-down outlives the closing; the window's release ends it with the page.
void KuafuOneVsNMatchPage::CloseCallBack() {
  round_count_down_.Reset();
  CountDownManager::RemoveCountDown(kRoundCountDown);
  // Ends the requests while the lobby is closed; the next showing finds the poll inactive and
  // starts it again through FlushMatchTime.
  poll_.Reset();
}

// ---- Rank ----------------------------------------------------------------------------------

OneVsNRankItem::OneVsNRankItem(Node& background, const LayoutRef& row, int rank)
    : background_(background), rank_(rank) {
  LayoutPanel& panel = background.Add<LayoutPanel>(row);
  panel.SetAnchor({0, 0});
  panel.SetPosition({0, 0});
  row_ = panel;
  // The layout's own text is saved before SetData first overwrites it, as it serves later as the
  // fallback for an unknown server.
  server_template_ = panel.Text("lbl_server").Text();
  const bool medalled = rank <= kMedalRows;
  // Ranks 1 to 3 get a medal with the picture of their number; from rank 4 on the image is hidden
  // and no picture is set.
  panel.Show("img_medal", medalled);
  if (medalled)
    panel.Image("img_medal").SetPicture(ResPath::GetRankResPath(Format("rank_%d", rank)));
}

// Null hides the whole row, background included. The entry is only read during the call and its
// texts are set on the widgets, so the pointer need not outlive it.
void OneVsNRankItem::SetData(const Cross1vNRankEntry* entry) {
  if (Node* background = background_.Get()) background->SetVisible(entry != nullptr);
  LayoutPanel* row = row_.Get();
  if (entry == nullptr || row == nullptr) return;
  row->Text("lbl_rank").Set(Format("%d", rank_));
  // A server that the list does not hold shows the row's own text: keeping the text as it was
  // would leave the last holder's server beside a new name.
  std::string server = server_template_;
  // The server list is searched only for the player's own platform, because a server id from
  // another platform could match a wrong name. A foreign entry with server id 12 shows the general
  // label followed by "_s12".
  if (entry->plat_type == RoleData::Vo().plat_type) {
    for (const ServerListEntry& listed : GLOBAL_CONFIG().server_info.server_list) {
      if (listed.id == entry->server_id) server = StripServerName(listed.name);
    }
  } else {
    server = Lang("Common", "WaiYu") + "_s" + Format("%d", entry->server_id);
  }
  row->Text("lbl_server").Set(server);
  row->Text("lbl_name").Set(entry->user_name);
  row->Text("lbl_record")
      .Set("1 V " + Format("%d", KuafuOneVsNData::RoundVersus(entry->rank_value)));
  row->Text("lbl_power").Set(Format("%d", entry->flexible_ll));
}

void KuafuOneVsNRankPage::LoadCallBack() {
  const LayoutRef row = Template("layout_rank_mvp");
  rows_.reserve(kRows);
  // Ranks count from 1 and match the numbers in the background names, while `rows_` counts from 0.
  for (int rank = 1; rank <= kRows; ++rank) {
    rows_.emplace_back(GetNode(Format("img9_line_bg%d", rank)), row, rank);
  }
  RoleDisplay& role = Place<RoleDisplay>("ph_last_overlord");
  role.SetScale(kRoleScale);
  role.SetRoleVo(RoleData::Vo());
  role_ = role;
}

// No server ranking carries this contest's list, so showing the tab asks for nothing and
// leaves nothing waiting for an answer. A list that arrives through the controller redraws it.
void KuafuOneVsNRankPage::ShowIndexCallBack() {}

void KuafuOneVsNRankPage::OnFlush(const FlushRequests& requests) {
  // Only the flag that SetRankCallBack sends fills the rows, so a plain redraw leaves them
  // untouched.
  if (!requests.Has(kFlushRows)) return;
  const std::vector<Cross1vNRankEntry> list = data_.GetRankData();
  for (size_t at = 0; at < rows_.size(); ++at) {
    // With seven entries, rows 0 to 6 are filled and the later ones are hidden; entries beyond the
    // last row are not shown. `list` is a local copy that lives until the loop ends, which keeps
    // the pointers valid.
    rows_[at].SetData(at < list.size() ? &list[at] : nullptr);
  }
}

}  // namespace corvanth
