#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/geometry.h"

namespace corvanth {

class MainRole;
class PathWalker;
class SceneObj;

// The main role's dash at a target, which the server has to confirm.
class Charge {
 public:
  Charge(MainRole& role, PathWalker& walker) : role_(role), walker_(walker) {}

  bool Request(const SceneObj& target, std::function<void()> callback);
  void OnAnswer(TilePos tile, std::string_view action);
  void OnSpecialMoveEnd();
  void Update(double now);
  bool IsPending() const { return chongfeng_req_time_.has_value(); }

 private:
  std::optional<TilePos> StopTile(Vec2 target) const;

  MainRole& role_;
  PathWalker& walker_;
  std::optional<double> chongfeng_req_time_;
  std::function<void()> chongfeng_callback_;
};

}  // namespace corvanth
