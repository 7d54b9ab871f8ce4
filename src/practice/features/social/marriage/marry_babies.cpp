// A married couple's babies: the two lines activated by the rings' levels or a cradle card,
// raised grade by grade with blessing items, one of them shown beside the role; and the born
// babies that prayers bring, with their guardian sprites.

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/maths.h"
#include "base/text.h"
#include "framework/tables/baby_table.h"
#include "framework/tables/marry_ring_tables.h"
#include "practice/core/row_attributes.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"
#include "practice/features/social/marriage/couple_rings.h"
#include "practice/features/social/marriage/marry_state.h"
#include "practice/features/world/world.h"
#include "protocol/item_config.h"
#include "protocol/marry_baby.h"
#include "protocol/marry_baby_rows.h"
#include "protocol/operate_result.h"
#include "protocol/scene_view.h"

namespace corvanth::practice {
namespace {

namespace Req = BABY_REQ_TYPE;

constexpr int kTypeBase = 100;
constexpr int kFirstByLevels = 1;
constexpr int kNoPrayer = 0;
constexpr int kPrayerKinds = 3;
constexpr int kGuardianPill = 62001;
// The `use_type` of the cradle cards, whose `param1` names the line of the baby they bring.
constexpr int kBabyCardUse = ItemUseType::kBabyCradleCard;
constexpr int kGmPills = 10;
constexpr int kVeteranGrowingGrade = 2;
constexpr int kVeteranGrowingBless = 120;

// Lookups over the baby table. The row finders return null when nothing matches, and the callers
// read a missing next row as the end of the growth.
struct BabyRules : BabyTable {
  // Init takes this count as the length of the line's list, so the table's ids have to run from 0
  // without gaps for each baby to be reachable by its id.
  int Babies(int type) const {
    return static_cast<int>(std::ranges::count(active, type, &BabyActiveRow::type));
  }
  const BabyUpgradeRow* GradeRow(int type, int id, int grade) const {
    return FindIf(upgrade, [&](const BabyUpgradeRow& row) {
      return row.type == type && row.id == id && row.grade == grade;
    });
  }
  // Bit k - 1 for the baby's k-th skill row, in table order, that its grade has reached.
  int SkillFlags(int type, int id, int grade) const {
    // An int has 31 bits below its sign bit. Skill rows past the 31st get no flag, so the shift
    // never reaches the sign.
    constexpr int kFlagBits = 31;
    int flags = 0;
    int place = 0;
    for (const BabySkillRow& row : skill) {
      if (row.type != type || row.id != id) continue;
      // The place advances for rows not yet reached too, so a skill keeps its bit whatever the
      // grade. With rows that need grades 1, 3 and 5, a baby at grade 3 gets bits 0 and 1, which
      // is 3.
      if (place < kFlagBits && row.act_need_grade <= grade) flags |= 1 << place;
      ++place;
    }
    return flags;
  }
  const BabySpiritRow* SpiritRow(int sprite, int level) const {
    return FindIf(spirit, [&](const BabySpiritRow& row) {
      return row.spirit_index == sprite && row.level == level;
    });
  }
};

struct RingLevels : RingTable {
  using Level = RingLevelRow;
};

// Refuses and yields false in one expression, so that Activate can leave with a single return.
bool Refused(Player& player, std::string_view why) {
  player.Refuse(std::string(why));
  return false;
}

// Starts at grade 0 with one value-initialised entry per sprite, so Train can find each sprite by
// its index from the first pill on.
BornBabyInfo NewBorn() {
  return {.grade = 0, .spirit_list = std::vector<BabySpiritInfo>(kBabySprites)};
}

// Works on two halves of BabyState: info holds the two lines with their grades and flags, born
// holds the prayed-for babies and their sprites. Requests enter through OnRequest, which checks
// the marriage before it hands them on; the methods it calls check the client's type, id or index
// themselves. Changes to the lines that affect power end in Recalculate, and Attributes then
// supplies the bonus.
class MarryBabies : public Feature {
 public:
  explicit MarryBabies(Server& server) : Feature(server) {
    On(&MarryBabies::OnRequest);
    On(&MarryBabies::OnRename);
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kMarriage,
                                         [this](Player& player) { return Attributes(player); });
    // A card goes straight to Activate for the first baby of its line, so neither the ring levels
    // nor an earlier baby's grade is asked for. Activate's result is handed back as the result of
    // the use.
    scope_ += Use<ItemUse>().effects.Register(
        kBabyCardUse, [this](Player& player, const ItemConfig& config, int64_t) {
          return Activate(player, config.param1, 0);
        });
    OnGm("babypills", [this](Player& player, const GmArguments&) {
      Use<Bag>().GiveOrKeep(player, kGuardianPill, kGmPills);
    });
    OnGm("babycard", [this](Player& player, const GmArguments&) {
      for (const BabyActiveCardRow& card : Rules().active_card) {
        Use<Bag>().GiveOrKeep(player, card.active_card_id, 1);
      }
    });
  }

