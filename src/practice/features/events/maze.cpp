#include <array>
#include <map>
#include <vector>

#include "framework/tables/maze_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/maze.h"

namespace corvanth::practice {
namespace {

constexpr int kSide = 5;
constexpr int kFreeMoves = 10;
constexpr int kBoxes = 8;
constexpr int kBombs = 5;
constexpr int kCoinCells = 3;
constexpr int kMoveCells = 2;
constexpr int kBombCost = 2;
constexpr int kCoinFound = 2000;
constexpr int kMovesFound = 2;
constexpr int kStartX = 2;
constexpr int kStartY = 2;
constexpr int kFlagBits = 32;

// Cell states and step outcomes, as the client knows them.
enum State : int { kHidden = 0, kStep = 4, kStepBox = 5, kStepBomb = 6 };
enum Outcome : int { kNothing = 0, kBomb = 1, kItem = 2, kCoin = 3, kMoves = 4 };
enum Reason : int { kAnswer = 0, kNewDay = 1, kBought = 2, kMoved = 3 };
// What lies under a cell.
enum class Hidden { kEmpty, kBox, kBomb, kCoin, kMoves };

// One day's board, kept with the role so that entering again finds the day's hunt as it was left.
struct Board {
  static constexpr std::string_view kSaveName = "maze";
  int open_day = 0;  // The calendar's day of the board; 0 before the first.
  std::array<std::array<Hidden, kSide>, kSide> under{};
  std::array<std::array<int, kSide>, kSide> state{};
  std::vector<std::array<int, 2>> box_order;  // The hint points at the first unopened one.
  int x = kStartX;
  int y = kStartY;
  int move_times = 0;
  int buy_times = 0;
  int jifen = 0;
  uint32_t fetched = 0;
  int items_today = 0;
  int coin_today = 0;
  FIELDS(open_day, under, state, box_order, x, y, move_times, buy_times, jifen, fetched,
         items_today, coin_today)
};

// The maze treasure hunt: a random board of boxes, bombs, coin and extra moves under hidden cells.
// A step onto a hidden cell beside an opened one costs a move (a bomb two); moves are bought one
// at a time at the table's price; score rewards are claimed once each. A GM command starts a new
// day.
class Maze : public Feature {
 public:
  explicit Maze(Server& server) : Feature(server) {
    On<CSQueryMaze>([this](Player& player) { SendInfo(player, kAnswer); });
    On(&Maze::Move);
    On<CSBuyMaze>([this](Player& player) { Buy(player); });
    On(&Maze::Fetch);
    OnGm("mazenewday", [this](Player& player, const GmArguments&) {
      NewBoard(player);
      SendInfo(player, kNewDay);
    });
  }

  void OnEnter(Player& player) override { Today(player); }

 private:
  // A new calendar day brings a new board.
  Board& Today(Player& player) {
    Board& board = player.State<Board>();
    const int today = Use<Calendar>().OpenDay();
    if (board.open_day == today) return board;
    const bool first = board.open_day == 0;
    NewBoard(player);
    board.open_day = today;
    if (first && player.role.is_veteran) OpenSomeCells(board);
    return board;
  }

  void NewBoard(Player& player) {
    Board& board = player.State<Board>();
    board = Board{.open_day = board.open_day};
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) {
        if (x != kStartX || y != kStartY) cells.emplace_back(x, y);
      }
    }
    server_.Rng().Shuffle(cells);
    const std::pair<Hidden, int> kinds[] = {{Hidden::kBox, kBoxes},
                                            {Hidden::kBomb, kBombs},
                                            {Hidden::kCoin, kCoinCells},
                                            {Hidden::kMoves, kMoveCells}};
    size_t next = 0;
    for (const auto& [kind, count] : kinds) {
      for (int i = 0; i < count && next < cells.size(); ++i, ++next) {
        const auto [x, y] = cells[next];
        board.under[x][y] = kind;
        if (kind == Hidden::kBox) board.box_order.push_back({x, y});
      }
    }
    board.state[kStartX][kStartY] = kStep;
  }

  // A veteran comes back to a hunt already begun: the cells left and right of the start.
  static void OpenSomeCells(Board& board) {
    for (const int y : {kStartY - 1, kStartY + 1}) {
      board.state[kStartX][y] = Reveal(board.under[kStartX][y]);
      ++board.move_times;
    }
  }

  static int Reveal(Hidden under) {
    if (under == Hidden::kBox) return kStepBox;
    if (under == Hidden::kBomb) return kStepBomb;
    return kStep;
  }

