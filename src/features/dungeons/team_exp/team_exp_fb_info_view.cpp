/*
 * Shows the state of the run over the scene: wave, kills, experience, the three bonuses and the
 * count-down before the first wave. Loading binds the controls once and places the blocks from the
 * screen's size; each showing wakes the icons and then flushes. A flush redraws from the run's
 * data, restarts the count-down while the wave is 0, and may reach the controller to show the
 * bubble or close the inspiration dialog. A tap or a running bonus stills an icon, and the two
 * click flags keep it still until the panel closes.
 */
#include "features/dungeons/team_exp/team_exp_fb_info_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/stage/stage.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/team_exp/wu_jin_ji_tan_data.h"
#include "features/dungeons/team_exp/wujinjitan_ctrl.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/society/team_finder_seams.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr std::string_view kPrepareKey = "prepare_time";
// Behind every other window.
constexpr int kBehindAll = -99;
// The run's block stands under the bonus block, clear of the task follow on the left.
constexpr float kInfoBelowInspire = 8;
constexpr float kCountDownHeightShare = 0.8F;
// The bonus block's top-right corner, from the screen's top-right, shown and slid away: below
// the HUD's map and left of its buttons.
constexpr Vec2 kInspireFromCorner{96, 104};
constexpr float kInspireHiddenAbove = 200;
constexpr double kSlideSeconds = 0.2;
// The team bonus of each other member at hand, in percent.
constexpr int kBonusPerMember = 15;
constexpr int64_t kFullDamageBonus = 100;
constexpr int kShakeTag = 7101;
constexpr int kBobTag = 7102;
constexpr int kBobTimes = 10;

// The turns of 60, -120 and 60 degrees add up to zero, so each round ends at the angle where it
// began. A round takes 0.7 seconds and a pause of one second.
Action ShakeAction() {
  using namespace actions;
  return RepeatForever(
      Sequence({RotateBy(0.2, 60), RotateBy(0.3, -120), RotateBy(0.2, 60), Delay(1)}));
}

// Up 10 and down 10 takes one second, so the bubble bobs for ten seconds and then rests, still
// visible.
Action BobAction() {
  using namespace actions;
  return Repeat(Sequence({MoveBy(0.5, {0, 10}), MoveBy(0.5, {0, -10})}), kBobTimes);
}

}  // namespace

TeamExpFbInfoView::TeamExpFbInfoView(WuJinJiTanData& data)
    : XuiBaseView({.name = "TeamExpFbInfoView",
                   .config_tab = {{"team_exp_fb_cfg", "layout_team_exp_info"},
                                  {"team_exp_fb_cfg", "layout_inspire"},
                                  {"team_exp_fb_cfg", "layout_tower_end_time"}},
                   .texture_path_list = {"res/xui/fubenpanel.png", "res/xui/fuben.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .zodaer = kBehindAll,
                   .align = {0, 0}}),
      data_(data) {}

void TeamExpFbInfoView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  end_time_bar_ = Place<NumberBar>("ph_end_time", ResPath::GetFuBen("defense_fb_num_"));
  GetNode("img_medicine_bg").SetFlipX(true);
  OnClick("btn_inspire", [this] { OnClickOpenGuWuView(); });
  OnClick("btn_efficiency", [this] { OnClickOpenEfficiencyView(); });
  // Taken once with the first load and held until release, not renewed at each showing.
  UntilRelease() +=
      ItemData::Instance().NotifyDataChangeCallBack([this] { ItemDataChangeCallback(); });
  PlaceBlocks();
}

