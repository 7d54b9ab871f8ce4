/*
 * Fills the two result panels from data handed over beforehand: the lose panel shows its own copy
 * of the gains, set together with its seconds before it opens, while the record panel reads the
 * shared model on each flush. Both tie a named one-second count-down to the open window. At its
 * end the lose panel goes through the same exit as its leave button, whereas the record panel only
 * changes a caption.
 */
#include "features/dungeons/team_exp/team_exp_results.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/dungeons/team_exp/wujinjitan_ctrl.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/unlock/fun_open.h"

namespace corvanth {
namespace {

constexpr std::string_view kLoseTimer = "fb_lose_timer";
constexpr std::string_view kLeaveTimer = "leave_time";
constexpr double kLeaveSeconds = 10;

}  // namespace

// ---- Lose -------------------------------------------------------------------------------------

TeamExpFuBenLoseView::TeamExpFuBenLoseView()
    : XuiBaseView({.config_tab = {{"team_exp_fb_cfg", "layout_team_exp_lose"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = true}) {}

void TeamExpFuBenLoseView::LoadCallBack(int, int loaded_times) {
  // A repeated load returns here, so the buttons are bound on the first load only.
  if (loaded_times > 1) return;
  OnClick("btn_lose_tuichu", [this] { CloseJieMianView(); });
  OnClick("bnt_boss", &OpenJumpBoss);
  OnClick("btn_equip", &OpenJumpMount);
}

void TeamExpFuBenLoseView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Shown once the nodes are built.
void TeamExpFuBenLoseView::ShowIndexCallBack(int) {
  Text("lbl_exp").Set(CommonDataManager::ConverExp(end_data_.get_exp));
  Text("lbl_coin").Set(Format("%d", end_data_.get_coin));
  // Without a positive time no count-down starts: the label keeps its text and the panel waits for
  // a button.
  if (end_time_ <= 0) return;
  // Being shown again restarts the count-down from the full time instead of adding a second one
  // under the same name.
  CountDownManager::RemoveCountDown(kLoseTimer);
  // The label starts one below the total. With 10 seconds it reads 9 at once, the same as an
  // update with 1 second elapsed gives: 10 - 1 = 9.
  ShowEndTime(end_time_ - 1);
  UntilClose() +=
      CountDownManager::AddCountDown(kLoseTimer, {.total_time = static_cast<double>(end_time_),
                                                  .interval = 1,
                                                  .on_update =
                                                      [this](double elapsed, double total) {
                                                        const double left = total - elapsed;
                                                        // Zero is never written, as the completion closes
                                                        // the panel. The cast drops fractions, so 8.6
                                                        // seconds left reads 8.
                                                        if (left > 0)
                                                          ShowEndTime(static_cast<int>(left));
                                                      },
                                                  .on_complete = [this] { CloseJieMianView(); }});
}

void TeamExpFuBenLoseView::ShowEndTime(int seconds) {
  Text("lbl_end_time").Set(Lang("GuildBattleRanked", "BattleRankedEndTime", seconds));
}

void TeamExpFuBenLoseView::CloseJieMianView() {
  // Reached from the leave button and from the end of the count-down, so both lead to the same
  // view before the panel closes.
  WujinjitanCtrl::OpenEnteredFBView();
  Close();
}

void TeamExpFuBenLoseView::OpenJumpBoss() {
  FunOpen::Instance().OpenViewByName(GuideModuleName::Boss);
}

void TeamExpFuBenLoseView::OpenJumpMount() {
  FunOpen::Instance().OpenViewByName(GuideModuleName::Equipment);
}

void TeamExpFuBenLoseView::OnChallengeNextMission() {
  WujinjitanCtrl::EnterWelkin();
  Close();
}

void TeamExpFuBenLoseView::CloseCallBack(CloseReason) {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // The panel object outlives its closing, so the gains and the time are reset here: an opening
  // that sets neither shows zeros and runs no count-down.
  end_data_ = {};
  CountDownManager::RemoveCountDown(kLoseTimer);
  end_time_ = 0;
}

// ---- Record -----------------------------------------------------------------------------------

TeamExpRecordView::TeamExpRecordView(WuJinJiTanData& data)
    : XuiBaseView({.title = Lang("FuBenPanel", "TeamExpRecordTitle"),
                   .config_tab = {{"team_exp_fb_cfg", "layout_team_exp_record"}},
                   .texture_path_list = {"res/xui/fubenpanel.png"},
                   .is_modal = false}),
      data_(data) {}

void TeamExpRecordView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_leave", [this] { OnClickLeave(); });
}

// The popup stays when its count-down ends: only the button's words change. The count-down ends
// when the popup closes.
void TeamExpRecordView::ShowIndexCallBack(int) {
  SetLeaveTitle(kLeaveSeconds);
  UntilClose() += CountDownManager::AddCountDown(
      kLeaveTimer,
      {.total_time = kLeaveSeconds,
       .interval = 1,
       .on_update = [this](double elapsed, double total) { SetLeaveTitle(total - elapsed); },
       .on_complete = [this] { SetLeaveTitle(0); }});
  // The count-down touches only the button's caption; the figures are filled in by this flush.
  Flush();
}

void TeamExpRecordView::SetLeaveTitle(double seconds_left) {
  std::string title = Lang("FuBenPanel", "ResultBtnTxt1");
  // Rounds to the nearest second: 9.6 left gives "(10)", while 0.4 gives 0 and the bare caption,
  // the same as on completion.
  const auto rounded = static_cast<int64_t>(std::lround(seconds_left));
  if (rounded > 0) title += Format("(%d)", rounded);
  Button("btn_leave").SetCaption(title);
}

void TeamExpRecordView::OnFlush(const FlushRequests&, int) {
  const WuJinJiTanRoleData& role = data_.GetWuJinJiTanRoleInfo();
  Text("lbl_pass_time").Set(Format("%d", role.pass_time));
  Text("lbl_kill_monster").Set(Format("%d", role.kill_monster_count));
  Text("lbl_fetch_exp").Set(Format("%d", role.fetch_exp));
}

}  // namespace corvanth
