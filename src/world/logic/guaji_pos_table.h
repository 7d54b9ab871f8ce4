#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"

namespace corvanth {

// A place of automatic battle, in logic tiles.
struct GuajiPoint {
  int scene_id = 0;
  int x = 0;
  int y = 0;
  bool operator==(const GuajiPoint&) const = default;
};

// The automatic-battle places of a band of role levels: the band runs from above the row before
// up to `max_level`, and its first `guaji_ponts` points are used. Points 5 to 7 are written as
// texts, empty where the band has no such point.
struct GuajiPosRow {
  static constexpr int kFewestPoints = 4;
  static constexpr int kMostPoints = 7;

  int max_level = 0;
  int guaji_ponts = 0;
  int scene_id_1 = 0, x_1 = 0, y_1 = 0;
  int scene_id_2 = 0, x_2 = 0, y_2 = 0;
  int scene_id_3 = 0, x_3 = 0, y_3 = 0;
  int scene_id_4 = 0, x_4 = 0, y_4 = 0;
  std::string scene_id_5, x_5, y_5;
  std::string scene_id_6, x_6, y_6;
  std::string scene_id_7, x_7, y_7;
  FIELDS(max_level, guaji_ponts, scene_id_1, x_1, y_1, scene_id_2, x_2, y_2, scene_id_3, x_3, y_3,
         scene_id_4, x_4, y_4, scene_id_5, x_5, y_5, scene_id_6, x_6, y_6, scene_id_7, x_7, y_7)

  // The points in use, each whole.
  std::vector<GuajiPoint> Points() const;
  Result<> AfterRead() const;
};

struct GuajiPosTable {
  static constexpr TableName kTable{"guaji_pos_auto"};
  std::vector<GuajiPosRow> pos_list;  // By `max_level`.
  FIELDS(pos_list)

  // The band of a role level; null above the last.
  const GuajiPosRow* BandOf(int role_level) const;
};

}  // namespace corvanth
