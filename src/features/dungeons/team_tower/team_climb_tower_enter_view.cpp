/*
 * Fills the tower's entry window with its description and one reward line per layer, and asks the
 * server to enter when the button is tapped. LoadCallBack binds the button, and each opening
 * flushes the texts again from the layer table.
 */
#include "features/dungeons/team_tower/team_climb_tower_enter_view.h"

#include <string>

#include "base/format.h"
#include "base/maths.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/team_tower/team_climb_tower_data.h"
#include "framework/language.h"
#include "protocol/fuben.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "TeamClimbTower";
constexpr int kLayerRows = 5;

}  // namespace

TeamClimbTowerEnterView::TeamClimbTowerEnterView(const TeamClimbTowerData& data)
    : XuiBaseView({.name = "TeamClimbTowerEnterView",
                   .title = Lang(kModule, "EnterTitle"),
                   .config_tab = {{"team_climb_tower_ui_cfg", "layout_tower_enter"}},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

// The server answers with the tower's scene, whose arrival closes this window.
void TeamClimbTowerEnterView::LoadCallBack(int, int loaded_times) {
  // Later loads return here, so the tap handler is bound just once.
  if (loaded_times > 1) return;
  OnClick("btn_enter_tower", [] { dungeon::SendEnterFB(FBCT_MULTI_CHALLENGE); });
}

void TeamClimbTowerEnterView::OnFlush(const FlushRequests&, int) {
  // Without the layout's nodes there is nothing to fill.
  if (FindNode("rich_tower_desc") == nullptr) return;
  Rich("rich_tower_desc").Set(Lang(kModule, "Description"));
  for (int index = 0; index < kLayerRows; ++index) {
    // Rows count from 0 and nodes from 1, so row 0 fills rich_layer_1. A table with fewer than
    // five rows leaves the remaining lines empty.
    const MultiChallengeLayerRow* row = At(data_.Layers(), index);
    Rich(Format("rich_layer_%d", index + 1))
        .Set(row != nullptr ? Lang(kModule, "LayerLine", row->layer,
                                   TeamClimbTowerData::RewardLine(row->mvp_reward),
                                   TeamClimbTowerData::RewardLine(row->join_reward))
                            : std::string());
  }
}

}  // namespace corvanth
