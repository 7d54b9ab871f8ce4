/*
 * Shows what the guild's brick count is worth as a buff and lets the player fetch it. Each flush
 * finds the role's guild in the earlier building list, turns its bricks into a buff row and writes
 * the percentages and time into one text. The button sends the request through the controller's
 * static sender and closes the window without waiting for an answer.
 */
#include "features/events/neutral_zone/neutral_zone_buff_view.h"

#include <algorithm>

#include "features/events/neutral_zone/neutral_zone_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kFontSize = 20;

}  // namespace

NeutralZoneBuffView::NeutralZoneBuffView(const NeutralZoneData& data)
    : XuiBaseView({.name = "NeutralZoneBuffView",
                   .config_tab = {{"neutralzone_ui_cfg", 6}},
                   .is_modal = false}),
      data_(data) {}

NeutralZoneBuffView::~NeutralZoneBuffView() = default;

int NeutralZoneBuffView::GuildBricks(const NeutralZoneData& data, int guild_id) {
  const std::vector<NeutralBuilding>& buildings = data.GetOldBuildingList();
  const auto found = std::ranges::find_if(buildings, [guild_id](const NeutralBuilding& building) {
    return building.guild_id == guild_id;
  });
  return found == buildings.end() ? 0 : found->brick_num;
}

void NeutralZoneBuffView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_receive", [this] {
    NeutralZoneCtrl::SendNeutralFetchBuildingBuff();
    Close();
  });
}

void NeutralZoneBuffView::OnFlush(const FlushRequests&, int) {
  const int bricks = GuildBricks(data_, RoleData::Vo().guild_id);
  // Null when the bricks don't reach any row's threshold; the text then still shows the brick
  // count, with zeros for attack, hp and time.
  const NeutralBuildingBuffRow* row = data_.GetBuildingBuffCfgByBrickNum(bricks);
  const int attack = row != nullptr ? row->addgongji_per : 0;
  const int hp = row != nullptr ? row->addhp_per : 0;
  const int time = row != nullptr ? row->time : 0;
  const std::string text = Lang("NeutralZone", "MiaoYuBuff", bricks, attack, hp, time);
  Rich("rich_buff_desc").Set(HtmlTool::GetHtml(text, COLOR3B::WHITE, kFontSize));
  // The buff can be asked for only while the stored buff count is 0.
  Button("btn_receive").SetEnabled(data_.GetMiaoYuBuffNum() == 0);
}

}  // namespace corvanth
