/*
 * Draws the talent tab and turns clicks into requests. category_ and selected_by_category_ hold
 * what the player has chosen; picking another category or a talent changes them and calls Flush,
 * and OnFlush redraws the list, the trees and the detail panel from data_. Raising and resetting
 * talents alter nothing here: the requests go out through TalentCtrl, and the page follows
 * data_.info for the server's answer.
 */
#include "features/character/talents/talent_page.h"

#include "features/character/talents/talent_ctrl.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "player/shop/shop_data.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

using enum TalentTree;

constexpr int kCategoryCount = 3;
constexpr Color kConditionName = Color::Rgb(0x843d07);
constexpr Color kUnmet = Color::Rgb(0xdf140f);
constexpr Color kMet = Color::Rgb(0x01ab24);

// The entries of TalentSkillTop.
enum Heading { kCurrentLevel = 1, kNextLevel = 2, kTopLevel = 3 };

// Categories count from 1, as the list's rows do.
std::vector<TalentTree> TreesOf(int category) {
  // Category 1 holds two trees, category 2 only kPet, and any other number gives kProficient.
  if (category == 1) return {kAttack, kDefence};
  return {category == 2 ? kPet : kProficient};
}

std::string LevelText(const Talent& talent) {
  return Format("%d/%d", talent.level, talent.row.max_level);
}

std::string ConditionText(const TalentCondition& condition) {
  const std::string progress = Format("%d/%d", condition.current, condition.required);
  return Colored(condition.name + ":", kConditionName) + " " +
         Colored(progress, condition.current < condition.required ? kUnmet : kMet);
}

}  // namespace

// The list and the trees are placed before the page follows data_.info, because OnFlush needs them
// all in place.
void TalentPage::LoadCallBack() {
  PlaceCategories();
  for (const TalentTree tree : {kAttack, kDefence, kPet, kProficient}) PlaceTree(tree);
  OnClick("btn_role_talent_uplevel", [this] { OnClickRoleTalentUplevel(); });
  OnClick("btn_role_talent_again", [this] { OnClickRoleTalentAgain(); });
  UntilRelease() += data_.info.Follow(*this);
}

void TalentPage::PlaceCategories() {
  const auto draw = [this](RenderNode& row, const std::string& name) {
    int64_t level = 0;
    for (const TalentTree tree : TreesOf(row.GetIndex())) {
      // Sums the trees of the row's category, so 7 attack and 4 defence levels show as 11 in row
      // 1.
      level += data_.GetRoleTalentSkillTypeLevel(tree);
    }
    row.Image("img_talent_item_icon")
        .SetPicture(ResPath::GetRole(Format("role_talent_item_icon_%d", row.GetIndex())));
    row.Text("lbl_talent_item_name").Set(name);
    row.Text("lbl_act_talent_count").Set(Format("%d", level));
  };
  role_talent_list_ = Place<ListView<std::string>>("ph_role_talent_list", draw);
  role_talent_list_->SetSelectCallBack([this](const std::string&, int category) {
    // OnFlush itself calls SelectIndex; the exchange lets a report of the category already shown
    // pass without another Flush, which could otherwise go round in a circle.
    if (std::exchange(category_, category) != category) Flush();
  });
}

void TalentPage::PlaceTree(TalentTree tree) {
  auto& grid = Place<GridScroll<Talent>>(
      Format("ph_tree_%d", tree),
      [this](RenderNode& slot, const Talent& talent) { DrawSlot(slot, talent); });
  grid.SetSelectCallBack([this](const Talent& talent, int) {
    // The trees of one category share this entry, so a pick in the defence tree replaces one in
    // the attack tree. Only the id is kept, and Selected looks the talent up again, so its level
    // is current.
    selected_by_category_[category_] = talent.row.talent_id;
    Flush();
  });
  trees_[tree] = grid;
}

void TalentPage::DrawSlot(RenderNode& slot, const Talent& talent) const {
  const std::optional<Talent> selected = Selected();
  slot.Image("img_icon").SetPicture(ResPath::GetTalentSkill(talent.row.icon));
  slot.Image("img_icon").SetGray(talent.level == 0);
  slot.Text("lbl_level").Set(LevelText(talent));
  // Compared by id and not by position, since the first category has two grids with slots at the
  // same positions.
  slot.SetSelect(selected && selected->row.talent_id == talent.row.talent_id);
}

std::optional<Talent> TalentPage::Selected() const {
  if (const int* talent_id = Find(selected_by_category_, category_)) {
    return data_.FindTalent(*talent_id);
  }
  // Before any pick, the first talent of the category's first tree counts as selected; if that
  // tree is empty or not yet sent there is no selection, and OnFlush hides the detail panel.
  const std::vector<Talent> talents = data_.TalentsOf(TreesOf(category_).front());
  return talents.empty() ? std::nullopt : std::optional(talents.front());
}

