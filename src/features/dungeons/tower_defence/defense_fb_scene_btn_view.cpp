/*
 * Runs the button panel shown over a tower-defence run and turns the run's reward counts into rows
 * for it. LoadCallBack records where the hints and the panel rest; later shakes and slides return
 * to these points, so it has to come first. Redraws read the run's record from DefenseFbData,
 * while taps send requests through the dungeon API and wait for no answer. An extra boss takes two
 * steps: the tap opens the confirmation, and its OK handler sends the call and stores the choice
 * about automatic calls.
 */
#include "features/dungeons/tower_defence/defense_fb_scene_btn_view.h"

#include <cmath>

#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/tower_defence/defense_fb_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

constexpr const char* kLayout = "defense_fb_ui_cfg";
constexpr float kShake = 5;
// One move out or back, so a full shake lasts 2 x 0.5 = 1 second; ShowIndexCallBack relies on this
// when it uses seconds as a repeat count.
constexpr double kShakeSeconds = 0.5;
constexpr float kSlideUp = 300;
constexpr double kSlideSeconds = 0.2;
constexpr float kDigitSpace = -2;

// The boss picture's wobble: a pause, then a swing either way and back upright.
Action Wobble() {
  using namespace actions;
  // RotateTo takes absolute angles, so a cycle ends upright and repeats without drift. One cycle
  // lasts 1.2 + 0.15 + 3 x 0.25 + 0.15 = 2.25 seconds.
  return RepeatForever(Sequence({Delay(1.2), RotateTo(0.15, 15), RotateTo(0.25, -15),
                                 RotateTo(0.25, 15), RotateTo(0.25, -15), RotateTo(0.15, 0)}));
}

}  // namespace

std::vector<DefenseRewardEntry> DefenseRewardEntries(const BuildTowerFbInfo& info) {
  std::vector<DefenseRewardEntry> entries;
  for (size_t at = 0; at < info.linghun_num_list.size(); ++at) {
    const int count = info.linghun_num_list[at];
    if (count <= 0) continue;
    const int grade = static_cast<int>(at) - 1;  // Position at + 1, counted from 1, less 2.
    entries.push_back(
        {Lang("DefenseFb", "DefenseFbBtnSoul", LangAt("Common", "JuhunItemColor", grade), count),
         JUHUN_COLOR[grade], count});
  }
  if (info.reward_xianhunshi_num > 0) {
    entries.push_back({Lang("DefenseFb", "DefenseFbBtnStone", info.reward_xianhunshi_num),
                       COLOR3B::WHITE, info.reward_xianhunshi_num});
  }
  if (info.reward_hun_suipian_num > 0) {
    entries.push_back({Lang("DefenseFb", "DefenseFbBtnSuipian", info.reward_hun_suipian_num),
                       COLOR3B::WHITE, info.reward_hun_suipian_num});
  }
  return entries;
}

