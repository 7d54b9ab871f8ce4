#pragma once

#include <vector>

#include "framework/constants/tab_index.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/workshop_tables.h"
#include "protocol/role_bag.h"

namespace corvanth {

// The bag window's tabs. The soul and seal features plug theirs in.
namespace ROLEBAG_TAB_TYPE {
inline constexpr int BB = TabIndex::TabOf(TabIndex::rolebag_bag);
inline constexpr int CK = TabIndex::TabOf(TabIndex::rolebag_storge);
inline constexpr int JH = TabIndex::TabOf(TabIndex::rolebag_juhun);
inline constexpr int NJ = TabIndex::TabOf(TabIndex::rolebag_ningju);
inline constexpr int FJ = TabIndex::TabOf(TabIndex::rolebag_fenjie);
inline constexpr int LH = TabIndex::TabOf(TabIndex::rolebag_longhun);
inline constexpr int SY = TabIndex::TabOf(TabIndex::rolebag_shengyin);
}  // namespace ROLEBAG_TAB_TYPE

// Which of the knapsack's items may be smelted, decomposed, sold off or recycled.
class RoleBagData : public Singleton<RoleBagData> {
 public:
  static constexpr const char* kSecondCopyLog = "[RoleBagData] Attempt to create singleton twice!";

  // How many cells the bag's grids show.
  static int GetBagOpenNum();

  // ---- Smelting ----

  // The smelting furnace. RoleBagCtrl registers it.
  Mirror<SCShenluInfo> shenlu_info;
  const SCShenluInfo& GetShenluInfo() const { return *shenlu_info; }
  const ShenluLevelRow* GetShenluCfgByLevel(int level) const;
  int64_t GetEquipExp(int equip_level) const;
  // At most eight, in the order of their grids.
  static std::vector<ItemDataWrapper> GetCanForgeEquipList(bool without_better);
  static bool IsCanForgeEquipList() { return !GetCanForgeEquipList(true).empty(); }
  // Whether a piece that was just picked up may be smelted unasked. It takes the piece and not its
  // id, because legendary attributes can make it better than the worn one.
  static bool GetItemCanForge(const ItemDataWrapper& item);

  // ---- Decomposing, selling and recycling ----

  const DecomposeRow* GetCanDecompose(int item_id) const;
  static bool IsCanDecompose(int item_id) { return Instance().GetCanDecompose(item_id); }
  static std::vector<ItemDataWrapper> GetAutoSellGrid();
  static std::vector<ItemDataWrapper> GetRecyclable(int color);

 private:
  Table<ShenluTable> shenlu_;
  Table<DecomposeTable> decompose_;
};

}  // namespace corvanth
