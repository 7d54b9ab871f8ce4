// The light tower: a draw of one or ten takes its gold once, then lands each time on a cell of the
// role's layer not yet explored (any cell once all are), explores it and gives its item. A jump
// cell sends the role to its layer, on a cell there at random, which is explored too. A layer's
// reward is paid once every item cell of it is explored, and each draw-count reward once the
// role's draws reach it. The veteran stands one cell from the end of the first layer. It runs
// while the operator opens it: "/gm randact:2072 SECONDS" (0 closes).

#include <algorithm>
#include <array>
#include <vector>

#include "base/bit.h"
#include "framework/tables/light_tower_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/inventory/bag.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "protocol/light_tower.h"

namespace corvanth::practice {
namespace {

using namespace RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE;

constexpr int kLayers = GameEnum::RA_LIGHT_TOWER_EXPLORE_MAX_LAYER;
constexpr int kCells = GameEnum::RA_LIGHT_TOWER_EXPLORE_MAX_PER_LAYER_REWAED_COUNT;
constexpr int kTenDraws = 10;
// The reward_type that marks a jump cell; a row with any other value is treated as an item cell.
constexpr int kJump = 1;
constexpr int kVeteranDraws = 9;  // One short of the first draw-count reward.

// Progress of one role. Layers and cells count from 0, and the two fetched fields are bit masks:
// bit n of layer_fetched stands for layer n, bit n of draw_fetched for the reward whose index is
// n.
struct LightTowerRole {
  static constexpr std::string_view kSaveName = "light_tower";
  int cur_layer = 0;
  int cur_index = 0;
  // One mask per layer, in which bit n is set once cell n is explored. A layer must therefore have
  // fewer than 32 cells, or the shift that builds the full mask in Init overflows.
  std::vector<uint32_t> explored = std::vector<uint32_t>(kLayers, 0);
  uint32_t layer_fetched = 0;
  uint32_t draw_fetched = 0;
  // Grows by the size of each request, also when a draw lands on a cell explored before. Claiming
  // a reward does not lower it.
  int draws = 0;
  FIELDS(cur_layer, cur_index, explored, layer_fetched, draw_fetched, draws)

  // The veteran has explored every cell of the first layer but its last item cell.
  void Init(Role& role, Server& server);
};

// The result points into the table and is null when the sheet has no row for that cell. Callers
// must allow for null: such a cell can still be drawn and explored, but gives nothing.
const LightTowerCellRow* CellOf(const LightTowerTable& table, int layer, int index) {
  const auto row = std::ranges::find_if(
      table.light_tower_explore,
      [&](const LightTowerCellRow& cell) { return cell.layer == layer && cell.index == index; });
  return row == table.light_tower_explore.end() ? nullptr : &*row;
}

void LightTowerRole::Init(Role& role, Server& server) {
  if (!role.is_veteran) return;
  explored[0] = (uint32_t{1} << kCells) - 1;
  draws = kVeteranDraws;
  const LightTowerTable& table = server.Table<LightTowerTable>();
  // Searching from the highest index down leaves exactly one bit clear, that of the last item
  // cell. Jump cells and cells without a row stay explored, so the first draw, made on layer 0,
  // can only pick the cell left open, and it also raises draws from 9 to 10.
  for (int index = kCells - 1; index >= 0; --index) {
    const LightTowerCellRow* cell = CellOf(table, 0, index);
    if (!cell || cell->reward_type == kJump) continue;
    explored[0] &= ~(uint32_t{1} << index);
    return;
  }
}

}  // namespace

class LightTower : public Feature {
 public:
  explicit LightTower(Server& server) : Feature(server) {
    scope_ += Use<Activities>().rand_operations.Register(
        ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_LIGHTTOWER,
        [this](Player& player, int opera_type, int param_1) {
          Operate(player, opera_type, param_1);
        });
  }

  void OnEnter(Player& player) override {
    if (Use<Activities>().IsOpen(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_LIGHTTOWER)) SendInfo(player);
  }

