#include "features/dungeons/daily/wabao/daily_wabao_data.h"

#include <algorithm>
#include <cmath>

#include "base/maths.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/scene_config.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

// No map has this many blocks; a place beyond it is the server's mistake, held at the edge.
constexpr double kFarthestBlock = 1'000'000;

// Floor, not truncation: a window that reaches past the map's left or bottom edge starts at -1.
int BlockOf(double pixels) {
  const double block = std::floor(pixels / kWaBaoMapBlock);
  return static_cast<int>(std::clamp(block, -kFarthestBlock, kFarthestBlock));
}

// A range of blocks as pixels; never less than one block.
int SpanOf(int first_block, int last_block) {
  const int span = (last_block - first_block + 1) * kWaBaoMapBlock;
  return span > 0 ? span : kWaBaoMapBlock;
}

}  // namespace

DailyWaBaoData::DailyWaBaoData() {
  const Table<WaBaoTable> table;
  if (table->other.empty()) return;
  const WaBaoTable::Other& other = table->other.front();
  vo_.free_times = other.free_times;
  vo_.buy_times_cost = other.buy_times_cost;
  vo_.quick_complete_cost = other.quick_complete_cost;
}

void DailyWaBaoData::SetInfo(const SCWabaoInfo& info) {
  vo_.complete_times = info.complete_times;
  vo_.buy_join_times = info.buy_join_times;
  vo_.reserve_sh = info.reserve_sh;
  vo_.baozang_scene_id = info.baozang_scene_id;
  vo_.baozang_pos_x = info.baozang_pos_x;
  vo_.baozang_pos_y = info.baozang_pos_y;
  UpdateDailyWaBaoData();
}

void DailyWaBaoData::UpdateDailyWaBaoData() {
  // Held within int: the bought count is the server's and may be anything.
  vo_.max_times = ClampToInt(int64_t{vo_.free_times} + vo_.buy_join_times);
  vo_.status = vo_.baozang_scene_id > 0 ? WABAO_STATUS::DIG : WABAO_STATUS::DEFAULT;
  const Vec2 centre = RenderUnit::LogicToWorld({vo_.baozang_pos_x, vo_.baozang_pos_y});
  CullMapAround(centre.x, centre.y, vo_);
  if (const auto scene = ConfigManager::GetSceneConfig<SceneConfig>(vo_.baozang_scene_id)) {
    vo_.big_map_w = scene->width;
    vo_.big_map_h = scene->height;
  }
}

void DailyWaBaoData::CullMapAround(double word_x, double word_y, WaBaoVo& vo) {
  vo.word_x = word_x;
  vo.word_y = word_y;
  const double left = word_x - WABAO_MAP_WIDTH / 2.0;
  const double bottom = word_y - WABAO_MAP_HEIGHT / 2.0;
  vo.min_cull_x = BlockOf(left);
  vo.min_cull_y = BlockOf(bottom);
  vo.max_cull_x = BlockOf(left + WABAO_MAP_WIDTH);
  vo.max_cull_y = BlockOf(bottom + WABAO_MAP_HEIGHT);
  vo.map_list.clear();
  for (int y = vo.min_cull_y; y <= vo.max_cull_y; ++y) {
    for (int x = vo.min_cull_x; x <= vo.max_cull_x; ++x) vo.map_list.push_back({x, y});
  }
  vo.small_map_w = SpanOf(vo.min_cull_x, vo.max_cull_x);
  vo.small_map_h = SpanOf(vo.min_cull_y, vo.max_cull_y);
  // The chest's place within the cut: its distance from the cut's first block.
  vo.box_x = word_x - static_cast<double>(vo.min_cull_x) * kWaBaoMapBlock;
  vo.box_y = word_y - static_cast<double>(vo.min_cull_y) * kWaBaoMapBlock;
}

bool DailyWaBaoData::IsTreasureSpot(TilePos tile, int scene_id) const {
  return tile == TilePos{vo_.baozang_pos_x, vo_.baozang_pos_y} && scene_id == vo_.baozang_scene_id;
}

}  // namespace corvanth
