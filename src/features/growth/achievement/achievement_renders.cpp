/*
 * Fills the rows of the achievement tab: accordion entries with their name and red dot, and
 * achievement or milestone rows with state, text and reward cells. Each flush rewrites the row
 * from GetData, and the fetch button only sends a request.
 */
#include "features/growth/achievement/achievement_renders.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/growth/achievement/achievement_ctrl.h"
#include "framework/constants/colors.h"
#include "ui/text/rich_text.h"

namespace corvanth {

void AchievementListItemRender::OnFlush() {
  const AchievementAccordionItem& item = GetData();
  Text("lbl_name").Set(item.name);
  Show("img_remind", item.remind_tip >= 1);
  OnSelectChange(IsExpanded());
}

// A chosen sub-type reads in white on its lit row, the others in light brown.
void AchievementListItemRender::OnSelectChange(bool selected) {
  if (!IsChild()) return;
  Show("img_selected", selected);
  Text("lbl_name").SetColor(selected ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN);
}

void AchievementItemRender::OnFlush() {
  const AchievementEntry& entry = GetData();
  const bool reached = entry.has_active != 0;
  const bool fetched = reached && entry.has_fatch == 1;
  Text("lbl_item_name").Set(entry.sub_type_str);
  if (!milestone_) Text("lbl_item_score").Set(Format("%d", entry.chengjiu));
  Show("img_yes_item_bg", reached);
  Show("img_no_item_bg", !reached);
  // One of three marks shows: fetched, not reached, or the fetch button for the state in between.
  Show("img_yes_reward", fetched);
  Show("img_no_reward", !reached);
  Show("btn_item_get", reached && !fetched);
  // Brown where the description's markup names no colour.
  RichTextUtil::ParseRichText(Rich("rich_item_desc"),
                              AchievementState::ProgressDesc(entry, milestone_), {},
                              COLOR3B::BROWN);
  // Cells are made on the first flush and reused after that; slot 0 takes ph_item_cell_1. Rewards
  // beyond the two cells are not shown.
  for (size_t slot = 0; slot < cells_.size(); ++slot) {
    if (!cells_[slot]) {
      cells_[slot] = Place<BaseCell>(Format("ph_item_cell_%d", slot + 1));
    }
    const bool has = slot < entry.reward_item.size();
    cells_[slot]->SetVisible(has);
    if (has) cells_[slot]->SetData(entry.reward_item[slot]);
  }
  // Captured by value, so a click does not depend on the row's data still being in place.
  const int id = entry.id;
  OnClick("btn_item_get", [id] { AchievementCtrl::SendCSAchievementFetchReward(id); });
}

}  // namespace corvanth
