// The forge: strengthening, gems and their refining, on the worn equipment. The levels and gems
// belong to the parts; the pieces worn there carry them, as whoever reads a piece reads them there.

#include <numeric>
#include <utility>
#include <vector>

#include "base/maths.h"
#include "framework/tables/equip_forge_table.h"
#include "framework/tables/stone_table.h"
#include "practice/core/row_attributes.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"
#include "protocol/forge.h"
#include "protocol/forge_rows.h"
#include "protocol/game_enum.h"
#include "protocol/operate_result.h"

namespace corvanth::practice {
namespace {

constexpr int kForgePartCount = 10;
constexpr int kGemSlotCount = 6;

// What a gem's attribute type adds to.
const std::map<int, int64_t Attribute::*> kGemAttributes = {
    {GameEnum::FIGHT_CHARINTATTR_TYPE_MAXHP, &Attribute::max_hp},
    {GameEnum::FIGHT_CHARINTATTR_TYPE_GONGJI, &Attribute::gong_ji},
    {GameEnum::FIGHT_CHARINTATTR_TYPE_FA_GONGJI, &Attribute::fa_gong_ji},
    {GameEnum::FIGHT_CHARINTATTR_TYPE_FANGYU, &Attribute::fang_yu},
    {GameEnum::FIGHT_CHARINTATTR_TYPE_FA_FANGYU, &Attribute::fa_fang_yu},
    {GameEnum::FIGHT_CHARINTATTR_TYPE_BAOJI, &Attribute::bao_ji}};

// The last row whose threshold the sum reaches, or null.
template <typename Row>
const Row* ReachedRow(const std::vector<Row>& rows, int Row::*threshold, int sum) {
  const Row* reached = nullptr;
  for (const Row& row : rows) {
    if (row.*threshold <= sum && (!reached || row.*threshold > reached->*threshold)) reached = &row;
  }
  return reached;
}

// One strengthening in five gathers twice the proficiency.
constexpr double kCritChance = 0.2;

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
  explicit Forge(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{26322, 6},
                              {26333, 4},
                              {11004, 1},
                              {11203, 1},
                              {26335, 2},
                              {26630, 1},
                              {26613, 4},
                              {26656, 9},
                              {26645, 3},
                              {26671, 60},
                              {26672, 20},
                              {26674, 30}});
    On(&Forge::OnStrength);
    On(&Forge::OnStone);
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kForge,
                                         [this](Player& player) { return Attributes(player); });
    scope_ += Use<ItemUse>().worn_changed.Connect([this](Player& player) { DressAll(player); });
  }

  void OnEnter(Player& player) override {
    // Before the worn list is sent.
    for (auto& [part, piece] : player.State<BagState>().worn) Dress(player, part, piece);
    CatchUpShuliandu(player);
    SendStrength(player);
    SendSlots(player);
    SendStones(player);
  }

 private:
  // ---- Strengthening ----

  void OnStrength(Player& player, const CSEquipGridStrOperaReq& request) {
    const bool is_done = Strengthen(player, request.param_1);
    if (is_done) Use<Roles>().Recalculate(player);
    SendOperateResult(player, MODULE_OPERATE_TYPE::OP_EQUIP_STRENGTHEN_SUCC, is_done);
  }

  // Takes the coin of one strike, gathers proficiency and rises through the levels it reaches.
  bool Strengthen(Player& player, int part) {
    if (part < 0 || part >= kForgePartCount) return false;
    ForgeState& state = player.State<ForgeState>();
    int& level = state.strength_level[part];
    const int max_level = MaxStrengthLevel(player, part);
    const NewStrengthRow* now = StrengthRow(part, level);
    if (!now || level >= max_level) return false;
    if (!Use<Roles>().Spend(player, Money::kBindCoin, now->coin)) return false;
    const bool is_baoji = server_.Rng().Chance(kCritChance);
    int64_t& shuliandu = state.shuliandu[part];
    shuliandu += now->one_shuliandu * (is_baoji ? 2 : 1);
    for (const NewStrengthRow* next = StrengthRow(part, level + 1);
         next && level < max_level && shuliandu >= next->need_shuliandu;
         next = StrengthRow(part, level + 1)) {
      ++level;
    }
    SendStrength(player, is_baoji);
    DressAll(player);
    return true;
  }

  // A level given without its proficiency starts where that level begins.
  void CatchUpShuliandu(Player& player) const {
    ForgeState& state = player.State<ForgeState>();
    for (const auto& [part, level] : state.strength_level) {
      const NewStrengthRow* row = StrengthRow(part, level);
      if (row) state.shuliandu[part] = std::max(state.shuliandu[part], row->need_shuliandu);
    }
  }

  const NewStrengthRow* StrengthRow(int part, int level) const {
    for (const NewStrengthRow& row : Table<EquipForgeTable>().new_strength) {
      if (row.equip_index == part && row.strength_level == level) return &row;
    }
    return nullptr;
  }

  int MaxStrengthLevel(Player& player, int part) const {
    const int order = WornOrder(player, part);
    const auto& grades = Table<EquipForgeTable>().strength_grade_level;
    const StrengthGradeLevelRow* row = FindBy(grades, &StrengthGradeLevelRow::equip_order, order);
    return row ? row->max_strength_level : 0;
  }

  // ---- Gems and refining ----

  void OnStone(Player& player, const CSStoneOperate& request) {
    const int part = request.param1;
    const int slot = request.param2;
    if (part < 0 || part >= kForgePartCount) return player.Refuse("That part holds no gems.");
    if (request.operate == STONE_OPERA_TYPE::STONE_REFINE_UPLEVEL) {
      const bool is_done = Refine(player, part, request.param2);
      SendOperateResult(player, MODULE_OPERATE_TYPE::OP_BAOSHI_JL_AUTO_UPGRADE, is_done);
      if (is_done) SendStones(player);
      return;
    }
    if (slot < 0 || slot >= kGemSlotCount) return player.Refuse("There is no such gem slot.");
    bool is_done = false;
    if (request.operate == STONE_OPERA_TYPE::INLAY)
      is_done = Inlay(player, part, slot, request.param3);
    if (request.operate == STONE_OPERA_TYPE::UNINLAY) is_done = Uninlay(player, part, slot);
    if (request.operate == STONE_OPERA_TYPE::UP) is_done = RaiseGem(player, part, slot);
    if (!is_done) return;
    SendStones(player);
    DressAll(player);
    Use<Roles>().Recalculate(player);
  }

  // A gem from a bag grid into an open slot. What the slot held goes back to the bag.
  bool Inlay(Player& player, int part, int slot, int grid) {
    const ItemDataWrapper* held = Bag::Grid(player, grid);
    const StoneRow* gem = held ? Gem(held->item_id) : nullptr;
    if (!gem) return player.Refuse("That is not a gem."), false;
    if ((SlotMask(player, part) & (1u << slot)) == 0)
      return player.Refuse("That slot is not open yet."), false;
    std::vector<int>& slots = Slots(player, part);
    for (int other = 0; other < kGemSlotCount; ++other) {
      const StoneRow* inlaid = Gem(slots[other]);
      if (other != slot && inlaid && inlaid->attr_type1 == gem->attr_type1)
        return player.Refuse("A gem of that kind is set in this piece already."), false;
    }
    const int item_id = gem->item_id;
    const int old_gem = slots[slot];
    // The last gem of a stack leaves its grid for the old one; from a larger stack it needs room.
    Bag& bag = Use<Bag>();
    if (old_gem != 0 && held->num > 1 && !bag.HasRoomFor(player, {{.item_id = old_gem, .num = 1}}))
      return player.Refuse("There is no room in your bag for the gem in that slot."), false;
    bag.TakeFromGrid(player, grid, 1);
    if (old_gem != 0) bag.GiveOrKeep(player, old_gem, 1);
    slots[slot] = item_id;
    return true;
  }

  bool Uninlay(Player& player, int part, int slot) {
    int& gem = Slots(player, part)[slot];
    if (gem == 0) return false;
    if (!Use<Bag>().Give(player, gem, 1)) return false;
    gem = 0;
    return true;
  }

  // One more of the gem, or lower ones by the recipes, make it the gem a level up.
  bool RaiseGem(Player& player, int part, int slot) {
    int& inlaid = Slots(player, part)[slot];
    const StoneLevelUpRow* recipe =
        FindBy(Table<StoneTable>().stone_level_up, &StoneLevelUpRow::old_stone_item_id, inlaid);
    if (inlaid == 0 || !recipe) return player.Refuse("That gem can rise no higher."), false;
    std::map<int, int64_t> taken;
    if (!Gather(player, inlaid, recipe->need_num - 1, taken))
      return player.Refuse("You need more gems to raise it."), false;
    for (const auto& [item_id, num] : taken) (void)Use<Bag>().Take(player, item_id, num);
    inlaid = recipe->new_stone_item_id;
    return true;
  }

  // Counts out `num` of a gem, making up what is short from the gems below it.
  bool Gather(Player& player, int item_id, int64_t num, std::map<int, int64_t>& taken) const {
    const int64_t held = Bag::Count(player, item_id) - taken[item_id];
    taken[item_id] += std::min(held, num);
    const int64_t short_by = num - std::min(held, num);
    if (short_by == 0) return true;
    const StoneLevelUpRow* lower =
        FindBy(Table<StoneTable>().stone_level_up, &StoneLevelUpRow::new_stone_item_id, item_id);
    return lower && Gather(player, lower->old_stone_item_id, short_by * lower->need_num, taken);
  }

  // One stuff of that seq; the gathered value carries over each level it passes.
  bool Refine(Player& player, int part, int seq) {
    ForgeState& state = player.State<ForgeState>();
    int& level = state.refine_level[part];
    const RefineStuffRow* stuff = RefineStuff(part, seq);
    if (!stuff || !RefineRow(level + 1)) return false;
    if (!Use<Bag>().Take(player, stuff->stuff_id, 1)) return false;
    int64_t& value = state.refine_val[part];
    value += stuff->add_refine;
    for (const StoneRefineRow* now = RefineRow(level);
         now && RefineRow(level + 1) && value >= now->consume_refine_val; now = RefineRow(level)) {
      value -= now->consume_refine_val;
      ++level;
    }
    return true;
  }

  const RefineStuffRow* RefineStuff(int part, int seq) const {
    for (const RefineStuffRow& row : Table<StoneTable>().refine_stuff) {
      if (row.part_index == part && row.seq == seq) return &row;
    }
    return nullptr;
  }

  const StoneRefineRow* RefineRow(int level) const {
    return FindBy(Table<StoneTable>().stone_refine, &StoneRefineRow::refine_level, level);
  }

  const StoneRow* Gem(int item_id) const {
    return item_id == 0 ? nullptr : FindBy(Table<StoneTable>().stone, &StoneRow::item_id, item_id);
  }

  static std::vector<int>& Slots(Player& player, int part) {
    std::vector<int>& slots = player.State<ForgeState>().stones[part];
    slots.resize(kGemSlotCount);
    return slots;
  }

  // ---- Power ----

  // Each part's strengthening level and gems, and the bonuses of their totals.
  Attribute Attributes(Player& player) const {
    const ForgeState& state = player.State<ForgeState>();
    Attribute total;
    int strength_sum = 0;
    for (const auto& [part, level] : state.strength_level) {
      if (const NewStrengthRow* row = StrengthRow(part, level)) total += RowAttributes(*row);
      strength_sum += level;
    }
    int gem_levels = 0;
    for (const auto& [part, slots] : state.stones) {
      for (const int item_id : slots) {
        const StoneRow* gem = Gem(item_id);
        if (!gem) continue;
        gem_levels += gem->level;
        for (const auto& [type, value] : {std::pair{gem->attr_type1, gem->attr_val1},
                                          std::pair{gem->attr_type2, gem->attr_val2}}) {
          if (const auto* member = Find(kGemAttributes, type)) total.** member += value;
        }
      }
    }
    const EquipForgeTable& forge = Table<EquipForgeTable>();
    if (const auto* row =
            ReachedRow(forge.total_strength, &TotalStrengthRow::total_level, strength_sum)) {
      total += RowAttributes(*row);
    }
    const StoneTable& stones = Table<StoneTable>();
    if (const auto* row = ReachedRow(stones.total_stone, &TotalStoneRow::total_stone, gem_levels))
      total += RowAttributes(*row);
    return total;
  }

  // ---- The pieces worn ----

  // Gives the piece its part's strengthening and gems; false when it had them already.
  bool Dress(Player& player, int part, ItemDataWrapper& piece) const {
    if (part < 0 || part >= kForgePartCount) return false;
    const ForgeState& state = player.State<ForgeState>();
    const int* level = Find(state.strength_level, part);
    ItemParamData dressed = piece.param;
    dressed.strengthen_level = level ? *level : 0;
    dressed.baoshi_t.clear();
    for (const int item_id : Slots(player, part)) dressed.baoshi_t.push_back({item_id});
    if (dressed == piece.param && piece.has_param == 1) return false;
    piece.param = std::move(dressed);
    piece.has_param = 1;
    return true;
  }

  // After the entry: each piece that changes is worn anew, so that the client hears of it.
  void DressAll(Player& player) {
    // Wearing tells the worn list's listeners again, this among them.
    if (std::exchange(is_dressing_, true)) return;
    std::vector<std::pair<int, ItemDataWrapper>> changed;
    for (const auto& [part, worn] : player.State<BagState>().worn) {
      ItemDataWrapper piece = worn;
      if (Dress(player, part, piece)) changed.emplace_back(part, piece);
    }
    for (auto& [part, piece] : changed) Use<ItemUse>().SetWorn(player, part, std::move(piece));
    is_dressing_ = false;
  }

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
    const StoneRow* gem = Gem(item_id);
    return gem ? gem->level : 0;
  }

  bool is_dressing_ = false;
};

}  // namespace

REGISTER_FEATURE(Forge);

}  // namespace corvanth::practice
