#pragma once

#include <memory>
#include <optional>

#include "base/seam.h"
#include "base/signal.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/hall/fuben_tab_type.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "framework/base_controller.h"
#include "ui/windows/flush_requests.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class FuBenPanelView;
class PetFbHall;

// The shared result panels that the hall's kinds ask for. The dungeon runtime opens them; until
// its win panel plugs in, a win opens nothing.
struct HallResultSeams {
  Seam<void(const CommonWinData& data)> open_common_win{"open_common_win"};
};

// The dungeon hall: its window, model and dialogs, the requests of the kinds it lists, and which
// result panel a kind's message asks for, with which record and after which delay.
class FuBenPanelCtrl : public BaseController, public Singleton<FuBenPanelCtrl> {
 public:
  FuBenPanelCtrl();
  ~FuBenPanelCtrl() override;

  FuBenPanelData& Data() { return data_; }
  HallResultSeams& Results() { return results_; }
  PetFbHall& Pet() { return *pet_; }

  // On a tab of FUBEN_TAB_TYPE, or the one shown last; nothing while the hall is locked.
  void Open(std::optional<int> tab = {});
  void Flush(const TabList& tabs = kEveryTab, std::string_view key = kFlushAll);
  void WelkinClose();

  // ---- Requests. A parameter not given is sent as 0.
  static void SendTianxiangeFbOperate(int operate, int param1 = 0);
  static void SendPataFbInfo() { SendTianxiangeFbOperate(TIANXIANGEFB_REQ_INFO); }
  static void SendPataFbRewrad() { SendTianxiangeFbOperate(TIANXIANGEFB_FETCH_DAILY_REWARD); }
  static void SendTongBiFbOperate(int opera_type, int param = 0);
  static void SendChongWuFbOperate(int req_type, int param_1 = 0);
  static void SendNewFightMountFbReq(int req_type, int level = 0);

  // Whether an entry is left today and the role may enter the first layer.
  bool CheckCopperCount() const;

  int CheckFbCountRemind(std::string_view remind_id) const;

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
  bool OpenTabOfKind(int fb_type);
  void OpenCommonWin(const CommonWinData& data) { results_.open_common_win(data); }

  FuBenPanelData data_;
  HallResultSeams results_;
  std::unique_ptr<FuBenPanelView> view_;
  std::unique_ptr<PetFbHall> pet_;
  // Cleared by the first tower floor of the run of the client: the tower's dot shows only before.
  bool is_welkinremind_ = true;
  int64_t out_fuben_time_ = 0;
  // One pending result per flow: a newer finish replaces it.
  Scope copper_delay_;
  Scope copper_lose_delay_;
  Scope pet_delay_;
  Scope demons_delay_;
  Scope fm_fb_delay_;
};

REGISTER_CONTROLLER(FuBenPanelCtrl);

}  // namespace corvanth
