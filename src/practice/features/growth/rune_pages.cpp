// Rune pages: a bag of runes, three pages of sixteen cells, levels bought with marrow that
// decomposing gives, compose three into one, combinations, and a lottery that takes the free
// draw, then the token, then gold.

#include <algorithm>
#include <array>
#include <map>

#include "framework/tables/fu_wen_g_table.h"
#include "practice/core/row_attributes.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/fu_wen_g.h"
#include "protocol/fu_wen_g_rows.h"

namespace corvanth::practice {
namespace {

using enum RUNE_SYSTEM_T38_REQ_TYPE;
using enum RUNE_SYSTEM_T38_INFO_TYPE;

constexpr int kBagSlots = 100;
constexpr int kCells = 16;
constexpr int kPages = 3;
constexpr int kCellsPerZone = 4;
// Qualities run from 0 to 3, so this is both the last step of DrawOne's roll and the point at
// which Compose refuses.
constexpr int kTopQuality = 3;
constexpr int kTenDraws = 10;
constexpr int kVeteranRuneLevel = 75;
constexpr int64_t kVeteranMarrow = 5000;
constexpr int64_t kFreeDrawWait = 4 * 3600;
// The lottery's ten-draw item: a veteran holds a few, so that the tab counts them and a ten-fold
// draw spends one in place of gold.
constexpr int kLotToken = 62340;
constexpr int kVeteranLotTokens = 3;
// Chances of qualities 0 to 2 for a drawn rune; the rest is quality 3.
constexpr std::array<double, 3> kQualityChances = {0.6, 0.28, 0.1};
constexpr int kEveryAttributeEffect = 10;  // A combination's effect that raises every attribute.
constexpr int64_t kPercent = 100;
constexpr int64_t kTenThousandths = 10'000;
// What a rune row's attribute types raise. Dodge Rate and the types that no role attribute stands
// for raise nothing here; the two rates are in ten-thousandths, as the role's rates are.
constexpr TypedAttribute kPageAttributes[] = {
    {0, &Attribute::max_hp},         {1, &Attribute::gong_ji},
    {2, &Attribute::fang_yu},        {3, &Attribute::bao_ji},
    {4, &Attribute::fa_fang_yu},     {6, &Attribute::ming_zhong},
    {7, &Attribute::jian_ren},       {9, &Attribute::per_fujia_shanghai},
    {10, &Attribute::per_mianshang}, {11, &Attribute::po_jia},
};

// A new state has no bag and no pages. OnEnter has Init build both to full size before it sends
// anything, and after that they neither grow nor shrink: an empty place is a record at level 0,
// not a missing one.
struct FuWenGState {
  static constexpr std::string_view kSaveName = "fu_wen_g";
  std::vector<RuneGRecord> bag;                 // kBagSlots places; level 0 is empty.
  std::vector<std::vector<RuneGRecord>> pages;  // kPages pages of kCells cells.
  // The page whose runes count towards attributes and combinations; the runes on the other pages
  // raise nothing.
  int use_page = 0;
  // Gates cells and pages through CellOpen and ChangePage; it is not the level of any single rune.
  int rune_level = 0;
  int64_t marrow = 0;
  // Server time in whole seconds that must have passed before a single draw is free again.
  int64_t next_free = 0;
  FIELDS(bag, pages, use_page, rune_level, marrow, next_free)
};

// The index keeps its default here, because a rune has no slot of its own until Place or Put gives
// it one.
RuneGRecord Rune(int types, int quality, int level) {
  return {.types = types, .quality = quality, .level = level};
}

// Each handler checks its request, changes the saved state and then sends the changed parts back,
// so a refused request leaves the state as it was. The senders read from the state or from copies
// of its records, which is why the change has to come first.
class FuWenG : public Feature {
 public:
  explicit FuWenG(Server& server) : Feature(server) {
    On(&FuWenG::OnRequest);
    // This only stocks the kit. Draw takes the id of the item that it spends from the sheet's
    // ten_chou_stuff_id, so the two must agree for these tokens to count.
    Use<Bag>().AddVeteranKit({{kLotToken, kVeteranLotTokens}});
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kRune,
                                         [this](Player& player) { return Attributes(player); });
  }

