/*
 * Keeps the actions and sections that features register in one shared instance, and picks, for a
 * given tip, those that apply, sorted by their order.
 */
#include "features/common/tips/item_tip_parts.h"

#include <algorithm>

namespace corvanth {

Token ItemTipParts::AddAction(ItemTipAction action) {
  return Instance().actions_.Add(std::move(action));
}

Token ItemTipParts::AddSection(SectionMaker make) {
  return Instance().sections_.Add(std::move(make));
}

std::vector<ItemTipButton> ItemTipParts::ButtonsFor(const TipItem& tip) {
  std::vector<ItemTipAction> offered;
  Instance().actions_.ForEach([&](const ItemTipAction& action) {
    if (!action.offered(tip)) return;
    // An action that is not offered has already returned, so it never displaces an older one of
    // the same name.
    std::erase_if(offered, [&](const ItemTipAction& older) { return older.name == action.name; });
    offered.push_back(action);
  });
  std::ranges::stable_sort(offered, {}, &ItemTipAction::order);
  std::vector<ItemTipButton> buttons;
  for (const ItemTipAction& action : offered) {
    // The button carries its own copies of the tip and the function, so it does not depend on the
    // registered action afterwards.
    buttons.push_back({action.label, [run = action.run, tip] { run(tip); }, action.name});
  }
  return buttons;
}

std::vector<ItemTipSection> ItemTipParts::SectionsFor(const TipItem& tip) {
  std::vector<ItemTipSection> sections;
  Instance().sections_.ForEach([&](const SectionMaker& make) {
    if (ItemTipSection section = make(tip); !section.lines.empty()) {
      sections.push_back(std::move(section));
    }
  });
  std::ranges::stable_sort(sections, {}, &ItemTipSection::order);
  return sections;
}

}  // namespace corvanth
