#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/signal.h"
#include "base/singleton.h"
#include "features/growth/equipment/equipment_suit.h"
#include "features/growth/equipment/equipment_synthesis.h"
#include "features/growth/equipment/equipment_tables.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "player/items/equip_data.h"
#include "player/items/equip_tables.h"
#include "protocol/common_struct.h"
#include "protocol/forge.h"
#include "protocol/game_enum.h"

namespace corvanth {

// A total tier's bonuses by attribute key, as the totals tips read them.
using TierValues = std::map<std::string, int64_t, std::less<>>;
TierValues TierValuesOf(const TotalStrengthRow& row);
TierValues TierValuesOf(const TotalStarRow& row);
TierValues TierValuesOf(const TotalStoneRow& row);

// The bonuses of each kind of tier, in the order the tips list them.
inline const std::vector<std::string_view> kStrengthTipAttrName = {"maxhp", "gongji", "pojia",
                                                                   "fangyu", "fa_fangyu"};
inline const std::vector<std::string_view> kBaoShiTipAttrName = {
    "maxhp", "gongji", "min_gongji", "fangyu", "fa_fangyu", "per_pofang", "per_jingzhun"};
inline const std::vector<std::string_view> kStarTipAttrName = {"maxhp", "gongji", "fangyu",
                                                               "fa_fangyu", "pojia"};

// Parts below this carry gems and refining.
inline constexpr int kForgePartCount = 10;
inline constexpr int kGemSlotCount = 6;
// A gem of this level is never raised.
inline constexpr int kMaxGemLevel = 15;
// Upgrade list entries above this id stand in for an ornament part with nothing to upgrade.
inline constexpr int64_t kUpgradePlaceholderBase = 9900000000000;
inline constexpr int64_t kUpgradePlaceholderXianJie = 9900000000001;
inline constexpr int64_t kUpgradePlaceholderXianZhuo = 9900000000002;

// A worn piece on the strengthening list.
struct StrengthEntry {
  ItemDataWrapper item;  // A copy, with param.strengthen_level filled in.
  bool is_wear = true;
  bool can_strength = false;  // The next level is within the coins at hand.
  int can_strength_num = 0;
  int strengthen_level = 0;
};

// A worn piece on the gem and refining lists.
struct GemEntry {
  ItemDataWrapper item;
  bool is_wear = true;
  std::vector<StoneItem> stone;  // Its slots.
  bool can_baoshi = false;       // Some slot offers an action.
  int baoshi_jl_min_order = 0;
  bool can_baoshi_jl = false;       // Its order takes refining.
  bool up_level_baoshi_jl = false;  // Refining can go on, and a stuff of it is held.
};

// A piece that can be upgraded, or a placeholder for an ornament part with none.
struct UpgradeEntry {
  ItemDataWrapper item;
  int64_t item_id = 0;  // The piece's, or a placeholder's above kUpgradePlaceholderBase.
  int tip_id = 0;       // 1 or 2 for the placeholders.
  std::optional<SpecialEquipUpgradeRow> upgrade_cfg;
  int is_bag_index = 0;  // 0 worn, 1 in the knapsack.

  bool IsPlaceholder() const { return item_id > kUpgradePlaceholderBase; }
};

// What a gem slot offers.
struct GemActions {
  bool up = false;
  bool replace = false;
  bool inlay = false;

  bool Any() const { return up || replace || inlay; }
};

// The bonus row of a total reached so far and the one after it. Either may be absent.
template <typename Row>
struct TotalRows {
  const Row* reached = nullptr;
  const Row* next = nullptr;
};

// A material cell of the synthesis selection. Its data is a worn piece or a knapsack one.
struct HeChengCell {
  std::optional<ItemDataWrapper> data;
  bool is_wear = false;
};

// A piece that the synthesis selection offers, locked when the chosen materials rule it out.
struct HeChengCandidate {
  ItemDataWrapper item;
  bool is_wear = false;
  bool is_lock = false;
};

// What breaking a piece down gives: the best-attribute count and three places of (id, count):
// the piece put back, then the two stuffs. A place whose id is 0 stays empty.
struct DecomposeYield {
  static constexpr int kPlaces = 3;
  int best_attr_num = 0;
  std::array<std::optional<std::pair<int, int>>, kPlaces> places;
};

// One line of a totals tip.
struct TipAttrLine {
  std::string attr_name;
  std::string attr_value;
};

// The forging model: the state the server pushes for strengthening, gems, refining and gem slots,
// the selections the tabs share, the lists the tabs show, their red-dot counts, and the forging
// lookups that other features read.
class EquipmentData : public Singleton<EquipmentData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[EquipmentData] attempt to create singleton twice!";

