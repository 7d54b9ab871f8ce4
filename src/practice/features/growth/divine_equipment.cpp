// Divine equipment: level-up, advance with its blessing, and infusion, each paid in material.

#include "base/maths.h"
#include "framework/tables/shen_zhuang_table.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/equip_shen.h"
#include "protocol/equip_shen_rows.h"
#include "protocol/neutral_zone.h"
#include "protocol/operate_result.h"

namespace corvanth::practice {
namespace {

// Keeps thirteen equipment parts per player, each with a level, a grade with its blessing, and an
// infusion level. Two request handlers cover the three ways to raise a part: one takes level-ups
// and the drop record, the other infusion, advance and plain queries. Each raise looks up the
// table row one step above the part's present value, takes that row's material from the bag, and
// only then changes the part. The client is sent the whole part list on entering and after a paid
// raise.
constexpr int kPartCount = 13;
// What one advance attempt adds to the blessing.
constexpr int kBlessPerAttempt = 10;
// A missing piece of advance material, bought with gold when the request asks for it.
constexpr int kAdvanceStuffGold = 20;

struct ShenState {
  static constexpr std::string_view kSaveName = "divine_equipment";
  std::map<int, ShenZhuangPart> parts;
  FIELDS(parts)

  void Init(Role& role) {
    // Creates a record for each index from 0 to 12, so later lookups find one with its own index
    // set. For a veteran the remainders spread the values: part 7 gets level 8, grade 2 and
    // infusion level 5.
    for (int part = 0; part < kPartCount; ++part) {
      ShenZhuangPart& record = parts[part];
      record.index = part;
      if (!role.is_veteran) continue;
      record.level = 6 + part % 5;
      record.grade = 1 + part % 3;
      record.jinjie_bless_val = 20;
      record.szlevel = 2 + part % 4;
    }
  }
};

// Finds the row that raises a part from the given level to the next; the member pointers let the
// three sheets share one search although their columns differ. A part at level 6 matches the row
// for level 7, which also holds the price. Null means there is no further row, which callers treat
// as the end of the line.
template <typename Row, typename Key>
const Row* NextRow(const std::vector<Row>& rows, Key Row::*part_key, int part, int Row::*level_key,
                   int level) {
  return FindIf(
      rows, [&](const Row& row) { return row.*part_key == part && row.*level_key == level + 1; });
}

class DivineEquipment : public Feature {
 public:
  explicit DivineEquipment(Server& server) : Feature(server) {
    On(&DivineEquipment::OnOperate);
    On(&DivineEquipment::OnRequest);
  }

  void OnEnter(Player& player) override { Send(player); }

 private:
  void Send(Player& player) const {
    player.Send(SCShenZhuangInfo{.part_list = player.State<ShenState>().parts});
  }

  // Who won the pieces that the neutral zone's bosses dropped lately, the player among them.
  void SendDrops(Player& player) {
    const RoleVo& vo = Use<Roles>().Vo(player);
    // Both entries are built anew for each request and nothing is stored: the player is the getter
    // in the first and the misser in the second.
    player.Send(SCShenZhuangDropRecord{.record_list = {{.getter_role_id = vo.role_id,
                                                        .getter_name = vo.role_name,
                                                        .getter_prof = vo.prof,
                                                        .misser_role_id = 880001,
                                                        .misser_name = "Wren Ashdown",
                                                        .misser_prof = 2,
                                                        .item_id = 26415,
                                                        .item_num = 1},
                                                       {.getter_role_id = 880002,
                                                        .getter_name = "Tobias Vane",
                                                        .getter_prof = 3,
                                                        .misser_role_id = vo.role_id,
                                                        .misser_name = vo.role_name,
                                                        .misser_prof = vo.prof,
                                                        .item_id = 26104,
                                                        .item_num = 2}}});
  }

  // The range check must come before the map is indexed, because indexing would insert a record
  // for an unknown part. The pointer leads into the player's own state, so changes through it are
  // kept.
  ShenZhuangPart* Part(Player& player, int index) const {
    if (index < 0 || index >= kPartCount) return nullptr;
    return &player.State<ShenState>().parts[index];
  }

