// Trigram equipment: the bag and three boards, hunts for gold or a talisman, the hunt level, luck
// score and the exchange of pieces.

#include <algorithm>
#include <cmath>

#include "base/maths.h"
#include "framework/tables/bagua_table.h"
#include "practice/core/row_attributes.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/bagua.h"
#include "protocol/bagua_rows.h"

namespace corvanth::practice {
namespace {

using enum BAGUA_SYSTEM_REQ_TYPE;

// Cells are numbered 0 to 149. FreeCell never hands out a higher one, and Hunt measures the bag
// against the same number.
constexpr int kBagSize = 150;
constexpr int kBoards = 3;
constexpr int kSlots = 8;
constexpr int kOffers = 3;
constexpr int kTenHunts = 10;
constexpr int kTopSkillLevel = 3;
constexpr int kSkilledEffects = 3;  // Effect types 1-3.
constexpr int kEffectLevels = 10;
constexpr double kTenThousand = 10000;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int kVeteranLuck = 9600;
constexpr int kEffectOwnAttributes = 3;  // Raises its own piece's attributes by its share.

// The slots map is sparse: a slot without a piece has no entry. DingGua counts the entries to tell
// a full board, so an emptied slot must be erased, not blanked.
struct BoardState {
  int skill_type = 0;
  int skill_level = 0;
  std::map<int, BaguaSlotGrid> slots;
  FIELDS(skill_type, skill_level, slots)
};

// In the bag, a piece's key and its own index field must stay equal, because the field is what the
// client sees and what Equip uses to put a replaced piece back. Bits of exchange_flag count
// positions in offers, not row indexes, so the two must change together. The member other is
// itself the message that is sent.
struct BaguaState {
  static constexpr std::string_view kSaveName = "bagua";
  std::map<int, BaguaBagGrid> bag;
  std::map<int, BoardState> boards;
  SCBaguaSystemOtherInfo other;
  int64_t exchange_open = 0;
  int exchange_flag = 0;
  int flushes_today = 0;
  int64_t next_flush = 0;
  std::vector<int> offers;
  FIELDS(bag, boards, other, exchange_open, exchange_flag, flushes_today, next_flush, offers)
};

// Slot 2 with quality 3 gives 100 * 3 + 3 = 303. Slots count from 0 here but from 1 in the id.
int PieceId(int slot, int quality) { return 100 * (slot + 1) + quality; }

class Bagua : public Feature {
 public:
  explicit Bagua(Server& server) : Feature(server) {
    On(&Bagua::OnRequest);
    // One hunting talisman: the veteran's first ten hunts go on it, the next ones on gold.
    Use<Bag>().AddVeteranKit({{Rows().other.xungua_ten_need_item_id, 1}});
    // The bonus reads only the pieces on the boards. Equip and TakeOff therefore ask for a
    // recalculation, while a deduction, which changes only the skill, does not.
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kOther,
                                         [this](Player& player) { return Attributes(player); });
  }

