#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "base/maths.h"
#include "base/singleton.h"
#include "features/dungeons/daily/daily_data.h"
#include "features/events/event_tables/maze_table.h"
#include "framework/tables/config_manager.h"
#include "protocol/common_struct.h"
#include "protocol/maze.h"

namespace corvanth {

struct ItemConfig;

inline constexpr int MATRIXMAPWIDTH = 5;
inline constexpr int MATRIXMAPHEIGHT = 5;
inline constexpr int ONE_SIDE_COUNT = 5;   // Cells per side of the board.
inline constexpr int MAZE_FREE_TIME = 10;  // Free moves a day.
inline constexpr int MAZE_BOX_TIME = 8;    // Boxes on a board.
inline constexpr int MAZE_BOMB_TIME = 5;   // Bombs on a board.

// Why the server sent the board.
enum MAZE_REASON : int {
  REASON_DEFAULT = 0,    // The answer to a query.
  REASON_DAYCHANGE = 1,  // A new day reset the board.
  REASON_BUY = 2,        // After a purchase of a move.
  REASON_MOVE = 3,       // After a step.
};

enum MAZE_STATE : int {
  STATE_NONE = 0,  // Hidden.
  STATE_BOX = 1,   // A box shows on a cell not yet stepped on.
  STATE_BOMB = 2,
  STATE_RESERVE = 3,
  STATE_STEP = 4,  // Stepped on, empty.
  STATE_STEP_BOX = 5,
  STATE_STEP_BOMB = 6,
};

// What a step found.
enum MAZE_RET : int {
  RET_DEFAULT = 0,
  RET_BOMB = 1,
  RET_ITEM = 2,
  RET_COIN = 3,
  RET_MOVE_TIMES = 4,
};

// Keys of the model's red-dot counts.
enum class MAZE_REMIND_TYPE { STEP = 1, JIFEN = 2 };

// The arrow that the board draws on a cell next to the player's.
enum ARROW_DIRECTION : int {
  ARROW_DIRECTION_NONE = -1,
  ARROW_DIRECTION_UP = 0,     // On (x, y + 1).
  ARROW_DIRECTION_DOWN = 1,   // On (x, y - 1).
  ARROW_DIRECTION_LEFT = 2,   // On (x - 1, y).
  ARROW_DIRECTION_RIGHT = 3,  // On (x + 1, y).
};

// The board as last sent, with what the client adds to it.
struct MazeVo : SCMazeInfo {
  int bomb_num = 0;  // Bombs set off.
  int box_num = 0;   // Boxes opened.
  // The cell that the window's hero walks to or stands on; the window writes it.
  int target_x = 0;
  int target_y = 0;
  int result = RET_DEFAULT;  // The last step's outcome, until the window has shown it.
  int param = 0;
};

// One cell of the board, shared by the model and the window's cell item.
struct MazeTargetVo {
  int target_x = 0;
  int target_y = 0;
  int state = STATE_NONE;
  int direction = ARROW_DIRECTION_NONE;
};

// A score reward and whether it can be claimed.
struct MazeIntegralVo {
  int seq = 0;
  int need_jifen = 0;
  ItemDataWrapper reward_item;
  COMPLETE_STATUS status = DEFAULT;
};

// One line of the step history.
struct MazeResultRecord {
  int result = RET_DEFAULT;
  int num = 0;
};

using MazeCells = std::array<std::array<MazeTargetVo, ONE_SIDE_COUNT>, ONE_SIDE_COUNT>;

// The cells that a walk may cross, by x then y from 0.
using MazeBarrierMap = std::array<std::array<bool, ONE_SIDE_COUNT>, ONE_SIDE_COUNT>;

// The maze treasure hunt as the server last told it: the board, the day's moves and purchases, the
// score rewards, the history of finds, and the red dot.
class MazeData : public Singleton<MazeData> {
 public:
  static constexpr const char* kSecondCopyLog = "[MazeData] Attempt to create singleton twice!";

  static constexpr size_t kHistoryKept = 21;

  MazeData();

  MazeVo& GetMazeVo() { return mazevo_; }
  const MazeVo& GetMazeVo() const { return mazevo_; }
  void SetMazeVo(MazeVo vo) { mazevo_ = std::move(vo); }
  // Copies a board into the record, keeping what the client adds to it.
  void SetMazeInfo(const SCMazeInfo& info);
  // How many boards have arrived.
  int BoardCount() const { return board_count_; }

  MazeCells& GetTargetData() { return target_data_; }
  const MazeCells& GetTargetData() const { return target_data_; }
  void SetTargetXY(int x, int y);
  std::pair<int, int> GetTargetXY() const { return {mazevo_.target_x, mazevo_.target_y}; }
  // Counts and barriers of the board, and the states of the score rewards.
  void UpdateTargetData();

  const MazeOtherRow& GetOtherConfig() const { return table_->other; }
  const ItemConfig* GetRewardItemConfig() const;
  std::vector<int> ShowItems() const { return MazeRules::ShowcaseItems(*table_); }

  int GetDayCounterMax() const { return ClampToInt(int64_t{MAZE_FREE_TIME} + mazevo_.buy_times); }
  // Moves left today, never below 0.
  int GetDayCounter() const;
  // The price of the purchase after `bought` of them (today's by default); 0 when no row prices
  // it. The server alone says whether a purchase can be made.
  int GetBuyTimesNeedGold(std::optional<int> bought = {}) const;

  const std::vector<MazeIntegralVo>& GetMazeIntegralConfig() const { return integral_datas_; }
  bool IsOibtainIntegral(int seq) const;

  int GetRemind(MAZE_REMIND_TYPE type) const;
  int GetRemindCounter() const;

  const std::vector<const MazeTargetVo*>& GetBarrierGrids() const { return barrier_data_; }
  const MazeTargetVo* GetBarrierGrid(int x, int y) const;
  MazeBarrierMap GetBarrierMap() const;

  bool IsStepBomb() const { return mazevo_.result == RET_BOMB; }
  bool IsStepItem() const { return mazevo_.result == RET_ITEM; }
  bool IsStepCoin() const { return mazevo_.result == RET_COIN; }
  void ResetResult() { mazevo_.result = RET_DEFAULT; }

  // Keeps the newest kHistoryKept.
  void SetResultList(MazeResultRecord record);
  const std::deque<MazeResultRecord>& GetResultList() const { return result_list_; }

  // The state of a cell of the last board; a cell the board lacks is hidden.
  static int StateOf(const SCMazeInfo& info, int x, int y);
  static bool Blocks(int state) { return state == STATE_NONE || state == STATE_BOX; }
  static bool OnBoard(int x, int y) {
    return x >= 0 && y >= 0 && x < ONE_SIDE_COUNT && y < ONE_SIDE_COUNT;
  }

 private:
  void BuildIntegralDatas();

  Table<MazeTable> table_;
  MazeVo mazevo_;
  MazeCells target_data_;
  std::vector<const MazeTargetVo*> barrier_data_;
  std::vector<MazeIntegralVo> integral_datas_;
  std::map<MAZE_REMIND_TYPE, int> remind_list_;
  std::deque<MazeResultRecord> result_list_;
  int board_count_ = 0;
};

}  // namespace corvanth