void TalentPage::OnFlush(const FlushRequests&) {
  std::vector<std::string> categories = LangList("RoleTalent", "TalentNameList");
  // Cutting the names to two keeps the third category out of the list until its tree opens.
  categories.resize(data_.IsProficientTreeOpen() ? kCategoryCount : kCategoryCount - 1);
  role_talent_list_->SetDataList(categories);
  role_talent_list_->SelectIndex(category_);

  for (int category = 1; category <= kCategoryCount; ++category) {
    Show(Format("layout_category_%d", category), category == category_);
  }
  for (const TalentTree tree : TreesOf(category_)) trees_[tree]->SetDataList(data_.TalentsOf(tree));
  Image("img_talent_skill_bg")
      .SetPicture(ResPath::GetRole(Format("role_talent_skill_bg_%d", category_)));
  Text("lbl_role_talent_name").Set(LangAt("RoleTalent", "TalentNameListTwo", category_));
  Text("lbl_role_talent_point").Set(Format("%d", data_.Points()));

  const std::optional<Talent> selected = Selected();
  Show("layout_detail", selected.has_value());
  if (selected) FlushRoleTalentSkillInfo(*selected);
}

void TalentPage::FlushRoleTalentSkillInfo(const Talent& talent) {
  Image("img_talent_skill_icon").SetPicture(ResPath::GetTalentSkill(talent.row.icon));
  Text("lbl_talent_skill_name").Set(talent.row.name);
  Text("lbl_talent_skill_level").Set(LevelText(talent));

  // The first place shows the level held, or the top level if none is held or none is left to
  // gain. With a maximum of 5, level 0 shows 5 and 1, level 3 shows 3 and 4, and level 5 shows 5
  // alone.
  const bool is_at_top = talent.level >= talent.row.max_level;
  if (is_at_top || talent.level == 0) {
    ShowEffect(1, kTopLevel, talent, talent.row.max_level);
  } else {
    ShowEffect(1, kCurrentLevel, talent, talent.level);
  }
  Show("layout_effect_2", !is_at_top);
  if (!is_at_top) ShowEffect(2, kNextLevel, talent, talent.level + 1);

  const auto conditions = data_.ConditionsOf(talent);
  for (size_t line = 0; line < conditions.size(); ++line) {
    const std::optional<TalentCondition>& condition = conditions[line];
    // A line without a condition is written as empty, or the text of the talent shown before would
    // stay.
    Rich(Format("rich_open_condition_%d", line + 1))
        .Set(condition ? ConditionText(*condition) : "");
  }
}

void TalentPage::ShowEffect(int place, int heading, const Talent& talent, int level) {
  const TalentLevelRow* row = data_.GetRoleTalentSkillCfg(talent.row.talent_id, level);
  const int most = talent.row.max_level;
  // Only the kTopLevel heading is given the maximum as arguments; a level without a table row
  // leaves the body blank.
  Text(Format("lbl_talent_skill_top_%d", place))
      .Set(heading == kTopLevel ? LangAt("RoleTalent", "TalentSkillTop", heading, most, most)
                                : LangAt("RoleTalent", "TalentSkillTop", heading));
  Text(Format("lbl_talent_skill_body_%d", place)).Set(row ? row->desc : "");
}

void TalentPage::OnClickRoleTalentUplevel() const {
  if (const std::optional<Talent> talent = Selected()) {
    TalentCtrl::SendRoleTelentOperate(ROLE_TALENT_OPERATE_TYPE_UPLEVEL, talent->row.talent_id);
  }
}

void TalentPage::OnClickRoleTalentAgain() {
  // Checked before either question, so that no item is used or bought when there is nothing to
  // reset.
  if (!data_.GetHaveActiveTalent()) return SysMsgCtrl::ErrorRemind(Lang("RoleTalent", "ErrorTip"));
  const int item_id = data_.GetRoleTalentSkillResetItem();
  const std::string item_name = ItemData::GetItemName(item_id);
  if (ItemData::Instance().GetItemNumInBagById(item_id) > 0) {
    UntilClose() +=
        Alert::Ask({.text = Lang("RoleTalent", "TalentSkillResetTop", item_name), .on_ok = [] {
                      TalentCtrl::SendRoleTelentOperate(ROLE_TALENT_OPERATE_TYPE_RESET);
                    }});
  } else {
    // The question belongs to UntilClose but the purchase to UntilRelease, so the wait for the
    // bought item can outlast the closing of the window.
    UntilClose() += Alert::Ask(
        {.text = Lang("RoleTalent", "TalentSkillBuyTop", item_name, ShopData::GetItemGold(item_id)),
         .on_ok = [this] { UntilRelease() += TalentCtrl::Instance().BuyAndReset(); }});
  }
}

}  // namespace corvanth
