#include "features/bosses/panels/dabao_boss_angry_view.h"

#include <algorithm>

#include "features/bosses/boss_api.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/panels/boss_panel_kit.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/resources/res_path.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kCountDown = "angry_count";
constexpr std::string_view kDigits = "num_108_";
constexpr float kScale = 0.8F;
// Left of the screen's centre, above the middle.
constexpr Vec2 kOffset = {-180, 190};

}  // namespace

DabaoBossAngryView::DabaoBossAngryView(const BossData& data)
    : XuiBaseView({.config_tab = {{"boss_scene_ui_cfg", "layout_angry"}},
                   .texture_path_list = {"res/xui/boss.png"},
                   .is_modal = false,
                   .offset = kOffset}),
      data_(data) {}

void DabaoBossAngryView::LoadCallBack(int, int) {
  GetRootNode()->SetScale(kScale);
  bar_ = Place<ProgressBar>("ph_anger_bar", "progress_red");
  bar_->SetTotalTime(1);
  anger_ = Place<NumberBar>("ph_anger", ResPath::GetCommon(kDigits), NumberBarGravity::Center);
  time_ = Place<NumberBar>("ph_time", ResPath::GetCommon(kDigits), NumberBarGravity::Center);
}

void DabaoBossAngryView::ShowIndexCallBack(int) { scene_type_ = Scene::Instance().GetSceneType(); }

// A drop below full anger ends a count-down already running, where letting it run on would still
// take the player out of the ground at its end: nobody is driven out for anger that they no longer
// have.
void DabaoBossAngryView::OnFlush(const FlushRequests&, int) {
  const auto [anger, kick_out_time] = data_.GetDabaoBossAngryValue();
  bar_->SetPercent(anger, true);
  anger_->SetNumber(std::min(anger, BossData::kFullAnger));
  const bool full = anger >= BossData::kFullAnger;
  Show("layout_bubble", full);
  if (full && kick_out_time) {
    StartKickOutCountDown(static_cast<double>(*kick_out_time));
  } else {
    kick_out_.Reset();
  }
}

void DabaoBossAngryView::CloseCallBack(CloseReason) { kick_out_.Reset(); }

void DabaoBossAngryView::StartKickOutCountDown(double kick_out_time) {
  kick_out_ = CountWholeSeconds(
      kCountDown, SecondsUntil(kick_out_time), [this](int left) { time_->SetNumber(left); },
      [this] { OnKickedOut(); });
}

bool DabaoBossAngryView::IsCountingDown() const { return kick_out_.Active(); }

void DabaoBossAngryView::OnKickedOut() {
  dungeon::SendLeaveFB();
  boss::OpenDriveView(scene_type_);
  Close();
}

void DabaoBossAngryView::ChangePositionX(bool flag) { SlideX(GetRootNode(), flag); }

}  // namespace corvanth