  void OnEnter(Player& player) override {
    BabyState& state = player.State<BabyState>();
    // An empty list marks a state that has not been set up. Init appends its lines, so running it
    // on a filled state would double them.
    if (state.info.baby_type_list.empty()) Init(player, state);
    // The role's public data takes the shown baby from the state here, and Show keeps the two in
    // step afterwards.
    Use<Roles>().Vo(player).use_baby_id = state.info.use_baby_id;
    SendAll(player);
  }

 private:
  const BabyRules& Rules() const { return Table<BabyRules>(); }

  // Each baby that has come adds its grade's attributes.
  Attribute Attributes(Player& player) const {
    Attribute total;
    const auto& lines = player.State<BabyState>().info.baby_type_list;
    // The positions in the two lists are the type and id of the upgrade table, so reordering
    // either list would give babies the attributes of others.
    for (int type = 0; type < std::ssize(lines); ++type) {
      const BabyTypeInfo& line = lines[static_cast<size_t>(type)];
      for (int id = 0; id < std::ssize(line.baby_list); ++id) {
        // The lists hold an entry for each baby in the table, come or not. Without this test, a
        // baby still to come would add the attributes of its grade 0 row, if there is one.
        if (!HasBit(static_cast<uint64_t>(line.baby_act_flag), id)) continue;
        const int grade = line.baby_list[static_cast<size_t>(id)].grade;
        if (const BabyUpgradeRow* row = Rules().GradeRow(type, id, grade))
          total += RowAttributes(*row);
      }
    }
    return total;
  }

  // The veteran has grown the first baby and is raising the second; one baby is born, its sprites
  // trained a little, one of them to the top.
  void Init(Player& player, BabyState& state) const {
    for (int type = 0; type < kBabyTypes; ++type) {
      state.info.baby_type_list.push_back(
          {.baby_list = std::vector<BabyGradeInfo>(static_cast<size_t>(Rules().Babies(type)))});
    }
    if (!player.role.is_veteran) return;
    BabyTypeInfo& first = state.info.baby_type_list.front();
    first.baby_act_flag = 0b11;
    if (first.baby_list.size() >= 2) {
      first.baby_list[0] = {.grade = kBabyTopGrade,
                            .skill_act_flag = Rules().SkillFlags(0, 0, kBabyTopGrade)};
      first.baby_list[1] = {.grade = kVeteranGrowingGrade,
                            .bless_value = kVeteranGrowingBless,
                            .skill_act_flag = Rules().SkillFlags(0, 1, kVeteranGrowingGrade)};
    }
    BornBabyInfo born = NewBorn();
    born.grade = 3;
    born.spirit_list = {{2, 50}, {1, 20}, {0, 0}, {5, 0}};
    state.born.baby_list.push_back(born);
  }

  // Both partners wear the same rings, so their love-equipment levels are the same sum.
  void SendAll(Player& player) {
    BabyState& state = player.State<BabyState>();
    // A single player is shown level 0 even when rings are still worn.
    const int level = Use<Roles>().Vo(player).lover_uid == 0 ? 0 : RingLevel(player);
    state.info.role_qy_equip_level = level;
    state.info.lover_qy_equip_level = level;
    player.Send(state.info);
    player.Send(state.born);
  }