  void OnEnter(Player& player) override {
    FuWenGState& state = player.State<FuWenGState>();
    // True for a role with no rune state yet, and for a saved one whose sizes differ from the
    // constants. Init starts from nothing, so changing kBagSlots or kPages discards the runes of
    // roles already saved.
    if (state.bag.size() != kBagSlots || state.pages.size() != kPages) Init(player, state);
    SendBag(player, state);
    for (int page = 0; page < kPages; ++page) SendPage(player, state, page);
    SendMarrow(player, state);
    SendCombo(player, state);
    SendChou(player, state);
  }

 private:
  const RuneGSheets& Rows() const { return Table<FuWenGTable>(); }
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  // The level is passed apart from the rune so that RaiseLevel can also look up the row after the
  // current one. Null means that the sheet has no such type, quality and level.
  const RuneGAttrRow* Attr(const RuneGRecord& rune, int level) const {
    for (const RuneGAttrRow& row : Rows().attributescfg) {
      if (row.types == rune.types && row.quality == rune.quality && row.level == level) {
        return &row;
      }
    }
    return nullptr;
  }
  // The rune level that one whole page takes up, read from the last groove row, so the sheet has
  // to end with the cell that opens last.
  int Span() const { return Rows().runegroove.empty() ? 0 : Rows().runegroove.back().rune_open; }
  bool CellOpen(const FuWenGState& state, int page, int cell) const {
    for (const RuneGGrooveRow& row : Rows().runegroove) {
      // Each page repeats the first page's thresholds, shifted by one span. Were the span 50, a
      // cell with rune_open 5 would open at level 5 on page 0, 55 on page 1 and 105 on page 2. A
      // cell that the sheet doesn't list stays locked.
      if (row.rune_groove == cell) return state.rune_level >= Span() * page + row.rune_open;
    }
    return false;
  }
  // Zones count from 1, so the 0 for a rune without a row matches no cell and Inlay turns it down.
  int ZoneOf(const RuneGRecord& rune) const {
    const RuneGAttrRow* row = Attr(rune, rune.level);
    return row ? row->quyu : 0;
  }

  // The veteran's first page lacks one rune for the first combination; the bag holds it.
  void Init(Player& player, FuWenGState& state) {
    state = {};
    state.bag.resize(kBagSlots);
    // The index of a place is set once here and kept by Place from then on; the client is told of
    // changes by it.
    for (int slot = 0; slot < kBagSlots; ++slot) {
      state.bag[slot].index = slot;
      Empty(state.bag[slot]);
    }
    state.pages.assign(kPages, std::vector<RuneGRecord>(kCells));
    for (std::vector<RuneGRecord>& page : state.pages) {
      for (int cell = 0; cell < kCells; ++cell) {
        page[cell].index = cell;
        Empty(page[cell]);
      }
    }
    // Draw asks for a time strictly before now, so a newcomer's free draw comes a second later,
    // while the veteran's value below is already past.
    state.next_free = Now();
    if (!player.role.is_veteran) return;
    state.rune_level = kVeteranRuneLevel;
    state.marrow = kVeteranMarrow;
    state.next_free = Now() - 1;
    const std::pair<int, RuneGRecord> cells[] = {
        {0, Rune(0, 1, 3)}, {1, Rune(0, 0, 2)}, {2, Rune(1, 0, 2)},  {4, Rune(2, 2, 4)},
        {5, Rune(3, 1, 1)}, {8, Rune(4, 0, 2)}, {12, Rune(6, 1, 1)}, {13, Rune(13, 3, 1)}};
    for (const auto& [cell, rune] : cells) Place(state.pages[0][cell], rune);
    Place(state.pages[1][0], Rune(1, 1, 2));
    Place(state.pages[1][4], Rune(2, 0, 3));
    Place(state.pages[2][0], Rune(0, 2, 1));
    const RuneGRecord bag[] = {Rune(1, 1, 1), Rune(0, 0, 1),  Rune(0, 0, 1), Rune(0, 0, 1),
                               Rune(2, 0, 1), Rune(3, 0, 2),  Rune(4, 1, 1), Rune(5, 0, 1),
                               Rune(6, 2, 1), Rune(13, 1, 1), Rune(5, 0, 3), Rune(4, 0, 1),
                               Rune(2, 1, 2), Rune(6, 0, 1),  Rune(1, 0, 1), Rune(3, 2, 1)};
    // Put fills the slots in order, so these sixteen runes land in slots 0 to 15. Slots 1, 2 and 3
    // hold the same type 0, quality 0 rune, which makes them ready to compose.
    for (const RuneGRecord& rune : bag) Put(state, rune);
  }

