// Enchanting: levels paid in spirit power up to what the tower floor allows, and breakthrough
// rolls at the last level, with locks and a save.

#include "base/maths.h"
#include "framework/tables/equip_fu_mo_table.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/server.h"
#include "protocol/equip_fumo.h"
#include "protocol/equip_fumo_rows.h"

namespace corvanth::practice {
namespace {

constexpr int kPartCount = 10;
constexpr int kAttrCount = 5;
constexpr int kTenRolls = 10;
constexpr int kTowerSpiritItem = 90595;
// The tower is not played here: the veteran stands on this floor.
constexpr int kVeteranFloor = 25;
// The veteran's orders, as the shipped table has them.
constexpr int kLevelsPerOrder = 10;
constexpr int kVeteranTopLevel = 50;
constexpr int kVeteranPart = 5;
constexpr int64_t kVeteranLingli = 8'000'000;
// What the veteran has kept from earlier breakthroughs of that part, and his last roll.
const std::vector<int> kVeteranSaved{8200, 6400, 91000, 3600, 2900};
const std::vector<int> kVeteranRoll{120, -35, 0, 210, 0};
// One roll moves an attribute by at most this much either way.
constexpr int kRollFall = 40;
constexpr int kRollRise = 120;

struct EnchantState {
  static constexpr std::string_view kSaveName = "enchant";
  int64_t lingli = 0;
  int floor = 0;
  std::vector<FuMoRecord> parts;
  std::vector<TuPoRecord> tupo;
  FIELDS(lingli, floor, parts, tupo)

  void Init(Role& role) {
    for (int part = 0; part < kPartCount; ++part) {
      parts.push_back({.part = part});
      tupo.push_back({.m_tupo_attr_existed = std::vector(kAttrCount, 0),
                      .m_tupo_attr_unsave = std::vector(kAttrCount, 0)});
    }
    if (!role.is_veteran) return;
    lingli = kVeteranLingli;
    floor = kVeteranFloor;
    tupo[kVeteranPart].m_tupo_attr_existed = kVeteranSaved;
    tupo[kVeteranPart].m_tupo_attr_unsave = kVeteranRoll;
    for (FuMoRecord& record : parts) {
      // One part stands at the last level, ready to break through.
      record.total_level =
          record.part == kVeteranPart ? kVeteranTopLevel : 10 + record.part % 3 * 4;
      record.order = (record.total_level - 1) / kLevelsPerOrder + 1;
      record.level = record.total_level - (record.order - 1) * kLevelsPerOrder;
    }
  }
};

class Enchant : public Feature {
 public:
  explicit Enchant(Server& server) : Feature(server) {
    On(&Enchant::OnFuMo);
    On(&Enchant::OnTuPo);
    // The spirit won in the god-slaying tower is the power that enchanting spends.
    scope_ +=
        Use<Bag>().own_bags.Add({.holds = [](int item_id) { return item_id == kTowerSpiritItem; },
                                 .receive =
                                     [](Player& player, const ItemDataWrapper& item) {
                                       player.State<EnchantState>().lingli += item.num;
                                       player.Send(Info(player));
                                     }});
  }

  void OnEnter(Player& player) override {
    player.Send(Info(player));
    player.Send(TuPoInfo(player));
  }

 private:
  static SCEquipFuMoRetInfo Info(Player& player) {
    const EnchantState& state = player.State<EnchantState>();
    return {.cur_lingli = state.lingli, .cur_floor = state.floor, .info_list = state.parts};
  }
  static SCFuMoTuPoInFoRst TuPoInfo(Player& player) {
    const EnchantState& state = player.State<EnchantState>();
    return {.cur_lingli = state.lingli, .m_tupo_attr_list = state.tupo};
  }

  // The total level that the floor reached allows the part.
  int Cap(const EnchantState& state, int part) const {
    const FuMoSheets& table = Table<EquipFuMoTable>();
    int order = 0;
    for (const FuMoSpecialAttrRow& row : table.fumo_special_attr) {
      if (row.part == part && row.floor <= state.floor) order = row.order;
    }
    const FuMoOrderRow* row = FindBy(table.fumo_order, &FuMoOrderRow::order, order);
    return row ? row->max_total_level : 0;
  }

