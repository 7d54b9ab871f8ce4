/*
 * Builds the display-only skill and pill slots of an upgrade line for a given state, and answers
 * lookups on a line's name and on better gear in the bag. The slot widgets are placed once, on
 * construction; Show then fills them from the level and pill counts in the state it is handed,
 * while AdvancedData supplies the table rows. The gear lookup works the other way round and reads
 * the player's own grade record and bag.
 */
#include "features/growth/advance/advanced_api.h"

#include <array>

#include "base/format.h"
#include "base/handle.h"
#include "features/growth/advance/advanced_data.h"
#include "features/growth/advance/advanced_renders.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth::advanced {
namespace {

class ReadOnlySlots : public GrowthLineSlots {
 public:
  ReadOnlySlots(const LayoutNodes& nodes, std::string_view skill_prefix,
                std::string_view pill_prefix) {
    // Placeholders count from 1 and the array from 0, so skills_[0] sits in the placeholder named
    // by the prefix and 1.
    for (size_t slot = 0; slot < skills_.size(); ++slot) {
      skills_[slot] = nodes.Place<RoleAdvancedSkillItem>(
          Format("%s%d", skill_prefix, static_cast<int>(slot) + 1));
    }
    for (size_t slot = 0; slot < pills_.size(); ++slot) {
      RoleAdvancedSXDanItem& pill = nodes.Place<RoleAdvancedSXDanItem>(
          Format("%s%d", pill_prefix, static_cast<int>(slot) + 1));
      // Set once here, because Show hands over only the row data and leaves the mode alone.
      pill.SetIsBrowse(true);
      pills_[slot] = pill;
    }
  }

  // Slot i shows skill id i - 1 and pill slot i - 1 of the line; one the table lacks stays empty.
  void Show(const GrowthLineState& state) override {
    const AdvancedData* data = AdvancedData::TryInstance();
    if (!data) return;
    const std::map<int, AdvancedSkill> skills = data->SkillsAt(state.type, state.level);
    for (size_t slot = 0; slot < skills_.size(); ++slot) {
      const auto found = skills.find(static_cast<int>(slot));
      if (skills_[slot] && found != skills.end()) skills_[slot]->SetData(found->second);
    }
    const std::map<int, AdvancedPill> pills =
        data->PillsAt(state.type, state.level, [&state](int slot) {
          // Used counts come from the state being shown, not from the player's record; a slot
          // missing there counts as 0 used.
          const auto found = state.pills_used.find(slot);
          return found == state.pills_used.end() ? 0 : found->second;
        });
    for (size_t slot = 0; slot < pills_.size(); ++slot) {
      const auto found = pills.find(static_cast<int>(slot));
      if (pills_[slot] && found != pills.end()) pills_[slot]->SetData(found->second);
    }
  }

  void SetVisible(bool shown) override {
    for (Handle<RoleAdvancedSkillItem>& skill : skills_) {
      if (skill) skill->SetVisible(shown);
    }
    for (Handle<RoleAdvancedSXDanItem>& pill : pills_) {
      if (pill) pill->SetVisible(shown);
    }
  }

 private:
  std::array<Handle<RoleAdvancedSkillItem>, AdvancedData::kSkillPlaces> skills_;
  std::array<Handle<RoleAdvancedSXDanItem>, AdvancedData::kPillPlaces> pills_;
};

}  // namespace

std::unique_ptr<GrowthLineSlots> PlaceReadOnlySlots(const LayoutNodes& nodes,
                                                    std::string_view skill_prefix,
                                                    std::string_view pill_prefix) {
  return std::make_unique<ReadOnlySlots>(nodes, skill_prefix, pill_prefix);
}

std::string LineName(int view_type) {
  const AdvancedParam* param = AdvancedData::Param(view_type);
  return param ? param->Name() : std::string();
}

std::vector<int> BestBagPieces(int view_type) {
  const AdvancedData* data = AdvancedData::TryInstance();
  const AdvancedParam* param = AdvancedData::Param(view_type);
  // Null while the model has no grade record for this kind; the result is then empty.
  const JinjieRecord* record = data ? data->GetJinjieData(view_type) : nullptr;
  if (!param || !record) return {};
  std::vector<int> grids;
  // Slot k holds pieces of the kind's first sub-type plus k.
  for (const auto& [slot, worn] : record->equip_list) {
    // The sub-type is passed in so that the search need not take it from the worn item's
    // configuration. With a first sub-type of 500, slot 2 would look for 502.
    const int grid = data->GetBagBestJinjieEquip(worn, param->equip_type + slot);
    if (grid != -1) grids.push_back(grid);
  }
  return grids;
}

}  // namespace corvanth::advanced
