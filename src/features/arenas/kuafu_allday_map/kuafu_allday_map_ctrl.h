#pragma once

#include <functional>
#include <memory>

#include "features/arenas/kuafu_allday_map/kuafu_allday_map_data.h"
#include "framework/base_controller.h"
#include "protocol/kuafu_allday_map.h"

namespace corvanth {

class KuafuAllDayMapBuyView;
class KuafuAllDayMapFinish;
class KuafuAllDayMapFuhuoView;
class KuafuAllDayMapInfoView;

// The pop-ups around the cross boss map: the entry with its hop, the scene's info, the finish and
// the revive. The boss lists and records of that map belong to the boss lobby.
class KuafuAllDayMapCtrl : public BaseController, public Singleton<KuafuAllDayMapCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[KuafuAllDayMapCtrl] Attemp to create a singleton twice !";

  // The cross boss map's scene, where a walk on the world map opens the entry.
  static constexpr int kMapSceneId = 6104;

  KuafuAllDayMapCtrl();
  ~KuafuAllDayMapCtrl() override;

  KuafuAllDayMapData& Data() { return data_; }

  void OpenBuyView();
  // Called at every close of the entry until another replaces it.
  void SetCloseBuyViewCallBack(std::function<void()> callback);
  void CloseBuyView();
  void OpenInfoView();
  void CloseInfoView();
  void OpenFinishView();
  void CloseFinishView();
  void OpenFuHuoView();
  void CloseFuHuoView();

  // Stores a player-info record and redraws the entry.
  void OnCrossBossPlayerInfo(const AllDayMapPlayerInfo& info);
  static void SendCrossBossBuyReliveTimes(int buy_times);

 private:
  void OnServerShutdownNotify(const SCServerShutdownNotify& message);
  void AddTourStops();

  KuafuAllDayMapData data_;
  std::unique_ptr<KuafuAllDayMapBuyView> buy_view_;
  std::unique_ptr<KuafuAllDayMapInfoView> info_view_;
  std::unique_ptr<KuafuAllDayMapFinish> finish_view_;
  std::unique_ptr<KuafuAllDayMapFuhuoView> fuhuo_view_;
};

}  // namespace corvanth
