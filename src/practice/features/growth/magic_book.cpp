// Classic books: every book's steps and passive skill, inner energy, five wear slots and the
// cultivation rank. The breath pills fill the inner energy.

#include <algorithm>
#include <cmath>

#include "base/maths.h"
#include "framework/tables/magic_book_table.h"
#include "practice/core/row_attributes.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"
#include "protocol/item_config.h"
#include "protocol/magic_book.h"
#include "protocol/magic_book_rows.h"

namespace corvanth::practice {
namespace {

using enum CS_DIANJI_XIULIAN_OPERA_REQ;

constexpr int kSlots = 5;
constexpr int64_t kDefaultMaxNeixi = 100;
constexpr int64_t kVeteranNeixi = 3000;
constexpr int kMainSlot = 1;
constexpr double kUnwornShare = 0.35;   // Of a studied book that is not worn.
constexpr double kMainBookShare = 1.1;  // Of a worn main book while the main slot is held.
constexpr double kTenThousandths = 10'000;
// What a passive skill's raise type raises, from type 1.
constexpr int64_t Attribute::*kSkillAttributes[] = {
    &Attribute::gong_ji, &Attribute::fang_yu,        &Attribute::max_hp,
    &Attribute::bao_ji,  &Attribute::fujia_shanghai, &Attribute::fa_fang_yu,
    &Attribute::po_jia,  &Attribute::wuxing_gongji,  &Attribute::wuxing_fangyu};

// Neixi is the energy still to spend, used_neixi the running total that cultivation has spent. The
// total moves rank_id up, so the two numbers go separate ways: a pill adds to the first and leaves
// the second alone.
struct MagicBookState {
  static constexpr std::string_view kSaveName = "magic_book";
  std::vector<DianjiRecord> books;  // In id order.
  // Keyed by slot, so a slot holds one book at most. That a book sits in one slot at most is kept
  // by Wear, which clears the book's old entry first.
  std::map<int, int> worn;          // Book id by slot.
  int64_t neixi = 0;
  int64_t used_neixi = 0;
  int rank_id = 1;
  FIELDS(books, worn, neixi, used_neixi, rank_id)
};

// A request changes the player's MagicBookState and is answered with a book report, a role report
// or both. The role report also asks Roles to recalculate, and Roles then calls back into
// Attributes through the bonus set up in the constructor. State must therefore be final before
// SendRole runs.
class MagicBook : public Feature {
 public:
  explicit MagicBook(Server& server) : Feature(server) {
    On(&MagicBook::OnRequest);
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kOther,
                                         [this](Player& player) { return Attributes(player); });
    // The pill's config gives the energy of one piece, so three pieces of 50 offer 150 in one
    // call. The result tells the item system whether the energy was taken in; it is false when the
    // role was already full.
    scope_ += Use<ItemUse>().effects.Register(
        ItemUseType::kInnerEnergy, [this](Player& player, const ItemConfig& config, int64_t num) {
          return AddNeixi(player, config.param1 * num);
        });
  }

  void OnEnter(Player& player) override {
    MagicBookState& state = player.State<MagicBookState>();
    // An empty list marks a role that has not been set up yet. A role with books keeps its saved
    // progress.
    if (state.books.empty()) Init(player, state);
  }

 private:
  const DianjiSheets& Rows() const { return Table<MagicBookTable>(); }

  // The table's first row sets the cap. The default stands in when the sheet is empty or the value
  // is negative; a zero in the row is kept as a real cap.
  int64_t MaxNeixi() const {
    const std::vector<DianjiOtherRow>& other = Rows().other;
    return other.empty() || other.front().max_neixi < 0 ? kDefaultMaxNeixi
                                                        : other.front().max_neixi;
  }

