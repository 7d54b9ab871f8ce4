#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "features/dungeons/team_exp/wu_jin_ji_tan_data.h"
#include "framework/base_controller.h"

namespace corvanth {

struct EffectInfo;
class TeamExpBuy;
class TeamExpFbInfoView;
class TeamExpFbMedicineView;
class TeamFuBenCheerView;
class TeamExpFuBenLoseView;
class TeamExpRecordView;
struct TeamExpEndData;

// The bonus of the experience potions that work on the role, in percent: the last of them in the
// list wins, 0 without one.
int64_t MedicineBonus(const std::vector<EffectInfo>& effects);

// The team experience dungeon: its model and day counters, the hall's experience tab, the
// buy-entries dialog, the panels inside the dungeon and the result of a run.
class WujinjitanCtrl : public BaseController, public Singleton<WujinjitanCtrl> {
 public:
  WujinjitanCtrl();
  ~WujinjitanCtrl() override;

  WuJinJiTanData& Data() { return data_; }

  // Whether an entry is left today; the hall's red dot on the tab counts it.
  bool CheckTeamExpCount() const { return data_.Entries().Left() > 0; }

  // The buy-entries dialog for a dungeon kind; only the experience tab opens it.
  void OpenTeamExpBuyView(int fb_type);
  const TeamExpBuy& BuyView() const { return *buy_; }

  // The tab lends its team entry, which no control offers, to the console's route while it is
  // loaded.
  [[nodiscard]] Token LendTeamEntry(std::function<void()> entry);

  // ---- The panels inside the dungeon, which its scene logic opens and closes.
  void OpenTeamExpInfoView();
  void CloseTeamExpInfoView();
  void OpenTeamExpMdeicineView();
  void CloseTeamExpMdeicineView();
  void OpenTeamExpCheerView();
  void CloseTeamExpCheerView();
  // Result panels that the game never opens: the console and the tour show them.
  void OpenTeamExpLoserView(const TeamExpEndData& end_data);
  void OpenTeamExpRecordView();
  // Passed on to the info panel's damage bubble.
  void SetTeamFbBubbleVisible(bool visible);

  // ---- Requests and hand-offs of the tab and the panels, through the dungeon runtime.
  // `enter_type` is 0 alone, 1 as a team.
  static void SendEnter(int enter_type);
  static void SendGuwu(bool gold);
  static void SendBuyEntry();
  // The hall on the tab of the dungeon last entered, as a closing result panel asks.
  static void OpenEnteredFBView();
  static void EnterWelkin();
  // The potion bonus of the main role's effects now.
  static int64_t PotionBonus();

  void OnSCWuJinJiTanAllInfo(const SCWuJinJiTanAllInfo& msg);
  void OnSCWuJinJiTanRoleInfo(const SCWuJinJiTanRoleInfo& msg);

 private:
  void WatchCounters();
  void PlugIntoRuntime();
  void RegisterTour();

  WuJinJiTanData data_;
  std::unique_ptr<TeamExpBuy> buy_;
  std::unique_ptr<TeamExpFbInfoView> info_;
  std::unique_ptr<TeamExpFbMedicineView> medicine_;
  std::unique_ptr<TeamFuBenCheerView> cheer_;
  std::unique_ptr<TeamExpFuBenLoseView> lose_;
  std::unique_ptr<TeamExpRecordView> record_;
  std::shared_ptr<std::function<void()>> team_entry_ = std::make_shared<std::function<void()>>();
  Token route_entry_;
};

}  // namespace corvanth
