/*
 * Shows a run's result as two lines of text, a row of reward cells and a background picked by the
 * outcome. The record must be set before the panel opens; showing it fills cells that were placed
 * at the first load, and closing drops it.
 */
#include "features/dungeons/results/fu_ben_txt_end_view.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/results/result_painting.h"
#include "features/hud/hud.h"
#include "framework/audio/audio_manager.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kTipFontSize = 26;
constexpr float kRoleScale = 0.9f;
constexpr double kIconCountDownSeconds = 10;

}  // namespace

FuBenTxtEndView::FuBenTxtEndView()
    : XuiBaseView({.name = "FuBenTxtEndView",
                   .config_tab = {{"fuben_ui_cfg", "layout_fuben_txt_end"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

void FuBenTxtEndView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("layout_fuben_txt_end", [this] { Close(); });
  Show("lbl_close", false);
  for (int i = 0; i < kMaxCells; ++i) cells_[i] = Place<BaseCell>(Format("ph_cell_%d", i + 1));
}

void FuBenTxtEndView::ShowIndexCallBack(int) {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  Hud::CountDownDungeonIcon(TimeCtrl::GetServerTime() + kIconCountDownSeconds);
  // The sound and the icon count-down have already started by now, so they happen even without a
  // record.
  if (!pass_) return;
  const TxtPassVo pass = *pass_;
  for (int i = 0; i < kMaxCells; ++i) {
    BaseCell* cell = cells_[i].Get();
    if (cell == nullptr) continue;
    // With two items the first two cells show and the others hide, so no reward of an earlier run
    // stays visible.
    const bool shown = i < static_cast<int>(pass.item_list.size());
    cell->SetVisible(shown);
    if (shown) cell->SetData(pass.item_list[i]);
  }
  Rich("rich_tips_1").Set(HtmlTool::GetHtml(pass.tip1, kWhite, kTipFontSize));
  Rich("rich_tips_2").Set(HtmlTool::GetHtml(pass.tip2, kWhite, kTipFontSize));
  Show("img_line_2", !pass.tip2.empty());
  ShowRolePainting(GetNode("ph_role"), kRoleScale);
  // Any is_passed value other than 1 gets the background of a failed run.
  Image("img_bg").SetPicture(
      ResPath::GetBigPainting(pass.is_passed == 1 ? "fuben_finish_bg_5" : "fuben_finish_bg_4"));
}

// Without this, an opening with no new record would draw the previous run again.
void FuBenTxtEndView::CloseCallBack(CloseReason) { pass_.reset(); }

}  // namespace corvanth