  // The veteran has studied every classic a while, wears the first main classic in the centre
  // with two of its linked classics, and has the fourth one free to swap in.
  void Init(Player& player, MagicBookState& state) {
    for (const DianjiInfoRow& row : Rows().dianji_info) {
      state.books.push_back({.dianji_id = row.index});
    }
    if (!player.role.is_veteran) return;
    // Spreads the books over levels 1 to 3 and grades 2 to 5 by id. Book 4 gets level 1 + 4 % 3 =
    // 2, grade 2 + 4 % 4 = 2 and skill level 1. The skill stays one below the book level, inside
    // the bound that RaiseSkill keeps.
    for (DianjiRecord& book : state.books) {
      book.level = 1 + book.dianji_id % 3;
      book.grade = 2 + book.dianji_id % 4;
      book.passive_skill_level = book.level - 1;
    }
    state.books.back() = {.dianji_id = state.books.back().dianji_id};  // One still unopened.
    // Pairs of slot and book id: books 0, 1 and 2 go into slots 1, 3 and 4.
    state.worn = {{1, 0}, {3, 1}, {4, 2}};
    state.neixi = kVeteranNeixi;
    // Spent energy and rank are set as a pair, because RaiseRank climbs from the stored rank and
    // does not work it out afresh.
    state.used_neixi = 2400;
    state.rank_id = 3;
  }

  // The meaning of param1 depends on the type: a book id for cultivation and skills, but the slot
  // for wearing, where param2 carries the book. A type without a case gets no answer.
  void OnRequest(Player& player, const CSDianjiXiulianOperaReq& request) {
    MagicBookState& state = player.State<MagicBookState>();
    switch (request.type) {
      case GET_ROLE_INFO:
        return SendRole(player, state);
      case GET_DIANJI_INFO:
        return SendBooks(player, state);
      case XIULIAN_DIANJI:
        return Cultivate(player, state, request.param1);
      case UPGRADE_DIANJI_PASSIVE_SKILL:
        return RaiseSkill(player, state, request.param1);
      case CHANGE_EQUIP_DIANJI:
        return Wear(player, state, request.param1, request.param2);
      case FENJIE_DIANJI:
        return player.Refuse("A classic you have studied cannot be taken apart.");
    }
  }

  // Every studied book at its step, a share of it unless worn, raised by its passive skill; and
  // the cultivation rank's own attributes once the role studies.
  Attribute Attributes(Player& player) const {
    // Sums are held as doubles and rounded down once per attribute at the end. Two unworn books
    // with 10 attack each give 3.5 + 3.5 = 7, where rounding each book would give 6.
    const MagicBookState& state = player.State<MagicBookState>();
    const auto fields = AttributeFields();
    std::vector<double> total(fields.size());
    const bool main_slot_held = state.worn.contains(kMainSlot);
    for (const DianjiRecord& book : state.books) {
      const DianjiLevelRow* step = StepRow(book.dianji_id, book.level, book.grade);
      // A book whose level and grade have no row adds nothing, and its passive skill is passed
      // over too.
      if (!step) continue;
      const Attribute attributes = RowAttributes(*step);
      double share = 1;
      if (!IsWorn(state, book.dianji_id)) {
        // Three shares are possible: 0.35 unworn, 1 worn, and 1.1 for a worn book that is a
        // main_id in the link sheet. The last needs slot 1 to be held, but by whichever book; the
        // main book itself may sit in another slot.
        share = kUnwornShare;
      } else if (main_slot_held &&
                 FindBy(Rows().dianji_link, &DianjiLinkRow::main_id, book.dianji_id)) {
        share = kMainBookShare;
      }
      const DianjiPassiveSkillRow* skill = SkillRow(book.dianji_id, book.passive_skill_level);
      for (size_t i = 0; i < fields.size(); ++i) {
        // The skill multiplies what is left after the share. An unworn book with 1000 attack
        // counts 350, and a skill of 2000 on attack makes it 350 * 1.2 = 420. If both raise types
        // name the same attribute, the two factors multiply.
        double value = static_cast<double>(attributes.*fields[i].member) * share;
        if (skill && fields[i].member == SkillAttribute(skill->inc_type))
          value *= 1 + skill->inc_percent / kTenThousandths;
        if (skill && fields[i].member == SkillAttribute(skill->inc_type_2))
          value *= 1 + skill->inc_percent_2 / kTenThousandths;
        total[i] += value;
      }
    }
    Attribute books;
    for (size_t i = 0; i < fields.size(); ++i) {
      books.*fields[i].member = static_cast<int64_t>(std::floor(total[i]));
    }
    // The rank counts once a classic has been opened.
    const bool studies =
        std::ranges::any_of(state.books, [](const auto& book) { return book.level > 0; });
    const DianjiRoleLevelRow* rank =
        studies ? FindBy(Rows().role_level, &DianjiRoleLevelRow::index, state.rank_id) : nullptr;
    if (rank) {
      books += RowAttributes(*rank);
    }
    return books;
  }

