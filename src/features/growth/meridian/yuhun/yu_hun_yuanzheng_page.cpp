/*
 * Lists the mitama with the state of their expeditions, and beside them the missions of the chosen
 * one, each with a button to send it out or claim its reward. The page remembers its choice as a
 * seq, and a change in YuHunData flushes both lists from fresh data. A mitama row runs a
 * count-down while its mitama is away and tells YuHunCtrl when the end is reached. A mission row
 * gets the mitama's status copied into its data and picks its caption, glow and request from that.
 */
#include "features/growth/meridian/yuhun/yu_hun_yuanzheng_page.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/growth/meridian/yuhun/yu_hun_ctrl.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "YuHun";
constexpr int kSecondsEntry = 3;  // The state text that counts the last minute in seconds.
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;
constexpr int kClaimGlow = 3042;
// The glow plays this many times and then leaves the button plain, though the reward still waits.
constexpr int kClaimGlowLoops = 20;

}  // namespace

// The time left is the total less the seconds since the start. With a total of 7200 and a start
// 3000 seconds ago, 4200 are left: 1 hour, and 70 % 60 = 10 minutes.
std::optional<std::string> MissionTimeLeft(const YuHunEntry& entry, int64_t total, double now) {
  const double left =
      static_cast<double>(total) - (now - static_cast<double>(entry.task_begin_timestamp));
  const int64_t hours = FloorToInt64(left / kHour);
  const int64_t minutes = FloorToInt64(left / kMinute) % kMinute;
  // At exactly 60 seconds minutes is 1, so the hour and minute text still serves. Below that the
  // seconds are shown, 59.9 as 59, down to 0.
  if (left >= 0 && left <= kMinute && entry.task_status == MitamaTask::kAway && minutes == 0) {
    return LangAt(kModule, "MissionState", kSecondsEntry, FloorToInt64(left));
  }
  if (left <= 0) return std::nullopt;
  return LangAt(kModule, "MissionState", entry.task_status, hours, minutes);
}

// 45 gives the minutes form, 120 the hours form, and 90 the full one with 1 and 30. A length of 0
// also takes the full form, with two zeros.
std::string MissionDuration(int minutes) {
  const int hours = minutes / 60;
  const int rest = minutes % 60;
  if (hours == 0 && rest != 0) return Lang(kModule, "MissionTimeOnlyMin", rest);
  if (hours != 0 && rest == 0) return Lang(kModule, "MissionTimeOnlyHour", hours);
  return Lang(kModule, "MissionTime", hours, rest);
}

// ---- A mitama ----------------------------------------------------------------------------------

// A count-down starts only for an end still to come, so an answer that still says "away" after the
// end cannot start one that ends at once and asks again.
void YuanZhengItemRender::OnFlush() {
  const YuHunEntry& entry = GetData();
  Image("img_head").SetPicture(YuHunPicture(Format("head_%d", entry.row.seq)));
  Text("lbl_yuhun_name").Set(entry.row.name);
  const bool away = entry.task_status == MitamaTask::kAway;
  Show("rich_mission_state", away);
  Show("lbl_mission_state", !away);
  if (!away) {
    Text("lbl_mission_state").Set(LangAt(kModule, "MissionState", entry.task_status));
    return;
  }
  // Fills the text now instead of waiting for the count-down's first update.
  UpdateMissionTime();
  const int64_t end = entry.task_begin_timestamp + data_.GetTaskTotalTimeBySeq(entry.task_seq);
  const double remaining = static_cast<double>(end) - TimeCtrl::GetServerTime();
  // An end already reached is reported through the same method that the count-down calls on
  // completion.
  if (remaining <= 0) return CompleteMissionTime();
  // The row's, so that it ends when the row leaves the view or its window, even while a removed
  // row lingers until the frame ends.
  FlushScope() +=
      CountDownManager::AddCountDown(Format("yuanzheng_mission_left_time_%d", GetIndex()),
                                     {.total_time = remaining,
                                      .on_update = [this](double, double) { UpdateMissionTime(); },
                                      .on_complete = [this] { CompleteMissionTime(); }});
}

// Works from the server clock and the row's data on each call, so the count-down's own arguments
// are not needed.
void YuanZhengItemRender::UpdateMissionTime() {
  const YuHunEntry& entry = GetData();
  const std::optional<std::string> text = MissionTimeLeft(
      entry, data_.GetTaskTotalTimeBySeq(entry.task_seq), TimeCtrl::GetServerTime());
  if (text) Rich("rich_mission_state").Set(*text);
}

// The end goes along with the seq, so the report tells which expedition ran out and not just
// whose. Without a controller instance nothing is reported.
void YuanZhengItemRender::CompleteMissionTime() {
  const YuHunEntry& entry = GetData();
  const int64_t end = entry.task_begin_timestamp + data_.GetTaskTotalTimeBySeq(entry.task_seq);
  if (YuHunCtrl* ctrl = YuHunCtrl::TryInstance()) ctrl->OnExpeditionEnd(entry.row.seq, end);
}

// ---- A mission ---------------------------------------------------------------------------------

void MissionItemRender::CreateChild() {
  for (int cell = 1; cell <= kRewardCells; ++cell) {
    // The placeholders are numbered from 1, the array from 0.
    cells_[cell - 1] = Place<BaseCell>(Format("ph_cell_%d", cell));
  }
  // Bound once: the handler reads the row's data at the click, so it serves whichever mission the
  // row then holds.
  OnClick("btn_chuzheng", [this] { OnClickBtnChuZheng(); });
}

