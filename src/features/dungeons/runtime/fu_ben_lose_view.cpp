#include "features/dungeons/runtime/fu_ben_lose_view.h"

#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/result_close_count_down.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/unlock/fun_open.h"

namespace corvanth {

FuBenLoseView::FuBenLoseView()
    : XuiBaseView({.name = "FuBenLoseView",
                   .config_tab = {{"fuben_ui_cfg", "layout_fuben_lose"}},
                   .is_modal = true}) {}

void FuBenLoseView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_lose_tuichu", [this] { Exit(); });
  // The tiles leave the panel open and its count-down running.
  const auto route = [](std::string_view module) {
    return [module] { FunOpen::Instance().OpenViewByName(module); };
  };
  OnClick("layout_boss", route(GuideModuleName::Boss));
  OnClick("layout_mount", route(GuideModuleName::Mount));
  OnClick("layout_equip", route(GuideModuleName::Equipment));
}

void FuBenLoseView::ShowIndexCallBack(int) {
  AudioManager::Instance().PlayOpenCloseUiEffect();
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
}

}  // namespace corvanth