  // Adds up the level of the row that matches each ring's item and star. A ring without such a row
  // counts as 0: rows of level 4 and 6 give 10, and one unmatched ring beside a 6 gives 6.
  int RingLevel(Player& player) const {
    int sum = 0;
    for (const ItemDataWrapper& ring : player.State<CoupleRingState>().rings) {
      const auto& rows = Table<RingLevels>().uplevel;
      const RingLevels::Level* row = FindIf(rows, [&](const RingLevels::Level& candidate) {
        return candidate.equip_id == ring.item_id && candidate.star == ring.param.star_level;
      });
      if (row) sum += row->level;
    }
    return sum;
  }

  void OnRequest(Player& player, const CSBabyOperaReq& request) {
    // Answered before the marriage check, so an unmarried player can still load the state.
    if (request.opera_type == Req::BABY_REQ_TYPE_ALL_INFO) return SendAll(player);
    if (Use<Roles>().Vo(player).lover_uid == 0) {
      return player.Refuse("Babies come to married couples.");
    }
    switch (request.opera_type) {
      case Req::BABY_REQ_TYPE_ACTIVE_BABY:
        return ActivateByRule(player, request.param_1, request.param_2);
      case Req::BABY_REQ_TYPE_UPGRADE:
        return Upgrade(player, request.param_1, request.param_2);
      case Req::BABY_REQ_TYPE_CHANGE_BABY:
        return Show(player, request.param_1, request.param_2);
      case Req::BABY_REQ_TYPE_QIFU:
        return Pray(player, request.param_1);
      case Req::BABY_REQ_TYPE_CHAOSHENG:
        return ExtraBirth(player);
      case Req::BABY_REQ_TYPE_TRAIN_SPIRIT:
        return Train(player, request.param_1, request.param_2);
      default:
        return;
    }
  }

  // Null when either the line or the baby does not exist. It says nothing of whether the baby has
  // come; IsActive answers that.
  BabyGradeInfo* Baby(Player& player, int type, int id) {
    BabyTypeInfo* line = At(player.State<BabyState>().info.baby_type_list, type);
    return line ? At(line->baby_list, id) : nullptr;
  }

  bool IsActive(Player& player, int type, int id) {
    const BabyTypeInfo* line = At(player.State<BabyState>().info.baby_type_list, type);
    return line && HasBit(static_cast<uint64_t>(line->baby_act_flag), id);
  }

  // The first of a line by the rings' levels, any other once the one before is grown.
  void ActivateByRule(Player& player, int type, int id) {
    const BabyActiveRow* row = FindIf(
        Rules().active, [&](const BabyActiveRow& r) { return r.type == type && r.id == id; });
    if (!row || !Baby(player, type, id)) return player.Refuse("There is no such baby.");
    // This condition compares the rings' sum with the row's value. Any other condition asks for
    // the baby at id - 1 to be at the top grade, and a missing one refuses as well.
    if (row->condition == kFirstByLevels) {
      if (RingLevel(player) < row->condition_value) {
        return player.Refuse("Your love equipment is not high enough yet.");
      }
    } else {
      const BabyGradeInfo* before = Baby(player, type, id - 1);
      if (!before || before->grade < kBabyTopGrade) {
        return player.Refuse("Raise the baby before it to grade 10 first.");
      }
    }
    Activate(player, type, id);
  }

  // The shared last step of both ways to bring a baby. It returns false, with the player told why,
  // when the baby is unknown or has already come.
  bool Activate(Player& player, int type, int id) {
    if (!Baby(player, type, id)) return Refused(player, "There is no such baby.");
    if (IsActive(player, type, id)) return Refused(player, "That baby has come already.");
    // Baby has already found this type and id, so the list can be indexed directly here.
    BabyTypeInfo& line = player.State<BabyState>().info.baby_type_list[static_cast<size_t>(type)];
    // The one is widened before the shift because the flag has 64 bits; a plain int would overflow
    // from id 31 on. Id 2 sets the value 4.
    line.baby_act_flag |= int64_t{1} << id;
    SendOne(player, type, id);
    Use<Roles>().Recalculate(player);
    player.Notify("A baby has come to you!");
    return true;
  }