  static void Place(RuneGRecord& place, const RuneGRecord& rune) {
    // The index belongs to the place and not to the rune. Without this, moving a rune from bag
    // slot 7 to cell 2 would leave the cell calling itself 7, and the next message would name the
    // wrong position.
    const int index = place.index;
    place = rune;
    place.index = index;
  }
  // An empty place shows no type and no quality.
  static void Empty(RuneGRecord& place) { Place(place, RuneGRecord{.types = -1, .quality = -1}); }
  // A decomposed rune leaves its type and quality behind at level 0, so the bag shows the
  // quality's name over an empty cell until the next sort clears the place.
  static void Spend(RuneGRecord& place) { place.level = 0; }

  // Into the first empty slot; nothing when the bag is full.
  static RuneGRecord* Put(FuWenGState& state, const RuneGRecord& rune) {
    for (RuneGRecord& place : state.bag) {
      // Level alone decides whether a slot is free, so a decomposed rune's slot is used again even
      // though its type and quality are still there.
      if (place.level > 0) continue;
      Place(place, rune);
      return &place;
    }
    return nullptr;
  }
  static int FreeRoom(const FuWenGState& state) {
    return static_cast<int>(std::count_if(state.bag.begin(), state.bag.end(),
                                          [](const RuneGRecord& rune) { return rune.level <= 0; }));
  }
  // Null for a slot outside the bag and for an empty one alike, so a caller that gets a pointer
  // has a real rune.
  static RuneGRecord* BagRune(FuWenGState& state, int slot) {
    if (slot < 0 || slot >= std::ssize(state.bag) || state.bag[slot].level <= 0) return nullptr;
    return &state.bag[slot];
  }
  // Unlike BagRune, this also returns empty cells, since Inlay needs them as targets. Callers that
  // want a rune must check the level themselves.
  static RuneGRecord* Cell(FuWenGState& state, int page, int cell) {
    if (page < 0 || page >= std::ssize(state.pages) || cell < 0 || cell >= kCells) return nullptr;
    return &state.pages[page][cell];
  }

  // The seq of the first combination in sheet order whose needs are all met, or -1. Where a page
  // meets several, the earlier row wins, so the order of the sheet matters. The page in use is
  // indexed unchecked, so it must be valid by now.
  int ActiveCombo(const FuWenGState& state) const {
    const std::vector<RuneGRecord>& page = state.pages[state.use_page];
    for (const RuneGComboRow& combo : Rows().combination) {
      // Each need pairs a rune type with the least number of such runes. The veteran's first page
      // has two runes of type 0, so a need of {0, 2} is met there; quality and level play no part
      // beyond the cell being filled.
      const bool met = std::all_of(combo.type_need.begin(), combo.type_need.end(), [&](auto& need) {
        return std::count_if(page.begin(), page.end(), [&](const RuneGRecord& rune) {
                 return rune.level > 0 && rune.types == need.first;
               }) >= need.second;
      });
      if (met) return combo.seq;
    }
    return -1;
  }