  // Types count from 1 and the array from 0, so type 1 reads entry 0. A type outside the array
  // gives null, which equals no real member, and the skill then raises nothing.
  static int64_t Attribute::*SkillAttribute(int type) {
    return type >= 1 && type <= std::ssize(kSkillAttributes) ? kSkillAttributes[type - 1] : nullptr;
  }

  static bool IsWorn(const MagicBookState& state, int id) {
    return std::ranges::any_of(state.worn, [id](const auto& worn) { return worn.second == id; });
  }

  const DianjiPassiveSkillRow* SkillRow(int id, int level) const {
    // Level 0 means the skill has not been learned, so no row is looked for.
    if (level <= 0) return nullptr;
    return FindIf(Rows().passive_skill, [&](const DianjiPassiveSkillRow& row) {
      return row.index == id && row.level == level;
    });
  }

  static DianjiRecord* Book(MagicBookState& state, int id) {
    return FindBy(state.books, &DianjiRecord::dianji_id, id);
  }

  // Every change that the role report tells may change the role's attributes too.
  void SendRole(Player& player, const MagicBookState& state) {
    // The rank and the spent energy travel here, while the energy left to spend travels in
    // SendBooks. A change to both needs both reports.
    SCDianjiXiulianRoleInfo info{.role_level_id = state.rank_id,
                                 .used_dianji_neixi = state.used_neixi};
    for (const auto& [slot, id] : state.worn) {
      const DianjiRecord* book = FindBy(state.books, &DianjiRecord::dianji_id, id);
      // A worn id without a book record is left out of the report instead of being sent with empty
      // values.
      if (!book) continue;
      info.equip_dianji.push_back({.equip_slot = slot,
                                   .dianji_id = id,
                                   .level = book->level,
                                   .grade = book->grade,
                                   .passive_skill_level = book->passive_skill_level});
    }
    const DianjiRoleLevelRow* next =
        FindBy(Rows().role_level, &DianjiRoleLevelRow::index, state.rank_id + 1);
    // Compares the bag with the items of the next rank. At the top rank there is no next row and
    // the flag is 0. It is information for the client; RaiseRank does not look at it.
    info.is_upgrade_item_enough =
        next && Bag::Count(player, next->need_item_id) >= next->need_item_num ? 1 : 0;
    player.Send(info);
    Use<Roles>().Recalculate(player);
  }

  static void SendBooks(Player& player, const MagicBookState& state) {
    player.Send(
        SCDianjixiulianDianjiInfo{.dianji_info = state.books, .cur_dianji_neixi = state.neixi});
  }

  const DianjiLevelRow* StepRow(int id, int level, int grade) const {
    return FindIf(Rows().dianji_level, [&](const DianjiLevelRow& row) {
      return row.index == id && row.level == level && row.grade == grade;
    });
  }

  // The row count of a level serves as its highest grade, which holds as long as the sheet numbers
  // the grades of a level from 1 without gaps.
  int Grades(int id, int level) const {
    return static_cast<int>(std::ranges::count_if(Rows().dianji_level, [&](const auto& row) {
      return row.index == id && row.level == level;
    }));
  }

