#pragma once

#include <array>

#include "base/geometry.h"
#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "framework/tables/team_equip_tables.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class ModelAnimate;
class TeamEquipFb;
class TeamEquipFbData;

// One boss of the high team equipment list: its head, name and level, locked while the role is
// below that level.
class HighTeamEquipFbitemRender : public BaseRender<HighTeamEquipFbTable::Layer> {
 public:
  static constexpr float kHeadScale = 1.1F;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  Node* CreateSelectEffect() override;
};

using HighTeamEquipFbListView = ListView<HighTeamEquipFbitemRender>;

// The hall's high team equipment tab: the bosses, the chosen boss's figure and rewards, the day's
// entries with buying more, and matching a party for the boss. Every redraw returns to the first
// boss.
class HighTeamEquipPage : public TabPage {
 public:
  static constexpr int kRewardCells = 4;
  static constexpr double kBossFrameSeconds = 0.28;

  HighTeamEquipPage(TeamEquipFb& fb, TeamEquipFbData& data) : fb_(fb), data_(data) {}

  // The boss chosen; null before any.
  const HighTeamEquipFbTable::Layer* SelectedBoss() const;
  void OnClickEnterHte();
  void OnClickAddHteTimes();
  // Whether the buy button glows: no entry left and the VIP level may still buy one.
  bool WantsBuyEffect() const;

 private:
  void LoadCallBack() override { InitHighTeamEquip(); }
  void OnFlush(const FlushRequests&) override { OnFlushHighTeamEquipView(); }
  void ReleaseCallBack() override { DeleteTeamEquipView(); }

  void InitHighTeamEquip();
  void OnFlushHighTeamEquipView();
  void HTEBossSelectCallBack(const HighTeamEquipFbTable::Layer& row);
  void TeamEquipAddCountBtnEffect();
  void DeleteTeamEquipView();

  TeamEquipFb& fb_;
  TeamEquipFbData& data_;
  std::array<Handle<BaseCell>, kRewardCells> hte_reward_list_;
  Handle<HighTeamEquipFbListView> hte_boss_list_;
  Handle<ModelAnimate> hte_boss_anim_;
  Handle<AnimateSprite> teamequip_btn_effect_;
};

}  // namespace corvanth
