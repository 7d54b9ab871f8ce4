// Card groups: draws for bound gold, gold or a ten-draw scroll that pay spirit power,
// combinations activated with cards and raised with spirit power, cards made and dissolved.

#include <algorithm>
#include <cmath>
#include <span>

#include "base/maths.h"
#include "framework/tables/cardzu_table.h"
#include "practice/core/row_attributes.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/cardzu.h"
#include "protocol/cardzu_rows.h"

namespace corvanth::practice {
namespace {

using enum CARDZU_REQ_TYPE;
using enum BUY_LINGLI_TYPE;

// Card ids are counted through the groups, 18 to each: group 0 has 0 to 17 and group 1 starts at
// 18.
constexpr int kCardsPerGroup = 18;
constexpr int kStars = 6;
constexpr int kTenDraw = 10;
constexpr double kSecondsPerDay = 86400;
constexpr int64_t kVeteranLingli = 30000;
// Draw weights by star level 1 to 6: the rare cards come seldom.
constexpr std::array<int, kStars> kStarWeights = {40, 25, 16, 10, 6, 3};

// An entry in cards may stand at 0 after dissolving. Value reads a missing key as 0 too, so the
// handlers need not tell the two apart.
struct CardzuState {
  static constexpr std::string_view kSaveName = "cardzu";
  int64_t lingli = 0;
  std::map<int, int> draws;   // Bound-gold draws of the day, by group.
  std::map<int, int> cards;   // Owned, by card id.
  std::map<int, int> levels;  // By combination.
  int64_t day = -1;
  bool made = false;
  FIELDS(lingli, draws, cards, levels, day, made)
};

class DaoJianShenYu : public Feature {
 public:
  explicit DaoJianShenYu(Server& server) : Feature(server) {
    On(&DaoJianShenYu::OnRequest);
    // The bonus reads only the levels of combinations, so Activate and Upgrade ask for a
    // recalculation, and changes to cards or spirit power do not.
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kOther,
                                         [this](Player& player) { return Attributes(player); });
  }

  void OnEnter(Player& player) override {
    CardzuState& state = player.State<CardzuState>();
    if (!state.made) Init(player, state);
  }

 private:
  const CardzuSheets& Rows() const { return Table<CardzuTable>(); }
  const CardzuOtherRow& Other() const {
    // Stands in for an empty table, so that callers always get a row and need no null check.
    static const CardzuOtherRow kNone;
    return Rows().other.empty() ? kNone : Rows().other.front();
  }

  // The veteran has worked the first group a while: three combinations up, the first ready to
  // activate, spare cards to dissolve, and two bound-gold draws made today.
  void Init(Player& player, CardzuState& state) const {
    // Set before the early return, so an ordinary role is not set up again on its next entry.
    state.made = true;
    state.day = Today();
    if (!player.role.is_veteran) return;
    state.lingli = kVeteranLingli;
    state.levels = {{1, 10}, {2, 3}, {3, 1}};
    // The pairs are card id and number held. Ids from 18 on belong to group 1: 19 is 18 + 1, its
    // second star level.
    state.cards = {{0, 6}, {1, 4},  {2, 3},  {3, 2},  {4, 1},  {6, 3},  {7, 2},
                   {9, 1}, {12, 2}, {13, 1}, {16, 1}, {18, 2}, {19, 1}, {24, 1}};
    // These two draws last only because day was set to today above; otherwise the next request
    // would clear them.
    state.draws = {{0, 2}};
  }