  // The step of level 0 opens the book at level 1, grade 0.
  void Cultivate(Player& player, MagicBookState& state, int id) {
    DianjiRecord* book = Book(state, id);
    if (!book) return player.Refuse("There is no such classic.");
    // With ten grades in level 2, a book at grade 9 goes to grade 10, and one at grade 10 goes to
    // level 3, grade 1. Grade 0 is excluded so that a level without rows, whose count is also 0,
    // is not taken for a finished one.
    const bool breaks = book->grade != 0 && book->grade == Grades(id, book->level);
    const int level = breaks ? book->level + 1 : book->level;
    const int grade = breaks ? 1 : book->grade + 1;
    const DianjiLevelRow* step = StepRow(id, level, grade);
    if (!step) return player.Refuse("This classic is fully studied.");
    if (state.neixi < step->cost_neixi) return player.Refuse("Not enough inner energy.");
    if (step->need_item_num > 0 && Bag::Count(player, step->need_item_id) < step->need_item_num) {
      return player.Refuse("A breakthrough needs more torn classic pages.");
    }
    // The pages go first because taking them can fail; at that point neither the energy nor the
    // book has changed. Steps that need no item skip the bag altogether.
    if (step->need_item_num > 0 &&
        !Use<Bag>().Take(player, step->need_item_id, step->need_item_num)) {
      return;
    }
    state.neixi -= step->cost_neixi;
    state.used_neixi += step->cost_neixi;
    // An unopened book has paid for the row of level 0, grade 1, but is stored as level 1, grade
    // 0. Its next step is then level 1, grade 1.
    if (level == 0) {
      book->level = 1;
      book->grade = 0;
    } else {
      book->level = level;
      book->grade = grade;
    }
    // Runs after used_neixi has grown and before SendRole, so that the report and the recalculated
    // attributes already show the new rank.
    RaiseRank(state);
    SendBooks(player, state);
    SendRole(player, state);
  }

  // The rank rises as inner energy is spent; its items are left for the operator's rules.
  void RaiseRank(MagicBookState& state) const {
    // One payment may pass several ranks, hence the loop. Each need is measured against the whole
    // total and nothing is deducted: with needs of 100 and 300, a total of 350 passes both. It
    // ends at the first unmet need or after the last row.
    while (const DianjiRoleLevelRow* next =
               FindBy(Rows().role_level, &DianjiRoleLevelRow::index, state.rank_id + 1)) {
      if (state.used_neixi < next->need_neixi) break;
      ++state.rank_id;
    }
  }

  void RaiseSkill(Player& player, MagicBookState& state, int id) {
    DianjiRecord* book = Book(state, id);
    if (!book) return player.Refuse("There is no such classic.");
    // The skill may catch up with the book's level but not pass it: a level 3 book allows skill
    // level 3.
    if (book->passive_skill_level >= book->level) {
      return player.Refuse("Study the classic further before its art can grow.");
    }
    // The row of the level to be reached carries the price. This spending is not added to
    // used_neixi, so it does not move the rank.
    const DianjiPassiveSkillRow* skill = SkillRow(id, book->passive_skill_level + 1);
    if (!skill) return player.Refuse("This art is mastered.");
    if (state.neixi < skill->cost_neixi) return player.Refuse("Not enough inner energy.");
    state.neixi -= skill->cost_neixi;
    ++book->passive_skill_level;
    SendBooks(player, state);
    SendRole(player, state);
  }

  // A book worn elsewhere moves into the slot. Every answer, a refusal too, is a role report.
  void Wear(Player& player, MagicBookState& state, int slot, int id) {
    const DianjiRecord* book = Book(state, id);
    if (slot < 1 || slot > kSlots || !book) {
      player.Refuse("That classic cannot be worn there.");
    } else if (book->level == 0) {
      player.Refuse("Open the classic before you wear it.");
    } else {
      // Removing the old entry before writing keeps a book in one slot. Moving book 2 from slot 3
      // to slot 1 empties slot 3, and whatever book was in slot 1 comes off.
      std::erase_if(state.worn, [id](const auto& entry) { return entry.second == id; });
      state.worn[slot] = id;
    }
    SendRole(player, state);
  }

  bool AddNeixi(Player& player, int64_t amount) {
    MagicBookState& state = player.State<MagicBookState>();
    const int64_t most = MaxNeixi();
    if (amount <= 0 || state.neixi >= most) {
      player.Refuse("Your inner energy is full.");
      return false;
    }
    // What goes over the cap is lost: 90 plus 50 under a cap of 100 leaves 100. The book report is
    // enough here, since the energy left to spend has no part in the attributes.
    state.neixi = std::min(most, state.neixi + amount);
    SendBooks(player, state);
    return true;
  }
};

}  // namespace

REGISTER_FEATURE(MagicBook);

}  // namespace corvanth::practice