  void OnFuMo(Player& player, const CSEquipFuMoReq& request) {
    if (request.opera_type == EQUIP_FUMO_PROTO::EQUIP_FUMO_PROTO_GETINFO) {
      return player.Send(Info(player));
    }
    EnchantState& state = player.State<EnchantState>();
    FuMoRecord* record = At(state.parts, request.param_1);
    if (!record) return;
    const FuMoSheets& table = Table<EquipFuMoTable>();
    if (record->total_level >= std::ssize(table.fumo_levelup)) {
      return player.Refuse("This piece is enchanted as far as it goes.");
    }
    if (record->total_level >= Cap(state, record->part)) {
      return player.Refuse("Climb higher in the tower to enchant this part further.");
    }
    const FuMoLevelUpRow* cost =
        FindBy(table.fumo_levelup, &FuMoLevelUpRow::total_level, record->total_level);
    const int64_t price = cost ? cost->next_lingli : 0;
    if (state.lingli < price) return player.Refuse("Not enough spirit power.");
    state.lingli -= price;
    ++record->total_level;
    // Orders are runs of levels; the order is the one whose top is not yet passed.
    record->order = 0;
    record->level = 0;
    for (const FuMoOrderRow& order : table.fumo_order) {
      if (record->total_level > order.max_total_level - order.max_level) {
        record->order = order.order;
        record->level = record->total_level - (order.max_total_level - order.max_level);
      }
    }
    player.Send(SCEquipFuMoRetLevelUp{record->part, record->order, record->level,
                                      record->total_level, state.lingli});
  }

  void OnTuPo(Player& player, const CSFuMoTuPoReq& request) {
    using enum FUMO_TUPO_PROTO;
    if (request.opera_type == FUMO_TUPO_PROTO_GET_INFO) return player.Send(TuPoInfo(player));
    EnchantState& state = player.State<EnchantState>();
    TuPoRecord* record = At(state.tupo, request.param_1);
    const FuMoRecord* part = At(state.parts, request.param_1);
    if (!record || !part) return;
    switch (request.opera_type) {
      case FUMO_TUPO_PROTO_LOCK:
        if (request.param_2 < 0 || request.param_2 >= kAttrCount) return;
        record->m_tupo_lock ^= 1 << request.param_2;
        break;
      case FUMO_TUPO_PROTO_SAVE:
        Save(*record);
        break;
      case FUMO_TUPO_PROTO_XILIAN:
      case FUMO_TUPO_PROTO_TEN_XILIAN:
        if (part->total_level < static_cast<int>(Table<EquipFuMoTable>().fumo_levelup.size())) {
          return player.Refuse("Enchant the part to its last level first.");
        }
        if (!Roll(player, state, *record,
                  request.opera_type == FUMO_TUPO_PROTO_XILIAN ? 1 : kTenRolls)) {
          return;
        }
        break;
      default:
        return;
    }
    player.Send(SCFuMoTuPoRst{state.lingli, request.param_1, *record});
  }

  int MaxOf(int attr_type) const {
    const TuPoLimitRow* limit =
        FindBy(Table<EquipFuMoTable>().tupo_limit, &TuPoLimitRow::attr_type, attr_type);
    return limit ? limit->max_value : 0;
  }

  void Save(TuPoRecord& record) const {
    for (int i = 0; i < kAttrCount; ++i) {
      record.m_tupo_attr_existed[i] =
          std::clamp(record.m_tupo_attr_existed[i] + record.m_tupo_attr_unsave[i], 0, MaxOf(i));
      record.m_tupo_attr_unsave[i] = 0;
    }
  }

  // Each roll is paid by the number of locks. A locked attribute keeps its saved value; the others
  // are offered the best of the rolls, within what the attribute can hold.
  bool Roll(Player& player, EnchantState& state, TuPoRecord& record, int rolls) {
    int locks = 0;
    for (int i = 0; i < kAttrCount; ++i) locks += HasBit(record.m_tupo_lock, i) ? 1 : 0;
    const TuPoCostRow* cost =
        FindBy(Table<EquipFuMoTable>().tupo_cost, &TuPoCostRow::locknum, locks);
    const int64_t lingli = cost ? cost->cost_lingli * rolls : 0;
    const int64_t gold = cost ? int64_t{cost->cost_yuanbao} * rolls : 0;
    if (state.lingli < lingli) {
      player.Refuse("Not enough spirit power.");
      return false;
    }
    if (gold > 0 && !Use<Roles>().Spend(player, Money::kGold, gold)) return false;
    state.lingli -= lingli;
    for (int i = 0; i < kAttrCount; ++i) {
      int best = -kRollFall;
      for (int roll = 0; roll < rolls; ++roll) {
        best = std::max(best, server_.Rng().Int(-kRollFall, kRollRise));
      }
      const int saved = record.m_tupo_attr_existed[i];
      const int offered = std::clamp(saved + best, 0, MaxOf(i)) - saved;
      record.m_tupo_attr_unsave[i] = HasBit(record.m_tupo_lock, i) ? 0 : offered;
    }
    return true;
  }
};

}  // namespace

REGISTER_FEATURE(Enchant);

}  // namespace corvanth::practice
