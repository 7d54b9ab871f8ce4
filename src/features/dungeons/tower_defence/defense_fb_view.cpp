/*
 * Shows a run's figures and, over them, one prompt at a time: a countdown, a wave number or a boss
 * notice. OnFlush writes the figures from the record and passes its notify_reason to
 * DefenseFbTimePrompt, which clears the old prompt before it starts a new one. The wait before the
 * first wave is the exception, as ShowIndexCallBack starts its countdown. The banner and the tip
 * are overlays made in LoadCallBack and reused, so their visibility, opacity and running actions
 * have to be reset between prompts.
 */
#include "features/dungeons/tower_defence/defense_fb_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/stage.h"
#include "features/dungeons/tower_defence/defense_fb_ctrl.h"
#include "features/dungeons/tower_defence/defense_fb_data.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "ui/controls/number_bar.h"
#include "ui/layout/xui.h"

namespace corvanth {
namespace {

constexpr const char* kLayout = "defense_fb_ui_cfg";
// Beneath every other window.
constexpr int kBelowAll = -99;
// A fraction of the screen's height. The tip is placed 0.15 lower, at 0.70.
constexpr float kBannerHeight = 0.85F;
constexpr int kOpaque = 255;

}  // namespace

DefenseFbView::DefenseFbView(DefenseFbData& data)
    : XuiBaseView({.name = "DefenseFbView",
                   .config_tab = {{kLayout, "layout_defense_info"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .zodaer = kBelowAll,
                   .align = {0, 0.55F}}),
      data_(data) {}

DefenseFbView::~DefenseFbView() = default;

void DefenseFbView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  LayoutPanel& banner = GetRootNode()->Add<LayoutPanel>(kLayout, "layout_defense_banner");
  // The overlays only display, so they take no touches.
  banner.SetTouchEnabled(false);
  banner_ = banner;
  NumberBar& digits =
      banner.Place<NumberBar>("ph_banner_num", ResPath::GetFuBen("defense_fb_num_"));
  digits.SetGravity(NumberBarGravity::Left);
  digits_ = digits;
  banner.SetVisible(false);

  LayoutPanel& tip = GetRootNode()->Add<LayoutPanel>(kLayout, "layout_defense_tip");
  tip.SetTouchEnabled(false);
  tip.SetVisible(false);
  tip_layer_ = tip;
  tip_picture_ = tip.Image("img_tip");
  Rich("rich_boss_tip").Set(Lang("DefenseFb", "DefenseBossTip"));
  reason_ = 0;
  for (int type = 0; type < DefenseFbData::kTowerTypes; ++type) {
    OnClick(Format("img_tower_%d", type), [this, type] { OnClickDefense(type); });
  }
}

void DefenseFbView::ShowIndexCallBack(int) {
  const std::optional<BuildTowerFbInfo>& info = data_.GetBuildTowerFBSceneLogicInfo();
  // Before the first wave cur_wave is -1; without a record nothing is prompted.
  if (info && info->cur_wave == -1) DefenseFbTimePrompt(NOTIFY_PREPARE_TIME);
}

void DefenseFbView::OnFlush(const FlushRequests&, int) {
  const std::optional<BuildTowerFbInfo>& info = data_.GetBuildTowerFBSceneLogicInfo();
  if (!info) return;
  // Waves count from 0 and the label from 1, with -1 raised to 0 first: -1 and 0 both show 1, and
  // 4 shows 5.
  Text("lbl_wave").Set(Format("%d", std::max<int64_t>(info->cur_wave, 0) + 1));
  Text("lbl_douhun").Set(Format("%d", info->douhun));
  Text("lbl_exp").Set(CommonDataManager::ConverExp(info->exp));
  Text("lbl_escape").Set(Format("%d", info->escape_monster_count));
  // Skipped before the first wave, so that flushes during the wait do not restart the countdown
  // and its tip.
  if (info->cur_wave != -1) DefenseFbTimePrompt(info->notify_reason);
}

void DefenseFbView::DefenseFbTimePrompt(int reason) {
  reason_ = reason;
  // The default reason leaves a running prompt alone. An empty banner_ means that there is no
  // layout to draw on.
  if (reason == NOTIFY_REASON_DEFAULT || !banner_) return;
  HidePrompts();
  const std::optional<BuildTowerFbInfo>& info = data_.GetBuildTowerFBSceneLogicInfo();
  switch (reason) {
    case NOTIFY_PREPARE_TIME:
      ShowPrepareTime();
      break;
    case NOTIFY_MONSTER_WAVE: {
      // Counted from 1, as in lbl_wave; without a record it reads 1.
      digits_->SetNumber((info ? info->cur_wave : 0) + 1);
      ShowBanner(true);
      using namespace actions;
      // The opacity is put back after hiding, or the next showing would start invisible. The
      // callback holds a handle and tests it because the banner may be gone by then.
      banner_->RunAction(Sequence(
          {Delay(kWaveBannerSeconds), FadeOut(kFadeSeconds), Hide(), Call([banner = banner_] {
             if (banner) banner->SetOpacity(kOpaque);
           })}));
      break;
    }
    case NOTIFY_BOSS_FLUSH:
      ShowTip("img_fensefbboss_1", kTipSeconds);
      break;
    case NOTIFY_EXTRA_BOSS:
      ShowTip("img_fensefbboss_2", kTipSeconds);
      break;
    default:
      break;  // The end of the run leaves the screen cleared.
  }
}

void DefenseFbView::HidePrompts() {
  // The countdown and the wave number share the same digits, so a countdown left running would
  // write over the wave.
  time_tip_.Reset();
  banner_->StopAllActions();
  // A fade stopped halfway leaves the banner partly transparent.
  banner_->SetOpacity(kOpaque);
  banner_->SetVisible(false);
  banner_->Show("img_caption_prepare", false);
  banner_->Show("img_caption_wave", false);
  digits_->SetVisible(false);
  tip_layer_->StopAllActions();
  tip_layer_->SetVisible(false);
}

void DefenseFbView::ShowPrepareTime() {
  const std::optional<BuildTowerFbInfo>& info = data_.GetBuildTowerFBSceneLogicInfo();
  const int64_t end = info ? info->next_wave_timestamp : 0;
  // Zero or less once the wave's time has come; no countdown is started then, and the digits show
  // 0.
  const double left = static_cast<double>(end) - TimeCtrl::GetServerTime();
  if (left > 0) {
    time_tip_ = CountDownManager::AddCountDown(
        kTimeTipKey,
        {.total_time = left, .interval = 1, .on_update = [this](double elapsed, double total) {
           const double remaining = total - elapsed;
           if (remaining > 0 && digits_) {
             // Rounded up, so a wait of 7.3 seconds starts at 8, reads 7 after one second, and
             // reads 1 with 0.3 left.
             digits_->SetNumber(static_cast<int64_t>(std::ceil(remaining)));
           }
         }});
  }
  digits_->SetNumber(static_cast<int64_t>(std::ceil(std::max(left, 0.0))));
  // Unlike the wave banner, this one gets no timed fade; it stays until the next prompt clears it.
  ShowBanner(false);
  ShowTip("tower_build", kTipSeconds);
}

// The digits follow the caption; the wave caption is the shorter, so they stand a little
// further right after it.
void DefenseFbView::ShowBanner(bool wave_caption) {
  banner_->Show("img_caption_prepare", !wave_caption);
  banner_->Show("img_caption_wave", wave_caption);
  banner_->Show("layout_wave_gap", wave_caption);
  digits_->SetVisible(true);
  // Arranged only after the parts are shown or hidden, and placed last, because PlaceOnScreen
  // measures the banner as it then stands.
  banner_->Arrange("layout_defense_banner");
  banner_->SetVisible(true);
  PlaceOnScreen(*banner_, kBannerHeight);
}

void DefenseFbView::ShowTip(std::string_view picture, double seconds) {
  tip_picture_->SetPicture(ResPath::GetFuBen(picture));
  Node& tip = *tip_layer_;
  tip.SetVisible(true);
  // A fade still running from an earlier tip would otherwise go on and hide this one too soon.
  tip.StopAllActions();
  tip.SetOpacity(kOpaque);
  PlaceOnScreen(tip, kBannerHeight - 0.15F);
  using namespace actions;
  tip.RunAction(Sequence({Delay(seconds), FadeOut(kFadeSeconds), Hide(), Call([layer = tip_layer_] {
                            if (layer) layer->SetOpacity(kOpaque);
                          })}));
}

// Centred across the screen at a height of the screen, wherever the panel stands.
void DefenseFbView::PlaceOnScreen(Node& node, float height_fraction) {
  const Size screen = Stage::Instance().ScreenSize();
  // Measured at position zero, the centre gives the offset that the parents add, which is then
  // taken off. On a 1280 x 720 screen with the centre at (300, 200), a height of 0.85 gives (640 -
  // 300, 612 - 200) = (340, 412). This holds while the parent's units equal the screen's.
  node.SetPosition({});
  const Vec2 at = node.BoundsOnScreen().Center();
  node.SetPosition({screen.width / 2 - at.x, screen.height * height_fraction - at.y});
}

void DefenseFbView::OnClickDefense(int tower_type) {
  DefenseFbCtrl::Instance().SetTowerIndex(tower_type);
}

void DefenseFbView::ReleaseCallBack() {
  // The countdown's callback holds this view, so it is ended before the handles are let go.
  time_tip_.Reset();
  reason_ = 0;
  banner_ = nullptr;
  digits_ = nullptr;
  tip_layer_ = nullptr;
  tip_picture_ = nullptr;
}

}  // namespace corvanth
