/*
 * Adds a refinement section and a gem section to the tips of pieces worn by the browsed role. Both
 * builders put the tip through the same ownership check, then look up their records in BrowseData
 * by the item's slot index. They run when a tip calls them, so they read the record as it stands
 * then.
 */
#include "features/social/browse/browse_tip_sections.h"

#include <algorithm>
#include <cstdint>

#include "base/format.h"
#include "features/common/items/item_facts.h"
#include "features/common/tips/item_tip_parts.h"
#include "features/social/browse/browse_data.h"
#include "framework/language.h"
#include "ui/text/markup.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Browse";
// Between the forging and the legendary lines.
constexpr int kRefinementOrder = 22;
constexpr int kGemsOrder = 24;

std::string Dim(std::string_view text) { return Colored(text, Theme::GetColor("dim")); }

// The tip shows a piece that the browsed role wears, not the player's own in the same slot.
bool IsBrowsedPiece(const TipItem& tip, const BrowseData& data) {
  if (tip.origin != ItemTipOrigin::FROME_BROWSE_ROLE || !tip.config->IsEquipment()) return false;
  // The slot alone is not enough: with item 1203 worn in slot 3, a tip for item 1100 with index 3
  // gets false.
  const std::vector<BrowseEquip>& worn = data.GetRoleInfo().equipment_info;
  const auto found = std::ranges::find(worn, tip.item.index, &BrowseEquip::index);
  return found != worn.end() && found->equip_id == tip.item.item_id;
}

ItemTipSection Refinement(const TipItem& tip, const BrowseData& data) {
  // Order and title are set before the checks, so an early return gives a section without lines.
  ItemTipSection section{kRefinementOrder, Lang(kModule, "Refinement")};
  if (!IsBrowsedPiece(tip, data)) return section;
  const std::optional<BrowseRefinement> refine = data.GetEquipJingLianAttrById(tip.item.index);
  if (!refine) return section;
  // Rows follow the order of RefineNames, since one index picks both the row and its name; reorder
  // them together.
  const struct {
    int64_t value;
    int count;
  } kinds[] = {{refine->attr.min_gong_ji, refine->counts.min_gong_ji_refine_count},
               {refine->attr.gong_ji, refine->counts.gong_ji_refine_count},
               {refine->attr.fang_yu, refine->counts.fang_yu_refine_count},
               {refine->attr.max_hp, refine->counts.max_hp_refine_count}};
  const std::vector<std::string> names = LangList(kModule, "RefineNames");
  // Stopping at the shorter of the two keeps a short name list from being read past its end.
  for (size_t kind = 0; kind < std::size(kinds) && kind < names.size(); ++kind) {
    if (kinds[kind].count <= 0) continue;
    section.lines.push_back(Dim(names[kind]) + Format("  +%d", kinds[kind].value) +
                            Dim(Lang(kModule, "RefineCount", kinds[kind].count)));
  }
  return section;
}

ItemTipSection Gems(const TipItem& tip, const BrowseData& data) {
  ItemTipSection section{kGemsOrder, Lang(kModule, "Gems")};
  if (!IsBrowsedPiece(tip, data)) return section;
  const std::vector<int>* stones = data.GetStoneInfoListByIndex(tip.item.index);
  // Without a single gem there are no lines at all, not even the gem refine level below.
  if (!stones || std::ranges::none_of(*stones, [](int stone) { return stone > 0; })) {
    return section;
  }
  // Sockets keep their order: {4001, 0, 4002} gives a gem name, the empty-socket text, then a gem
  // name.
  for (const int stone : *stones) {
    section.lines.push_back(stone > 0 ? ItemFacts::ColoredName(stone)
                                      : Dim(Lang(kModule, "EmptySocket")));
  }
  const BrowseForge* forge = data.GetEquipForgeGridListById(tip.item.index);
  if (forge && forge->stone_refine_level > 0) {
    section.lines.push_back(Dim(Lang(kModule, "GemRefine", forge->stone_refine_level)));
  }
  return section;
}

}  // namespace

void AddBrowseTipSections(Scope& scope, const BrowseData& data) {
  // Both callbacks hold `data` by reference, so it must outlive their registration.
  scope += ItemTipParts::AddSection([&data](const TipItem& tip) { return Refinement(tip, data); });
  scope += ItemTipParts::AddSection([&data](const TipItem& tip) { return Gems(tip, data); });
}

}  // namespace corvanth
