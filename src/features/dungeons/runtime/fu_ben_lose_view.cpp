#include "features/dungeons/runtime/fu_ben_lose_view.h"

#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/result_close_count_down.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/popup_queue.h"

namespace corvanth {
namespace {

// A leave or a clock that ran out this long before the panel opens is what ended the run: the
// panel opens up to two seconds after the kick-out.
constexpr double kRecentSeconds = 15;

struct LossWords {
  const char* headline;  // A picture of the dungeon folder.
  const char* advice;    // A text of the module Dungeon.
};

LossWords WordsOf(RunLoss loss) {
  switch (loss) {
    case RunLoss::kOutOfTime:
      return {"word_fuben_timeout", "LoseAdviceTime"};
    case RunLoss::kLeft:
      return {"word_fuben_left", "LoseAdviceLeft"};
    case RunLoss::kFailed:
      break;
  }
  return {"word_fuben_lose", "LoseAdvice"};
}

}  // namespace

RunLoss RunLossAt(double now, double left_at, double clock_out_at, double out_time) {
  if (now - left_at <= kRecentSeconds) return RunLoss::kLeft;
  if (now - clock_out_at <= kRecentSeconds) return RunLoss::kOutOfTime;
  if (out_time > 0 && now >= out_time) return RunLoss::kOutOfTime;
  return RunLoss::kFailed;
}

FuBenLoseView::FuBenLoseView()
    : XuiBaseView({.name = "FuBenLoseView",
                   .config_tab = {{"fuben_ui_cfg", "layout_fuben_lose"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = true}) {}

void FuBenLoseView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_lose_tuichu", [this] { Exit(); });
  // The tiles leave the panel open and its count-down running.
  const auto route = [](std::string_view module) {
    return [module] { FunOpen::Instance().OpenViewByName(module); };
  };
  OnClick("layout_boss", route(GuideModuleName::Boss));
  OnClick("layout_mount", route(GuideModuleName::MountLingChong));
  OnClick("layout_equip", route(GuideModuleName::Equipment));
}

void FuBenLoseView::ShowIndexCallBack(int) {
  // A run's result is the player's to read: what the game brings up waits until it is closed.
  UntilClose() += PopupQueue::Instance().HoldBusy();
  AudioManager::Instance().PlayOpenCloseUiEffect();
  const LossWords words = WordsOf(loss_);
  Image("img_lose_title").SetPicture(ResPath::GetFuBen(words.headline));
  Text("lbl_lose_advice").Set(Lang("Dungeon", words.advice));
  if (end_time_ <= 0) {
    Text("lbl_end_time").Set("");
    return;
  }
  UntilClose() +=
      StartResultCloseCountDown(kCountDownKey, end_time_, Text("lbl_end_time"), [this] { Exit(); });
}

void FuBenLoseView::Exit() {
  dungeon::OpenEnteredFBView();
  Close();
}

void FuBenLoseView::CloseCallBack(CloseReason) {
  pass_.reset();
  end_time_ = 0;
  loss_ = RunLoss::kFailed;
}

}  // namespace corvanth
