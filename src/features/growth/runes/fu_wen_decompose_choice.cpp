#include "features/growth/runes/fu_wen_decompose_choice.h"

namespace corvanth::fuwen_decompose {

std::vector<FuWenBagEntry> Chosen(const RuneGrid& grid) {
  std::vector<FuWenBagEntry> chosen;
  for (const int index : grid.GetSelectIndexes()) {
    if (const FuWenBagEntry* entry = grid.GetData(index)) chosen.push_back(*entry);
  }
  return chosen;
}

void ChooseColour(RuneGrid& grid, int essence_type, int colour, bool chosen) {
  const std::vector<FuWenBagEntry> list = grid.GetDataList();
  for (size_t item = 0; item < list.size(); ++item) {
    if (list[item].type != essence_type && list[item].color == colour) {
      grid.SetSelected(static_cast<int>(item) + 1, chosen);
    }
  }
}

void ChooseEssence(RuneGrid& grid, int essence_type) {
  const std::vector<FuWenBagEntry> list = grid.GetDataList();
  for (size_t item = 0; item < list.size(); ++item) {
    if (list[item].type == essence_type) grid.SetSelected(static_cast<int>(item) + 1);
  }
}

}  // namespace corvanth::fuwen_decompose
