#include "features/inventory/compose/compose_data.h"

#include "base/maths.h"
#include "features/common/items/held_items.h"

namespace corvanth {
namespace {

// An item that is only a fourth material does not lead to its recipe.
constexpr int kSearchedSlots = 3;

}  // namespace

std::vector<ComposeMenuRow> ComposeData::GetMenuList() const {
  std::vector<ComposeMenuRow> tabs;
  for (const ComposeMenuRow& row : table_->compose_menu) {
    if (row.type > 0 && !FindBy(tabs, &ComposeMenuRow::type, row.type)) tabs.push_back(row);
  }
  return tabs;
}

std::vector<ComposeMenuRow> ComposeData::ShownGroups(int type) const {
  std::vector<ComposeMenuRow> groups;
  if (GetSeqList(type).empty()) return groups;
  for (const ComposeMenuRow& row : table_->compose_menu) {
    if (row.type == type && row.compose_tabIndex != -1) groups.push_back(row);
  }
  return groups;
}

std::vector<const ComposeRow*> ComposeData::GetSeqList(int type,
                                                       std::optional<int> sub_type) const {
  std::vector<const ComposeRow*> recipes;
  for (const ComposeRow& row : table_->compose_list) {
    if (row.type == type && row.sub_type == sub_type.value_or(row.sub_type))
      recipes.push_back(&row);
  }
  return recipes;
}

const ComposeRow* ComposeData::GetSeqInfo(int producd_seq) const {
  return FindBy(table_->compose_list, &ComposeRow::producd_seq, producd_seq);
}

int ComposeData::GetComposeSeq(int product_id) const {
  const ComposeRow* row = FindBy(table_->compose_list, &ComposeRow::product_id, product_id);
  return row ? row->producd_seq : product_id;
}

std::vector<ItemDataWrapper> ComposeData::GetMaterialCfgByID(int product_id) const {
  std::vector<ItemDataWrapper> materials;
  const ComposeRow* row = FindBy(table_->compose_list, &ComposeRow::product_id, product_id);
  for (size_t slot = 0; row && slot < row->stuff_ids.size(); ++slot) {
    if (row->stuff_ids[slot] > 0)
      materials.push_back({row->stuff_ids[slot], row->stuff_counts[slot]});
  }
  return materials;
}

const ComposeRow* ComposeData::GetItemIndexById(int product_id) const {
  return FindIf(table_->compose_list, [&](const ComposeRow& row) {
    return row.type != 0 && row.product_id == product_id;
  });
}

const ComposeRow* ComposeData::GetStuffItemIndexById(int item_id) const {
  return FindIf(table_->compose_list, [&](const ComposeRow& row) {
    return row.type != 0 && item_id > 0 &&
           Contains(std::span(row.stuff_ids).first(kSearchedSlots), item_id);
  });
}

// Every material a recipe uses limits the maximum. Counting only the first two would show a row
// as makeable, and send a one-key request for that many, while a third or fourth material is
// lacking: the server refuses it, and the row, its tab's dot and the button all promise in vain.
int64_t ComposeData::ComposeMaxNum(const ComposeRow& recipe) {
  if (recipe.stuff_ids[0] <= 0 || recipe.stuff_counts[0] <= 0) return 0;
  int64_t most = std::numeric_limits<int64_t>::max();
  for (const auto& [item_id, needed] : recipe.Needs()) {
    most = std::min(most, HeldItems::Count(item_id) / needed);
  }
  return std::max<int64_t>(most, 0);
}

int64_t ComposeData::ComposeMaxNum(int key) const {
  const ComposeRow* last = nullptr;
  for (const ComposeRow& row : table_->compose_list) {
    if (key > 0 && (row.producd_seq == key || row.product_id == key)) last = &row;
  }
  return last ? ComposeMaxNum(*last) : 0;
}

int ComposeData::LackingItem(const ComposeRow& recipe) {
  for (const auto& [item_id, needed] : recipe.Needs()) {
    if (HeldItems::Count(item_id) < needed) return item_id;
  }
  return 0;
}

// A tab's dot asks for a recipe that can be made with what is held, as the maximum counts it, so
// that a dot never leads to a recipe whose other materials are lacking.
bool ComposeData::CanComposeAny(int type) const {
  return std::ranges::any_of(GetSeqList(type),
                             [](const ComposeRow* recipe) { return ComposeMaxNum(*recipe) > 0; });
}

}  // namespace corvanth
