// The fairy tree: online yields and gift, level-up, the lottery and grade steps, each paid for.

#include <algorithm>

#include "base/maths.h"
#include "framework/tables/fairy_tree_table.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/fairy_tree.h"
#include "protocol/operate_result.h"

namespace corvanth::practice {
namespace {

namespace Req = FAIRY_TREE_REQ_TYPE;

// What one grade step adds to the progress.
constexpr int kProgressPerStep = 100;
// Stands in the result list for the first draw, which takes its prize from the other row and so
// has no seq of its own from the draw table.
constexpr int kFirstDrawSeq = 100;
constexpr int kTenDraws = 10;
constexpr int kSecondsPerMinute = 60;

// The info is both the kept state and the message the client gets, so a change to its fields
// changes the two together.
struct TreeState {
  static constexpr std::string_view kSaveName = "fairy_tree";
  SCFairyTreeAllInfo info;
  bool has_drawn = false;
  double yield_seconds = 0;  // Online time not yet turned into coin and gold.
  FIELDS(info, has_drawn, yield_seconds)

  void Init(Role& role) {
    // Other roles keep the defaults above and start with their first draw still to come.
    if (!role.is_veteran) return;
    info = {.cur_gold_can_fetch = 46,
            .cur_coin_can_fetch = 230000,
            .online_time_s_for_gift = 10000,
            .level = 3,
            .grade = 2,
            .grade_val = 300,
            .funny_farm_score = 92000};
    has_drawn = true;
  }
};

// Ticks only change the state; OnRequest leads to the handlers that pay out or charge, and these
// push the new info once they succeed.
class FairyTree : public Feature {
 public:
  explicit FairyTree(Server& server) : Feature(server) { On(&FairyTree::OnRequest); }

  void OnEnter(Player& player) override { Send(player); }

  void OnTick(double elapsed) override {
    for (Player* player : server_.Players()) Grow(*player, elapsed);
  }

 private:
  static void Send(Player& player) { player.Send(player.State<TreeState>().info); }

  // Null means that the table has no such level, which is also how LevelUp recognises the last
  // one.
  const FairyTreeLevelRow* LevelRow(int level) const {
    return FindBy(Table<FairyTreeTable>().online_reward, &FairyTreeLevelRow::level, level);
  }

  // Online time counts towards the gift and, interval by interval, fills the yields up to their
  // limits. Nothing is pushed for it: the next answer carries it.
  void Grow(Player& player, double elapsed) {
    TreeState& state = player.State<TreeState>();
    const FairyTreeLevelRow* row = LevelRow(state.info.level);
    if (!row) return;
    state.info.online_time_s_for_gift += static_cast<int64_t>(elapsed);
    state.yield_seconds += elapsed;
    // The one interval, in minutes, paces both the coin and the gold.
    const double coin_step = row->reward_bind_coin_interval * kSecondsPerMinute;
    // A row with no interval yields nothing, and time goes on adding up.
    if (coin_step <= 0 || state.yield_seconds < coin_step) return;
    // One step at most is paid in a tick, and the rest carries over: with an interval of 2
    // minutes, 120.5 seconds pay once and leave 0.5.
    state.yield_seconds -= coin_step;
    // At the limit the step is still spent, so time passed with full yields earns nothing later.
    state.info.cur_coin_can_fetch = std::min(state.info.cur_coin_can_fetch + row->reward_bind_coin,
                                             row->reward_bind_coin_max_count);
    state.info.cur_gold_can_fetch = std::min(state.info.cur_gold_can_fetch + row->reward_bind_gold,
                                             row->reward_bind_gold_max_count);
  }

  void OnRequest(Player& player, const CSFairyTreeOperaReq& request) {
    switch (request.req_type) {
      case Req::FAIRY_TREE_REQ_TYPE_FETCH_GIFT_REWARD:
        return FetchGift(player);
      case Req::FAIRY_TREE_REQ_TYPE_FETCH_MONEY_REWARD:
        return FetchMoney(player);
      case Req::FAIRY_TREE_REQ_TYPE_UPLEVEL:
        return LevelUp(player);
      case Req::FAIRY_TREE_REQ_TYPE_DRAW_ONCE:
        return Draw(player, 1);
      case Req::FAIRY_TREE_REQ_TYPE_DRAW_TEN_TIMES:
        return Draw(player, kTenDraws);
      case Req::FAIRY_TREE_REQ_TYPE_UPGRADE:
        return Upgrade(player);
      default:
        return;
    }
  }