DefenseFbSceneBtnView::DefenseFbSceneBtnView(DefenseFbData& data)
    : XuiBaseView({.name = "DefenseFbSceneBtnView",
                   .config_tab = {{kLayout, "layout_defense_btns"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = {1, 1},
                   .offset = {-20, -96}}),
      data_(data) {}

DefenseFbSceneBtnView::~DefenseFbSceneBtnView() = default;

void DefenseFbSceneBtnView::LoadCallBack(int, int loaded_times) {
  // The rest positions are measured on the first load only; later a hint could be caught in the
  // middle of a shake.
  if (loaded_times > 1) return;
  Node& start_hint = GetNode("img_start_hint");
  start_hint.SetVisible(false);
  start_hint_rest_ = start_hint.Position();
  Node& boss_hint = GetNode("img_boss_hint");
  boss_hint.SetVisible(false);
  boss_hint_rest_ = boss_hint.Position();
  root_rest_ = GetRootNode()->Position();
  // Automatic calls start switched off, in step with the box, which BuildConfirmation creates
  // unchecked.
  data_.SetIsAutoCallBoss(false);
  BuildConfirmation();
  NumberBar& total = Place<NumberBar>("ph_award_num", ResPath::GetCommon("num_107_"));
  total.SetSpace(kDigitSpace);
  award_total_ = total;
  Show("layout_award_list", false);
  OnClick("btn_start", [this] { OnClickDefenseStart(); });
  OnClick("btn_boss", [this] { OnClickDefenseBoss(); });
  GetNode("btn_award").SetOnTouch([this](const Touch& touch) {
    // Every phase other than began and moved counts as letting go, so the list closes however the
    // touch ends.
    OnClickDefenseAward(touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kMoved);
  });
}

void DefenseFbSceneBtnView::BuildConfirmation() {
  const int64_t gold = data_.GetDefenseTowerOtherCfg().extra_call_gold;
  boss_alert_ = std::make_unique<Alert>(
      AlertOptions{.text = Lang("DefenseFb", "DefenseExtraBoss", gold, gold),
                   .has_check_box = true,
                   .is_checked = false,
                   .check_text = Lang("DefenseFb", "AutoDefenseBoss")});
  Alert* alert = boss_alert_.get();
  // The handler belongs to the alert that its raw pointer names, so it needs no owning pointer
  // back.
  boss_alert_->SetOkFunc([this, alert] {
    dungeon::SendBuildTowerReq(BUILD_TOWER_OPERA_TYPE_CALL, 0, 0);
    data_.SetIsAutoCallBoss(alert->GetIsNolongerTips());
    // The box switches the automatic calls; the question is asked on every tap all the same.
    alert->ClearCheckHook();
  });
}

// The start hint shakes once for each second left to the first wave, then rests hidden.
void DefenseFbSceneBtnView::ShowIndexCallBack(int) {
  const std::optional<BuildTowerFbInfo>& info = data_.GetBuildTowerFBSceneLogicInfo();
  // A wave of -1 means that none has come yet; once one has, opening the panel shows no start
  // hint.
  if (!info || info->cur_wave != -1) return;
  // Rounded down, so the shaking does not outlast the wait: 12.7 seconds left give 12 shakes of
  // one second.
  const int seconds = static_cast<int>(
      std::floor(static_cast<double>(info->next_wave_timestamp) - TimeCtrl::GetServerTime()));
  if (seconds <= 0) return;
  Node& hint = GetNode("img_start_hint");
  hint.StopAllActions();
  hint.SetVisible(true);
  using namespace actions;
  // The moves are relative, so the sequence ends by putting the hint exactly on its rest position
  // before hiding it.
  hint.RunAction(Sequence(
      {Repeat(Sequence({MoveBy(kShakeSeconds, {-kShake, 0}), MoveBy(kShakeSeconds, {kShake, 0})}),
              seconds),
       actions::Place(start_hint_rest_), Hide()}));
}

void DefenseFbSceneBtnView::OnFlush(const FlushRequests&, int) {
  const std::optional<BuildTowerFbInfo>& info = data_.GetBuildTowerFBSceneLogicInfo();
  if (!info) return;
  const std::vector<DefenseRewardEntry> entries = DefenseRewardEntries(*info);
  // The total takes in each entry, even those beyond the rows that the list can show.
  int64_t total = 0;
  for (const DefenseRewardEntry& entry : entries) total += entry.count;
  award_total_->SetNumber(total);
  for (int row = 1; row <= kRewardRows; ++row) {
    Label& label = Text(Format("lbl_award_%d", row));
    // With 2 entries, rows 1 and 2 show and rows 3 to 6 hide. The labels are reused between
    // flushes, so unused ones have to be hidden.
    const bool shown = static_cast<size_t>(row) <= entries.size();
    label.SetVisible(shown);
    if (!shown) continue;
    const DefenseRewardEntry& entry = entries[static_cast<size_t>(row - 1)];
    label.Set(entry.text);
    label.SetColor(entry.color);
  }
  // The background grows with the rows shown: 3 entries give 30 x 3 + 50 = 140, none give 50, and
  // 6 or more give 230.
  const size_t listed = std::min(entries.size(), static_cast<size_t>(kRewardRows));
  Node& background = GetNode("img9_award_bg");
  background.SetContentSize(
      {background.ContentSize().width, kRowHeight * static_cast<float>(listed) + kListPadding});
}

void DefenseFbSceneBtnView::OnClickDefenseStart() {
  Node& hint = GetNode("img_start_hint");
  hint.StopAllActions();
  hint.SetVisible(false);
  dungeon::SendBuildTowerReq(BUILD_TOWER_OPERA_TYPE_FLUSH, 0, 0);
}

void DefenseFbSceneBtnView::OnClickDefenseBoss() {
  Node& boss = GetNode("img_boss");
  // Stopping the wobble can leave the picture tilted, so a near-instant turn sets it upright.
  boss.StopAllActions();
  boss.RunAction(actions::RotateTo(0.01, 0));
  Node& hint = GetNode("img_boss_hint");
  hint.StopAllActions();
  hint.SetVisible(false);
  // Nothing is sent yet; the request goes out from the handler set in BuildConfirmation.
  if (boss_alert_) boss_alert_->Open();
}

void DefenseFbSceneBtnView::OnClickDefenseAward(bool held) { Show("layout_award_list", held); }

void DefenseFbSceneBtnView::ShowBossBtnAction(bool flag) {
  // False is ignored and does not stop a running wobble; a tap on the button does that.
  if (!flag || !IsLoadedIndex(kEveryTab)) return;
  Node& boss = GetNode("img_boss");
  boss.StopAllActions();
  boss.RunAction(Wobble());
  ShowBossBtnStartImg();
}

void DefenseFbSceneBtnView::ShowBossBtnStartImg() {
  if (!IsLoadedIndex(kEveryTab)) return;
  Node& hint = GetNode("img_boss_hint");
  hint.StopAllActions();
  // MoveBy is relative, so restarting from the middle of a shake would shift the hint for good. It
  // goes back to its rest position first.
  hint.SetPosition(boss_hint_rest_);
  hint.SetVisible(true);
  using namespace actions;
  hint.RunAction(RepeatForever(
      Sequence({MoveBy(kShakeSeconds, {0, -kShake}), MoveBy(kShakeSeconds, {0, kShake})})));
}

void DefenseFbSceneBtnView::OnChangeFbSceneBtnView(bool flag) {
  if (!IsLoadedIndex(kEveryTab)) return;
  Node& root = *GetRootNode();
  root.StopAllActions();
  // Both ends are measured from root_rest_, not from where the panel stands, so repeated calls or
  // a reversal halfway do not add up.
  root.RunAction(
      actions::MoveTo(kSlideSeconds, flag ? root_rest_ + Vec2{0, kSlideUp} : root_rest_));
}

void DefenseFbSceneBtnView::CloseCallBack(CloseReason) {
  // A window closed before its layout is built has no nodes to look up.
  if (!IsLoadedIndex(kEveryTab)) return;
  GetNode("img_start_hint").StopAllActions();
  GetNode("img_boss_hint").StopAllActions();
}

void DefenseFbSceneBtnView::ReleaseCallBack() {
  // OnClickDefenseBoss tests for the alert because it is gone from here on.
  boss_alert_.reset();
  award_total_ = nullptr;
}

}  // namespace corvanth