void TeamExpFbInfoView::PlaceBlocks() {
  const Size screen = Stage::Instance().ScreenSize();
  // The root covers the screen from its origin, so the positions below can be given in screen
  // coordinates.
  GetRootNode()->SetFrame({Vec2{}, screen});
  Node& inspire = GetNode("layout_inspire");
  // With this anchor the position means the block's top-right corner. On a 1280 by 720 screen it
  // lands at 1184, 616; if the block is 200 high, the run's block below gets 616 - 200 - 8 = 408
  // as its top.
  inspire.SetAnchor({1, 1});
  inspire.SetPosition({screen.width - kInspireFromCorner.x, screen.height - kInspireFromCorner.y});
  Node& info = GetNode("layout_team_exp_info");
  info.SetAnchor({1, 1});
  info.SetPosition(
      {screen.width - kInspireFromCorner.x,
       screen.height - kInspireFromCorner.y - inspire.ContentSize().height - kInfoBelowInspire});
  Node& count_down = GetNode("layout_tower_end_time");
  count_down.SetAnchor(kAnchorCenter);
  count_down.SetPosition({screen.width / 2, screen.height * kCountDownHeightShare});
}

void TeamExpFbInfoView::ShowIndexCallBack(int) {
  const WuJinJiTanAllData& all = data_.GetWuJinJiTanAllInfo();
  // Once the preparation's end has passed there is nothing to count, so the block is hidden before
  // the flush.
  if (static_cast<double>(all.prepare_end_timestamp) < TimeCtrl::GetServerTime()) {
    Show("layout_tower_end_time", false);
  }
  // A new showing, after a close, shakes the icons and shows the bubbles again.
  const auto wake = [this](bool tapped, std::string_view icon, std::string_view bubble) {
    if (tapped) return;
    Shake(icon);
    Show(bubble, true);
    // Stopping the earlier bob by its tag keeps two from running at once when the panel is shown
    // again without a close.
    GetNode(bubble).StopActionByTag(kBobTag);
    GetNode(bubble).RunAction(BobAction(), kBobTag);
  };
  wake(is_click_guwu_, "layout_guwu", "layout_guwu_bubble");
  wake(is_click_medicine_, "layout_efficiency", "layout_medicine_bubble");
  Flush();
}

void TeamExpFbInfoView::Shake(std::string_view icon) {
  Node& node = GetNode(icon);
  node.StopActionByTag(kShakeTag);
  // The stop may catch the icon in mid-turn. The shake turns by relative angles, so without this
  // reset it would go on around the tilted position.
  node.SetRotation(0);
  node.RunAction(ShakeAction(), kShakeTag);
}

void TeamExpFbInfoView::Still(std::string_view icon, std::string_view bubble) {
  Node& node = GetNode(icon);
  node.StopActionByTag(kShakeTag);
  node.SetRotation(0);
  GetNode(bubble).StopActionByTag(kBobTag);
  Show(bubble, false);
}

int TeamExpFbInfoView::TeamBonus() const {
  const FuBenPanelData* hall = FuBenPanelData::TryInstance();
  // A role that entered alone gets no team bonus, whoever is near. Without the hall's data the
  // members are counted: two at hand give 30%.
  if (hall != nullptr && hall->GetEnterType() == FUBEN_ENTER_TYPE::ALONE) return 0;
  return kBonusPerMember * TeamFinderSeams::Instance().team_members_here();
}

void TeamExpFbInfoView::OnFlush(const FlushRequests&, int) {
  const WuJinJiTanAllData& all = data_.GetWuJinJiTanAllInfo();
  const WuJinJiTanRoleData& role = data_.GetWuJinJiTanRoleInfo();
  const WuJinJiTanTable::Other& other = data_.GetWuJinJiCfg().other;
  Text("lbl_wave")
      .Set(Format("%d", all.curr_wave_index) + Lang("FuBen", "TeamExpWave", other.wave));
  Text("lbl_kill").Set(Format("%d", role.kill_monster_count));
  Text("lbl_exp").Set(CommonDataManager::ConverExp(role.fetch_exp));
  const int64_t damage = data_.DamageBonus();
  // A bonus of zero leaves the bubble's state as it was; nothing here switches it off.
  if (damage != 0) WujinjitanCtrl::Instance().SetTeamFbBubbleVisible(true);
  if (damage == kFullDamageBonus) WujinjitanCtrl::Instance().CloseTeamExpCheerView();
  Text("lbl_hurt_add").Set(Format("%d%%", damage));
  Text("lbl_team_add").Set(Format("%d%%", TeamBonus()));
  const int64_t medicine = WujinjitanCtrl::PotionBonus();
  Text("lbl_medicine_add").Set(Format("%d%%", medicine));
  // Every flush before the first wave starts the count-down anew from the server's time, so
  // flushing often does not shift its end.
  if (all.curr_wave_index == 0) FlushPrepareTime();
  FlushAction(int64_t{role.gold_guwu_count} + role.coin_guwu_count > 0, medicine > 0);
}