  void FetchGift(Player& player) {
    SCFairyTreeAllInfo& info = player.State<TreeState>().info;
    const FairyTreeLevelRow* row = LevelRow(info.level);
    if (!row) return;
    const int64_t due = int64_t{row->reward_gift_interval} * kSecondsPerMinute;
    if (info.online_time_s_for_gift < due) return player.Refuse("The tree's gift is not ripe yet.");
    if (!Use<Bag>().Give(player, {row->reward_gift})) return;
    // Only the due time is taken, so a long wait covers several gifts: with an interval of 60
    // minutes, 10000 seconds leave 6400, then 2800, and the third request is refused.
    info.online_time_s_for_gift -= due;
    Send(player);
  }

  void FetchMoney(Player& player) {
    SCFairyTreeAllInfo& info = player.State<TreeState>().info;
    // One filled yield is enough to go on, so the other may be paid as zero.
    if (info.cur_gold_can_fetch <= 0 && info.cur_coin_can_fetch <= 0) {
      return player.Refuse("The tree has nothing to fetch yet.");
    }
    Use<Roles>().Give(player, Money::kBindGold, info.cur_gold_can_fetch);
    Use<Roles>().Give(player, Money::kBindCoin, info.cur_coin_can_fetch);
    // The yield_seconds stay untouched, so a part-run interval still counts after a fetch.
    info.cur_gold_can_fetch = 0;
    info.cur_coin_can_fetch = 0;
    Send(player);
  }

  void LevelUp(Player& player) {
    SCFairyTreeAllInfo& info = player.State<TreeState>().info;
    const FairyTreeLevelRow* row = LevelRow(info.level);
    // The next level's row only has to exist; the price comes from the current level's row.
    if (!row || !LevelRow(info.level + 1)) return player.Refuse("The tree is at its last level.");
    if (!Use<Bag>().Take(player, row->consume_item, row->consume_item_count)) return;
    ++info.level;
    Send(player);
  }

  void Draw(Player& player, int times) {
    TreeState& state = player.State<TreeState>();
    const FairyTreeTable& table = Table<FairyTreeTable>();
    if (table.other.empty() || table.draw_reward_info.empty()) return;
    const FairyTreeOtherRow& other = table.other.front();
    // Only 1 and kTenDraws are passed in; any other count would be charged the ten-draw price.
    const int64_t cost = times == 1 ? other.draw_once_need_score : other.draw_ten_times_need_score;
    if (state.info.funny_farm_score < cost) return player.Refuse("Not enough lottery score.");
    SCFairyTreeDrawRewardInfo result;
    std::vector<ItemDataWrapper> items;
    for (int draw = 0; draw < times; ++draw) {
      // Checked on each pass, so a newcomer's ten draws give one fixed prize and nine from the
      // table.
      if (!state.has_drawn) {
        state.has_drawn = true;
        result.reward_seq_list.push_back(kFirstDrawSeq);
        items.push_back(other.first_draw_reward_item);
        continue;
      }
      const FairyTreeDrawRow& row = server_.Rng().Pick(table.draw_reward_info);
      result.reward_seq_list.push_back(row.seq);
      items.push_back(row.reward_item);
    }
    // All prizes go to the bag in one call, and the score is charged only after it succeeds.
    if (!Use<Bag>().Give(player, items)) return;
    state.info.funny_farm_score -= cost;
    result.reward_count = static_cast<int>(result.reward_seq_list.size());
    player.Send(result);
    Send(player);
  }

  // A step that brings a new grade ends an automatic run, so that the player sees it.
  void Upgrade(Player& player) {
    SCFairyTreeAllInfo& info = player.State<TreeState>().info;
    const auto& grades = Table<FairyTreeTable>().upgrade;
    const FairyTreeGradeRow* row = FindBy(grades, &FairyTreeGradeRow::grade, info.grade);
    // True only when row is set too, so the branch that pays may use row unchecked.
    const bool below_top = row && FindBy(grades, &FairyTreeGradeRow::grade, info.grade + 1);
    bool go_on = false;
    if (!below_top) {
      player.Refuse("The tree is at its last grade.");
    } else if (Use<Bag>().Take(player, row->consume_item, row->consume_item_count)) {
      info.grade_val += kProgressPerStep;
      go_on = info.grade_val < row->need_val;
      if (!go_on) {
        ++info.grade;
        // Progress beyond the need is dropped: with a need of 250, three steps reach 300 and the
        // new grade starts at 0.
        info.grade_val = 0;
      }
      Send(player);
    }
    // Sent on every path, so a refusal or an unpaid step also answers 0 and ends the run.
    player.Send(SCOperateResult{MODULE_OPERATE_TYPE::OP_FAIRYTREE_UPGRADE, go_on ? 1 : 0});
  }
};

}  // namespace

REGISTER_FEATURE(FairyTree);

}  // namespace corvanth::practice