  // The runes of the page in use, raised by the combination that they make.
  Attribute Attributes(Player& player) const {
    const FuWenGState& state = player.State<FuWenGState>();
    // Before Init has run there are no pages, and the role simply gets no bonus. This check also
    // has to stand before ActiveCombo, which indexes the page directly.
    if (state.use_page < 0 || state.use_page >= std::ssize(state.pages)) return {};
    std::map<int, int64_t> totals;
    for (const RuneGRecord& rune : state.pages[state.use_page]) {
      const RuneGAttrRow* row = rune.level > 0 ? Attr(rune, rune.level) : nullptr;
      if (!row) continue;
      totals[row->attr_type_0] += row->add_attributes_0;
      totals[row->attr_type_1] += row->add_attributes_1;
    }
    // Every bonus is worked out from the plain totals and added to this copy, so bonuses add up
    // and do not compound. A total of 1000 with 10 percent on its type and 500 ten-thousandths on
    // everything becomes 1000 + 100 + 50 = 1150, whatever the order.
    std::map<int, int64_t> raised = totals;
    if (const RuneGComboRow* combo =
            FindBy(Rows().combination, &RuneGComboRow::seq, ActiveCombo(state))) {
      for (const auto& [type, percent] :
           {std::pair{combo->attr_type_0, combo->add_attr_percen_0},
            std::pair{combo->attr_type_1, combo->add_attr_percen_1},
            std::pair{combo->attr_type_2, combo->add_attr_percen_2}}) {
        // A type that no rune on the page has counts as 0 here and gains nothing. The division
        // drops fractions: 10 percent of 105 adds 10.
        if (percent > 0) raised[type] += totals[type] * percent / kPercent;
      }
      for (const auto& [effect, value] : {std::pair{combo->effect_type_0, combo->percen_value_0},
                                          std::pair{combo->effect_type_1, combo->percen_value_1}}) {
        if (effect != kEveryAttributeEffect || value <= 0) continue;
        for (const auto& [type, total] : totals) raised[type] += total * value / kTenThousandths;
      }
    }
    Attribute attributes;
    for (const auto& [type, total] : raised) AddTyped(attributes, kPageAttributes, type, total);
    return attributes;
  }

  // ---- What goes to the client ----

  static SCRuneGSystemBagInfo Info(RUNE_SYSTEM_T38_INFO_TYPE type, std::vector<RuneGRecord> list,
                                   int param1 = 0, int64_t param3 = 0) {
    // What param1 and param3 carry depends on the type: the page in use for the bag, page and rune
    // level for cells, the combination's seq, the marrow, or the time of the next free draw.
    const int count = static_cast<int>(list.size());
    return {.info_type = type,
            .count = count,
            .param1 = param1,
            .param3 = param3,
            .bag_list = std::move(list)};
  }
  static void SendBag(Player& player, const FuWenGState& state) {
    player.Send(Info(RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO, state.bag, state.use_page));
  }
  // The list may hold any slots in any order, since each record carries its own index.
  static void SendSlots(Player& player, std::vector<RuneGRecord> changed) {
    player.Send(Info(RUNE_SYSTEM_INFO_TYPE_SIGLE_CHANGE, std::move(changed)));
  }
  static void SendPage(Player& player, const FuWenGState& state, int page) {
    player.Send(
        Info(RUNE_SYSTEM_INFO_TYPE_ALL_RUNE_INFO, state.pages[page], page, state.rune_level));
  }
  // Each change of a page's cells may change the role's attributes too.
  void SendCell(Player& player, const FuWenGState& state, int page, int cell) {
    // The cell is read from the state, so callers must have finished changing it before they call
    // this.
    player.Send(
        Info(RUNE_SYSTEM_INFO_TYPE_RUNE_INFO, {state.pages[page][cell]}, page, state.rune_level));
    Use<Roles>().Recalculate(player);
  }
  static void SendMarrow(Player& player, const FuWenGState& state) {
    player.Send(Info(RUNE_SYSTEM_INFO_TYPE_ALL_MARROW_SCORE_INFO, {}, 0, state.marrow));
  }
  void SendCombo(Player& player, const FuWenGState& state) const {
    player.Send(Info(RUNE_SYSTEM_INFO_TYPE_COMBO_INFO, {}, ActiveCombo(state)));
  }
  static void SendChou(Player& player, const FuWenGState& state) {
    player.Send(Info(RUNE_SYSTEM_INFO_TYPE_CHOU_INFO, {}, 0, state.next_free));
  }