  EquipmentData();

  // ---- From the server ----

  // Kept whole, as the server sent them; the controller registers them.
  Mirror<SCEquipGridStrAllInfo> strength_info;
  Mirror<SCSuitAllInfo> suit_info;
  EquipSuit suit;          // The suit tables and red-dot marks.
  EquipSynthesis hecheng;  // The synthesis lists, recipes and materials.
  Mirror<SCEquipBaptizeAllInfo> baptize_info;

  // Also sets the refining success mark when any part's refining level rose.
  void SetStoneInfo(const SCStoneInfo& info);
  // Replaces the masks of the parts that it names.
  void SetStoneSlotInfo(const SCStoneSlotInfo& info);
  // The world is ready: the suit and synthesis tables follow the profession. The suit state is
  // kept, not emptied with the tables: the server sends it once, as the role enters, before the
  // world is ready, and emptying it here would show every part unforged until the next forge.
  void MainuiOpenCreate() {
    suit.InitSuitData();
    hecheng.InitHechengData();
  }

  // ---- Selections shared by the tabs ----

  void SetSelectEquipStrengthIndex(int index) { select_equip_qh_index_ = index; }
  int GetSelectEquipStrengthIndex() const { return select_equip_qh_index_; }
  void SetSelectEquipBaoShiIndex(int index) { select_equip_bs_index_ = index; }
  int GetSelectEquipBaoShiIndex() const { return select_equip_bs_index_; }
  void SetSelectEquipBaoShiHoleIndex(int slot) { select_equip_bs_hole_index_ = slot; }
  int GetSelectEquipBaoShiHoleIndex() const { return select_equip_bs_hole_index_; }

  // ---- Strengthening ----

  int GetStrengthLevelByIndex(int index) const;
  int64_t GetShuLianDuByIndex(int index) const;
  int GetTotalStrengthLevel() const { return strength_info->total_strength_level; }
  const NewStrengthRow* GetNewStrengthCfgByLevel(int index, int level) const;
  // The rows of the current and of the next level.
  std::pair<const NewStrengthRow*, const NewStrengthRow*> GetNewStrengthCfgByIndex(int index) const;
  int GetMaxStrengthLevelByOrder(int order) const;
  int GetEquipStrengthMaxLevel(int index) const;
  // A piece whose order has no cap counts as capped.
  bool GetIsEquipStrengthMaxLevel(int index) const;
  // The coins at hand pay for the steps to the next level.
  bool GetIsGoodsStrengthEquip(int index) const;
  // Worn parts, the weapon first, then those that can be strengthened.
  std::vector<StrengthEntry> GetRoleEquipStrengthRemind() const;
  bool GetEquipStrengthUPBaoji() const { return is_baoji_; }
  void SetEquipStrengthUPBaoji() { is_baoji_ = false; }
  const ItemDataWrapper* GetEquipForgeGridListById(int index) const;
  // Before the first row: nothing reached, and the second row next (the first is no tier).
  TotalRows<TotalStrengthRow> GetEquipTotalStrengthCfg(int total) const;
  // Whether the total reaches the first row, and that row's threshold.
  std::pair<bool, int> IsEquipTotalStrengthEnoughLevel(int total) const;
  // Before the first row: nothing reached, and the first row next.
  TotalRows<TotalStarRow> GetEquipTotalStarCfg(int total) const;

  // ---- Gems ----