  void OnRequest(Player& player, const CSCardzuOperaReq& request) {
    CardzuState& state = player.State<CardzuState>();
    // The day is checked before each request, so yesterday's draws neither count against the limit
    // nor reach the client.
    NewDay(state);
    switch (request.opera_type) {
      case CARDZU_REQ_TYPE_RETURE_INFO:
        return SendAll(player, state);
      case CARDZU_REQ_TYPE_CHOU_CARD:
        return Draw(player, state, request.param_1, request.param_2);
      case CARDZU_REQ_TYPE_ACTIVE_ZUHE:
        return Activate(player, state, request.param_1);
      case CARDZU_REQ_TYPE_UPGRADE_ZUHE:
        return Upgrade(player, state, request.param_1, request.param_2);
      case CARDZU_REQ_TYPE_LINGZHU:
        return Make(player, state, request.param_1, request.param_2);
      case CARDZU_REQ_TYPE_HUALING:
        return Dissolve(player, state, request.param_1, request.param_2);
      case CARDZU_REQ_TYPE_ONEKEY_HUALING:
        return DissolveStar(player, state, request.param_1, request.param_2);
    }
  }

  // Whole days of the server's clock, so a time of 172800 seconds is day 2.
  int64_t Today() const { return static_cast<int64_t>(std::floor(server_.Now() / kSecondsPerDay)); }

  void NewDay(CardzuState& state) const {
    const int64_t day = Today();
    if (day != state.day) state.draws.clear();
    state.day = day;
  }

  // Each active combination at its level.
  Attribute Attributes(Player& player) const {
    Attribute total;
    for (const auto& [zuhe, level] : player.State<CardzuState>().levels) {
      // Only the row of the present level is added, not those of the levels below it. A level
      // without a row adds nothing.
      if (const CardzuUpgradeRow* row = level > 0 ? LevelRow(zuhe, level) : nullptr)
        total += RowAttributes(*row);
    }
    return total;
  }

  static void SendAll(Player& player, const CardzuState& state) {
    player.Send(SCCardzuAllInfo{.lingli = state.lingli,
                                .today_coin_buy_card_times = state.draws,
                                .all_card_count_list = state.cards,
                                .all_zuhe_level_list = state.levels});
  }

  // Sends current totals, not differences, so it must be called after the state has changed. A
  // zuhe of -1 means that no combination changed.
  static void Notify(Player& player, const CardzuState& state, const std::vector<int>& card_ids,
                     int zuhe = -1) {
    SCCardzuChangeNotify notice{
        .lingli = state.lingli, .today_coin_buy_card_times = state.draws, .change_zuhe_id = zuhe};
    if (zuhe >= 0) notice.change_zuhe_level = Value(state.levels, zuhe);
    std::vector<int> ids = card_ids;
    // Ten draws can bring the same card twice, and unique drops only neighbours, hence the sort.
    // Ids 5, 3, 5 become 3, 5, each sent once with its final count.
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (const int id : ids) notice.change_card_list.push_back({id, Value(state.cards, id)});
    player.Send(notice);
  }

  static int Value(const std::map<int, int>& map, int key) {
    const int* value = Find(map, key);
    return value ? *value : 0;
  }

  const CardInfoRow* Card(int id) const {
    return FindBy(Rows().card_info, &CardInfoRow::card_idx, id);
  }

  int Active(const CardzuState& state, int group) const {
    return static_cast<int>(std::ranges::count_if(Rows().zuhe_info, [&](const ZuheInfoRow& row) {
      return row.cardzu_id == group && Value(state.levels, row.zuhe_idx) > 0;
    }));
  }

  bool IsOpen(const CardzuState& state, int group) const {
    const CardzuInfoRow* row = FindBy(Rows().cardzu_info, &CardzuInfoRow::cardzu_id, group);
    // A group opens once the one before it has enough active combinations. The first group has
    // none before it and is measured against 0; a group without a row stays closed.
    return row && row->need_active_count <= (group <= 0 ? 0 : Active(state, group - 1));
  }

