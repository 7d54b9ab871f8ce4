#pragma once

#include <memory>

#include "base/token.h"
#include "features/dungeons/daily/wabao/daily_wabao_data.h"

namespace corvanth {

class Alert;
class DailyView;

// The treasure dig's side of the daily controller: its record, the trip to the treasure with the
// dig confirmation at its end, the HUD tip while a treasure waits, and its page of the window.
class DailyWaBao {
 public:
  explicit DailyWaBao(DailyView& view);
  ~DailyWaBao();

  DailyWaBaoData& Data() { return data_; }
  // Its tab of the daily window and its tour stop, until the token ends.
  Token PlugPage();

  void OnWabaoInfo(const SCWabaoInfo& info);
  // Sends the main role to a tile of a scene, and offers the dig once it stands on the treasure.
  // The offer waits for that arrival only: a later move order or a new trip drops it.
  void FlyToPos(int x, int y, int scene_id);
  // Digging closes the daily window and its dungeon pop-ups.
  void OpenDigView();
  // Whether a trip still waits to offer the dig.
  bool IsWaitingForArrival() const { return move_end_.Active(); }

 private:
  void OnMoveEnd();
  void StopWaiting();

  DailyView& view_;
  DailyWaBaoData data_;
  std::unique_ptr<Alert> dig_alert_;
  // The listeners of one trip: its end, and any other move order that replaces it.
  Token move_end_;
  Token new_order_;
  Token dig_tip_;
};

}  // namespace corvanth
