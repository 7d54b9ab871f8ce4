/*
 * Draws the role's experience as a filling bar with a label and an effect at its filled end.
 * Changes of exp or max_exp lead to SetExpProgValue, which sets the target, while PlaceTail
 * follows the moving fill separately.
 */
#include "features/hud/parts/exp_bar.h"

#include "base/runner.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "features/hud/mainui_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "ui/controls/progress_bar.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr int kTailEffect = 3049;
constexpr double kTailFrameSeconds = 0.17;
constexpr int kTailZOrder = 1;
constexpr float kTailBehindEnd = 10;  // Points.
constexpr double kFillSeconds = 1.5;

}  // namespace

ExpBar::ExpBar()
    : HudPiece("layout_exp"),
      bar_(Place<ProgressBar>("ph_exp")),
      tail_(RenderUnit::CreateEffect(
          kTailEffect, bar_, {.z_order = kTailZOrder, .frame_interval = kTailFrameSeconds})) {
  tail_.SetName("exp_tail");
  bar_.SetFillPicture(ResPath::GetMainui("loading_exp"));
  bar_.SetTotalTime(kFillSeconds);
  // Runs continually rather than on changes, because the fill keeps moving for a while after its
  // target is set.
  GetScope() += Runner::AddRunObj([this] { PlaceTail(); });
}

void ExpBar::PlaceTail() {
  const Size bar = bar_.ContentSize();
  // At 50 percent of a bar 600 wide, the tail stands at 300 - 10 = 290.
  const auto along = static_cast<float>(bar_.GetCurPercent() / 100);
  tail_.SetPosition({bar.width * along - kTailBehindEnd, bar.height / 2});
}

void ExpBar::OpenCallback() {
  SetExpProgValue();
  // The two fields change together on a new level, and are shown together a frame later.
  const auto update = [this] {
    // Both fields share one token, so a second change replaces the waiting update instead of
    // adding another.
    pending_ = GlobalTimerQuest::AddDelayTimer([this] { SetExpProgValue(); }, 0);
  };
  GetScope() += RoleData::Instance().NotifyAttrChange(&RoleVo::exp, update);
  GetScope() += RoleData::Instance().NotifyAttrChange(&RoleVo::max_exp, update);
}

void ExpBar::Refresh() {
  const bool shown = !MainuiData::Instance().is_npc_dialog_open;
  Show("ph_exp", shown);
  Show("lbl_exp", shown);
}

void ExpBar::OnResize() {
  HudPiece::OnResize();
  bar_.SetFrame(bar_.Parent()->LocalBounds());
}

void ExpBar::SetExpProgValue() {
  const RoleVo& role = RoleData::Vo();
  // Without a maximum there is nothing to divide by, and the bar keeps what it last showed.
  if (role.max_exp <= 0) return;
  const double percent =
      std::min(100.0, 100 * static_cast<double>(role.exp) / static_cast<double>(role.max_exp));
  Text("lbl_exp").Set(Lang("Mainui", "Exp", CommonDataManager::ConverExp(role.exp),
                           CommonDataManager::ConverExp(role.max_exp)));
  // On a new level the share drops, say from 90 to 20. The bar is emptied first, so that it fills
  // up to 20 rather than running backwards. On the first call the old value is empty, which
  // compares as smaller than any number, and the bar jumps to its place without animation.
  if (old_set_exp_ > percent) bar_.SetPercent(0);
  bar_.SetPercent(percent, old_set_exp_.has_value());
  old_set_exp_ = percent;
}

}  // namespace corvanth
