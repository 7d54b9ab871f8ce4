#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

// A 3x3 grid of monster types, row by row; 0 is a cell whose monster was eliminated.
using SanXiaoGrid = std::vector<int>;

inline constexpr int kSanXiaoCells = 9;

// Where a cleared line's effect is centred (a cell from 1 to 9) and how it is turned.
struct SanXiaoLineEffect {
  int index = 0;
  int rotation_angle = 0;
  bool operator==(const SanXiaoLineEffect&) const = default;
};

// The lines whose three cells hold one value, in the order rows, columns, diagonals. In a grid
// sent after an elimination the cleared cells hold 0, so each fully cleared line counts. Cells
// missing from a short grid count as equal to one another.
std::vector<SanXiaoLineEffect> GetEffectList(const SanXiaoGrid& grid);

// What replaying one grid tells the player.
struct SanXiaoReplayStep {
  bool skipped = false;    // A grid of nothing but cleared cells.
  bool has_zeros = false;  // An elimination: hold the replay and play the line effects.
  std::string notice;      // Empty when there is nothing to say.
};

// Judges each replayed grid against the one before: a clear with no kill reported since the
// previous one is a chain, and two lines cleared at once make a double, three or more a triple.
class SanXiaoReplay {
 public:
  struct Notices {
    std::string chain;
    std::string two_lines;
    std::string three_lines;
  };

  explicit SanXiaoReplay(Notices notices) : notices_(std::move(notices)) {}

  SanXiaoReplayStep Step(const SanXiaoGrid& grid);
  void KillSent() { ++send_req_num_; }
  // When a game's time has run out.
  void ResetCounts() { send_req_num_ = last_send_req_num_ = 0; }
  int SendReqNum() const { return send_req_num_; }
  const std::optional<SanXiaoGrid>& LastGrid() const { return last_monster_list_; }

 private:
  std::string NoticeFor(const SanXiaoGrid& grid, int zero_index);

  Notices notices_;
  std::optional<SanXiaoGrid> last_monster_list_;
  int send_req_num_ = 0;
  int last_send_req_num_ = 0;
};

// The hot spring's table as the mini-game reads it: the looks of the monster types and the
// number of games a day.
struct HotSpringGameMonsterRow {
  int monster_resid = 0;
  FIELDS(monster_resid)
};

struct HotSpringGameOtherRow {
  std::optional<int> game_day_max_times;
  FIELDS(game_day_max_times)
};

struct HotSpringGameTable {
  static constexpr TableName kTable{.name = "hotspring_auto", .partial = true};
  HotSpringGameOtherRow other;
  std::vector<HotSpringGameMonsterRow> monster;  // Row t is monster type t, from 1.
  FIELDS(other, monster)
};

namespace SanXiaoRules {
inline constexpr int kDefaultMonsterRes = 112;
// The look of a monster type; the default look for a type without a row, such as 0.
int MonsterResOf(const HotSpringGameTable& table, int monster_type);
int GameDayMaxTimes(const HotSpringGameTable& table);
}  // namespace SanXiaoRules

}  // namespace corvanth
