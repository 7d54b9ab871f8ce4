// The forge: strengthening, gems and their refining, on the worn equipment.

#include <numeric>

#include "base/maths.h"
#include "practice/feature.h"
#include "practice/features/bag.h"
#include "practice/features/roles.h"
#include "protocol/forge.h"
#include "protocol/forge_rows.h"
#include "protocol/game_enum.h"
#include "protocol/operate_result.h"

namespace corvanth::practice {
namespace {

constexpr int kForgePartCount = 10;
constexpr int kGemSlotCount = 6;

struct StoneTable : StoneSheets {
  static constexpr TableName kTable{"stoneconfig_auto"};
};

// The veteran's gems, by slot: health, critical strike, defence and magic defence.
constexpr int kVeteranGems[] = {26335, 26660, 26629, 26644};

struct ForgeState {
  static constexpr std::string_view kSaveName = "forge";
  std::map<int, int> strength_level;  // By equip index.
  std::map<int, int64_t> shuliandu;
  std::map<int, std::vector<int>> stones;  // Gem item ids by slot; 0 for an empty slot.
  std::map<int, int> refine_level;
  std::map<int, int64_t> refine_val;
  FIELDS(strength_level, shuliandu, stones, refine_level, refine_val)

  void Init(Role& role) {
    for (int part = 0; part < kForgePartCount; ++part) {
      stones[part].assign(kGemSlotCount, 0);
      refine_level[part] = 0;
      if (!role.is_veteran) continue;
      strength_level[part] = 18 + 3 * part;
      std::copy(std::begin(kVeteranGems), std::end(kVeteranGems), stones[part].begin());
      refine_level[part] = 2 + part % 4;
      refine_val[part] = 40;
    }
  }
};

class Forge : public Feature {
 public:
  explicit Forge(Server& server) : Feature(server) {}

  void OnEnter(Player& player) override {
    SendStrength(player);
    SendSlots(player);
    SendStones(player);
  }

 private:
  // ---- What the client is told ----

  void SendStrength(Player& player, bool is_baoji = false) const {
    const ForgeState& state = player.State<ForgeState>();
    const int total = std::accumulate(state.strength_level.begin(), state.strength_level.end(), 0,
                                      [](int sum, const auto& part) { return sum + part.second; });
    player.Send(SCEquipGridStrAllInfo{total, state.strength_level, state.shuliandu, is_baoji});
  }

  void SendSlots(Player& player) const {
    SCStoneSlotInfo info;
    for (int part = 0; part < kForgePartCount; ++part)
      info.slot_open_list[part] = SlotMask(player, part);
    player.Send(info);
  }

  void SendStones(Player& player) const {
    const ForgeState& state = player.State<ForgeState>();
    SCStoneInfo info{.refine_level = state.refine_level, .refine_val = state.refine_val};
    for (const auto& [part, slots] : state.stones) {
      for (const int item_id : slots) {
        info.stone_infos[part].push_back({item_id});
        info.total_stone_level += GemLevel(item_id);
      }
    }
    player.Send(info);
  }

  // 1 lets an automatic loop go on; 0 ends it.
  static void SendOperateResult(Player& player, MODULE_OPERATE_TYPE operate, bool succeeded) {
    player.Send(SCOperateResult{operate, succeeded ? 1 : 0});
  }

  // ---- Rules ----

  // A slot opens with the order of the piece worn, and the last one also with VIP.
  uint32_t SlotMask(Player& player, int part) const {
    const int order = WornOrder(player, part);
    const int vip_level = Use<Roles>().Vo(player).vip_level;
    uint32_t mask = 0;
    for (const StoneSlotOpenLimitRow& row : Table<StoneTable>().stone_slot_open_limit) {
      const bool opens = order >= row.order_limit && vip_level >= row.vip_level_limit;
      if (row.part_index == part && opens) mask |= 1u << row.slot_index;
    }
    return mask;
  }

  // 0 for an empty part.
  int WornOrder(Player& player, int part) const {
    const ItemDataWrapper* worn = Find(player.State<BagState>().worn, part);
    const ItemConfig* config = worn ? Use<Bag>().FindItem(worn->item_id) : nullptr;
    return config ? config->order : 0;
  }

  int GemLevel(int item_id) const {
    const StoneRow* gem = FindBy(Table<StoneTable>().stone, &StoneRow::item_id, item_id);
    return gem ? gem->level : 0;
  }
};

}  // namespace

REGISTER_FEATURE(Forge);

}  // namespace corvanth::practice