  // ---- Requests ----

  void OnRequest(Player& player, const CSRuneGSystemReq& req) {
    FuWenGState& state = player.State<FuWenGState>();
    // The handlers below index and loop over the full bag, so it has to exist before any of them
    // runs.
    if (state.bag.size() != kBagSlots) Init(player, state);
    switch (req.info_type) {
      // With param1 at 0, param2 is a bag slot; otherwise param2 is a page and param3 a cell.
      case RUNE_SYSTEM_REQ_TYPE_UPLEVEL:
        return req.param1 == 0 ? LevelBagRune(player, state, req.param2)
                               : LevelCellRune(player, state, req.param2, req.param3);
      case RUNE_SYSTEM_REQ_TYPE_DECOMPOSE:
        return Decompose(player, state, req.param1);
      case RUNE_SYSTEM_REQ_TYPE_UNLOAD_RUAN:
        return Unload(player, state, req.param1, req.param2);
      case RUNE_SYSTEM_REQ_TYPE_SET_RUAN:
        return Inlay(player, state, req.param1, req.param2, req.param3);
      case RUNE_SYSTEM_REQ_TYPE_CHANGE_RUNA_PAGE:
        return ChangePage(player, state, req.param1);
      case RUNE_SYSTEM_REQ_TYPE_SORT_OUT:
        return SortOut(player, state);
      case RUNE_SYSTEM_REQ_TYPE_COMPOSE:
        return Compose(player, state, {req.param1, req.param2, req.param3});
      case RUNE_SYSTEM_REQ_TYPE_CHOUJIANG:
        return Draw(player, state, req.param1);
    }
  }

  // Spends the marrow for one level; false with a refusal when it cannot.
  bool RaiseLevel(Player& player, FuWenGState& state, RuneGRecord& rune) {
    const RuneGAttrRow* cur = Attr(rune, rune.level);
    // There is no fixed top level: a rune is at its top when the sheet has no row for the next
    // one. A rune without a row of its own gets the same refusal.
    if (!cur || !Attr(rune, rune.level + 1)) {
      player.Refuse("That rune is at its top level.");
      return false;
    }
    if (state.marrow < cur->next_level_need_marrow_score) {
      player.Refuse("Not enough marrow.");
      return false;
    }
    // The price stands on the row of the current level, not on that of the level being bought.
    state.marrow -= cur->next_level_need_marrow_score;
    ++rune.level;
    return true;
  }

  void LevelBagRune(Player& player, FuWenGState& state, int slot) {
    RuneGRecord* rune = BagRune(state, slot);
    if (!rune) return player.Refuse("No rune lies there.");
    if (!RaiseLevel(player, state, *rune)) return;
    SendSlots(player, {*rune});
    SendMarrow(player, state);
  }

  void LevelCellRune(Player& player, FuWenGState& state, int page, int cell) {
    RuneGRecord* rune = Cell(state, page, cell);
    if (!rune || rune->level <= 0) return player.Refuse("No rune sits there.");
    if (!RaiseLevel(player, state, *rune)) return;
    // No combination is sent, because ActiveCombo counts runes by type and a higher level cannot
    // change its answer.
    SendCell(player, state, page, cell);
    SendMarrow(player, state);
  }

  void Decompose(Player& player, FuWenGState& state, int slot) {
    RuneGRecord* rune = BagRune(state, slot);
    if (!rune) return player.Refuse("No rune lies there.");
    const RuneGAttrRow* row = Attr(*rune, rune->level);
    // The amount comes from the row of the rune's present quality and level, so it has to be read
    // before Spend sets the level to 0.
    state.marrow += row ? row->return_score : 0;
    Spend(*rune);
    SendSlots(player, {*rune});
    SendMarrow(player, state);
  }

