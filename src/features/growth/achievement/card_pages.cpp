/*
 * Draws the two card tabs: the main grid, with a cell for each card of the suit, and the upgrade
 * tab, where top-star cards are fed to their suit. Both build on CardSuitPage, whose accordion
 * writes the chosen book and suit into the model and then calls OnSuitChosen; the pages read that
 * choice back when they flush. The upgrade tab also keeps a chosen card of its own, set by Choose
 * and sent by the button. Widgets are made in LoadCallBack and let go in ReleaseCallBack, so
 * handles are tested before use elsewhere.
 */
#include "features/growth/achievement/card_pages.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/growth/achievement/achievement_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "HeShenLuoShu";
constexpr int kStars = 5;
// The stars stand in a column, each this far below the one before.
constexpr float kStarStep = 26;
constexpr float kDigitSpace = -2;
constexpr double kFull = 100;
constexpr int kBarTailEffect = 3047;
constexpr double kBarFillSeconds = 2;
// The main tab's cards are drawn smaller than their place.
constexpr float kCardScale = 0.85F;

// Groups and children keep the order of the sheets. ShowIndexCallBack uses the book's and the
// suit's number plus 1 as places in this tree, so those numbers have to run from 0 in sheet order
// for the right row to be picked.
std::vector<AccordionGroup<CardSuitNode>> Tree(const HeShenLuoShuTable& rows) {
  std::vector<AccordionGroup<CardSuitNode>> tree;
  for (const HeShenMenuRow& book : rows.menu_table) {
    AccordionGroup<CardSuitNode> group{.data = {.type = book.type, .name = book.type_name}};
    for (const HeShenSuitRow& suit : rows.small_table) {
      if (suit.type == book.type) {
        group.child.push_back(
            {.type = suit.type, .seq_type = suit.seq_type, .name = suit.seq_name});
      }
    }
    tree.push_back(std::move(group));
  }
  return tree;
}

int64_t Power(const HeShenStarRow& row) {
  return CommonDataManager::GetCapability(CommonDataManager::GetAttributteByClass(row));
}

}  // namespace

// ---- Accordion rows ----

void HeShenLuoShuMainItemRender::OnFlush() {
  const CardSuitNode& node = GetData();
  if (IsChild()) {
    RichTextUtil::ParseRichText(Rich("rich_name"), node.name, {}, COLOR3B::LIGHT_BROWN);
  } else {
    Text("lbl_name").Set(node.name, COLOR3B::LIGHT_BROWN);
  }
  FlushRemind();
}

// Kept apart from OnFlush so that the dots can be redone alone. A book's row lights as soon as one
// of its suits has a dot; which rule decides that hangs on show_index in the model.
void HeShenLuoShuMainItemRender::FlushRemind() {
  const CardCollectionState& data = AchievementCtrl::Instance().Cards();
  const CardSuitNode& node = GetData();
  bool lit = false;
  if (IsChild()) {
    lit = data.RemindHeShenLuoShuAccordion(node.type, node.seq_type) > 0;
  } else {
    for (const HeShenSuitRow& suit : data.Rows().small_table) {
      if (suit.type == node.type && data.RemindHeShenLuoShuAccordion(suit.type, suit.seq_type)) {
        lit = true;
        break;
      }
    }
  }
  Show("img_remind", lit);
}

void HeShenLuoShuMainItemRender::OnSelectChange(bool selected) {
  if (IsChild()) Show("img_selected", selected);
}

// ---- Card cells ----

void HeShenLuoShuCardItemRender::CreateChild() {
  power_ = Place<NumberBar>("ph_capability", ResPath::GetCommon("num_139_"));
  power_->SetSpace(kDigitSpace);
  // Upgrade cells draw no stars: their stars_ stay empty, and OnFlush passes over the empty
  // handles.
  if (upgrade_) return;
  for (size_t star = 0; star < stars_.size(); ++star) {
    Sprite& made = Place<Sprite>("ph_star", ResPath::GetHeShenLuoShu("start_101_select"));
    made.SetName(Format("img_star_%d", static_cast<int>(star) + 1));
    // The third star, at index 2, sits 52 below the place the layout gives.
    made.SetPosition(made.Position() - Vec2{0, kStarStep * static_cast<float>(star)});
    made.SetVisible(false);
    stars_[star] = made;
  }
}

