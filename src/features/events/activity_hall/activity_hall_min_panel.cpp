/*
 * Shows one activity's card. SetPanelData keeps the hall row in data_, and OnFlush draws the name,
 * times and rewards from it. Each showing starts the entrance afresh: an effect plays once, the
 * turning ring appears after 0.91 seconds and the body fades in from the first second on. Closing
 * hides both layers and stops the ring, so the next entrance starts from nothing. data_ can be
 * empty, so the flush and the join button check it first.
 */
#include "features/events/activity_hall/activity_hall_min_panel.h"

#include "base/text.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/activity_hall/activity_hall_ctrl.h"
#include "framework/resources/res_path.h"
#include "player/activity/activity_data.h"
#include "protocol/activity_type.h"

namespace corvanth {
namespace {

constexpr int kEntranceEffect = 14;
constexpr double kEntranceFrame = 0.13;
// Delay and fade together make 1 + 0.5 = 1.5 seconds, the kEntranceSeconds of the header, so the
// three change together.
constexpr double kBodyDelay = 1;
constexpr double kBodyFadeIn = 0.5;
constexpr double kRingDelay = 0.91;
constexpr double kRingTurn = 5;
constexpr float kBelowCentre = 50;
// Only its first reward is a real item: the others are there to be looked at.
constexpr int kGatheringActivity = 1;
constexpr std::string_view kSlotGap = "    ";

}  // namespace

ActIvityHallMinPanel::ActIvityHallMinPanel()
    : XuiBaseView({.config_tab = {{"activity_hall_ui_cfg", "layout_min_view_bg", {0}, false},
                                  {"activity_hall_ui_cfg", "layout_min_view"},
                                  {"activity_hall_ui_cfg", "layout_min_boby_view", {0}, false}},
                   .texture_path_list = {"res/xui/activity_hall.png"},
                   .is_modal = true,
                   .offset = {0, -kBelowCentre}}) {}

void ActIvityHallMinPanel::SetPanelData(int activity_type) {
  data_ = ActIvityHallCtrl::Instance().Data().GetActivityCfgByType(activity_type);
  // Before the window is loaded there are no nodes to draw on, so the row is only stored.
  if (data_ && IsLoaded()) Flush();
}

int ActIvityHallMinPanel::TourActivity() const {
  const std::vector<HallActivity> today = ActIvityHallCtrl::Instance().Data().GetActivityHallCfg();
  // A day without activities still gives the tour a type to ask for.
  return today.empty() ? ACTIVITY_TYPE::ZHUXIE : today.front().act_type;
}

void ActIvityHallMinPanel::LoadCallBack(int, int) {
  anim_ = Place<AnimateSprite>("ph_anim_bg_pos");
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i] = Place<BaseCell>(Format("ph_item_%d", i));
  OnClick("btn_close", [this] {
    // Closing by hand forgets the row, so a flush that comes afterwards draws nothing.
    data_.reset();
    Close();
  });
  OnClick("btn_min_cj", [this] {
    // Without a row there is no type to join, and the card stays open.
    if (!data_) return;
    ActIvityHallCtrl::Instance().OpenActivity(data_->act_type);
    Close();
  });
  // Hidden until the entrance shows it, or the ring would be seen before its delay is over.
  Show("layout_min_view_bg", false);
}

void ActIvityHallMinPanel::OpenCallBack() {
  ActivityData::SendActivityRoomStatusReq(ACTIVITY_TYPE::ZHUXIE);
  ActivityData::SendActivityRoomStatusReq(ACTIVITY_TYPE::CHAOSWAR);
}

void ActIvityHallMinPanel::ShowIndexCallBack(int) { PlayEntrance(); }