  void Unload(Player& player, FuWenGState& state, int page, int cell) {
    RuneGRecord* rune = Cell(state, page, cell);
    if (!rune || rune->level <= 0) return player.Refuse("No rune sits there.");
    // The copy goes into the bag before the cell is cleared, so a full bag refuses the request
    // with the rune still in its cell.
    RuneGRecord* place = Put(state, *rune);
    if (!place) return player.Refuse("The rune bag is full.");
    Empty(*rune);
    SendCell(player, state, page, cell);
    SendSlots(player, {*place});
    SendCombo(player, state);
  }

  // The cell's old rune, if any, takes the chosen rune's place in the bag.
  void Inlay(Player& player, FuWenGState& state, int slot, int page, int cell) {
    RuneGRecord* rune = BagRune(state, slot);
    RuneGRecord* target = Cell(state, page, cell);
    if (!rune || !target) return player.Refuse("That rune or cell is not there.");
    if (!CellOpen(state, page, cell)) return player.Refuse("That cell is locked.");
    // Four cells make a zone: cells 0 to 3 take runes of zone 1, and cells 12 to 15 those of zone
    // 4.
    if (ZoneOf(*rune) != cell / kCellsPerZone + 1) {
      return player.Refuse("That rune does not fit that cell.");
    }
    // A copy, because the next line overwrites the cell. As the old rune goes into the slot that
    // the new one leaves, the swap works with a full bag too.
    const RuneGRecord old = *target;
    Place(*target, *rune);
    old.level > 0 ? Place(*rune, old) : Empty(*rune);
    SendCell(player, state, page, cell);
    SendSlots(player, {*rune});
    SendCombo(player, state);
  }

  void ChangePage(Player& player, FuWenGState& state, int page) {
    if (page < 0 || page >= kPages) return player.Refuse("There is no such page.");
    // Pages open one level past the spans before them: with a span of 50, page 1 needs level 51
    // and page 2 level 101. Page 0 needs level 1.
    if (state.rune_level < Span() * page + 1) return player.Refuse("That page is still locked.");
    state.use_page = page;
    player.Send(Info(RUNE_SYSTEM_INFO_TYPE_USING_PAGE_INDEX, {}, page));
    SendCombo(player, state);
    // Only the page in use gives attributes, so switching changes them although no rune has moved.
    Use<Roles>().Recalculate(player);
  }

  // Best first: quality, then type, then level; the empty slots at the end.
  static void SortOut(Player& player, FuWenGState& state) {
    std::stable_sort(state.bag.begin(), state.bag.end(), [](const auto& a, const auto& b) {
      // Filled places are told from empty ones before quality is compared. A decomposed place
      // keeps its old quality and would otherwise sort in among the real runes.
      if ((a.level > 0) != (b.level > 0)) return a.level > 0;
      if (a.quality != b.quality) return a.quality > b.quality;
      if (a.types != b.types) return a.types < b.types;
      return a.level > b.level;
    });
    for (int slot = 0; slot < kBagSlots; ++slot) {
      // The sort moves whole records, old indexes included, so each has to be numbered again;
      // Empty then keeps the new number.
      state.bag[slot].index = slot;
      if (state.bag[slot].level <= 0) Empty(state.bag[slot]);
    }
    SendBag(player, state);
  }

