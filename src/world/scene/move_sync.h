#pragma once

#include <optional>

#include "framework/base_controller.h"
#include "protocol/scene.h"

namespace corvanth {

class Role;
class Scene;

// Tells the server of the main role's moves, and carries out the moves of everything else.
class MoveSync : public BaseController {
 public:
  // Tiles. A move of no more than this is a stop.
  static constexpr double kLeastDistance = 0.1;

  explicit MoveSync(Scene& scene);

  void SendMoveReq(double dir, TilePos tile, double distance, double height);
  void DoObjMove(TilePos from, int obj_id, double dir, double distance);
  void OnSkillResetPos(const SCSkillResetPos& reset);

 private:
  // The request whose echo measures the network's delay.
  struct Probe {
    TilePos tile;
    double send_time = 0;
  };

  void OnObjMove(const SCObjMove& move);
  void OnEcho(TilePos tile);
  void OnAllObjMoveInfo(const SCAllObjMoveInfo& info);
  void OnSceneMonsterDie(const SCSceneMonsterDie& death);
  void OnObjMoveMode(const SCObjMoveMode& change);
  void OnResetPost(const SCResetPost& reset);

  Scene& scene_;
  std::optional<Probe> probe_;
  Token delay_timer_;
};

}  // namespace corvanth
