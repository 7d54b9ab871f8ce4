#pragma once

#include <memory>
#include <optional>

#include "features/bosses/lobby/boss_page_sections.h"
#include "ui/windows/xui_base_view.h"

#include "base/token.h"

namespace corvanth {

class BossAlert;
class BossData;
class BossForenoticeView;
class BossKillRecordView;
class BossView;
class DabaoEnterConsumView;
class VipEnterConsumView;

// The lobby and the small windows around it that the boss controller keeps for the whole game:
// their route, their HUD icon, their tour pictures and the pages that the lobby itself draws.
class BossLobby {
 public:
  explicit BossLobby(BossData& data);
  ~BossLobby();

  BossView& View() { return *view_; }
  // The gate before a VIP ground, which sells the entry below the ground's VIP level.
  BossAlert& VipGate() { return *vip_gate_; }
  BossKillRecordView& KillRecord() { return *kill_record_; }
  DabaoEnterConsumView& EnterConsum() { return *enter_consum_; }
  // Shows the word of a boss coming back. kind is a BossSceneKind.
  void Forenotice(int kind, int layer, int boss_id);
  // What the kinds add to the world, VIP and dabao tabs.
  BossPageSections& Sections() { return sections_; }

  // At the tab of a boss's kind, on that boss's layer, when the lists hold the boss; else at
  // the tab given, or the last one shown.
  void Open(std::optional<int> tab, std::optional<int> open_boss_id);
  // Redraws those tabs of the lobby, and the kill record when it is asked.
  void Flush(const TabList& tabs, bool kill_record = false);

 private:
  void RegisterRoutes();
  void RegisterPages();
  void RegisterTour();

  BossData& data_;
  BossPageSections sections_;
  std::unique_ptr<BossView> view_;
  std::unique_ptr<BossAlert> vip_gate_;
  std::unique_ptr<BossKillRecordView> kill_record_;
  std::unique_ptr<DabaoEnterConsumView> enter_consum_;
  std::unique_ptr<BossForenoticeView> forenotice_;
  std::unique_ptr<VipEnterConsumView> vip_enter_consum_;  // Nothing in the game opens it.
  Scope scope_;
};

}  // namespace corvanth