  // An empty boards map marks a state that was never set up. Init gives even a new role its three
  // empty boards, so it does not run again for that role.
  void OnEnter(Player& player) override {
    BaguaState& state = player.State<BaguaState>();
    if (state.boards.empty()) Init(player, state);
    // The first offers are the table's first; only a bought refresh draws at random, so that
    // entering takes nothing from the server's shared random numbers.
    if (state.offers.empty()) DrawOffers(state, false);
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  const BaguaSheets& Rows() const { return Table<BaguaTable>(); }

  // The veteran holds two full boards, one of them deduced, and about thirty pieces.
  void Init(Player& player, BaguaState& state) {
    // Indexing the map is enough to create an empty board.
    for (int type = 0; type < kBoards; ++type) state.boards[type];
    state.exchange_open = Now();
    if (!player.role.is_veteran) return;
    for (int type = 0; type < 2; ++type) {
      for (int slot = 0; slot < kSlots; ++slot) {
        // The remainder gives 2, 3 or 4, so board 0 runs 2, 3, 4, 2, 3, 4, 2, 3 over its slots.
        // Slot 3 there gets quality 2, effect 3 and effect level 5.
        const int quality = std::min(2 + (slot + type) % 3, 4);
        const int effect = (slot + type) % 4;  // Some carry none.
        state.boards[type].slots[slot] = {.bagta_type = type,
                                          .slot_type = slot,
                                          .v_item_id = PieceId(slot, quality),
                                          .effect_type = effect,
                                          .effect_level = effect == 0 ? 0 : 2 + slot % 6};
      }
    }
    // These are the values that one deduction of board 0 leaves: type 0 + 1 and level 1.
    state.boards[0].skill_type = 1;
    state.boards[0].skill_level = 1;
    for (int index = 0; index < 30; ++index) {
      const int effect = index % 4 == 0 ? 0 : 1 + index % 3;
      // Cell 10, for instance, holds slot 2 with quality 1 + 1, so id 302, with effect 2 at level
      // 3. Effect type and level are either both 0 or both set.
      state.bag[index] = {.index = index,
                          .v_item_id = PieceId(index % kSlots, index / 8 % 4 + (index % 5 == 0)),
                          .effect_type = effect,
                          .effect_level = effect == 0 ? 0 : 1 + index % 8};
    }
    // A timestamp of 0 counts as due, so the first free hunt is ready at once.
    state.other = {
        .lucky_score = kVeteranLuck, .xun_gau_level = 2, .next_xun_gua_free_fetch_timestamp = 0};
  }

  // ---- Power ----

  // A piece's attributes by its slot and quality, raised by the effect that raises its own.
  Attribute PieceAttributes(const BaguaSlotGrid& piece) const {
    // The id leads to a slot and quality, and these lead to the row with the attributes. If either
    // row is missing, the piece adds nothing.
    const BaguaPieceRow* row = PieceRow(piece.v_item_id);
    if (!row) return {};
    const GuaQianRow* base = FindIf(Rows().gua_qian_cfg, [&](const GuaQianRow& candidate) {
      return candidate.gua_qian_slot == row->gua_qian_slot && candidate.quality == row->quality;
    });
    if (!base) return {};
    Attribute attributes = RowAttributes(*base);
    // The type test sits inside the search, so effects 1 and 2 find no row and the piece keeps its
    // base attributes.
    const GuaQianEffectRow* effect = FindIf(Rows().gua_qian_effect, [&](const auto& candidate) {
      return piece.effect_type == kEffectOwnAttributes &&
             candidate.effect_type == piece.effect_type &&
             candidate.effect_level == piece.effect_level;
    });
    if (!effect) return attributes;
    // The share is in ten-thousandths: 1000 with a param of 5000 becomes 1000 * 1.5 = 1500. The
    // cast drops any fraction.
    const auto raise = [&](int64_t value) {
      return static_cast<int64_t>(value * (1 + effect->param / kTenThousand));
    };
    // Only these seven attributes are raised; whatever else the base row gives stays as it is.
    for (int64_t Attribute::*member :
         {&Attribute::max_hp, &Attribute::gong_ji, &Attribute::fang_yu, &Attribute::fa_fang_yu,
          &Attribute::po_jia, &Attribute::fujia_shanghai, &Attribute::dikang_shanghai}) {
      attributes.*member = raise(attributes.*member);
    }
    return attributes;
  }

  // Pieces on all boards count, whichever board is selected as the one in use.
  Attribute Attributes(Player& player) const {
    Attribute total;
    for (const auto& [type, board] : player.State<BaguaState>().boards) {
      for (const auto& [slot, piece] : board.slots) total += PieceAttributes(piece);
    }
    return total;
  }

  // ---- What goes to the client ----

  static SCBaguaSystemBagInfo BagInfo(const BaguaState& state) {
    SCBaguaSystemBagInfo info;
    for (const auto& [index, grid] : state.bag) info.bagua_bag_list.push_back(grid);
    return info;
  }

  // The state is not const because indexing creates a missing board. Callers must check the type
  // first, or a stray number would add a board to the save.
  static SCBaguaSystemSingleBaguaInfo BoardInfo(BaguaState& state, int type) {
    const BoardState& board = state.boards[type];
    SCBaguaSystemSingleBaguaInfo info{.bagta_type = type,
                                      .dinggau_skiil_type = board.skill_type,
                                      .dinggau_skiil_level = board.skill_level};
    for (const auto& [slot, grid] : board.slots) info.bagua_slot_list.push_back(grid);
    return info;
  }

  // An empty cell is sent as a grid with nothing but its index set. Call this after the bag has
  // changed, since it reads the cell as it is now.
  static void SendGrid(Player& player, const BaguaState& state, int index) {
    const BaguaBagGrid* grid = Find(state.bag, index);
    player.Send(SCBaguaSystemBagGridInfo{grid ? *grid : BaguaBagGrid{.index = index}});
  }

  // The client's position in item_index_list is the same number that Exchange takes as param1 and
  // uses as the bit in the flag.
  static void SendExchange(Player& player, const BaguaState& state) {
    player.Send(SCBaguaSystemExchangeItemInfo{.open_timestamp = state.exchange_open,
                                              .exchange_item_flag = state.exchange_flag,
                                              .today_exchang_flush_item_count = state.flushes_today,
                                              .next_exchang_flush_item_timestamp = state.next_flush,
                                              .item_index_list = state.offers});
  }

  void SendAll(Player& player, BaguaState& state) {
    player.Send(BagInfo(state));
    for (int type = 0; type < kBoards; ++type) player.Send(BoardInfo(state, type));
    player.Send(state.other);
    SendExchange(player, state);
  }

  // ---- Requests ----

  void OnRequest(Player& player, const CSBaguaSystemReq& request) {
    BaguaState& state = player.State<BaguaState>();
    // The meaning of the params depends on the operation, and each handler checks its own. An
    // operation not listed here is passed over without a reply.
    switch (request.opera_type) {
      case ALL_INFO:
        return SendAll(player, state);
      case EQUIP_BAGUA_ITEM:
        return Equip(player, state, request);
      case TAKE_OFF_BAGUA_ITEM:
        return TakeOff(player, state, request.param1, request.param2);
      case DISCARD:
        return Discard(player, state, request.param1);
      case SELECT_BAGUA_TYPE:
        if (request.param1 < 0 || request.param1 >= kBoards) return;
        state.other.cur_use_bagua_type = request.param1;
        return player.Send(state.other);
      case DINGGUA:
        return DingGua(player, state, request.param1);
      case XUNGUA_FREE:
        return FreeHunt(player, state);
      case XUANGUA:
        return Hunt(player, state, request.param1);
      case SORT:
        return Sort(player, state);
      case UP_XUNGUA_LEVEL:
        return RaiseLevel(player, state);
      case EXCHANGE_LUCKY_SCORE:
        return BuyLuck(player, state);
      case EXCHANGE_ITEM_FLUSH:
        return Refresh(player, state);
      case EXCHANGE_ITEM:
        return Exchange(player, state, request);
    }
  }

  // Returns null for an id that is not in the table, which callers must handle.
  const BaguaPieceRow* PieceRow(int v_item_id) const {
    return FindBy(Rows().item_v_item_cfg, &BaguaPieceRow::v_item_id, v_item_id);
  }

  // Finds the lowest empty cell, so gaps are filled before the bag grows; nullopt means all 150
  // are taken.
  static std::optional<int> FreeCell(const BaguaState& state) {
    for (int index = 0; index < kBagSize; ++index) {
      if (!state.bag.contains(index)) return index;
    }
    return std::nullopt;
  }

  // A piece in the slot it fits; the one it replaces goes to the cell it left.
  void Equip(Player& player, BaguaState& state, const CSBaguaSystemReq& request) {
    // The params are the board, the slot and the bag cell, in that order.
    const int type = request.param1;
    const int slot = request.param2;
    const BaguaBagGrid* grid = Find(state.bag, request.param3);
    if (type < 0 || type >= kBoards || slot < 0 || slot >= kSlots || !grid) return;
    const BaguaPieceRow* row = PieceRow(grid->v_item_id);
    if (!row || row->gua_qian_slot != slot) return player.Refuse("That piece fits another slot.");
    // This must be a copy: grid points into the bag, and the erase below ends its life.
    const BaguaBagGrid piece = *grid;
    std::map<int, BaguaSlotGrid>& slots = state.boards[type].slots;
    state.bag.erase(piece.index);
    // The old piece moves into the cell just emptied, so a swap needs no free cell and works with
    // a full bag. With an empty slot the cell simply stays empty.
    if (const BaguaSlotGrid* old = Find(slots, slot)) {
      state.bag[piece.index] = {.index = piece.index,
                                .v_item_id = old->v_item_id,
                                .effect_type = old->effect_type,
                                .effect_level = old->effect_level};
    }
    slots[slot] = {.bagta_type = type,
                   .slot_type = slot,
                   .v_item_id = piece.v_item_id,
                   .effect_type = piece.effect_type,
                   .effect_level = piece.effect_level};
    // Sent after the swap, so the client gets either the replaced piece or an empty cell.
    SendGrid(player, state, piece.index);
    player.Send(BoardInfo(state, type));
    Use<Roles>().Recalculate(player);
  }

  void TakeOff(Player& player, BaguaState& state, int type, int slot) {
    if (type < 0 || type >= kBoards) return;
    // The slot needs no range check, since a number without a piece finds nothing and ends the
    // request.
    std::map<int, BaguaSlotGrid>& slots = state.boards[type].slots;
    const BaguaSlotGrid* piece = Find(slots, slot);
    if (!piece) return;
    const std::optional<int> cell = FreeCell(state);
    if (!cell) return player.Refuse("The trigram bag is full.");
    state.bag[*cell] = {.index = *cell,
                        .v_item_id = piece->v_item_id,
                        .effect_type = piece->effect_type,
                        .effect_level = piece->effect_level};
    // Erased only now because piece points into this map and is read for the copy above.
    slots.erase(slot);
    SendGrid(player, state, *cell);
    player.Send(BoardInfo(state, type));
    Use<Roles>().Recalculate(player);
  }

  static void Discard(Player& player, BaguaState& state, int index) {
    // An erase count of 0 means the cell was empty already, so there is nothing to tell.
    if (state.bag.erase(index) == 0) return;
    SendGrid(player, state, index);
  }

  // A full board's deduction is paid with the talisman, or else with gold.
  void DingGua(Player& player, BaguaState& state, int type) {
    if (type < 0 || type >= kBoards) return;
    BoardState& board = state.boards[type];
    // Equip admits only slots 0 to 7, so eight entries mean that each slot is filled.
    if (std::ssize(board.slots) < kSlots) return player.Refuse("The board is not full.");
    const BaguaOtherRow& other = Rows().other;
    // A held talisman is used first; gold is asked for only when there is none.
    const bool by_item = Bag::Count(player, other.dinggua_need_item_id) > 0;
    const bool paid = by_item ? Use<Bag>().Take(player, other.dinggua_need_item_id, 1)
                              : Use<Roles>().Spend(player, Money::kGold, other.dinggua_need_gold);
    if (!paid) return;
    // The skill type follows from the board alone, so board 2 gives type 3. Each deduction adds a
    // level until the top of 3.
    board.skill_type = type + 1;
    board.skill_level = std::min(board.skill_level + 1, kTopSkillLevel);
    player.Send(BoardInfo(state, type));
  }

  // The seconds between free hunts at the current hunt level, or 0 when the table has no row for
  // that level.
  int Wait(const BaguaState& state) const {
    const XunGuaLevelRow* level =
        FindBy(Rows().xun_gua_level_cfg, &XunGuaLevelRow::xun_gua_level, state.other.xun_gau_level);
    return level ? level->free_need_time_s : 0;
  }

  // A timestamp of 0 or less means no wait was ever started.
  bool IsFreeDue(const BaguaState& state) const {
    const int64_t due = state.other.next_xun_gua_free_fetch_timestamp;
    return due <= 0 || Now() >= due;
  }

  void FreeHunt(Player& player, BaguaState& state) {
    if (!IsFreeDue(state)) return player.Refuse("The free hunt is not ready yet.");
    // Room is checked here because GivePieces just stops when the bag is full.
    if (!FreeCell(state)) return player.Refuse("The trigram bag is full.");
    GivePieces(player, state, 1);
  }

  void Hunt(Player& player, BaguaState& state, int times) {
    if (times != 1 && times != kTenHunts) return;
    // Room for the whole count is needed before anything is paid: with 140 pieces ten hunts fit,
    // with 141 they are refused.
    if (std::ssize(state.bag) + times > kBagSize) return player.Refuse("The trigram bag is full.");
    const BaguaOtherRow& other = Rows().other;
    if (times == 1) {
      // A single hunt buys off the wait that is left, rounded up to whole minutes: 61 seconds cost
      // two minutes. Once the wait is over the price is 0 and no gold is spent.
      const int64_t left = state.other.next_xun_gua_free_fetch_timestamp - Now();
      const int64_t minutes = left > 0 ? (left + kSecondsPerMinute - 1) / kSecondsPerMinute : 0;
      if (minutes > 0 && !Use<Roles>().Spend(player, Money::kGold,
                                             other.clear_times_need_gold_per_min * minutes)) {
        return;
      }
      return GivePieces(player, state, 1);
    }
    const bool by_item = Bag::Count(player, other.xungua_ten_need_item_id) > 0;
    // Ten hunts cost ten full waits, however much of the present one has passed. A wait of 600
    // seconds at 2 gold a minute makes 2 * 10 * 10 = 200. The widening to 64 bits comes first, so
    // the product is not computed as int.
    const int64_t gold = int64_t{other.clear_times_need_gold_per_min} *
                         (Wait(state) / kSecondsPerMinute) * kTenHunts;
    const bool paid = by_item ? Use<Bag>().Take(player, other.xungua_ten_need_item_id, 1)
                              : Use<Roles>().Spend(player, Money::kGold, gold);
    if (paid) GivePieces(player, state, kTenHunts);
  }

  // Quality rises with the hunt level; the level's percent is the chance of an effect.
  BaguaBagGrid RollPiece(const BaguaState& state, int index) {
    Random& rng = server_.Rng();
    const int level = state.other.xun_gau_level;
    // At hunt level 2 the sum runs from 0 to 3. At level 8 it could reach 2 + 3 = 5, and the cap
    // brings that down to 4, the best quality.
    const int quality = std::min(rng.Int(0, 2) + rng.Int(0, 1 + level / 4), 4);
    const XunGuaLevelRow* row =
        FindBy(Rows().xun_gua_level_cfg, &XunGuaLevelRow::xun_gua_level, level);
    // The table's percent is in ten-thousandths, on top of a fixed 0.2: 3000 makes a chance of
    // 0.5. Without a row the 0.2 remains.
    const bool effect = rng.Chance((row ? row->percent : 0) / kTenThousand + 0.2);
    // The members are filled in order, so the slot is drawn before the effect, and its type before
    // its level. At hunt level 2 with quality 3 the effect level lies between 1 and 1 + 1 + 3 = 5.
    return {.index = index,
            .v_item_id = PieceId(rng.Int(0, kSlots - 1), quality),
            .effect_type = effect ? rng.Int(1, kSkilledEffects) : 0,
            .effect_level = effect ? rng.Int(1, 1 + level / 2 + quality) : 0};
  }

  // Each piece is told as it lands in the bag, then the result as a whole.
  void GivePieces(Player& player, BaguaState& state, int count) {
    // Type 0 marks the result of a hunt; Exchange sends the same message with type 1.
    SCBaguaSystemXunGuaInfo result{.type = 0};
    for (int piece = 0; piece < count; ++piece) {
      // Looked up again for each piece, because the one before it has just filled a cell.
      const std::optional<int> cell = FreeCell(state);
      if (!cell) break;
      state.bag[*cell] = RollPiece(state, *cell);
      result.v_item_id_list.push_back({state.bag[*cell].v_item_id});
      SendGrid(player, state, *cell);
    }
    // A single hunt, free or paid, starts the wait afresh from now. Ten hunts leave the running
    // wait alone.
    if (count == 1) state.other.next_xun_gua_free_fetch_timestamp = Now() + Wait(state);
    player.Send(result);
    player.Send(state.other);
  }

  // By slot, then best quality first; the cells close up from 0.
  void Sort(Player& player, BaguaState& state) {
    std::vector<BaguaBagGrid> pieces;
    for (const auto& [index, grid] : state.bag) pieces.push_back(grid);
    // Qualities and effect levels are negated so that higher ones sort first. A piece without a
    // table row gets slot 8 and ends up behind all the others.
    const auto key = [this](const BaguaBagGrid& grid) {
      const BaguaPieceRow* row = PieceRow(grid.v_item_id);
      return std::tuple(row ? row->gua_qian_slot : kSlots, row ? -row->quality : 0,
                        -grid.effect_level);
    };
    // The sort is stable, so pieces with equal keys keep the order of their old cells.
    std::ranges::stable_sort(pieces, {}, key);
    state.bag.clear();
    for (int index = 0; index < std::ssize(pieces); ++index) {
      // The index field is rewritten along with the key, or later messages would name the old
      // cell.
      pieces[index].index = index;
      state.bag[index] = pieces[index];
    }
    player.Send(BagInfo(state));
  }

  void RaiseLevel(Player& player, BaguaState& state) {
    const auto& levels = Rows().xun_gua_level_cfg;
    const int level = state.other.xun_gau_level;
    const XunGuaLevelRow* now = FindBy(levels, &XunGuaLevelRow::xun_gua_level, level);
    // Two rows are needed: the present level's for the price, and the next one's to show that
    // there is a level to reach.
    if (!now || !FindBy(levels, &XunGuaLevelRow::xun_gua_level, level + 1)) {
      return player.Refuse("The hunt is at its highest level.");
    }
    if (state.other.lucky_score < now->up_level_need_score) {
      return player.Refuse("Not enough luck to raise the hunt.");
    }
    state.other.lucky_score -= now->up_level_need_score;
    ++state.other.xun_gau_level;
    player.Send(state.other);
  }

  void BuyLuck(Player& player, BaguaState& state) {
    const auto& rows = Rows().score_exchange_cfg;
    // The last row's count is the day's limit. The test for an empty table must come first, since
    // back() needs a row.
    if (rows.empty() || state.other.today_exchang_lucky_score_count >= rows.back().count) {
      return player.Refuse("No more luck trades today.");
    }
    const int count = state.other.today_exchang_lucky_score_count + 1;
    // The price is that of the trade about to be made, so the first one looks for count 1. A count
    // without a row of its own takes the last row.
    const ScoreExchangeRow* row = FindBy(rows, &ScoreExchangeRow::count, count);
    if (!row) row = &rows.back();
    // A row with a need_coin above 0 is paid in bound gold, any other in gold.
    const bool paid = row->need_coin > 0
                          ? Use<Roles>().Spend(player, Money::kBindGold, row->need_coin)
                          : Use<Roles>().Spend(player, Money::kGold, row->need_gold);
    if (!paid) return;
    state.other.today_exchang_lucky_score_count = count;
    state.other.lucky_score += row->give_score;
    player.Send(state.other);
  }

  // Rows that share an index count as one offer. Without shuffling, the first three different
  // indexes in table order are taken; a smaller table gives fewer.
  void DrawOffers(BaguaState& state, bool shuffles) {
    std::vector<int> indexes;
    for (const ExchangeItemRow& row : Rows().exchange_item_cfg) {
      if (!Contains(indexes, row.index)) indexes.push_back(row.index);
    }
    if (shuffles) server_.Rng().Shuffle(indexes);
    indexes.resize(std::min<size_t>(indexes.size(), kOffers));
    state.offers = indexes;
    // The bits stand for positions in the old list, so they must be cleared with it, or new offers
    // would appear taken.
    state.exchange_flag = 0;
    state.next_flush = Now() + Rows().other.exchang_flush_item_time_interval_s;
  }

  void Refresh(Player& player, BaguaState& state) {
    const auto& prices = Rows().exchange_flush_gold_cfg;
    if (prices.empty()) return;
    // The next refresh sets the price: after two today, the row for count 3 is used. Beyond the
    // table, the last row's price goes on.
    const ExchangeFlushGoldRow* price =
        FindBy(prices, &ExchangeFlushGoldRow::count, state.flushes_today + 1);
    if (!Use<Roles>().Spend(player, Money::kGold, (price ? price : &prices.back())->need_gold)) {
      return;
    }
    ++state.flushes_today;
    // The offers are drawn only once the gold is paid, so a failed payment leaves the old ones
    // standing.
    DrawOffers(state, true);
    SendExchange(player, state);
  }

  // The offered piece for one or three pieces of the asked quality; the more of them carry an
  // effect, the likelier the new piece does.
  void Exchange(Player& player, BaguaState& state, const CSBaguaSystemReq& request) {
    const int position = request.param1;
    if (position < 0 || position >= std::ssize(state.offers)) return;
    if (HasBit(static_cast<uint32_t>(state.exchange_flag), position)) {
      return player.Refuse("That offer has been taken.");
    }
    const ExchangeItemRow* offer = nullptr;
    // The loop does not stop at a match, so if several rows share the index the last one is the
    // offer.
    for (const ExchangeItemRow& row : Rows().exchange_item_cfg) {
      if (row.index == state.offers[position]) offer = &row;
    }
    if (!offer) return;
    std::vector<int> given{request.param2, request.param3, request.param4};
    // Only as many cells as the offer needs are looked at. For a need of 1, param3 and param4 are
    // ignored.
    given.resize(std::clamp(offer->need_num, 1, 3));
    int effects = 0;
    // Each piece is checked before the first is erased, so a refusal costs nothing. The test for
    // repeats keeps one cell, named twice, from paying as two pieces.
    for (size_t i = 0; i < given.size(); ++i) {
      const BaguaBagGrid* grid = Find(state.bag, given[i]);
      const BaguaPieceRow* row = grid ? PieceRow(grid->v_item_id) : nullptr;
      const bool repeated = std::count(given.begin(), given.end(), given[i]) > 1;
      if (!row || repeated || row->quality != offer->need_quality) {
        return player.Refuse("Those pieces do not answer the offer.");
      }
      if (grid->effect_type > 0 && grid->effect_level > 0) ++effects;
    }
    for (const int index : given) {
      state.bag.erase(index);
      SendGrid(player, state, index);
    }
    // The chance depends on how many were given and how many had an effect: three pieces, two of
    // them with one, look for need_num 3 and have_num 2. No such row means a chance of 0.
    const ExchangeChanceRow* chance = FindIf(Rows().exchange_item_skill_cfg, [&](const auto& row) {
      return row.need_num == offer->need_num && row.have_num == effects;
    });
    const bool effect = server_.Rng().Chance((chance ? chance->percent : 0) / kTenThousand);
    // The new piece takes the first given cell, which was just emptied, so no search for room is
    // needed.
    const int cell = given.front();
    state.bag[cell] = {.index = cell,
                       .v_item_id = offer->v_item_id,
                       .effect_type = effect ? server_.Rng().Int(1, kSkilledEffects) : 0,
                       .effect_level = effect ? server_.Rng().Int(3, kEffectLevels) : 0};
    SendGrid(player, state, cell);
    // Taking the offer at position 1 sets the bit of value 2, which stays until the next draw of
    // offers.
    state.exchange_flag |= 1 << position;
    SendExchange(player, state);
    player.Send(SCBaguaSystemXunGuaInfo{.type = 1, .v_item_id_list = {{offer->v_item_id}}});
  }
};

}  // namespace

REGISTER_FEATURE(Bagua);

}  // namespace corvanth::practice