// Stars 1-5 light one to five, 6-10 turn one to five of them into the second picture.
void HeShenLuoShuCardItemRender::OnFlush() {
  const HeShenStarRow& row = GetData();
  if (!upgrade_) SetScale(kCardScale);
  // A card at 0 stars is active too, in full colour but with no star lit.
  const bool active = row.star_level >= 0;
  const ItemConfig* item = ItemData::GetItemConfig(row.item_id);
  Text("lbl_name").Set(item ? item->name : "");
  Image("img_picture").SetPicture(ResPath::GetHeShenLuoShu(Format("img_card_bg_%d", row.image_id)));
  GetNode("img_picture").SetGray(!active);
  GetNode("img_capability").SetGray(!active);
  Image("img_active").SetPicture(ResPath::GetHeShenLuoShu(active ? "stamp_8" : "stamp_7"));
  GetNode("img_active").SetGray(!active);
  Show("img_active", !upgrade_);
  if (power_) {
    power_->SetVisible(active);
    power_->SetNumber(Power(row));
  }
  for (int star = 1; star <= kStars; ++star) {
    Sprite* shown = stars_[static_cast<size_t>(star - 1)].Get();
    if (!shown) continue;
    // At 7 all five stars show and the first two take the second picture. At 3 three show, and
    // none takes it, as 3 - 5 is below 1.
    shown->SetVisible(active && star <= std::min(row.star_level, kStars));
    shown->SetPicture(ResPath::GetHeShenLuoShu(
        star <= row.star_level - kStars ? "start_102_select" : "start_101_select"));
  }
  bool dot = false;
  if (upgrade_) {
    const std::optional<HeShenLuoShuUpgrade> suit = data_.Upgrade(row.type, row.seq);
    const size_t levels = data_.GetHeShenLuoShuSingleMaxUpgradeData().size();
    // The level is tested first because GetUpgradeExp gives 0 once no level is left, and an empty
    // bag would meet that. The row count is that of the selected suit, the one whose cards fill
    // the grid.
    dot = suit && static_cast<size_t>(suit->level) != levels &&
          data_.GetUpgradeExp(row.type, row.seq) <=
              ItemData::Instance().GetItemNumInBagById(row.item_id) * data_.ObtainNum(row.item_id);
  } else if (row.star_level < CardCollectionState::kTopStar) {
    dot = data_.HeShenLuoShuRemindShow(row);
  }
  Show("img_remind", dot);
}

// ---- The shared accordion ----

void CardSuitPage::LoadCallBack() {
  accordion_ = Place<Accordion<HeShenLuoShuMainItemRender>>("ph_hecheng_list");
  // Opening a book goes on to its first suit, so that the choice does not stay on a suit of the
  // book before.
  accordion_->SetExpandCallBack([this](const CardSuitNode& book, auto) {
    data_.select_type = book.type;
    accordion_->SetSelectChildIndex(1);
  });
  accordion_->SetSelectCallBack([this](const CardSuitNode& suit, auto) {
    data_.select_type = suit.type;
    data_.select_seq = suit.seq_type;
    OnSuitChosen();
  });
  accordion_->SetData(Tree(data_.Rows()));
}

// The dots and the suit's rule follow the tab shown, so it is kept whenever a card tab shows.
// Both card tabs keep one choice of suit, in the model, though each tab draws its own accordion;
// a tab that shows selects that suit again as a tap would, so the upgrade tab starts from the
// suit's first ten-star card. One accordion shared by the tabs, unmarked each time a tab loads,
// would leave the power beside the cards at 0 until the player chose a suit again.
void CardSuitPage::ShowIndexCallBack() {
  // Stored before the dots are redone below, because RemindHeShenLuoShuAccordion picks its rule by
  // it.
  data_.show_index = Index();
  if (!accordion_) return;
  if (data_.select_type && data_.select_seq) {
    // The model's numbers count from 0 and accordion places from 1: suit 2 of book 0 is child 3 of
    // group 1.
    SetSelectItemToTop(*data_.select_seq + 1, *data_.select_type + 1);
  } else {
    accordion_->SetSelectChildIndex(1, 1);
  }
  FlushAccordionListRemind();
}