// This only stills the icons. When a potion's bonus ends, its icon stays still until a new showing
// wakes it.
void TeamExpFbInfoView::FlushAction(bool inspired, bool medicine_on) {
  if (inspired) Still("layout_guwu", "layout_guwu_bubble");
  if (medicine_on) Still("layout_efficiency", "layout_medicine_bubble");
}

void TeamExpFbInfoView::ShowSecondsLeft(double seconds) {
  // Rounded up, so 2.3 seconds shows 3, and 0 appears only when no time is left.
  if (end_time_bar_) end_time_bar_->SetNumber(static_cast<int64_t>(std::ceil(seconds)));
}

void TeamExpFbInfoView::FlushPrepareTime() {
  // The count-down is known by its key, so the earlier one goes before another is added.
  CountDownManager::RemoveCountDown(kPrepareKey);
  // Negative when the preparation is over, hence the zero floor for the number and the hidden
  // block. With the end at 1000 and the time at 994.6, 5.4 seconds remain and the bar starts at 6.
  const double total = static_cast<double>(data_.GetWuJinJiTanAllInfo().prepare_end_timestamp) -
                       TimeCtrl::GetServerTime();
  ShowSecondsLeft(std::max(total, 0.0));
  // The record of the last run may have hidden it when the panel opened.
  Show("layout_tower_end_time", total > 0);
  UntilClose() += CountDownManager::AddCountDown(
      kPrepareKey,
      {.total_time = total,
       .interval = 1,
       .on_update = [this](double elapsed, double all) { ShowSecondsLeft(all - elapsed); },
       .on_complete = [this] { Show("layout_tower_end_time", false); }});
}

void TeamExpFbInfoView::OnClickOpenGuWuView() {
  if (data_.DamageBonus() >= kFullDamageBonus) {
    SysMsgCtrl::ErrorRemind(Lang("FuBenPanel", "TeamExpFbAddHurt"));
  } else {
    WujinjitanCtrl::Instance().OpenTeamExpCheerView();
  }
  // The tap counts even when the bonus is already full and only a message appeared.
  is_click_guwu_ = true;
  Still("layout_guwu", "layout_guwu_bubble");
}

void TeamExpFbInfoView::OnClickOpenEfficiencyView() {
  WujinjitanCtrl::Instance().OpenTeamExpMdeicineView();
  is_click_medicine_ = true;
  Still("layout_efficiency", "layout_medicine_bubble");
}

// Only the height changes: on a screen 720 high the block moves between 616 and 920. The run's
// block below it stays where it is.
void TeamExpFbInfoView::OnChangeLayoutInspire(bool hide) {
  const Size screen = Stage::Instance().ScreenSize();
  const float y = hide ? screen.height + kInspireHiddenAbove : screen.height - kInspireFromCorner.y;
  GetNode("layout_inspire")
      .RunAction(actions::MoveTo(kSlideSeconds, {screen.width - kInspireFromCorner.x, y}));
}

// The count-down must go, as its callbacks use this panel's controls. Clearing the flags lets the
// next showing wake both icons.
void TeamExpFbInfoView::CloseCallBack(CloseReason) {
  CountDownManager::RemoveCountDown(kPrepareKey);
  is_click_guwu_ = false;
  is_click_medicine_ = false;
}

}  // namespace corvanth