  // Sends one baby's details together with the flags of every line. The pointer is not tested, so
  // callers must have found the baby first.
  void SendOne(Player& player, int type, int id) {
    const BabyGradeInfo& baby = *Baby(player, type, id);
    SCBabyInfo info{.baby_type = type,
                    .baby_id = id,
                    .bless_value = baby.bless_value,
                    .grade = baby.grade,
                    .skill_act_flag = baby.skill_act_flag};
    for (const BabyTypeInfo& line : player.State<BabyState>().info.baby_type_list) {
      info.baby_act_flag.push_back(line.baby_act_flag);
    }
    player.Send(info);
  }

  // One blessing item: its bless fills the grade's bar, and a full bar raises the grade.
  void Upgrade(Player& player, int type, int id) {
    const auto result = [&player](int succeeded) {
      player.Send(SCOperateResult{MODULE_OPERATE_TYPE::OP_BABY_JIE_UPGRADE, succeeded});
    };
    BabyGradeInfo* baby = Baby(player, type, id);
    if (!baby || !IsActive(player, type, id)) return result(0);
    const BabyRules& rules = Rules();
    // Asked before the item is taken, so a baby at its last grade costs the player nothing.
    if (!rules.GradeRow(type, id, baby->grade + 1)) return result(0);
    if (!Use<Bag>().Take(player, rules.other.add_bless_item_id, 1)) return result(0);
    baby->bless_value += rules.other.add_bless_value;
    const BabyUpgradeRow* row = rules.GradeRow(type, id, baby->grade);
    // One item can pass several grades, and the rest carries over. With 140 bless and bars of 100
    // and 30, it leaves 40, then 10, two grades higher. The last grade is never left, since the
    // loop needs a next row.
    while (row && baby->bless_value >= row->bless_value &&
           rules.GradeRow(type, id, baby->grade + 1)) {
      // A negative bar counts as 0, so that subtracting it cannot add bless.
      baby->bless_value -= std::max(row->bless_value, 0);
      ++baby->grade;
      row = rules.GradeRow(type, id, baby->grade);
    }
    // Worked out afresh from the grade, so skills of grades passed in one go are included.
    baby->skill_act_flag = rules.SkillFlags(type, id, baby->grade);
    SendOne(player, type, id);
    Use<Roles>().Recalculate(player);
    // Reports 1 while another grade remains and 0 once the last is reached, even though this item
    // was used.
    result(rules.GradeRow(type, id, baby->grade + 1) ? 1 : 0);
  }

  // The baby walks beside the role, and everyone near sees it.
  void Show(Player& player, int type, int id) {
    if (!IsActive(player, type, id)) return player.Refuse("That baby has not come yet.");
    BabyState& state = player.State<BabyState>();
    // Written to the state and to the role's public data before the broadcast, so that both
    // already hold the number the others receive.
    state.info.use_baby_id = type == 0 ? id : type * kTypeBase + id;
    Use<Roles>().Vo(player).use_baby_id = state.info.use_baby_id;
    World::PlaceOf(player).Broadcast(
        SCRoleAppeChange{.obj_id = World::ObjectOf(player).obj_id,
                         .appe_type = ROLE_APPE_TYPE::ROLE_APPE_TYPE_BABY,
                         .appe_image_id = state.info.use_baby_id});
    player.Send(state.info);
  }