void MissionItemRender::OnFlush() {
  const YuHunMission& mission = GetData();
  const MitamaTaskRow& row = mission.task.row;
  Text("lbl_mission_name").Set(row.name);
  // Level 4 shows stars 1 to 4 and hides 5 and 6. The hiding matters when the row is filled again
  // with a lower level.
  for (int star = 1; star <= kStars; ++star) Show(Format("img_star_%d", star), star <= row.level);
  Rich("rich_mission_time").Set(MissionDuration(row.need_time));
  Image("img_task").SetPicture(YuHunPicture(Format("task_bg_%d", row.seq)));
  for (int cell = 0; cell < kRewardCells; ++cell) {
    const ItemDataWrapper* reward = At(mission.task.reward_item_list, cell);
    // Past the end of the reward list there is no item, so a mission with two rewards hides its
    // last two cells.
    cells_[cell]->SetVisible(reward != nullptr);
    if (reward) cells_[cell]->SetData(*reward);
  }
  // The status is the mitama's, so it applies just to the row whose seq equals task_seq. With
  // task_seq 5, row 5 shows the real status and row 3 shows kFree.
  const int status = IsOwnMission() ? mission.task_status : MitamaTask::kFree;
  auto& button = Button("btn_chuzheng");
  button.SetEnabled(status != MitamaTask::kAway);
  button.SetCaption(LangAt(kModule, "ButtonLabel", status));
  const bool waits = status == MitamaTask::kRewardWaits;
  // Made once and from then on shown or hidden, so repeated flushes do not stack sprites on the
  // button.
  if (waits && !claim_glow_) CreateItemEff(button);
  if (claim_glow_) claim_glow_->SetVisible(waits);
}

void MissionItemRender::CreateItemEff(Node& button) {
  // Played here rather than through the effect factory, which would make 20 loops endless.
  AnimateSprite& glow = RenderUnit::CreateEffect(std::nullopt, button);
  glow.Play(ResPath::GetEffectAnimPath(kClaimGlow),
            {.frame_interval = FrameTime::Effect, .loops = kClaimGlowLoops});
  claim_glow_ = glow;
}

void MissionItemRender::OnClickBtnChuZheng() {
  const YuHunMission& mission = GetData();
  // Same choice as in OnFlush, so the request agrees with the caption drawn from this data.
  const int status = IsOwnMission() ? mission.task_status : MitamaTask::kFree;
  if (status == MitamaTask::kAway) return;
  if (status == MitamaTask::kRewardWaits) {
    // Claiming names the mitama alone; setting out names the mission's seq as well.
    return YuHunCtrl::SendMitamaOperaReq(MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_TASK_AWARD,
                                         mission.mitama);
  }
  YuHunCtrl::SendMitamaOperaReq(MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_TASK_FIGHTING, mission.mitama,
                                mission.task.row.seq);
}

// ---- The page ----------------------------------------------------------------------------------

void YuHunYuanZhengPage::LoadCallBack() {
  mitama_list_ = Place<ListView<YuanZhengItemRender>>("ph_yuhun_yuanzheng_list");
  // YuanZhengItemRender has no default constructor, so the list is told how to make a row with
  // data_.
  mitama_list_->SetRowFactory([this] { return std::make_unique<YuanZhengItemRender>(data_); });
  mitama_list_->SetSelectCallBack(
      [this](const YuHunEntry& entry, int) { OnSelectYuHunYuanZhenglist(entry); });
  mission_list_ = Place<ListView<MissionItemRender>>("ph_mission_list");
  UntilRelease() += data_.changed.Connect([this] { Flush(); });
}

void YuHunYuanZhengPage::ShowIndexCallBack() {
  mitama_list_->SetDataList(data_.GetYuHunStarList());
  mitama_list_->SelectIndex(1);
  mission_list_->JumpToIndex(1);
}

void YuHunYuanZhengPage::ReleaseCallBack() {
  mitama_list_ = {};
  mission_list_ = {};
}

void YuHunYuanZhengPage::OnFlush(const FlushRequests&) {
  mitama_list_->SetDataList(data_.GetYuHunStarList());
  // The rows were just replaced, so the remembered seq is turned into a position again; the choice
  // follows the mitama and not the row number.
  mitama_list_->SelectIndex(ListPositionOf(yuhun_yuanzheng_seq_, data_.GetYuHunStarList()));
  // Called directly, so the missions take the new status without relying on the selection above to
  // report a change.
  FlushMissionList();
}

void YuHunYuanZhengPage::OnSelectYuHunYuanZhenglist(const YuHunEntry& entry) {
  yuhun_yuanzheng_seq_ = entry.row.seq;
  FlushMissionList();
}

void YuHunYuanZhengPage::FlushMissionList() {
  // Held as a local copy because entry below refers into it until the missions are built.
  const std::vector<YuHunEntry> mitama = data_.GetYuHunStarList();
  if (mitama.empty()) return;
  const int seq = GetYuHunYuanZhengSeq();
  const auto found = std::ranges::find(mitama, seq, [](const YuHunEntry& e) { return e.row.seq; });
  // With nothing chosen yet the seq is 0; a seq that no mitama has falls back to the first one.
  const YuHunEntry& entry = found == mitama.end() ? mitama.front() : *found;
  std::vector<YuHunMission> missions;
  for (YuHunTask& task : data_.GetTaskInfoCfg()) {
    // Every mission carries the same mitama, task_seq and status; the row itself decides whether
    // the status concerns it.
    missions.push_back({.task = std::move(task),
                        .mitama = entry.row.seq,
                        .task_seq = entry.task_seq,
                        .task_status = entry.task_status});
  }
  mission_list_->SetDataList(std::move(missions));
}

}  // namespace corvanth