 private:
  void Operate(Player& player, int opera_type, int param_1) {
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_LIGHTTOWER)) {
      return player.Refuse("The light tower is not running.");
    }
    // A record saved with fewer layers gets the others, unexplored.
    player.State<LightTowerRole>().explored.resize(kLayers, 0);
    // Drawing and claiming a layer index explored by layer without checking its size, so the
    // resize has to come before this switch.
    switch (opera_type) {
      case RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_INFO:
        return SendInfo(player);
      case RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_DRAW:
        return Draw(player, param_1);
      case RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_FETCH_EXTERN_REWARD:
        return FetchLayer(player, param_1);
      case RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_FETCH_SERVER_REWARD:
        return FetchDraws(player, param_1);
      default:
        return player.Refuse("Not here.");
    }
  }

  // The gold of the whole request is taken once, before any cell is drawn.
  void Draw(Player& player, int count) {
    if (count != 1 && count != kTenDraws) return player.Refuse("Draw once or ten times.");
    const LightTowerTable& table = Table<LightTowerTable>();
    if (table.other.empty() || table.light_tower_explore.empty()) {
      return player.Refuse("The tower has no cells.");
    }
    const LightTowerOtherRow& other = table.other.front();
    // A price missing from the table reads as 0 and is refused below, so an unfilled sheet never
    // makes draws free.
    const int64_t cost = count == 1 ? other.light_tower_explore_one.value_or(0)
                                    : other.light_tower_explore_ten.value_or(0);
    if (cost < 1) return player.Refuse("The tower has no price.");
    // Payment comes after the other checks, so a request refused by them costs nothing.
    if (!Use<Roles>().Spend(player, Money::kGold, cost)) {
      return player.Refuse("You have too little gold for that.");
    }
    // Held by reference, so each of ten draws sees the cells explored, and the layer reached, by
    // the draws before it.
    LightTowerRole& tower = player.State<LightTowerRole>();
    SCRALightTowerExploreDrawInfo drawn{.reward_count = count};
    for (int draw = 0; draw < count; ++draw)
      drawn.reward_list.push_back(DrawOne(player, tower, table));
    tower.draws += count;
    player.Send(drawn);
    SendInfo(player);
  }

  // Returns the cell where the draw ended. If cell 4 of layer 0 jumps to layer 2 and lands on 7,
  // bit 4 of explored[0] and bit 7 of explored[2] are set, and the result is layer 2, index 7.
  LightTowerDrawCell DrawOne(Player& player, LightTowerRole& tower, const LightTowerTable& table) {
    const int index = PickCell(tower, tower.cur_layer);
    const LightTowerCellRow* cell = CellOf(table, tower.cur_layer, index);
    Explore(player, tower, tower.cur_layer, index, cell);
    // A jump row without goto_layer leads to layer 0. One whose target is out of range does not
    // move the role to another layer: the cell is explored and nothing is given.
    if (cell && cell->reward_type == kJump && cell->goto_layer.value_or(0) >= 0 &&
        cell->goto_layer.value_or(0) < kLayers) {
      const int layer = cell->goto_layer.value_or(0);
      // The landing is picked among all cells, explored or not, so an item cell can pay again
      // here.
      const int landing = static_cast<int>(server_.Rng().Int(0, kCells - 1));
      const LightTowerCellRow* landed = CellOf(table, layer, landing);
      // A jump ends there, even on another jump cell.
      Explore(player, tower, layer, landing,
              landed && landed->reward_type != kJump ? landed : nullptr);
      tower.cur_layer = layer;
      tower.cur_index = landing;
      return {.layer = layer, .index = landing};
    }
    tower.cur_index = index;
    return {.layer = tower.cur_layer, .index = index};
  }

  // With cells 0 and 2 of a four-cell layer explored, the pick is between 1 and 3. The empty case
  // is handled first because there is then nothing to pick from.
  int PickCell(const LightTowerRole& tower, int layer) {
    std::vector<int> open;
    for (int index = 0; index < kCells; ++index) {
      if (!bit::Flag(tower.explored[static_cast<size_t>(layer)], index)) open.push_back(index);
    }
    if (open.empty()) return server_.Rng().Int(0, kCells - 1);
    return server_.Rng().Pick(open);
  }

  // The bit is set even when cell is null, which is how a landing on a second jump cell is marked
  // without a reward.
  void Explore(Player& player, LightTowerRole& tower, int layer, int index,
               const LightTowerCellRow* cell) {
    tower.explored[static_cast<size_t>(layer)] |= uint32_t{1} << index;
    if (cell && cell->reward_type != kJump && cell->reward_item.item_id != 0) {
      Use<Bag>().GiveOrKeep(player, {cell->reward_item});
    }
  }

  // Walks the table's rows, not the mask, so unexplored jump cells and indices without a row do
  // not hold a layer back. A layer with no item cells is never done, which is what the any flag is
  // for.
  bool LayerDone(const LightTowerRole& tower, int layer) {
    bool any = false;
    for (const LightTowerCellRow& cell : Table<LightTowerTable>().light_tower_explore) {
      if (cell.layer != layer || cell.reward_type == kJump) continue;
      any = true;
      if (!bit::Flag(tower.explored[static_cast<size_t>(layer)], cell.index)) return false;
    }
    return any;
  }

  void FetchLayer(Player& player, int layer) {
    // The layer comes from the request and is used below as a vector index and a shift count, so
    // it is bounded first.
    if (layer < 0 || layer >= kLayers) return player.Refuse("No such layer.");
    LightTowerRole& tower = player.State<LightTowerRole>();
    if (bit::Flag(tower.layer_fetched, layer))
      return player.Refuse("That layer's reward is claimed.");
    if (!LayerDone(tower, layer)) return player.Refuse("Explore the whole layer first.");
    const std::vector<LightTowerLayerRewardRow>& rows =
        Table<LightTowerTable>().light_tower_exp_ext_reward;
    const auto row = std::ranges::find(rows, layer, &LightTowerLayerRewardRow::layer);
    if (row == rows.end()) return player.Refuse("That layer has no reward.");
    // The claim is marked only after the item is given, so a full bag leaves the reward open for
    // another try.
    if (!Use<Bag>().Give(player, {row->reward_item})) return player.Refuse("Bag full.");
    tower.layer_fetched |= uint32_t{1} << layer;
    SendInfo(player);
  }

  void FetchDraws(Player& player, int index) {
    const std::vector<LightTowerDrawRewardRow>& rows =
        Table<LightTowerTable>().light_tower_explore_server_reward;
    const auto row = std::ranges::find(rows, index, &LightTowerDrawRewardRow::index);
    // Rewards are found by their index column, not by position, and the index must also fit a bit
    // of draw_fetched.
    if (row == rows.end() || index < 0 || index >= bit::kFlagBits) {
      return player.Refuse("No such reward.");
    }
    LightTowerRole& tower = player.State<LightTowerRole>();
    if (bit::Flag(tower.draw_fetched, index)) return player.Refuse("That reward is claimed.");
    // A row without need_count needs no draws at all.
    if (tower.draws < row->need_count.value_or(0)) return player.Refuse("Draw more times first.");
    if (!Use<Bag>().Give(player, {row->reward_item})) return player.Refuse("Bag full.");
    tower.draw_fetched |= uint32_t{1} << index;
    SendInfo(player);
  }

  // Sends the whole state, not a change, so it is called after each draw or claim has updated the
  // role.
  void SendInfo(Player& player) {
    const LightTowerRole& tower = player.State<LightTowerRole>();
    player.Send(SCRALightTowerExploreInfo{.extern_reward_fetch_flag = tower.layer_fetched,
                                          .server_reward_fetcht_flag = tower.draw_fetched,
                                          .cur_layer = tower.cur_layer,
                                          .cur_index = tower.cur_index,
                                          .light_tower_info = tower.explored,
                                          .server_draw_total_times = tower.draws});
  }
};

REGISTER_FEATURE(LightTower);

}  // namespace corvanth::practice
