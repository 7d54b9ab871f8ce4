#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/seam.h"
#include "base/signal.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/hall/fuben_tab_type.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/scene/scene_records.h"
#include "framework/base_controller.h"
#include "ui/windows/flush_requests.h"

namespace corvanth {

class FuBenPanelCountDown;
class FuBenPanelView;
class CopperBuyView;
class CopperSaoDangView;
class PetFbHall;
class CommonSaoDangView;
class CommonBuyView;
class HallScenePanels;
struct CommonSaoDangRecord;
struct CommonBuyRecord;

// The dungeon hall: its window, model and dialogs, the requests of the kinds it lists, and which
// result panel a kind's message asks for, with which record and after which delay.
class FuBenPanelCtrl : public BaseController, public Singleton<FuBenPanelCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[FuBenPanelCtrl]:Attempt to create singleton twice!";

  FuBenPanelCtrl();
  ~FuBenPanelCtrl() override;

  FuBenPanelData& Data() { return data_; }
  PetFbHall& Pet() { return *pet_; }

  // On a tab of FUBEN_TAB_TYPE, or the one shown last; nothing while the hall is locked.
  void Open(std::optional<int> tab = {});
  // Redraws a tab, or the tab shown when none is given.
  void Flush(std::optional<int> tab = {});
  void WelkinClose();
  // The dungeon count-down at the top of the screen counts to an end time in server seconds,
  // unless it counts already.
  void SetCountDowmTimer(int64_t end_time);
  void CloseCountDowmView();

  // The sweep and buy dialogs that every tab fills with its own record.
  void OpenCommonSaoDangView(CommonSaoDangRecord record);
  void OpenCommonVipBuyView(CommonBuyRecord record);
  bool GetCommonVipBuyIsOpen() const;
  const CommonBuyView& GetCommonBuyView() const { return *common_buy_view_; }

  // ---- Requests. A parameter not given is sent as 0.
  static void SendTianxiangeFbOperate(int operate, int param1 = 0);
  static void SendPataFbInfo() { SendTianxiangeFbOperate(TIANXIANGEFB_REQ_INFO); }
  static void SendPataFbRewrad() { SendTianxiangeFbOperate(TIANXIANGEFB_FETCH_DAILY_REWARD); }
  static void SendTongBiFbOperate(int opera_type, int param = 0);
  static void SendChongWuFbOperate(int req_type, int param_1 = 0);
  static void SendNewFightMountFbReq(int req_type, int level = 0);
  // A dungeon option. Options 0 and 3 leave the scene, so they go out once the role has leapt
  // towards the dungeon of kind `type`; the others go at once.
  static void OnCSNewFBOption(int option_type, int type = 0, int param = 0);

  // ---- Copper dialogs
  void OpenCopperBuy();
  // Opens the sweep dialog for a list position of the copper tab.
  void SetCopperSaoDangIndex(int position);
  // Whether an entry is left today and the role may enter the first layer.
  bool CheckCopperCount() const;

  // ---- In-scene panels of the bounty, demons and war-mount dungeons, opened by their logics.
  void OpenBountyTaskView();
  void CloseBountyTaskView();
  void FlushBountyTaskView(const SCFBSceneLogicInfo& info);
  // Passed on to the bounty panel's word picture only while the panel is open.
  void VistWordImg(int tip_id);
  void OpenSimpleTaskView();
  void CloseSimpleTaskView();
  void FlushSimpleTaskView();

  int CheckFbCountRemind(std::string_view remind_id) const;
  // The entry check of a plugged-in tab, under its reminder (RemindId::fb_pet ...): whether the
  // player can go in today. The tab's feature registers it; the hall's red dot counts it.
  [[nodiscard]] Token RegisterTabCheck(std::string_view remind_id, std::function<bool()> check);

  // The tower's standing came: the tower's tab and ranking follow it.
  Signal<> welkin_info_changed;
  // A run's record changed: the run's in-scene panel redraws while it is open.
  Signal<> copper_scene_changed;
  Signal<> pet_scene_changed;
  Signal<> fight_mount_scene_changed;

  // ---- Handlers
  void OnTianxiangeInfo(const SCTianxiangeInfo& info);
  void OnTianxiangeSceneInfo(const SCTianxiangeSceneInfo& info);
  void OnCoinFBInfo(const SCCoinFBInfo& info);
  void OnChongWuAllFBInfo(const SCNewPetFbSceneInfo& info);
  void OnPetFbRewarInfo(const SCNewPetFbRewarInfo& info);
  void OnXinMoFBFinishInfo(const SCXinMoFBFinishInfo& info);
  void OnNewFightMountFbSceneInfo(const SCNewFightMountFbSceneInfo& info);
  void OnNewFightMountFbInfo(const SCNewFightMountFbInfo& info);

 private:
  void RegisterMessages();
  void RegisterReminders();
  void PlugIntoRuntime();
  void MainuiOpenCreate();
  void PlugInFightMount();
  void PlugInGodTower();
  // What a floor's in-scene panel reads of the tower's table.
  std::optional<KillGodFloorRow> GetMonsterTotalCountBylayout(int floor) const;
  [[nodiscard]] Token RegisterFightMountWinRule();
  // What the pet dungeon's panel reads of the runs and their table.
  PetRunSource PetRun() const;
  void SyncDayCounts();
  bool OpenTabOfKind(int fb_type);
  static void OpenCommonWin(const CommonWinData& data);
  // The copper vault's rules for the common win: its sweep row and the again button.
  [[nodiscard]] Token RegisterCopperWinRule();
  void CopperAgain();

  FuBenPanelData data_;
  std::unique_ptr<FuBenPanelView> view_;
  std::unique_ptr<CopperBuyView> copper_buy_;
  std::unique_ptr<CopperSaoDangView> copper_saodang_;
  std::unique_ptr<PetFbHall> pet_;
  std::unique_ptr<FuBenPanelCountDown> countdown_;
  std::unique_ptr<CommonSaoDangView> common_saodang_view_;
  std::unique_ptr<CommonBuyView> common_buy_view_;
  std::unique_ptr<HallScenePanels> scene_panels_;
  // Cleared by the first tower floor of the run of the client: the tower's dot shows only before.
  bool is_welkinremind_ = true;
  Registry<std::string, std::function<bool()>> tab_checks_{"hall_tab_checks"};
  int64_t out_fuben_time_ = 0;
  // One pending result per flow: a newer finish replaces it.
  Scope copper_delay_;
  Scope copper_lose_delay_;
  Scope pet_delay_;
  Scope demons_delay_;
  Scope fm_fb_delay_;
  Token passive_unlock_;
};

}  // namespace corvanth