  void OnOperate(Player& player, const CSShenZhuangOperate& request) {
    if (request.operate == SHEN_OPERA_TYPE::SHENZHUANG_REQ_DROP_RECORD) return SendDrops(player);
    if (request.operate != SHEN_OPERA_TYPE::UPLEVEL) return;
    ShenZhuangPart* part = Part(player, request.param1);
    if (!part) return;
    const ShenUplevelRow* next = NextRow(Table<ShenZhuangTable>().uplevel, &ShenUplevelRow::index,
                                         part->index, &ShenUplevelRow::level, part->level);
    if (!next) return player.Refuse("That part is at its last level.");
    // The level rises only after the material is taken; a failed take leaves the part as it was.
    if (!Use<Bag>().Take(player, next->stuff_id, next->stuff_num)) return;
    ++part->level;
    Send(player);
  }

  void OnRequest(Player& player, const CSShenzhuangOperaReq& request) {
    using enum SHENZHUANG_OPERATE_TYPE;
    // Answered before the part lookup, so a plain query needs no valid index.
    if (request.operate_type == REQ) return Send(player);
    ShenZhuangPart* part = Part(player, request.index);
    if (!part) return;
    if (request.operate_type == SHENZHUANG_OPERATE_SHENZHU) return Infuse(player, *part);
    if (request.operate_type == SHENZHUANG_OPREATE_JINJIE) {
      const bool buys = request.is_auto_buy == 1;
      // A repeat count of 0 or less still makes one attempt, and 500 makes 20.
      const bool go_on = Advance(player, *part, std::clamp(request.repeat_times, 1, 20), buys);
      // Sent even when the advance stopped early, since attempts before the stop may already have
      // changed the blessing.
      Send(player);
      player.Send(SCOperateResult{MODULE_OPERATE_TYPE::OP_SHENZHUANG_JINJIE, go_on ? 1 : 0});
    }
  }

  void Infuse(Player& player, ShenZhuangPart& part) {
    const ShenShenzhuRow* next =
        NextRow(Table<ShenZhuangTable>().shenzhu, &ShenShenzhuRow::part_index, part.index,
                &ShenShenzhuRow::level, part.szlevel);
    if (!next) return player.Refuse("That part is fully infused.");
    if (!Use<Bag>().Take(player, next->stuff_id, next->stuff_num)) return;
    ++part.szlevel;
    Send(player);
  }

  // Each attempt takes its material, buying what the bag lacks when asked to, and adds to the
  // blessing; a full blessing raises the grade. True while automatic advance may go on: the
  // material was there or paid for, and a grade is left.
  bool Advance(Player& player, ShenZhuangPart& part, int attempts, bool buys) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
      const ShenJinjieRow* next =
          NextRow(Table<ShenZhuangTable>().jinjie, &ShenJinjieRow::part_index, part.index,
                  &ShenJinjieRow::grade, part.grade);
      if (!next) return false;
      Bag& bag = Use<Bag>();
      const bool paid =
          buys ? bag.TakeOrBuy(player, next->stuff_id, next->stuff_num, kAdvanceStuffGold)
               : bag.Take(player, next->stuff_id, next->stuff_num);
      // Attempts already paid for in this call keep their blessing; only the rest of the run is
      // dropped.
      if (!paid) return false;
      part.jinjie_bless_val += kBlessPerAttempt;
      // The limit comes from the row of the grade being reached. With a limit of 50, a blessing of
      // 20 goes to 30, then 40, and the third attempt raises the grade; any excess is lost in the
      // reset to 0.
      if (part.jinjie_bless_val < next->bless_val_limit) continue;
      ++part.grade;
      part.jinjie_bless_val = 0;
      return false;  // A new grade: the player looks before going on.
    }
    // Reached only when every attempt was paid for and the blessing is still short of the limit.
    return true;
  }
};

}  // namespace

REGISTER_FEATURE(DivineEquipment);

}  // namespace corvanth::practice