void ActIvityHallMinPanel::PlayEntrance() {
  anim_->Play(ResPath::GetEffectAnimPath(kEntranceEffect),
              {.frame_interval = kEntranceFrame, .loops = 1, .pause_on_last_frame = true});
  Node& body = GetNode("layout_min_boby_view");
  // A card shown again soon may still have the last fade pending; stopping it keeps two sequences
  // from working on the same opacity.
  body.StopAllActions();
  body.SetOpacity(0);
  body.RunAction(actions::Sequence(
      {actions::Delay(kBodyDelay), actions::Show(), actions::FadeIn(kBodyFadeIn)}));
  Node& ring = GetNode("img_circle");
  Node& ring_layer = GetNode("layout_min_view_bg");
  ring.StopAllActions();
  // A stopped ring keeps the angle it had, so each entrance turns it back to the start.
  ring.SetRotation(0);
  ring_layer.StopAllActions();
  ring_layer.RunAction(actions::Sequence(
      {actions::Delay(kRingDelay), actions::Show(), actions::Call([&ring] {
         // The ring begins to turn only once its layer is shown: a full circle every 5 seconds,
         // until the actions are stopped.
         ring.RunAction(actions::RepeatForever(actions::RotateBy(kRingTurn, 360)));
       })}));
}

void ActIvityHallMinPanel::OnFlush(const FlushRequests&, int) {
  if (!data_) return;
  Text("lbl_activity_name").Set(data_->name);
  Text("lbl_activity_time").Set(TimeText(*data_));
  ShowRewards(*data_);
}

std::string ActIvityHallMinPanel::TimeText(const ActivityHallRow& row) {
  // With no second opening time the card shows one slot. Otherwise both slots come from the second
  // pair of fields: "12:00|20:00" with "12:30|20:30" reads "12:00--12:30    20:00--20:30".
  if (row.open_time_2.empty()) return row.open_time + "--" + row.close_time;
  const std::vector<std::string> starts = Split(row.open_time_2, "|");
  const std::vector<std::string> ends = Split(row.close_time_2, "|");
  // A list with fewer than two parts gives empty text instead of a read past its end, so "12:00"
  // with "12:30" leaves a bare "--" as the second slot.
  const auto at = [](const std::vector<std::string>& list, size_t i) {
    return i < list.size() ? list[i] : std::string();
  };
  return at(starts, 0) + "--" + at(ends, 0) + std::string(kSlotGap) + at(starts, 1) + "--" +
         at(ends, 1);
}

void ActIvityHallMinPanel::ShowRewards(const ActivityHallRow& row) {
  // An override replaces the row's rewards as a whole; the two lists are not merged.
  const std::vector<ItemDataWrapper> rewards =
      reward_overrides.First(row.act_type).value_or(row.reward_item);
  for (size_t i = 0; i < cells_.size(); ++i) {
    BaseCell& cell = *cells_[i];
    // Clearing first leaves cells beyond the last reward empty: with one reward, cells 1 and 2
    // stay blank. Rewards after the third are not shown.
    cell.ClearData();
    // For activity 1 this holds for cells 1 and 2, which then lose their tip, their touch and
    // their bound mark. The flags are set on each flush because the same cells serve other
    // activities too.
    const bool for_show = row.act_type == kGatheringActivity && i > 0;
    cell.SetIsShowTips(!for_show);
    cell.SetEventEnabled(!for_show);
    cell.SetShowsBoundMark(!for_show);
    if (i < rewards.size()) cell.SetData(rewards[i]);
  }
}

void ActIvityHallMinPanel::CloseCallBack(CloseReason) {
  // The window can be closed before it has loaded, when the nodes below do not exist yet.
  if (!IsLoaded()) return;
  GetNode("layout_min_boby_view").SetOpacity(0);
  Node& ring_layer = GetNode("layout_min_view_bg");
  // A sequence still waiting out its delay would otherwise show the layer and start the ring after
  // the close.
  ring_layer.StopAllActions();
  ring_layer.SetVisible(false);
  GetNode("img_circle").StopAllActions();
}

}  // namespace corvanth
