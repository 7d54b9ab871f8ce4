#include "features/events/hot_spring/game/san_xiao_rules.h"

#include <algorithm>
#include <array>

namespace corvanth {
namespace {

// The eight lines of the grid, cells from 1 row by row: rows, columns, then the two diagonals.
constexpr std::array<std::array<int, 3>, 8> check_pos_list_t = {
    {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}}};

// By line, in the same order.
constexpr std::array<SanXiaoLineEffect, 8> check_elimination_effect_t = {
    {{2, -30}, {5, -30}, {8, -30}, {4, 30}, {5, 30}, {6, 30}, {5, 0}, {5, 90}}};

// A double is told by its five cleared cells (two lines through one shared cell), a triple by
// seven; two parallel lines clear six and are told as one line.
constexpr int kTwoLinesCells = 5;
constexpr int kThreeLinesCells = 7;

// Absent cells are alike.
std::optional<int> CellOf(const SanXiaoGrid& grid, int cell) {
  const auto index = static_cast<size_t>(cell - 1);
  if (index >= grid.size()) return std::nullopt;
  return grid[index];
}

}  // namespace

std::vector<SanXiaoLineEffect> GetEffectList(const SanXiaoGrid& grid) {
  std::vector<SanXiaoLineEffect> effects;
  if (grid.empty()) return effects;
  for (size_t line = 0; line < check_pos_list_t.size(); ++line) {
    const std::array<int, 3>& cells = check_pos_list_t[line];
    const std::optional<int> first = CellOf(grid, cells[0]);
    if (CellOf(grid, cells[1]) == first && CellOf(grid, cells[2]) == first) {
      effects.push_back(check_elimination_effect_t[line]);
    }
  }
  return effects;
}

SanXiaoReplayStep SanXiaoReplay::Step(const SanXiaoGrid& grid) {
  int zeros = 0;
  int zero_index = 0;
  for (size_t i = 0; i < grid.size(); ++i) {
    if (grid[i] != 0) continue;
    ++zeros;
    zero_index = static_cast<int>(i) + 1;
  }
  if (zeros == kSanXiaoCells) return {.skipped = true};
  SanXiaoReplayStep step{.has_zeros = zeros > 0, .notice = NoticeFor(grid, zero_index)};
  last_monster_list_ = grid;
  return step;
}

// Only against a remembered grid that has the cell.
std::string SanXiaoReplay::NoticeFor(const SanXiaoGrid& grid, int zero_index) {
  if (zero_index <= 0 || !last_monster_list_ ||
      static_cast<size_t>(zero_index) > last_monster_list_->size()) {
    return {};
  }
  const bool is_chain = last_send_req_num_ == send_req_num_;
  last_send_req_num_ = send_req_num_;
  std::string notice = is_chain ? notices_.chain : std::string();
  const auto zeros = std::ranges::count(grid, 0);
  if (zeros == kThreeLinesCells) {
    notice.insert(0, notices_.three_lines);
  } else if (zeros == kTwoLinesCells) {
    notice.insert(0, notices_.two_lines);
  }
  return notice;
}

int SanXiaoRules::MonsterResOf(const HotSpringGameTable& table, int monster_type) {
  if (monster_type < 1 || static_cast<size_t>(monster_type) > table.monster.size()) {
    return kDefaultMonsterRes;
  }
  return table.monster[static_cast<size_t>(monster_type) - 1].monster_resid;
}

int SanXiaoRules::GameDayMaxTimes(const HotSpringGameTable& table) {
  return table.other.game_day_max_times.value_or(0);
}

}  // namespace corvanth
