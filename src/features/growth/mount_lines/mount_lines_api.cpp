/*
 * Gives code outside the growth lines a narrow way in: a read-only set of skill and pill slots,
 * the grade behind a star level, and the tip box. The slots are placed once, on construction, and
 * filled by each Show from the line model. Model and controller are fetched through TryInstance in
 * every call, so no pointer to them is kept here, and a call made while they are absent draws
 * nothing or returns nothing.
 */
#include "features/growth/mount_lines/mount_lines_api.h"

#include <array>

#include "base/format.h"
#include "base/handle.h"
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "features/growth/mount_lines/mount_ling_chong_data.h"
#include "features/growth/mount_lines/mount_ling_chong_display_box.h"
#include "features/growth/mount_lines/mount_ling_chong_slots.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth::mount_lines {
namespace {

constexpr int kSkills = 5;
constexpr int kPills = 3;

class ReadOnlySlots : public GrowthLineSlots {
 public:
  ReadOnlySlots(const LayoutNodes& nodes, std::string_view skill_prefix,
                std::string_view pill_prefix) {
    for (int slot = 0; slot < kSkills; ++slot) {
      skills_[static_cast<size_t>(slot)] =
          nodes.Place<MountlingChoneSkillItem>(Format("%s%d", skill_prefix, slot + 1));
    }
    for (int slot = 0; slot < kPills; ++slot) {
      MountlingChoneSXDanItem& pill =
          nodes.Place<MountlingChoneSXDanItem>(Format("%s%d", pill_prefix, slot + 1));
      // Set once at placing, since Show passes data only and does not touch the browse flag.
      pill.SetIsBrowse(true);
      pills_[static_cast<size_t>(slot)] = pill;
    }
  }

  // Slot i shows the line's i-th skill and pill row; a slot beyond the table's rows stays empty.
  void Show(const GrowthLineState& state) override {
    const MountLingChongData* data = MountLingChongData::TryInstance();
    if (!data) return;
    const std::vector<MountLineSkill> skills = data->SkillsAt(state.type, state.level);
    for (size_t slot = 0; slot < skills_.size(); ++slot) {
      if (skills_[slot] && slot < skills.size()) skills_[slot]->SetData(skills[slot]);
    }
    // The pills depend on the grade, which the star row supplies. Without a row they are still
    // asked for, with no grade given.
    const MountLineStarRow* star = data->GetBaseUpstarCfgByLevel(state.type, state.level);
    const std::vector<MountLinePill> pills = data->PillsAt(
        state.type, star ? std::optional(star->grade_num) : std::nullopt, [&state](int slot) {
          // Used counts come from the passed state, not from the model, and a slot missing in the
          // map counts as 0. The lambda holds `state` by reference, so it is valid only during
          // this call.
          const auto found = state.pills_used.find(slot);
          return found == state.pills_used.end() ? 0 : found->second;
        });
    for (size_t slot = 0; slot < pills_.size(); ++slot) {
      if (pills_[slot] && slot < pills.size()) pills_[slot]->SetData(pills[slot]);
    }
  }

  void SetVisible(bool shown) override {
    for (Handle<MountlingChoneSkillItem>& skill : skills_) {
      if (skill) skill->SetVisible(shown);
    }
    for (Handle<MountlingChoneSXDanItem>& pill : pills_) {
      if (pill) pill->SetVisible(shown);
    }
  }

 private:
  std::array<Handle<MountlingChoneSkillItem>, kSkills> skills_;
  std::array<Handle<MountlingChoneSXDanItem>, kPills> pills_;
};

}  // namespace

std::unique_ptr<GrowthLineSlots> PlaceReadOnlySlots(const LayoutNodes& nodes,
                                                    std::string_view skill_prefix,
                                                    std::string_view pill_prefix) {
  return std::make_unique<ReadOnlySlots>(nodes, skill_prefix, pill_prefix);
}

std::optional<int> GradeOfStarLevel(int type, int star_level) {
  const MountLingChongData* data = MountLingChongData::TryInstance();
  // One null covers both a missing model and a star level without a row.
  const MountLineStarRow* row = data ? data->GetBaseUpstarCfgByLevel(type, star_level) : nullptr;
  if (!row) return std::nullopt;
  return row->grade_num;
}

void OpenTipBox(const TipBox& box) {
  MountLingChongCtrl* ctrl = MountLingChongCtrl::TryInstance();
  if (!ctrl) return;
  // The fields are passed on one by one, so a field added to TipBox shows up only once it is added
  // here too.
  ctrl->DisplayBoxOpen({.icon = box.icon,
                        .icon_scale = box.icon_scale,
                        .icon_bg = box.icon_bg,
                        .icon_bg_scale = box.icon_bg_scale,
                        .top_text = box.top_text,
                        .body_text = box.body_text,
                        .x = box.x,
                        .y = box.y});
}

}  // namespace corvanth::mount_lines