  static bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kSide && y < kSide; }

  static bool BesideOpened(const Board& board, int x, int y) {
    constexpr std::pair<int, int> kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& [dx, dy] : kSides) {
      if (Inside(x + dx, y + dy) && board.state[x + dx][y + dy] != kHidden) return true;
    }
    return false;
  }

  static int MovesLeft(const Board& board) {
    return kFreeMoves + board.buy_times - board.move_times;
  }

  void Move(Player& player, const CSMoveMaze& request) {
    Board& board = Today(player);
    const int x = request.target_x;
    const int y = request.target_y;
    if (!Inside(x, y)) return player.Refuse("That cell is not on the board.");
    if (board.state[x][y] != kHidden) {
      board.x = x;
      board.y = y;
      return SendInfo(player, kMoved);
    }
    if (!BesideOpened(board, x, y)) return player.Refuse("Step beside a path you have opened.");
    if (MovesLeft(board) <= 0) return player.Refuse("You have no moves left today.");
    const SCMazeMoveResult result = Step(player, board, x, y);
    board.x = x;
    board.y = y;
    player.Send(result);
    SendInfo(player, kMoved);
  }

  SCMazeMoveResult Step(Player& player, Board& board, int x, int y) {
    const Hidden under = board.under[x][y];
    board.state[x][y] = Reveal(under);
    board.move_times += under == Hidden::kBomb ? kBombCost : 1;
    switch (under) {
      case Hidden::kBox: {
        // The move is spent and the box counted, so a full bag keeps the box's item until there is
        // room rather than losing it.
        const int item = Table<MazeTable>().other.box_item_id;
        if (item != 0) Use<Bag>().GiveOrKeep(player, item, 1);
        ++board.jifen;
        ++board.items_today;
        return {.result = kItem, .param = 1};
      }
      case Hidden::kBomb:
        return {.result = kBomb};
      case Hidden::kCoin:
        Use<Roles>().Give(player, Money::kCoin, kCoinFound);
        board.coin_today += kCoinFound;
        return {.result = kCoin, .param = kCoinFound};
      case Hidden::kMoves:
        board.move_times -= kMovesFound;
        return {.result = kMoves, .param = kMovesFound};
      case Hidden::kEmpty:
        break;
    }
    return {.result = kNothing};
  }

  void Buy(Player& player) {
    Board& board = Today(player);
    const std::vector<MazeBuyTimesRow>& prices = Table<MazeTable>().buy_times;
    const auto row = std::ranges::find(prices, board.buy_times + 1, &MazeBuyTimesRow::buy_times);
    if (row == prices.end()) return player.Refuse("No more moves can be bought today.");
    if (!Use<Roles>().Spend(player, Money::kBindGold, row->gold)) return;
    ++board.buy_times;
    SendInfo(player, kBought);
  }

  void Fetch(Player& player, const CSFetchMazeJifenReward& request) {
    Board& board = Today(player);
    const MazeScoreRewardRow* reward = RewardOf(request.seq);
    if (reward == nullptr || request.seq < 0 || request.seq >= kFlagBits) {
      return player.Refuse("There is no such reward.");
    }
    const uint32_t bit = 1U << request.seq;
    if ((board.fetched & bit) != 0) return player.Refuse("That reward is already yours.");
    if (board.jifen < reward->need_jifen) return player.Refuse("Your hunt score is too low.");
    if (!Use<Bag>().Give(player, {reward->reward_item})) return;
    board.fetched |= bit;
    SendInfo(player, kAnswer);
  }

  const MazeScoreRewardRow* RewardOf(int seq) const {
    for (const auto& [key, reward] : Table<MazeTable>().jifen_reward) {
      if (reward.seq == seq) return &reward;
    }
    return nullptr;
  }

  static std::pair<int, int> Hint(const Board& board) {
    for (const auto& [x, y] : board.box_order) {
      if (board.state[x][y] == kHidden) return {x, y};
    }
    return {-1, -1};
  }

  void SendInfo(Player& player, int reason) {
    const Board& board = Today(player);
    SCMazeInfo info{.reason = reason,
                    .jifen_reward_flag = board.fetched,
                    .today_item_count = board.items_today,
                    .today_coin = board.coin_today,
                    .buy_times = board.buy_times,
                    .curr_x = board.x,
                    .curr_y = board.y,
                    .jifen = board.jifen,
                    .move_times = board.move_times};
    std::tie(info.shown_box_x, info.shown_box_y) = Hint(board);
    for (int x = 0; x < kSide; ++x) {
      std::vector<MazeGridCell>& column = info.maze_grid.emplace_back();
      for (int y = 0; y < kSide; ++y) column.push_back({.state = board.state[x][y]});
    }
    player.Send(info);
  }
};

}  // namespace

REGISTER_FEATURE(Maze);

}  // namespace corvanth::practice
