#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/singleton.h"
#include "features/dungeons/team_equip/equip_task_view.h"
#include "features/dungeons/team_equip/team_equip_fb_data.h"
#include "framework/base_controller.h"
#include "protocol/team_equip_fb.h"

namespace corvanth {

class Alert;
class FuBenPanelCtrl;

// Both team equipment dungeons, as the dungeon runtime runs them: their records and results, their
// in-scene panels, their tabs in the hall, their scene logic, and how a party is formed to enter.
// The runtime owns it.
class TeamEquipFb : public BaseController, public Singleton<TeamEquipFb> {
 public:
  TeamEquipFb();
  ~TeamEquipFb() override;

  TeamEquipFbData& Data() { return data_; }

  // ---- In-scene panels
  // Shows the model's record unless another is given.
  void OpenTeamEquipTaskView(EquipTaskView::RecordSource record = {});
  void CloseTeamEquipTaskView();
  void FlushTeamEquipTaskView() const;
  bool IsTeamEquipTaskViewOpen() const;
  // Opens the high panel with the record, or redraws it.
  void SetHtePanelData(const SCYuanGuFBInfo& info);
  void CloseHtePanel();
  bool IsHtePanelOpen() const;
  // Only while the high panel is open.
  void ShowLevelTips(int grade);

  // ---- Forming a party and entering. Modes count from 0.
  // Asks the team finder for a party for the layer; with no finder, the player goes in alone.
  void MatchTeamEquip(int fb_mode, bool is_match = true);
  void MatchHighTeamEquip(int layer);
  static void EnterTeamEquip(int fb_mode);
  // The tab's own entry with its checks, which no control of the tab calls: the tab lends it
  // while it is loaded, and the console's route plays it.
  [[nodiscard]] Token LendTabEntry(std::function<void()> entry);

  // ---- Handlers
  void OnSCTeamEquipFBInfo(const SCTeamEquipFBInfo& info);
  void OnSCTeamEquipFBRoleInfo(const SCTeamEquipFBRoleInfo& info);
  void OnYuanGuFBInfo(const SCYuanGuFBInfo& info);
  void OnYuanGuFBRoleInfo(const SCYuanGuFBRoleInfo& info);

 private:
  void PlugIntoHall(FuBenPanelCtrl& hall);
  void AddTourStops();
  // The team finder takes over when it exists; until then a party of one confirms and enters.
  bool OpenTeamFinder(int goal, int fb_mode, bool is_match);
  void EnterAlone(int fb_type, int fb_mode);

  TeamEquipFbData data_;
  Token task_view_;
  Token hte_panel_;
  std::unique_ptr<Alert> alone_alert_;
  Token route_entry_;
  // Shared with the loans, which may outlive this.
  std::shared_ptr<std::function<void()>> tab_entry_ = std::make_shared<std::function<void()>>();
};

}  // namespace corvanth