  const std::map<int, std::vector<StoneItem>>& GetStoneInfo() const { return stone_infos_; }
  const std::vector<StoneItem>* GetStoneInfoListByIndex(int index) const;
  int GetTotalStoneLevel() const { return total_stone_level_; }
  const StoneRow* GetBaoShiCfgByItemId(int item_id) const;
  bool IsBaoShiItem(int item_id) const { return GetBaoShiCfgByItemId(item_id) != nullptr; }
  std::vector<const StoneRow*> GetBaoShiCfgList(int attr_type) const;
  // The recipe that makes the gem, and the one that the gem goes into.
  const StoneLevelUpRow* GetBaoShiLevelUpCfg(int new_item_id) const;
  const StoneLevelUpRow* GetBaoShiLevelUpCfgByOldId(int old_item_id) const;
  std::vector<ItemDataWrapper> GetBagBaoShiItemInfo() const;
  // The knapsack gems that fit the slot.
  std::vector<ItemDataWrapper> GetBaoShiInlayAttrType(int index, int slot) const;
  // For an empty slot give a gem id of 0.
  GemActions GetBaoShiIsShowUpReplace(int gem_id, std::optional<int> index = {},
                                      std::optional<int> slot = {}) const;
  bool GetIsGoodsBaoShiEquip(int gem_id, std::optional<int> index = {},
                             std::optional<int> slot = {}) const {
    return GetBaoShiIsShowUpReplace(gem_id, index, slot).Any();
  }
  bool IsLimitBaoShiOpen(int index, int slot) const;
  // An empty row when the slot has none.
  StoneSlotOpenLimitRow GetLimitBaoShiOpenCfg(int index, int slot) const;
  // Worn parts below kForgePartCount, the weapon first.
  std::vector<GemEntry> GetRoleEquipBaoShiRemind() const;
  const TotalStoneRow* GetBaoShiTotalStoneCfg(int total, bool want_next) const;
  bool IsBaoShiTotalStoneEnoughLevel(int total) const;
  // The lines of a totals tip, for the names whose values are above 0.
  static std::vector<TipAttrLine> GetEquipTpsShowAttrList(
      const std::map<std::string, int64_t, std::less<>>& values,
      const std::vector<std::string_view>& names);

  // ---- Gem refining ----

  const StoneOtherRow& GetStoneConfigOther() const { return stones_->other; }
  const StoneRefineRow* GetStoneRefineByLevel(int level) const;
  int GetStoneRefineMaxLevel() const;
  // By seq; null for a part without stuffs.
  const std::map<int, const RefineStuffRow*>* GetStoneRefineStuffByPart(int index) const;
  // Level and gathered value; absent for a part the server has not named.
  std::optional<std::pair<int, int64_t>> GetStoneRefineInfoByPart(int index) const;
  bool GetEquipJinglianUpLevel(int index) const;
  bool GetJlBaoShiFlag() const { return is_jl_succ_; }
  void SetJlBaoShiFlag() { is_jl_succ_ = false; }

  // ---- Upgrading ----

  // Ends with a placeholder for each ornament part that no entry covers.
  std::vector<UpgradeEntry> GetUpgradeItemList() const;
  void SetEquipShowUpgradeRemind(bool shows);

  int GetBaptizeUsedFreeTimes() const { return baptize_info->used_free_times; }

  // ---- Red dots, 0 or 1 ----

  int GetEquipStrengthRemindNum() const;
  int GetEquipBaoShiRemindNum() const;
  int GetEquipBSJinglianRemindNum() const;
  int GetEquipBaptizeRemindNum() const;
  int GetEquipSuitOneRemindNum() const;
  int GetEquipSuitTwoRemindNum() const;
  int GetEquipUpgradeRemindNum() const;

  // The items whose knapsack counts move those dots, each once, in table order.
  std::vector<int> GetEquipBaoshiUpItemList() const;
  std::vector<int> GetEquipBaoshiXQItemList() const;
  std::vector<int> GetEquipUpgradeRemindItemList() const;

  // ---- Lookups for other features ----

  static std::shared_ptr<const EquipForgeTable> GetConfig();
  // Stage and star of a level: 6 is (1, 1), 10 is (1, 5).
  static std::pair<int, int> FormatLevelStar(int level);
  // Attribute keys as the server names them, to those of the client.
  static std::map<std::string, std::string, std::less<>> ServerClientAttriMap();
  Attribute GetBaoShiAttriListByItemId(int item_id) const;
  std::optional<int> GetEquipJingLianNumBySeq(int seq) const;
  int GetEquipJingLianNumByLevel(int level) const;
  const RefineMaxCountRow* GetEquipJingLianNextByLevel(int level) const;
  // EQUIP_BIG_TYPE_FANG, _GONG or _SPECIAL; nothing for other parts.
  static std::optional<int> GetEquipBigTypeByIndex(int index);
  // Rows by their keys; null when there is none.
  const ShenhuaRow* GetShenHuaCfg(int old_equip_id) const;
  const ForgeBonusRow* GetStrengthCfg(int strength_level, int equip_type) const;
  const ForgeBonusRow* GetShengxingCfg(int star_level, int equip_type) const;
  const EquipComposeRow* GetLevelupCfg(int old_equip_id) const;
  const EquipComposeRow* GetComposeCfgByEquipId(int old_equip_id) const {
    return GetLevelupCfg(old_equip_id);
  }
  const ForgeBonusRow* GetShenzhuCfg(int shenzhu_level, int equip_type) const;
  const ForgeBonusRow* GetEquipShenZhuCfgByIndexAndLevel(int equip_index, int shenzhu_level) const;
  const ForgeBonusRow* GetFulingCfg(int fuling_level) const;
  const ForgeBonusRow* GetQualityCfg(int quality, int equip_type) const;
  const XianpinRow* GetXianpinCfg(int xianpin_type) const;
  const ForgeBonusRow* GetFumoCfg(int id, int equip_type) const;
  // What strengthening, quality and shenzhu add to a piece of that sub type.
  EquipForgeBonus GetForgeBonus(int sub_type, const ItemParamData& param) const;
  int GetEquipRandAttrNum(int color) const;
  // The star attributes of that colour and part; special rows of a pink piece of that order first.
  std::vector<EquipRandAttrRow> GetEquipRandAttr(int color, int index,
                                                 std::optional<int> order = {}) const;
  DecomposeYield GetEquipDecomposeDataList(int item_id) const;
  void SetSelectEquipShenZhuIndex(int index) { select_equip_sz_index_ = index; }
  int GetSelectEquipShenZhuIndex() const { return select_equip_sz_index_; }