  // Each prayer brings a baby while the births allow one more.
  void Pray(Player& player, int kind) {
    // Prayers are numbered from 1 and rows from 0. The widening keeps the subtraction from
    // overflowing on the lowest int a client can send; the range itself is tested on the next
    // line.
    const BabyQiFuRow* row = At(Rules().qifu_tree, int64_t{kind} - 1);
    if (kind <= kNoPrayer || kind > kPrayerKinds || !row) return;
    SCBabyBornInfo& born = player.State<BabyState>().born;
    // One birth is free and each extra birth adds one. With no extras, the first prayer passes (0
    // > 0 is false) and the second is refused (1 > 0). It stands before the payment, so a refused
    // prayer costs nothing.
    if (static_cast<int>(born.baby_list.size()) > born.chaosheng_count) {
      return player.Refuse("Every birth has been given; ask for an extra birth first.");
    }
    // A price in bound gold takes precedence; plain gold is charged only when the row has none.
    const bool paid =
        row->qifu_consume_gold_bind > 0
            ? Use<Roles>().Spend(player, Money::kBindGold, row->qifu_consume_gold_bind)
            : Use<Roles>().Spend(player, Money::kGold, row->qifu_consume_gold);
    if (!paid) return player.Refuse("You cannot pay for that prayer.");
    born.baby_list.push_back(NewBorn());
    player.Send(born);
  }

  void ExtraBirth(Player& player) {
    SCBabyBornInfo& born = player.State<BabyState>().born;
    // Extra births are bought in order, each with its own price row: after 2 of them, the row with
    // count 3 is sought, and its absence ends the sale.
    const BabyChaoShengRow* row =
        FindBy(Rules().chaosheng, &BabyChaoShengRow::count, born.chaosheng_count + 1);
    if (!row) return player.Refuse("No more births can be added.");
    if (!Use<Roles>().Spend(player, Money::kGold, row->need_gold)) {
      return player.Refuse("Not enough gold.");
    }
    ++born.chaosheng_count;
    player.Send(born);
  }

  // A born baby's name, held to the client's rules but for the word list, which the client keeps.
  void OnRename(Player& player, const CSBabyRenameReq& request) {
    if (Use<Roles>().Vo(player).lover_uid == 0) {
      return player.Refuse("Babies come to married couples.");
    }
    BabyState& state = player.State<BabyState>();
    // The index comes from the client, and only one that names a born baby may become a key in
    // born_names.
    if (!At(state.born.baby_list, request.index)) return player.Refuse("There is no such baby.");
    if (const std::optional<std::string_view> fault = NameFault(request.name)) {
      return player.Refuse(*fault);
    }
    state.born_names[request.index] = request.name;
    player.Notify("Your baby has its new name.");
  }

  // Gives the reason for refusing a name, or nothing when it passes. Any white space is found by
  // comparing the name with its stripped form, so "Li An" is refused just as "Li*An" is.
  static std::optional<std::string_view> NameFault(const std::string& name) {
    if (name.empty()) return "Give the baby a name.";
    if (CharacterCount(name) > kBabyNameMostCharacters) return "That name is too long.";
    if (name.find('*') != name.npos || WithoutWhiteSpace(name) != name) {
      return "That name is not allowed.";
    }
    return std::nullopt;
  }

  // One pill of training; a full bar raises the sprite's level.
  void Train(Player& player, int baby_index, int sprite) {
    SCBabyBornInfo& born = player.State<BabyState>().born;
    BornBabyInfo* baby = At(born.baby_list, baby_index);
    BabySpiritInfo* spirit = baby ? At(baby->spirit_list, sprite) : nullptr;
    if (!spirit) return player.Refuse("There is no such sprite.");
    // The row of the level to come sets both the pill to use and the bar to fill; having no such
    // row means the sprite is at its top.
    const BabySpiritRow* next = Rules().SpiritRow(sprite, spirit->spirit_level + 1);
    if (!next) return player.Refuse("That sprite is at its highest level.");
    if (!Use<Bag>().Take(player, next->consume_item, 1)) return;
    spirit->spirit_train += 10;
    if (spirit->spirit_train >= next->train_val) {
      // The bar restarts at 0 and a surplus is dropped, unlike the bless in Upgrade: 50 becomes
      // 60, and against a bar of 55 the extra 5 are not kept.
      spirit->spirit_train = 0;
      ++spirit->spirit_level;
    }
    player.Send(born);
  }

  // Holds the power bonus and the card effect registered in the constructor, whose callbacks both
  // capture this feature.
  Scope scope_;
};

}  // namespace

REGISTER_FEATURE(MarryBabies);

}  // namespace corvanth::practice