void CardSuitPage::SetSelectItemToTop(int child, int tree) {
  if (accordion_) accordion_->SetSelectChildIndex(child, tree);
}

void CardSuitPage::FlushAccordionListRemind() {
  if (!accordion_) return;
  const std::vector<AccordionGroup<CardSuitNode>> tree = Tree(data_.Rows());
  for (size_t group = 0; group < tree.size(); ++group) {
    // Child 0 is the book's own row, so a book with 3 suits has places 0 to 3, hence the <=. The
    // tree is built again just for its shape, and places without a row are passed over.
    for (size_t child = 0; child <= tree[group].child.size(); ++child) {
      const AccordionPlace place{static_cast<int>(group) + 1, static_cast<int>(child)};
      if (HeShenLuoShuMainItemRender* row = accordion_->GetItemAt(place)) row->FlushRemind();
    }
  }
}

// ---- The main tab ----

CardMainPage::~CardMainPage() { ReleaseCallBack(); }

void CardMainPage::LoadCallBack() {
  card_grid_ = Place<GridScroll<HeShenLuoShuCardItemRender>>("ph_main_grid");
  card_grid_->SetRowFactory(
      [this] { return std::make_unique<HeShenLuoShuCardItemRender>(data_, false); });
  card_grid_->SetSelectCallBack([this](const HeShenStarRow&, int position) {
    // The position counts from 1, as select_index does, and is stored before the card's window
    // opens.
    data_.select_index = position;
    Flush();
    AchievementCtrl::Instance().OpenHeShenLuoShuItemView();
  });
  capacity_ = Place<NumberBar>("img_capacity", ResPath::GetCommon("num_107_"));
  capacity_->SetSpace(kDigitSpace);
  OnClick("btn_play_des",
          [] { DescTip::SetContent(Lang(kModule, "PlayDes"), Lang(kModule, "PlayTitle")); });
  // Both buttons open the same window, so attr_index has to be set first to tell the two apart.
  for (int kind : {1, 2}) {
    OnClick(kind == 1 ? "btn_suit_attr_info" : "btn_total_attr_info", [this, kind] {
      data_.attr_index = kind;
      AchievementCtrl::Instance().OpenHeShenLuoShuAttrView();
    });
  }
  // Comes last so that the grid and the number exist by the time a chosen suit flushes the page.
  CardSuitPage::LoadCallBack();
}

// The destructor calls this as well, so it has to bear running on handles that are already empty.
void CardMainPage::ReleaseCallBack() {
  accordion_ = {};
  card_grid_ = {};
  capacity_ = {};
}

void CardMainPage::SelectItemByIndex(int position) {
  if (card_grid_) card_grid_->SelectIndex(position);
}

// A chosen card keeps the grid where it was; without one the grid starts at its top.
void CardMainPage::OnFlush(const FlushRequests&) {
  if (card_grid_) {
    card_grid_->SetDataList(data_.GetHeShenLuoShuAllDataByTypeAndSeq());
    if (!card_grid_->GetSelectIndex()) card_grid_->JumpToIndex(1);
  }
  // Without a chosen suit the power keeps the number it had.
  if (capacity_ && data_.select_seq) {
    capacity_->SetNumber(data_.GetTotalCapability(*data_.select_seq));
  }
}

// ---- The upgrade tab ----

CardUpgradePage::~CardUpgradePage() { ReleaseCallBack(); }