  int RandomCard(int group) {
    int total = 0;
    for (const int weight : kStarWeights) total += weight;
    int roll = server_.Rng().Int(1, total);
    int star = 0;
    // The weights add up to 100. A roll of 70 loses 40, then 25, and the remaining 5 fits within
    // 16, so star is 2, the third level. The bound on star keeps the index inside the array.
    while (star < kStars - 1 && roll > kStarWeights[static_cast<size_t>(star)]) {
      roll -= kStarWeights[static_cast<size_t>(star)];
      ++star;
    }
    // Each group holds three runs of the six star levels. Group 1, run 2 and star 2 give card 18 +
    // 12 + 2 = 32.
    const int run = server_.Rng().Int(0, kCardsPerGroup / kStars - 1);
    return group * kCardsPerGroup + run * kStars + star;
  }

  // The price is taken once, then the cards and the spirit power are given.
  void Draw(Player& player, CardzuState& state, int group, int type) {
    // Checked before any payment, which also means that RandomCard is only asked for groups in the
    // table.
    if (!IsOpen(state, group)) return player.Refuse("This card group is not open yet.");
    const CardzuOtherRow& other = Other();
    int count = 1;
    int64_t lingli = 0;
    switch (static_cast<BUY_LINGLI_TYPE>(type)) {
      case BUY_LINGLI_TYPE_COIN:
        // The limit is tested before the payment and the draw is counted after it, so a failed
        // payment does not use up a draw.
        if (Value(state.draws, group) >= other.bind_gold_chouka_max_time) {
          return player.Refuse("No bound-gold draws are left in this group today.");
        }
        if (!Use<Roles>().Spend(player, Money::kBindGold, other.choucard_need_bind_gold)) return;
        ++state.draws[group];
        lingli = other.bind_gold_choucard_lingli;
        break;
      case BUY_LINGLI_TYPE_GOLD:
        if (!Use<Roles>().Spend(player, Money::kGold, other.choucard_need_gold)) return;
        lingli = other.gold_choucard_lingli;
        break;
      case BUY_LINGLI_TYPE_GOLD10: {
        // A scroll in the bag is used first, and gold is asked for only without one.
        const bool has_scroll = Bag::Count(player, other.choucard_batch_need_item_id) > 0;
        const bool paid =
            has_scroll ? Use<Bag>().Take(player, other.choucard_batch_need_item_id, 1)
                       : Use<Roles>().Spend(player, Money::kGold, other.choucard_batch_need_gold);
        if (!paid) return;
        count = kTenDraw;
        lingli = other.batch_gold_choucard_lingli;
        break;
      }
      default:
        return player.Refuse("There is no such draw.");
    }
    std::vector<int> gained;
    for (int i = 0; i < count; ++i) gained.push_back(RandomCard(group));
    for (const int id : gained) ++state.cards[id];
    // Added once per purchase: the ten-draw's amount is for the whole batch and is not multiplied
    // by the count.
    state.lingli += lingli;
    Notify(player, state, gained);
  }

  void Activate(Player& player, CardzuState& state, int zuhe) {
    const ZuheInfoRow* row = FindBy(Rows().zuhe_info, &ZuheInfoRow::zuhe_idx, zuhe);
    if (!row || !IsOpen(state, row->cardzu_id)) return player.Refuse("That combination is closed.");
    if (Value(state.levels, zuhe) > 0) return player.Refuse("That combination is active already.");
    const std::array<std::pair<int, int>, ZuheInfoRow::kNeeds> needs = {
        std::pair{row->need_card1_id, row->need_card1_num},
        std::pair{row->need_card2_id, row->need_card2_num},
        std::pair{row->need_card3_id, row->need_card3_num}};
    // A need with a number of 0 is an unused place and is skipped. The cards are only counted
    // here; activating takes none away.
    for (const auto& [id, num] : needs) {
      if (num > 0 && Value(state.cards, id) < num) {
        return player.Refuse("Collect every card of the combination first.");
      }
    }
    // Level 1 is what makes a combination active, and so counts towards opening the next group.
    state.levels[zuhe] = 1;
    Notify(player, state, {}, zuhe);
    Use<Roles>().Recalculate(player);
  }

  const CardzuUpgradeRow* LevelRow(int zuhe, int level) const {
    return FindIf(Rows().cardzu_upgrade, [&](const CardzuUpgradeRow& row) {
      return row.zuhe_idx == zuhe && row.zuhe_level == level;
    });
  }