  // Three runes of one type and quality make one of the next quality at level 1.
  static void Compose(Player& player, FuWenGState& state, std::array<int, 3> slots) {
    // Without this, one rune named three times would pass the checks below and pay for the whole
    // composition.
    if (slots[0] == slots[1] || slots[1] == slots[2] || slots[0] == slots[2]) {
      return player.Refuse("A rune cannot be used twice.");
    }
    std::array<RuneGRecord*, 3> runes{};
    for (size_t i = 0; i < slots.size(); ++i) {
      runes[i] = BagRune(state, slots[i]);
      if (!runes[i]) return player.Refuse("A rune of the three is missing.");
      if (runes[i]->types != runes[0]->types || runes[i]->quality != runes[0]->quality) {
        return player.Refuse("The three runes must be of one kind and quality.");
      }
    }
    if (runes[0]->quality >= kTopQuality) return player.Refuse("Those runes are at their best.");
    // Made before the three are cleared, as Empty sets type and quality to -1. The levels of the
    // three are not looked at: three runes at level 5 still give one at level 1.
    const RuneGRecord made = Rune(runes[0]->types, runes[0]->quality + 1, 1);
    for (RuneGRecord* rune : runes) Empty(*rune);
    // The new rune lies in the slot named first in the request; the other two stay empty.
    Place(*runes[0], made);
    SendSlots(player, {*runes[0], *runes[1], *runes[2]});
    player.Send(Info(RUNE_SYSTEM_INFO_TYPE_COMPOSE_RUNE_INFO, {*runes[0]}));
  }

  RuneGRecord DrawOne() {
    const std::vector<RuneGItemRow>& runes = Rows().item_id_to_rune;
    Random& rng = server_.Rng();
    // Each row is equally likely, so a type listed twice is drawn twice as often. The sheet must
    // not be empty, which Draw makes sure of.
    const RuneGItemRow& kind = runes[static_cast<size_t>(rng.Int(0, std::ssize(runes) - 1))];
    double roll = rng.Real();
    int quality = 0;
    // The roll walks down the chances, taking off each one it passes. 0.75 passes 0.6, leaving
    // 0.15, which is under 0.28, so the quality is 1; 0.995 passes all three and gives 3. The
    // first test also keeps the index inside the three entries.
    while (quality < kTopQuality && roll >= kQualityChances[quality]) {
      roll -= kQualityChances[quality];
      ++quality;
    }
    return Rune(kind.types, quality, 1);
  }

  void Draw(Player& player, FuWenGState& state, int times) {
    if (times != 1 && times != kTenDraws) return player.Refuse("Draw once or ten times.");
    if (Rows().item_id_to_rune.empty()) return;
    // Room for all the runes is checked before anything is paid, so no draw is bought that the bag
    // cannot hold.
    if (FreeRoom(state) < times) return player.Refuse("The rune bag is full.");
    const RuneGOtherRow other = Rows().other.empty() ? RuneGOtherRow{} : Rows().other.front();
    // Only a single draw can be free, and only whether free_choujiang_times is above 0 matters
    // here. Taking it sets the next one 14,400 seconds ahead.
    if (times == 1 && other.free_choujiang_times > 0 && state.next_free < Now()) {
      state.next_free = Now() + kFreeDrawWait;
    } else if (times == kTenDraws && Bag::Count(player, other.ten_chou_stuff_id) > 0) {
      if (!Use<Bag>().Take(player, other.ten_chou_stuff_id, 1)) return;
    } else {
      // Reached by a single draw while the wait still runs, which never spends a token, and by a
      // ten-fold draw when the role holds none.
      const int64_t gold = times == 1 ? other.one_chou_need_gold : other.ten_chou_need_gold;
      if (!Use<Roles>().Spend(player, Money::kGold, gold)) return player.Refuse("Not enough gold.");
    }
    std::vector<RuneGRecord> drawn;
    for (int draw = 0; draw < times; ++draw) {
      // Put's record is copied with the slot's index in it, so the same list serves as the lottery
      // result and as the bag update below.
      if (const RuneGRecord* placed = Put(state, DrawOne())) drawn.push_back(*placed);
    }
    player.Send(Info(RUNE_SYSTEM_INFO_TYPE_ALL_CHOUJIANG_INFO, drawn));
    SendSlots(player, drawn);
    SendChou(player, state);
  }
};

}  // namespace

REGISTER_FEATURE(FuWenG);

}  // namespace corvanth::practice
