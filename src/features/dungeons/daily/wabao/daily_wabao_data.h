#pragma once

#include <vector>

#include "base/geometry.h"
#include "framework/tables/wabao_table.h"
#include "protocol/wabao.h"

namespace corvanth {

// The mini map around a treasure is cut from the scene's map pictures, blocks of this many pixels.
inline constexpr int kWaBaoMapBlock = 512;
inline constexpr int WABAO_MAP_WIDTH = 650;
inline constexpr int WABAO_MAP_HEIGHT = 391;

enum class WABAO_STATUS : int {
  DEFAULT = 1,  // No treasure placed.
  DIG = 2,      // A treasure waits to be dug.
};

// A map block, in block coordinates.
struct WaBaoBlock {
  int x = 0;
  int y = 0;
  bool operator==(const WaBaoBlock&) const = default;
};

// The day's digs, the treasure waiting, and the mini map that shows it.
struct WaBaoVo {
  int complete_times = 0;
  int buy_join_times = 0;
  int reserve_sh = 0;
  int baozang_scene_id = 0;  // 0 while no treasure waits.
  int baozang_pos_x = 0;
  int baozang_pos_y = 0;
  int free_times = 0;
  int64_t buy_times_cost = 0;
  int64_t quick_complete_cost = 0;
  int max_times = 0;  // Free digs and bought ones.
  WABAO_STATUS status = WABAO_STATUS::DEFAULT;
  // The treasure tile's centre, in world pixels.
  double word_x = 0;
  double word_y = 0;
  // The blocks that a window of WABAO_MAP_WIDTH by WABAO_MAP_HEIGHT around the treasure touches.
  int min_cull_x = 0;
  int min_cull_y = 0;
  int max_cull_x = 0;
  int max_cull_y = 0;
  // Rows from the bottom, each from the left.
  std::vector<WaBaoBlock> map_list;
  int big_map_w = 0;
  int big_map_h = 0;
  // The size of the picture those blocks make, and the treasure's place in it, in pixels.
  int small_map_w = 0;
  int small_map_h = 0;
  double box_x = 0;
  double box_y = 0;
};

// The treasure dig's model: the server's record and what the page draws from it. The daily
// controller keeps the one there is.
class DailyWaBaoData {
 public:
  DailyWaBaoData();

  const WaBaoVo& GetWaBaoVo() const { return vo_; }
  // Takes the server's record and works the map out again.
  void SetInfo(const SCWabaoInfo& info);
  void UpdateDailyWaBaoData();
  bool IsDigStatus() const { return vo_.status == WABAO_STATUS::DIG; }
  // Whether that tile of that scene is the treasure's.
  bool IsTreasureSpot(TilePos tile, int scene_id) const;

  // The map window around a point of a scene, in world pixels; the scene's size is left alone.
  static void CullMapAround(double word_x, double word_y, WaBaoVo& vo);

 private:
  WaBaoVo vo_;
};

}  // namespace corvanth