  // ---- The synthesis selection ----

  int GetEquipHeChengCellIndex() const { return hecheng_cell_index_; }
  void SetEquipHeChengCellIndex(int position) { hecheng_cell_index_ = position; }
  const std::map<int, HeChengCell>& GetEquipHeChengBagCellData() const {
    return hecheng_bag_cell_data_;
  }
  void SetEquipHeChengBagCellData(std::map<int, HeChengCell> cells);
  // An empty cell when there is none.
  HeChengCell GetEquipHeChengBagCellDataByIndex(int position) const;
  void SetEquipHeChengBagCellDataByIndex(HeChengCell cell, int position);
  // The first cell that holds a worn piece; -1 for none.
  int GetIsWearEquip() const;
  // Once a material is chosen, only pieces of its item id stay free.
  std::vector<HeChengCandidate> GetEquipHeChengData() const;
  // The cells changed: the synthesis tab redraws.
  Signal<> hecheng_cells_changed;

 private:
  int64_t StrengthStepsCost(int index) const;
  bool CanRaiseGem(const StoneRow& gem) const;
  bool CanReplaceGem(const StoneRow& gem) const;
  bool HasRefineStuffHeld(int index) const;
  void UpdateRefineSuccess(const std::map<int, int>& levels);
  bool HasGemAction(int index) const;
  static int AttackClass();
  // The ids of a column, each once, in table order.
  template <typename Rows, typename Column>
  static std::vector<int> DistinctIds(const Rows& rows, Column column) {
    std::vector<int> ids;
    for (const auto& row : rows) {
      if (std::find(ids.begin(), ids.end(), row.*column) == ids.end()) ids.push_back(row.*column);
    }
    return ids;
  }
  // Moves the weapon's entry to the front, keeping the others in their order.
  template <typename Entry>
  static void WeaponFirst(std::vector<Entry>& entries) {
    const auto weapon = std::find_if(entries.begin(), entries.end(), [](const Entry& entry) {
      return entry.item.index == GameEnum::EQUIP_INDEX_WUQI;
    });
    if (weapon != entries.end()) std::rotate(entries.begin(), weapon, weapon + 1);
  }

  Table<EquipForgeTable> forge_;
  Table<StoneTable> stones_;
  Table<BaptizeOtherTable> baptize_;
  Table<ForgeLookupTable> lookups_;
  Table<EquipRuleTable> rules_;
  // By equip index, then by level: the last row of a pair wins.
  std::map<int, std::map<int, const NewStrengthRow*>> new_strength_;
  // By part, then by seq.
  std::map<int, std::map<int, const RefineStuffRow*>> refine_stuff_;

  // Set by each strengthening message, and cleared by the tab that shows its effect.
  bool is_baoji_ = false;
  Token on_strength_;

  int total_stone_level_ = 0;
  std::map<int, std::vector<StoneItem>> stone_infos_;
  std::map<int, int> refine_level_;
  std::map<int, int64_t> refine_val_;
  std::map<int, int> old_refine_level_;
  bool is_jl_succ_ = false;
  std::map<int, uint32_t> stone_slot_open_list_;

  int select_equip_qh_index_ = 0;
  int select_equip_bs_index_ = 0;
  int select_equip_bs_hole_index_ = 0;
  bool is_show_upgrade_remind_ = true;
  int select_equip_sz_index_ = 0;
  int hecheng_cell_index_ = 0;
  std::map<int, HeChengCell> hecheng_bag_cell_data_;
};

}  // namespace corvanth
