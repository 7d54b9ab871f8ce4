#pragma once

#include <string>
#include <vector>

#include "framework/tables/compose_table.h"
#include "framework/tables/config_manager.h"
#include "protocol/role_bag.h"

namespace corvanth {

// The types of recipe that behave differently from the rest.
namespace ComposeType {
inline constexpr int kItems = 2;
inline constexpr int kSuits = 3;  // Never chosen for the player.
inline constexpr int kDecomposition = 4;
}  // namespace ComposeType

// The synthesis recipes, and how far the player's materials go.
class ComposeData : public Singleton<ComposeData> {
 public:
  static constexpr const char* kSecondCopyLog = "[ComposeData]:Attempt to create singleton twice!";

  static constexpr int64_t max_compose_num = 99;

  // The first row of each tab.
  std::vector<ComposeMenuRow> GetMenuList() const;
  std::vector<ComposeMenuRow> ShownGroups(int type) const;
  std::vector<const ComposeRow*> GetSeqList(int type, std::optional<int> sub_type = {}) const;

  const ComposeRow* GetSeqInfo(int producd_seq) const;
  // The argument itself when no recipe makes that.
  int GetComposeSeq(int product_id) const;
  std::vector<ItemDataWrapper> GetMaterialCfgByID(int product_id) const;
  // A recipe in one of the tabs that makes the item, and one that takes it.
  const ComposeRow* GetItemIndexById(int product_id) const;
  const ComposeRow* GetStuffItemIndexById(int item_id) const;

  // How many times the held materials allow it. Coins are not counted.
  static int64_t ComposeMaxNum(const ComposeRow& recipe);
  // The same by a recipe's number or its product's id.
  int64_t ComposeMaxNum(int key) const;
  // The first material that is too few for one synthesis; 0 for none.
  static int LackingItem(const ComposeRow& recipe);
  bool CanComposeAny(int type) const;

 private:
  Table<ComposeTable> table_;
};

}  // namespace corvanth