void CardUpgradePage::LoadCallBack() {
  is_fresh_ = false;
  upgrade_capacity_ = Place<NumberBar>("img_upgrade_capacity", ResPath::GetCommon("num_107_"));
  upgrade_capacity_->SetSpace(kDigitSpace);
  upgrade_grid_ = Place<GridScroll<HeShenLuoShuCardItemRender>>("ph_upgrade_grid");
  upgrade_grid_->SetRowFactory(
      [this] { return std::make_unique<HeShenLuoShuCardItemRender>(data_, true); });
  upgrade_grid_->SetSelectCallBack(
      [this](const HeShenStarRow& row, int position) { Choose(row, position); });
  upgrade_cell_ = Place<BaseCell>("ph_cell_upgrade");
  jinjie_bar_ = Place<ProgressBar>("prog9_process");
  jinjie_bar_->SetTailEffect(kBarTailEffect);
  jinjie_bar_->SetTotalTime(kBarFillSeconds);
  jinjie_bar_->SetPercent(0);
  OnClick("btn_upgrade", [this] {
    // The lambda reads upgrade_itemid_ at the tap, so it sends the card chosen last. Feeding a
    // suit goes out as a decompose request for that card's item.
    AchievementCtrl::SendHeShenLuoShuReq(HESHENLUOSHU_REQ_TYPE_DECOMPOSE, upgrade_itemid_);
  });
  OnClick("btn_play_des_upgrade", [] {
    DescTip::SetContent(Lang(kModule, "UpgradePlayDes"), Lang(kModule, "UpgradePlayTitle"));
  });
  CardSuitPage::LoadCallBack();
}

void CardUpgradePage::ReleaseCallBack() {
  accordion_ = {};
  upgrade_grid_ = {};
  upgrade_cell_ = {};
  upgrade_capacity_ = {};
  jinjie_bar_ = {};
}

// The mark asks the flush to take the first card and go to the top of the grid, since a position
// in the previous suit means nothing in this one.
void CardUpgradePage::OnSuitChosen() {
  is_fresh_ = true;
  Flush();
}

void CardUpgradePage::Choose(const HeShenStarRow& row, int position) {
  upgrade_index_ = position;
  upgrade_itemid_ = row.item_id;
  if (upgrade_cell_) upgrade_cell_->SetData({.item_id = row.item_id});
  // Cleared before the flush: left set, it would make that flush choose the first card over the
  // one just picked.
  is_fresh_ = false;
  Flush();
}

// The bonus is what the level's share adds to the suit's attributes, floored; the increase is
// what the next level adds on top, kept whole so that a fraction still shows its row and its mark.
std::vector<CardUpgradePage::AttrRow> CardUpgradePage::AttrRows(const Attribute& suit,
                                                                double factor, double next_factor,
                                                                int base_prof) {
  // The difference between the suit raised by the share and the suit itself. For a base of 1000,
  // shares of 0.25 now and 0.5 next give a bonus of 250 and an increase of 1000 * 1.5 - 1000 - 250
  // = 250.
  const Attribute bonus =
      CommonDataManager::LerpAttributeAttr(suit, CommonDataManager::MulAttribute(suit, 1 + factor));
  std::vector<AttrRow> rows;
  for (const auto& [key, member] : AttributeFields()) {
    // The page has room for kAttrRows lines; attributes past that are dropped in field order,
    // though the power in FlushAttributes still counts them.
    if (rows.size() >= kAttrRows) break;
    const auto base = static_cast<double>(suit.*member);
    const double increase = base * (1 + next_factor) - base - static_cast<double>(bonus.*member);
    // A base of 10 with shares of 0 and 0.05 has no bonus yet but an increase of 0.5, so its row
    // stays, with a gain of 0 and the mark.
    if (bonus.*member <= 0 && increase <= 0) continue;
    rows.push_back({.line = {.key = key,
                             .attr_name = CommonDataManager::GetAttrName(key, base_prof),
                             .value = bonus.*member,
                             .gain = static_cast<int64_t>(std::floor(increase))},
                    .increases = increase > 0});
  }
  return rows;
}

void CardUpgradePage::FlushAttributes(double factor, double next_factor) {
  const Attribute suit = data_.GetHeShenLuoShuSuitAttr();
  const std::vector<AttrRow> rows = AttrRows(suit, factor, next_factor, RoleData::BaseProf());
  for (int row = 1; row <= kAttrRows; ++row) {
    // Layout names count from 1 and the vector from 0; places without an attribute are hidden, so
    // nothing of the previous suit stays on show.
    const AttrRow* shown = row <= static_cast<int>(rows.size()) ? &rows[row - 1] : nullptr;
    Show(Format("layout_attr_%d", row), shown != nullptr);
    if (!shown) continue;
    Text(Format("lbl_attr_name_%d", row)).Set(shown->line.attr_name + ": ");
    Text(Format("lbl_attr_val_%d", row)).Set(shown->line.ValueText());
    Show(Format("img_attr_add_%d", row), shown->increases);
    Show(Format("lbl_attr_add_%d", row), shown->increases);
    Text(Format("lbl_attr_add_%d", row)).Set(shown->line.GainText());
  }
  // The power shown is that of the bonus alone, without the suit's own attributes.
  const Attribute bonus =
      CommonDataManager::LerpAttributeAttr(suit, CommonDataManager::MulAttribute(suit, 1 + factor));
  if (upgrade_capacity_) upgrade_capacity_->SetNumber(CommonDataManager::GetCapability(bonus));
}

