#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/da_bao_realm_table.h"
#include "protocol/common_struct.h"
#include "protocol/map.h"

namespace corvanth {

// A scene's button on the painting of the world.
struct WorldMapRow {
  int scene_id = 0;
  std::string btn;   // Its node's name.
  std::string name;  // Its picture's.
  float x = 0;
  float y = 0;
  FIELDS(scene_id, btn, name, x, y)

  Vec2 Position() const { return {x, y}; }
};

struct WorldMapTable {
  static constexpr TableName kTable{"world_map", TableFolder::kOlder};
  std::vector<WorldMapRow> WORLDCFG;
  FIELDS(WORLDCFG)
};

// The scene's lines, the places of the world map, and the stay in the treasure realm.
class MapData : public Singleton<MapData> {
 public:
  static constexpr const char* kSecondCopyLog = "[MapData]:Attempt to create singleton twice!";

  // The lines of the scene the role is in. MapCtrl registers it, and the map window follows it.
  Mirror<SCSceneLineInfoAck> lines;
  int GetMapMaxLineNum() const;
  // 0 when there is none to show.
  int GetRoleCurLine() const { return lines->cur_line; }

  const std::vector<WorldMapRow>& WorldPlaces() const { return world_->WORLDCFG; }
  // Null for a scene that is not on the world map.
  const WorldMapRow* FindWorldPlace(int scene_id) const;
  // Why the world map cannot send the role to that scene now, if it cannot.
  std::optional<std::string> TravelRefusal(int scene_id) const;

  // The stay in the treasure realm. MapCtrl registers it.
  Mirror<SCLimitTimeDaBaoInfo> dabao_info;
  // Null until the server has said.
  const SCLimitTimeDaBaoInfo* GetLimitTimeDaBaoInfo() const {
    return dabao_info.Received() ? &*dabao_info : nullptr;
  }
  bool GetDaBaoIsGetFetch() const {
    return !dabao_info.Received() || dabao_info->fetch_key_flag != 0;
  }
  const DaBaoTable::Other& GetOtherCfg() const { return dabao_->other; }
  const std::vector<DaBaoTable::Reward>& GetRewardCfg() const { return dabao_->reward; }
  // Starts a stay at that server time. GetServerTime then gives its end.
  void SetServerTime(double now) { stay_end_ = now + dabao_info->last_time; }
  double GetServerTime() const { return stay_end_; }

 private:
  Table<WorldMapTable> world_;
  Table<DaBaoTable> dabao_;
  double stay_end_ = 0;
};

}  // namespace corvanth
