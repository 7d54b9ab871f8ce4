/*
 * Fills the panel where carried essence is handed in, reading the model and the main role's carry
 * status afresh on each flush. The button sends its request through MeridianCtrl and changes
 * nothing here. When new counts come in, MeridianCtrl stores them in the model and then flushes
 * this panel.
 */
#include "features/growth/meridian/meridian_commit_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/label.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Meridian";
// The labels are lbl_tier_0 to lbl_tier_5, so a tier past the sixth has no line.
constexpr size_t kTierLabels = 6;
constexpr int kSecondsPerMinute = 60;

}  // namespace

MeridianCommitView::MeridianCommitView(const MeridianData& data)
    : XuiBaseView({.name = "MeridianCommitView",
                   .config_tab = {{"meridian_ui_cfg", "layout_jinghua_commit"}},
                   .texture_path_list = {"res/xui/meridian.png"},
                   .is_modal = true}),
      data_(data) {}

// The sum is made in 64 bits and clamped, so a count at the top of int can't overflow. With 2
// commits made today it asks for the share of commit 3. MeridianCtrl::EscortLine shows the same
// number.
int MeridianCommitView::NextShare() const {
  return data_.GetCommitRewardPer(ClampToInt(int64_t{data_.GetCommitTimes()} + 1));
}

void MeridianCommitView::LoadCallBack(int, int loaded_times) {
  // The handler is bound on the first load only.
  if (loaded_times > 1) return;
  OnClick("btn_jinghua_commit", [] { MeridianCtrl::LingshiHusongReq(); });
}

void MeridianCommitView::OnFlush(const FlushRequests&, int) {
  const bool carrying = RoleData::Vo().jinghua_husong_status > 0;
  Text("lbl_commit_times").Set(Format("%d", data_.GetCommitTimes()));
  // The limit comes in seconds; a part of a minute still counts as a minute to the player.
  const int limit = std::max(0, data_.GetCommitTimeLimit());
  // Adding 59 before the division rounds up: 61 seconds give 2 minutes, 60 give 1 and 0 stays 0.
  Text("lbl_commit_limit")
      .Set(Lang(kModule, "CommitMinutes", (limit + kSecondsPerMinute - 1) / kSecondsPerMinute));
  Text("lbl_commit_share").Set(Format("%d%%", NextShare()));
  Text("lbl_gathers_left").Set(Format("%d", data_.GetDayHasHsjhCount()));
  Text("lbl_commit_state").Set(Lang(kModule, carrying ? "CommitCarrying" : "CommitNothing"));
  Button("btn_jinghua_commit").SetEnabled(carrying);
  ShowTiers();
}

// Each tier reads "up to N commits: P%", the last one "more: P%"; the tier that pays next is lit.
void MeridianCommitView::ShowTiers() {
  const std::vector<JingHuaRewardRow>& tiers = data_.GetCommitRewardTiers();
  const std::optional<size_t> next =
      data_.GetCommitRewardTier(ClampToInt(int64_t{data_.GetCommitTimes()} + 1));
  for (size_t i = 0; i < kTierLabels; ++i) {
    const std::string name = Format("lbl_tier_%d", static_cast<int>(i));
    Show(name, i < tiers.size());
    if (i >= tiers.size()) continue;
    const JingHuaRewardRow& tier = tiers[i];
    Label& label = Text(name);
    label.Set(i + 1 == tiers.size()
                  ? Lang(kModule, "CommitTierRest", tier.reward_per)
                  : Lang(kModule, "CommitTier", tier.commit_times, tier.reward_per));
    // The tier to light is looked up for today's count plus one, as in NextShare, so the lit line
    // and the share shown agree.
    label.SetColor(next == i ? COLOR3B::LIGHT_GREEN : COLOR3B::GRAY);
  }
}

}  // namespace corvanth