  // One level at a time: the target must be the next level.
  void Upgrade(Player& player, CardzuState& state, int zuhe, int target) {
    const int level = Value(state.levels, zuhe);
    if (level <= 0) return player.Refuse("Activate the combination first.");
    // The request names its target, so a repeated one no longer matches after the first has raised
    // the level.
    if (target != level + 1 || !LevelRow(zuhe, target)) {
      return player.Refuse("That combination cannot go higher.");
    }
    // The price stands in the present level's row: going from 3 to 4 is paid by row 3.
    const CardzuUpgradeRow* now = LevelRow(zuhe, level);
    const int64_t cost = now ? now->upgrade_need_lingli : 0;
    if (state.lingli < cost) return player.Refuse("Not enough spirit power.");
    state.lingli -= cost;
    state.levels[zuhe] = target;
    Notify(player, state, {}, zuhe);
    Use<Roles>().Recalculate(player);
  }

  void Make(Player& player, CardzuState& state, int id, int count) {
    const CardInfoRow* card = Card(id);
    if (!card || count <= 0) return player.Refuse("That card cannot be made.");
    const int64_t cost = card->need_lingli * count;
    // A card priced at 0 or less is refused as well, so none is made for nothing.
    if (card->need_lingli <= 0 || state.lingli < cost) {
      return player.Refuse("Not enough spirit power.");
    }
    state.lingli -= cost;
    state.cards[id] += count;
    Notify(player, state, {id});
  }

  void Dissolve(Player& player, CardzuState& state, int id, int count) {
    const CardInfoRow* card = Card(id);
    // The check on what is held comes before the subtraction and keeps the count from falling
    // below 0.
    if (!card || count <= 0 || Value(state.cards, id) < count) {
      return player.Refuse("You do not hold that many of the card.");
    }
    state.cards[id] -= count;
    state.lingli += card->got_lingli * count;
    Notify(player, state, {id});
  }

  // The cards of one star level in the group the request names; those of other groups stay.
  void DissolveStar(Player& player, CardzuState& state, int star_index, int group) {
    if (star_index < 0 || star_index >= kStars) return player.Refuse("There is no such star.");
    // The test for a negative group also protects GroupCards, which casts the number to an
    // unsigned type.
    if (group < 0 || !FindBy(Rows().cardzu_info, &CardzuInfoRow::cardzu_id, group)) {
      return player.Refuse("There is no such card group.");
    }
    std::vector<int> changed;
    for (const CardInfoRow& card : GroupCards(group)) {
      const int held = Value(state.cards, card.card_idx);
      // The request counts stars from 0 and the table from 1, so index 2 picks cards with a
      // star_count of 3.
      if (card.star_count != star_index + 1 || held <= 0) continue;
      state.cards[card.card_idx] = 0;
      // Uses the number held before it was set to 0: five cards worth 20 each pay 100.
      state.lingli += card.got_lingli * held;
      changed.push_back(card.card_idx);
    }
    if (changed.empty()) return player.Refuse("You hold no cards of that star level.");
    Notify(player, state, changed);
  }

  // A group's cards are its run of rows in the card table.
  std::span<const CardInfoRow> GroupCards(int group) const {
    const std::vector<CardInfoRow>& rows = Rows().card_info;
    // Both cuts keep the span within the table: with 40 rows, group 2 starts at 36 and has 4
    // cards, and a group past the end gets an empty span. This needs the rows to be ordered by
    // group, 18 to each.
    const size_t first = std::min(static_cast<size_t>(group) * kCardsPerGroup, rows.size());
    const size_t count = std::min<size_t>(kCardsPerGroup, rows.size() - first);
    return std::span(rows).subspan(first, count);
  }
};

}  // namespace

REGISTER_FEATURE(DaoJianShenYu);

}  // namespace corvanth::practice
