#include "world/logic/guaji_pos_table.h"

#include <optional>

#include "base/text.h"
#include "framework/tables/row_check.h"

namespace corvanth {
namespace {

std::optional<GuajiPoint> TextPoint(const std::string& scene, const std::string& x,
                                    const std::string& y) {
  const std::optional<int> scene_id = ParseInt(scene), tile_x = ParseInt(x), tile_y = ParseInt(y);
  if (!scene_id || !tile_x || !tile_y) return std::nullopt;
  return GuajiPoint{*scene_id, *tile_x, *tile_y};
}

}  // namespace

std::vector<GuajiPoint> GuajiPosRow::Points() const {
  std::vector<GuajiPoint> points = {{scene_id_1, x_1, y_1},
                                    {scene_id_2, x_2, y_2},
                                    {scene_id_3, x_3, y_3},
                                    {scene_id_4, x_4, y_4}};
  const std::optional<GuajiPoint> written[] = {TextPoint(scene_id_5, x_5, y_5),
                                               TextPoint(scene_id_6, x_6, y_6),
                                               TextPoint(scene_id_7, x_7, y_7)};
  for (const std::optional<GuajiPoint>& point : written) {
    if (static_cast<int>(points.size()) >= guaji_ponts || !point) break;
    points.push_back(*point);
  }
  if (static_cast<int>(points.size()) > guaji_ponts) points.resize(std::max(guaji_ponts, 0));
  return points;
}

Result<> GuajiPosRow::AfterRead() const {
  return RowCheck()
      .AtLeast("max_level", max_level, 1)
      .Range("guaji_ponts", guaji_ponts, kFewestPoints, kMostPoints)
      .That(static_cast<int>(Points().size()) == guaji_ponts,
            "guaji_ponts: more points are in use than the row writes whole")
      .Done();
}

const GuajiPosRow* GuajiPosTable::BandOf(int role_level) const {
  for (const GuajiPosRow& row : pos_list) {
    if (role_level <= row.max_level) return &row;
  }
  return nullptr;
}

}  // namespace corvanth
