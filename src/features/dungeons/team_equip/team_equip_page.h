#pragma once

#include <array>
#include <memory>

#include "base/handle.h"
#include "base/token.h"
#include "features/common/items/base_cell.h"
#include "framework/tables/team_equip_tables.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class TeamEquipFb;
class TeamEquipFbData;

// One layer of the team equipment list: its name, the level it needs, its picture, greyed with a
// hint while the role is below that level. The chosen layer lies above its neighbours.
class TeamEquipFbitemRender : public UnmarkedRender<TeamEquipFbTable::Layer> {
 protected:
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
};

using TeamEquipFbListView = ListView<TeamEquipFbitemRender>;

// The hall's team equipment tab: the layers, the chosen layer's rewards, the day's entries, and
// matching a party for the chosen layer. Every redraw chooses the role's own layer again.
class TeamEquipPage : public TabPage {
 public:
  static constexpr int kRewardCells = 4;
  // A redraw selects the role's layer this long after it.
  static constexpr double kSelectDelaySeconds = 0.05;
  // Layers that the list shows without scrolling.
  static constexpr int kRowsInView = 4;

  TeamEquipPage(TeamEquipFb& fb, TeamEquipFbData& data) : fb_(fb), data_(data) {}

  // The chosen row, from 1.
  int SelectIndex() const { return select_index_; }
  void OnClickMatchEquipFb();
  // The entry with the tab's own checks: level, party, party of one, help entries. No control
  // calls it; the console's route does.
  void OnClickEnterFb();
  void OnClickOkCallBack();

 private:
  void LoadCallBack() override { InitTeamEquip(); }
  void OnFlush(const FlushRequests&) override { OnFlushTeamEquipView(); }
  void ReleaseCallBack() override { DeleteTeamEquipView(); }

  void InitTeamEquip();
  void OnFlushTeamEquipView();
  // `reload_list` gives the list its rows again; a tap on a row redraws without it.
  void OnFlushFbInfo(bool reload_list = true);
  void SelectFbIndex();
  void OnTeamEquipFbCallBack(const TeamEquipFbTable::Layer& row, int index);
  void DeleteTeamEquipView();
  void AskThenEnter(const std::string& text, bool check_box);

  TeamEquipFb& fb_;
  TeamEquipFbData& data_;
  int select_index_ = 1;
  std::array<Handle<BaseCell>, kRewardCells> award_list_;
  Handle<TeamEquipFbListView> equip_fb_list_;
  std::unique_ptr<Alert> alert_window_;
  Token select_delay_;
};

}  // namespace corvanth
