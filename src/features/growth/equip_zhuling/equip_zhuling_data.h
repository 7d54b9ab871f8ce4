#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/equip_zhuling_table.h"
#include "protocol/common_struct.h"
#include "protocol/equip_zhuling.h"
#include "protocol/equip_zhuling_rows.h"

namespace corvanth {

// The attributes of a suit step, in the order the suit tab lists them.
inline constexpr std::pair<std::string_view, int ZhulingSuitAttrRow::*> kZhulingAttrFields[] = {
    {"lei", &ZhulingSuitAttrRow::lei},
    {"feng", &ZhulingSuitAttrRow::feng},
    {"huo", &ZhulingSuitAttrRow::huo},
    {"yu", &ZhulingSuitAttrRow::yu},
    {"lei_kang", &ZhulingSuitAttrRow::lei_kang},
    {"feng_kang", &ZhulingSuitAttrRow::feng_kang},
    {"huo_kang", &ZhulingSuitAttrRow::huo_kang},
    {"yu_kang", &ZhulingSuitAttrRow::yu_kang},
    {"per_maxhp", &ZhulingSuitAttrRow::per_maxhp},
    {"per_kangbao", &ZhulingSuitAttrRow::per_kangbao}};

// A suit step as the suit tab lists it.
struct ZhulingSuitStep {
  ZhulingSuitAttrRow row;
  int act_level = 0;  // The role's level in the suit; the step is reached at role_zhuling_lv.
  bool is_open_skill = false;
  std::string skill_jihuo;
  bool Reached() const { return act_level >= row.role_zhuling_lv; }
};

// A slot as the spirit tab draws it.
struct ZhulingSlot {
  ZhulingSpirit spirit;
  bool is_uplevel = false;  // A better spirit for it is in the bag.
  bool is_open = false;
};

// A worn part as the spirit tab draws it.
struct ZhulingPart {
  ItemDataWrapper equip;
  bool is_open = false;
  std::vector<ZhulingSlot> slots;
  std::vector<ZhulingAttr> all_value_list;
  int item_type = -1;  // The bound spirit type; negative for none.
  bool is_uplevel = false;
  int effect_type = 0;  // 0 to 3, by the summed levels of its spirits.
};

// The spirits of the role: the bag, the slots of each part, the suits; and the rules that the
// spirit tabs show. The server decides every outcome.
class EquipZhulingData : public Singleton<EquipZhulingData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[EquipZhulingData] Attempt to create singleton twice!";

  // Bag grids run from 0 to one less than this. A record outside is logged and dropped.
  static constexpr int kBagCapacity = 200;
  static constexpr int kSpiritTypes = 4;

  void SetEquipZhuLingBagInfo(const SCEquipZhuLingBagInfo& info);
  void SetEquipZhuLingBagSingleInfo(const SCEquipZhuLingBagSingleInfo& info);
  void SetEquipZhuLingEquipGridInfo(const SCEquipZhuLingEquipGridInfo& info);
  void SetEquipZhuLingSuitInfo(const SCEquipZhuLingSuitInfo& info);

  const std::map<int, ZhulingSpirit>& GetEquipZhuLingBagInfo() const { return bag_; }
  bool HasBag() const { return has_bag_; }
  // The cells the bag grid needs to show every record: the highest grid + 2, at least `shown`.
  int GetBagGridCount(int shown) const;
  const std::vector<ZhulingSpirit>& GetEquipZhuLingBagSingleInfo() const { return singles_; }
  void RemoveEquipZhuLingBagSingleInfo() { singles_.clear(); }
  const std::vector<ZhulingSpirit>* GetEquipZhuLingPartInfo(int part) const;
  int GetPartType(int part) const;
  const ZhulingPartOpenLimitRow* GetEquipZhuLingPartOpenLimit(int part) const;
  std::optional<int> GetEquipZhuLingSuitOpenIndex() const { return suit_open_index_; }
  int GetSuitLevel(int type) const;

  // Of each type, the bag's spirit of the highest level.
  const std::map<int, ZhulingSpirit>& GetEquipZhuItemHaveMark() const;
  int GetEquipZhuLingBagNum(int level) const;
  bool GetZhuLingPartIsOpen(const ItemDataWrapper& equip) const;
  static std::vector<ZhulingAttr> GetZhuLingPartAllValue(const std::vector<ZhulingSpirit>& slots);
  ZhulingPart GetZhuLingPartData(const ItemDataWrapper& equip) const;
  // The part data of the piece worn there; nothing when none is.
  std::optional<ZhulingPart> GetWornPartData(int part) const;
  // The worn parts, the weapon first.
  std::vector<ZhulingPart> GetZhuLingDataList() const;
  std::vector<ZhulingAttr> GetZhuLingAllValueList() const;
  const ZhulingStuffRow* GetZhulingStuff(int type, int level) const;
  std::optional<std::vector<ZhulingSuitStep>> GetZhulingSuitList(int type) const;
  std::optional<int> GetZhulingRecycleCoin(int type, int level) const;
  const std::vector<ZhulingComposeRow>& GetZhulingComposeList() const;
  // The bag's spirits of that type and level, but those already in a material cell.
  std::vector<ZhulingSpirit> GetZhulingComposeBagData(int type, int level,
                                                      const std::vector<int>& placed) const;
  const ZhulingSuitSkillRow* GetZhulingSkillByIndex(int type) const;
  std::optional<int> GetZhulingItemEffect(int part) const;
  int GetZhulingZhuangBeiRemind() const;

 private:
  void StoreSpirit(const ZhulingSpirit& spirit);
  bool PartImprovable(int part) const;

  Table<EquipZhulingTable> table_;
  std::map<int, ZhulingSpirit> bag_;
  bool has_bag_ = false;
  std::vector<ZhulingSpirit> singles_;
  std::map<int, std::vector<ZhulingSpirit>> part_info_list_;
  std::map<int, int> part_type_list_;
  std::map<int, int> suit_level_list_;
  std::optional<int> suit_open_index_;
  mutable std::map<int, ZhulingSpirit> item_max_have_mark_;
  mutable bool is_init_item_max_have_mark_ = true;
};

}  // namespace corvanth
