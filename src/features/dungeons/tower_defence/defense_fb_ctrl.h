#pragma once

#include <memory>

#include "base/signal.h"
#include "features/dungeons/tower_defence/defense_fb_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class DefenseFbSceneBtnView;
class DefenseFbTowerReformView;
class DefenseFbTowerView;
class DefenseFbView;
class DungeonTowerDown;
class FuBenCtrl;
class SceneObj;
class TaFangBuyView;
class TaFangSweepMsgView;
class TowerAttrView;
class TowerDefendRun;
struct VipRightRow;

// The tower-defence dungeon: its run's record, the in-scene panels and tower pop-ups that its
// scene logic opens, the hall's tab with its buy and sweep dialogs, and the win panel's rules for
// the kind. It also owns the life-tower and team tower runs, with the team tower's energy bar.
class DefenseFbCtrl : public BaseController, public Singleton<DefenseFbCtrl> {
 public:
  DefenseFbCtrl();
  ~DefenseFbCtrl() override;

  DefenseFbData& Data() { return data_; }
  const DefenseFbData& Data() const { return data_; }
  // The life-tower and team tower runs, whose record the energy bar reads.
  TowerDefendRun& TowerDefend() { return *tower_defend_; }
  const TowerDefendRun& TowerDefend() const { return *tower_defend_; }

  // ---- In the scene: the status panel and the button panel open and close together.
  void OpenDefenseFuBenView();
  void CloseDefenseFuBenView();
  // The build picker for a spot, or for a tower tapped on arrival.
  void OpenDefenseTowerFuBenView(SceneObj& target);
  void CloseDefenseTowerFuBenView();
  // The reform pop-up of a built tower.
  void OpenDefenseTowerFuBenFeformView(SceneObj& target);
  void CloseDefenseTowerFuBenFeformView();
  // The information pop-up of a tower type.
  void SetTowerIndex(int tower_type);
  void ShowBossBtnAction(bool flag);
  // The team tower defence's energy bar, which its scene logic opens and closes.
  void OpenTowerDownView();
  void CloseTowerDownView();

  // ---- The hall.
  void OpenTaFangBuy();
  void OpenTaFangSweepMsg();
  // Whether the role may enter and an entry is left today.
  bool CheckTaFangCount() const;
  // Free entries and those bought today, less those used; it may go below 0.
  int EntriesLeft() const;
  int EntriesToday() const;
  // Entries that the role's VIP level may still buy today.
  int BuysLeft() const;
  // The VIP right of bought entries, and a VIP level's daily allowance of them.
  static const VipRightRow& GetVipBuyTfCountCfg();
  static int BuyAllowance(int vip_level);
  // Sweeps once, or offers entries first: the sweep dialog's OK, with no entry left.
  void SweepOrBuy();
  // The win panel's again: the same, but it offers entries only with exactly none left.
  void SweepAgain();

  // The soul stones of the run that the win panel shows, as the run left them.
  void SetWonStones(int64_t stones) { won_stones_ = stones; }

  // Another record came: the panels follow it.
  Signal<> info_changed;

  void OnBuildTowerFBSceneLogicInfo(const SCBuildTowerFBSceneLogicInfo& message);

 private:
  void SweepOrBuyFirst(bool none_left);
  void PlugIntoRuntime();
  void PlugIntoHall();
  void RegisterTour();
  void RegisterRoutes();
  void FlushViews();
  void AfterRecord(const BuildTowerFbInfo& info);

  DefenseFbData data_;
  int64_t won_stones_ = 0;
  std::unique_ptr<DefenseFbView> info_view_;
  std::unique_ptr<DefenseFbSceneBtnView> btn_view_;
  std::unique_ptr<DefenseFbTowerView> tower_view_;
  std::unique_ptr<DefenseFbTowerReformView> reform_view_;
  std::unique_ptr<TowerAttrView> attr_view_;
  std::unique_ptr<TaFangBuyView> tafang_buy_;
  std::unique_ptr<TaFangSweepMsgView> tafang_saodang_;
  std::unique_ptr<DungeonTowerDown> tower_down_;
  std::unique_ptr<TowerDefendRun> tower_defend_;
};

}  // namespace corvanth
