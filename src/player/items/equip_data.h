#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "framework/tables/config_manager.h"
#include "player/items/equip_tables.h"
#include "player/items/item_data.h"
#include "protocol/equip.h"

namespace corvanth {

enum class EquipChangeReason { kRemoved, kAdded, kChanged };

struct EquipChange {
  int item_id = 0;  // Of the piece that was there, for a removal.
  int index = 0;
  EquipChangeReason reason = EquipChangeReason::kChanged;
};

// The forging levels of a part, which apply to whatever is worn there.
struct EquipForgeEntry {
  int equip_index = 0;
  int strengthen_level = 0;
  int shenzhu_level = 0;
  int quality = 0;
  int gongji_refine_count = 0;
  int min_gongji_refine_count = 0;
  int fangyu_refine_count = 0;
  int maxhp_refine_count = 0;
  int fumo_id = 0;
  int param1 = 0;
};

// What forging adds to a piece.
struct EquipForgeBonus {
  Attribute strength;
  Attribute quality;
  Attribute shenzhu;
};

enum class EquipAttrMode { kOwn, kStrength, kOwnAndForged, kForged };

struct LegendAttr {
  int attr_type = 0;
  std::string attr_str;
  Color color;
  int attr_weight = 0;
};

struct LegendAttrs {
  std::vector<LegendAttr> list;  // Weightiest first.
  int star_count = 0;
};

// What the main role wears, and how equipment is scored and compared.
class EquipData : public Singleton<EquipData> {
 public:
  // ---- What is worn ----

  // By equip index.
  const ItemGrids& GetDataList() const { return grid_data_list_; }
  const ItemDataWrapper* GetGridData(int equip_index) const;
  const ItemDataWrapper* GetEquipInfoFromRole(int item_id) const;
  int GetDataCount() const { return static_cast<int>(grid_data_list_.size()); }
  // Bracers and the wedding ring do not count.
  int GetDataCountByAttr(int min_order = 0, int min_color = 0) const;
  int GetEquipTotalStar() const;
  const FabaoInfo& GetFabaoInfo() const { return fabao_info_; }
  const ImpGuardInfo& GetmpGuardInfo() const { return imp_guard_info_; }
  // The worn imp's experience bonus, as a fraction.
  double GetExpXiaoGuiAddition() const;

  Token NotifyDataChangeCallBack(Listener<EquipChange> listener, Origin origin = Origin::current());
  Token NotifyDataListChangeCallBack(Listener<> listener, Origin origin = Origin::current());
  // After either of the two above.
  Token NotifyAnyChange(Listener<> listener, Origin origin = Origin::current());
  Token NotifyXiaoGuiChangeCallBack(Listener<> listener, Origin origin = Origin::current());

  void SetDataList(const ItemGrids& worn, const FabaoInfo& fabao_info);
  void ChangeDataInGrid(const ItemDataWrapper& item);
  // Tells no listener.
  void ChangeDataList(std::span<const EquipForgeEntry> entries);
  // A part's charm entry and divine-talisman attributes would be written onto its record the same
  // way, by matching equip index. They are not kept: no message of ours carries either entry and no
  // window reads them, so a writer here could only store a shape nobody defines.
  void SetImpGuardInfo(const ImpGuardInfo& info);

  // ---- Parts and kinds ----

  // Both give -1 for none.
  static int GetEquipIndexByType(int sub_type) { return EquipIndexOfType(sub_type); }
  static int GetEquipTypeByIndex(int equip_index);
  static std::string GetEquipPartNameByType(int sub_type);
  static std::string GetEquipCellNameByType(int sub_type);
  static std::optional<int> GetEquipBigType(int sub_type);

  static bool IsWQType(int sub_type);  // The weapon.
  static bool IsSPType(int sub_type);  // An ornament.
  static bool IsHJType(int sub_type);  // The helmet or the body armour.
  static bool IsJLType(int sub_type);  // A spirit.
  // The plain rule also names this test CheckIsTreasure, and has a rebirth test that answers false
  // for every sub type. Callers use IsTreasureType and IsZhuanshnegEquipType; a second name for one
  // test and a test that can only say no would be dead weight.
  static bool IsTreasureType(int sub_type);
  static bool IsShituEquip(int sub_type);
  static bool IsZhuanshnegEquipType(int sub_type);

  static const ImpRow* GetXiaoGuiCfg(int item_id);
  static const ImpRow* GetXiaoGuiCfgType(int imp_type);

  // ---- Scores and comparisons ----

  // The score that tips show, legendary attributes included.
  static int64_t GetEquipCapability(const ItemDataWrapper& item);
  static int64_t GetJinjieItemScore(const ItemDataWrapper& item);
  static const EquipRandAttrScoreRow* GetEquipRandAttrScoreCfg(int color, int order);
  static LegendAttrs GetLegendAttri(const ItemDataWrapper& item);
  // A preview of the item with the best parameters it can have.
  static ItemDataWrapper GetItemMaxAttr(int item_id, bool without_lucky_mark = false);
  Attribute GetEquipDataAttrList(const ItemDataWrapper& item, EquipAttrMode mode) const;

  // Whether it outscores what is worn in its place. Level, profession and sex are not looked at.
  bool GetIsBetterEquip(const ItemDataWrapper& item) const;
  // Whether it outscores a worn couple ring of its own family (ids at most nine apart).
  bool GetIsBetterQingYuanEquip(const ItemDataWrapper& item) const;
  // The best piece in the knapsack or the storage that has better attributes than a worn one.
  static const ItemDataWrapper* IsHaveBetterEquipToUse(const ItemDataWrapper& worn);

  static bool CheckCanUseEquip(int limit_level, int order);
  // The lowest transfer level that may wear it.
  static int GetEquipProfLimit(int equip_part, int order);

  // Answered by forging, the growth lines and marriage.
  Seam<EquipForgeBonus(int sub_type, const ItemParamData&)> forge_bonus{"forge_bonus"};
  Seam<std::vector<ItemDataWrapper>(ADVANCEDDATATYPE)> worn_in_line{"worn_in_line"};
  Seam<std::vector<ItemDataWrapper>()> worn_rings{"worn_rings"};
  // Marriage's own verdict on a ring from the bag, which judges it by the slot it goes to. The
  // item offers ask it here: guidance may not reach marriage, and no other seam asks this.
  Seam<bool(const ItemDataWrapper& ring)> ring_beats_worn{"ring_beats_worn"};

 private:
  ItemGrids grid_data_list_;
  FabaoInfo fabao_info_;
  ImpGuardInfo imp_guard_info_;
  Signal<EquipChange> part_changed_;
  Signal<> list_changed_;
  Signal<> any_changed_;
  Signal<> imp_changed_;
  Table<ImpGuardTable> imps_;
  Table<EquipScoreTable> scores_;
  Table<EquipRuleTable> rules_;
};

}  // namespace corvanth
