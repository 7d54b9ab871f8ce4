#pragma once

#include <memory>

#include "features/hud/map/fly_shoe.h"
#include "features/hud/map/map_data.h"
#include "features/hud/map/map_paint_ahead.h"
#include "framework/base_controller.h"

namespace corvanth {

class MapDaBaoView;
class MapView;

// The map window, the scene's lines and the treasure realm's state. Features add markers and
// destinations through MapSeams.
class MapCtrl : public BaseController, public Singleton<MapCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[MapCtrl] attempt to create singleton twice!";

  MapCtrl();
  ~MapCtrl() override;

  // On the local page. It closes a window that is open.
  void Open();
  void MapClose();

  static void SendSceneLineInfoReq() { Send(CSSceneLineInfoReq{}); }
  static void SendSwitchSceneLineReq(int line = 0) { Send(CSSwitchSceneLineReq{line}); }
  // Asks for the realm's state, then opens its window.
  void OpenDaBao();
  void DaBaoClose();

  static void SendLimitTimeDaBaoOperaReq(LIMIT_TIME_DABAO_OPERA_TYPE type, int param = 0) {
    Send(CSLimitTimeDaBaoOperaReq{type, param});
  }

 private:
  void AddLeaveIcon();

  MapData data_;
  MapPaintAhead paint_ahead_;
  FlyShoe fly_shoe_;
  std::unique_ptr<MapView> view_;
  std::unique_ptr<MapDaBaoView> dabao_view_;
  Token leave_question_;
};

}  // namespace corvanth