void CardUpgradePage::OnFlush(const FlushRequests&) {
  const std::optional<HeShenLuoShuUpgrade> suit =
      data_.select_type && data_.select_seq ? data_.Upgrade(*data_.select_type, *data_.select_seq)
                                            : std::nullopt;
  // A suit without a record shows as level 0 with nothing gathered.
  const int level = suit ? suit->level : 0;
  const int64_t gathered = suit ? suit->exp : 0;
  Text("lbl_upgrade_level").Set(Format("%d", level));
  const auto now = data_.GetHeShenLuoShuNextUpgradeData();
  const auto next = data_.GetHeShenLuoShuNextUpgradeData(true);
  const int64_t need = next ? next->second : 0;
  // The plain rule shows full only at the top or without a next level; a next level that needs 0
  // would divide by zero, so it shows full as well.
  if (!next || need <= 0 || level >= CardCollectionState::kMaxLevel) {
    Text("lbl_proess").Set("-- / --");
    if (jinjie_bar_) jinjie_bar_->SetPercent(kFull, true);
  } else {
    Text("lbl_proess").Set(Format("%d/%d", gathered, need));
    if (jinjie_bar_) {
      // 120 gathered of 480 fills the bar to 25; gathering more than the level needs stops it at
      // 100.
      jinjie_bar_->SetPercent(std::min(kFull, kFull * static_cast<double>(gathered) / need), true);
    }
  }
  FlushAttributes(now ? now->first : 0, next ? next->first : 0);

  const std::vector<HeShenStarRow> list = data_.GetHeShenLuoShuAllUpgradeDataByTypeAndSeq();
  if (upgrade_grid_) upgrade_grid_->SetDataList(list);
  // upgrade_index_ counts from 1 and may date from a longer list of the suit before, so it is
  // checked against this list before it is used.
  if (upgrade_cell_ && upgrade_index_ >= 1 && upgrade_index_ <= static_cast<int>(list.size())) {
    const HeShenStarRow& chosen = list[upgrade_index_ - 1];
    const int64_t have = ItemData::Instance().GetItemNumInBagById(chosen.item_id);
    upgrade_cell_->SetRightBottomText(Format("%d/1", have),
                                      have >= 1 ? COLOR3B::LIGHT_GREEN : COLOR3B::RED);
  }
  // Read once up front, because selecting a card leads to Choose, which clears is_fresh_ and
  // flushes again. With an empty list nothing is chosen, so the mark stays set until a card can be
  // taken.
  const bool fresh = is_fresh_;
  if (upgrade_grid_ && !list.empty() && (fresh || !upgrade_grid_->GetSelectIndex())) {
    upgrade_grid_->SelectIndex(1);
    upgrade_grid_->JumpToIndex(1);
  } else if (upgrade_grid_ && fresh) {
    upgrade_grid_->JumpToIndex(1);
  }
  Button("btn_upgrade").SetEnabled(!list.empty());
  if (list.empty()) {
    // Together with the disabled button, this keeps the previous suit's card from being sent for a
    // suit that has none to feed.
    upgrade_itemid_ = 0;
    if (upgrade_cell_) {
      // The count of the card chosen before would stay in the corner of the emptied cell.
      upgrade_cell_->SetRightBottomText("");
      upgrade_cell_->ClearData();
    }
    // Has to come after the text written above from the level, which it replaces; the bar keeps
    // the fill it was given there.
    Text("lbl_proess").Set("-- / --");
  }
}

}  // namespace corvanth
