/*
 * Shows the bag items the pet may eat in a multi-select grid, marks them by colour, order and
 * legend-one filters, and sends the marked ones to be devoured. Each opening takes a new list from
 * MountLingChongData, and grid place n stands for list entry n - 1 until the next opening. Any
 * filter change clears the marks, sets them again and updates the experience total. The fold state
 * of a menu lives in its arrow's rotation and the legend-one state in its image's visibility, so
 * those nodes are data as well as looks.
 */
#include "features/growth/mount_lines/ling_chong_devour_view.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/vip/vip_data.h"
#include "protocol/game_enum.h"
#include "protocol/vip.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "MountLingChong";
constexpr float kButtonStep = 55;
// Room for the 14 order buttons at a step of 55: 14 * 55 = 770. A change to the step or to
// kOrderButtons has to change this too.
constexpr float kOrderContentHeight = 770;
constexpr float kButtonWidth = 150;
constexpr float kButtonHeight = 50;
constexpr int kButtonFont = 24;
constexpr int kSmallButtonFont = 21;
// Compared with choice + 1, the number in the title, so the smaller font starts at choice 10,
// whose number is 11.
constexpr int kSmallFontFromNumber = 11;
// Arrow angles. ToggleList compares against this one to learn whether a menu is folded.
constexpr float kListClosed = 90;
constexpr float kListOpen = 270;
// The second colour choice, all orders: what every opening starts from.
constexpr int kOpeningColor = 2;
constexpr int kAllOrders = 2;
constexpr int kLegendStarLimit = 1;

constexpr std::string_view kColorList = "layout_devoru_color_btn";
constexpr std::string_view kColorArrow = "img_devoru_color";
constexpr std::string_view kOrderList = "layout_devoru_order_btn";
constexpr std::string_view kOrderArrow = "img_devoru_order";

PushButton& MakeChoiceButton(Node& parent, const std::string& title, int font) {
  PushButton& button = parent.Add<PushButton>(title, Theme::Style("button_small_dark"));
  button.SetPicture(ResPath::GetCommon("btn_101"));
  button.SetContentSize({kButtonWidth, kButtonHeight});
  // Copies the style and changes two fields, so the rest of the button's theme style stays.
  TextStyle style = button.Caption().Style();
  style.color = COLOR3B::LIGHT_BROWN;
  style.size = static_cast<float>(font);
  button.Caption().SetStyle(style);
  return button;
}

}  // namespace

LingChongDevourView::LingChongDevourView(MountLingChongData& data)
    : XuiBaseView({.view_name = "LingChongDevourView",
                   .title = Lang(kModule, "DevourTitle"),
                   .config_tab = {{"mount_lingchong_ui_cfg", "layout_devour_window"}},
                   .texture_path_list = {"res/xui/mount_lingchong.png"},
                   .is_modal = true}),
      data_(data) {}

// The nodes and handlers are set up on the first load alone; a repeat would add a second set of
// buttons.
void LingChongDevourView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  // No menu choice yields 0, so 0 means that no filter has been picked since loading.
  devour_color_ = 0;
  devour_order_ = 0;
  grid_ = Place<LingChongDevourGridScroll>("ph_lingchong_devour_list");
  grid_->SetColumns(kColumns);
  grid_->SetIsMultiSelect(true);
  // Cells without an item have id 0 and cannot be marked.
  grid_->SetSelectFilter([](const ItemDataWrapper& cell, int) { return cell.item_id != 0; });
  grid_->SetSelectCallBack([this](const ItemDataWrapper&, int) { FlushDevourNum(); });
  BuildColorButtons();
  BuildOrderButtons();
  // Hidden before anything reads it, since IsLegendOne takes its answer from this image.
  Show("img_devoru_legend_one", false);
  OnClick("btn_lingchong_devour", [this] { OnLingChongDevour(); });
  OnClick("layout_devoru_legend_one", [this] { OnDevoruLegendOne(); });
  OnClick("layout_devoru_color", [this] { ToggleList(kColorList, kColorArrow); });
  OnClick("layout_devoru_order", [this] { ToggleList(kOrderList, kOrderArrow); });
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::MountLingChong,
      [this](std::string_view ui_name, const GuideTargets::Params& params) {
        return GetGuideUiCallBack(ui_name, params);
      });
}

void LingChongDevourView::BuildColorButtons() {
  const Node& first = GetNode("ph_devoru_color_btn");
  Node& list = GetNode(kColorList);
  const std::vector<std::string> colors = LangList(kModule, "LingChongDevourColor");
  // The language list sets the number of buttons. Choices count from 1: the first sits on the
  // placeholder, and the third 110 below it.
  for (int choice = 1; choice <= std::ssize(colors); ++choice) {
    PushButton& button =
        MakeChoiceButton(list, colors[static_cast<size_t>(choice - 1)], kButtonFont);
    button.SetName(Format("btn_devoru_color_%d", choice));
    button.SetPosition(first.Position() - Vec2{0, kButtonStep * static_cast<float>(choice - 1)});
    button.SetOnClick([this, choice] { FlushDevourColor(choice); });
  }
}

// Choice 1 eats no equipment, 2 any order, and from 3 on the orders 4 to 15.
void LingChongDevourView::BuildOrderButtons() {
  order_scroll_ = Place<ScrollView>("ph_devoru_order_btn_list");
  order_scroll_->SetInnerLength(kOrderContentHeight);
  const float width = order_scroll_->ContentSize().width;
  for (int choice = 1; choice <= kOrderButtons; ++choice) {
    std::string title;
    if (choice == 1) {
      title = LangAt(kModule, "LingChongDevourColor", 1);
    } else if (choice == kAllOrders) {
      title = Lang(kModule, "LingChongDevourAllOrder");
    } else {
      // Titled with choice + 1, the same number FlushDevourOrder stores: choice 3 reads and
      // filters as order 4.
      title = CommonDataManager::GetDaXie(choice + 1) + Lang(kModule, "LingChongDevourOrder");
    }
    const int font = choice + 1 >= kSmallFontFromNumber ? kSmallButtonFont : kButtonFont;
    PushButton& button = MakeChoiceButton(order_scroll_->Inner(), title, font);
    button.SetName(Format("btn_devoru_order_%d", choice));
    // Centres each button in its step, 27.5 being half of 55. Choice 1 lands at 742.5 and choice
    // 14 at 27.5, measured from the bottom.
    button.SetPosition(
        {width / 2, kOrderContentHeight - (static_cast<float>(choice) * kButtonStep - 27.5F)});
    // The title is captured because it was composed here; the colour handler can look its own up
    // by choice.
    button.SetOnClick([this, choice, title] { FlushDevourOrder(choice, title); });
  }
}

// Every opening starts from the second colour, all orders and legend-one off.
void LingChongDevourView::ShowIndexCallBack(int) {
  lingchong_devoru_list_ = data_.GetLingChongDevourEquiplist();
  std::vector<ItemDataWrapper> cells;
  for (const DevourEntry& entry : lingchong_devoru_list_) {
    // An entry without an item still takes a cell, which keeps grid places in line with list
    // entries.
    cells.push_back(entry.item.value_or(ItemDataWrapper{}));
  }
  grid_->SetDataList(std::move(cells));
  grid_->JumpToTop();
  // The grid must already hold the new cells, because each filter call marks cells in it.
  FlushDevourColor(kOpeningColor);
  FlushDevourOrder(kAllOrders, Lang(kModule, "LingChongDevourAllOrder"));
  // The two filter calls above toggled their menus, which opens a folded one, so the folding has
  // to come after them.
  CloseList(kColorList, kColorArrow);
  CloseList(kOrderList, kOrderArrow);
  // The handler flips the state, so it is called just when legend-one is on; it also runs the
  // filters again.
  if (IsLegendOne()) OnDevoruLegendOne();
  Flush();
}

void LingChongDevourView::OnFlush(const FlushRequests&, int) {
  Text("lbl_lingchong_devour_exp")
      .Set(Format("(VIP +%d%%)", VipPower::GetParam(VipPowerId::lingchong_devour_exp)));
  FlushDevourNum();
}

// A window closed while its layout is still being built has no menus to fold.
void LingChongDevourView::CloseCallBack(CloseReason) {
  if (!IsLoaded()) return;
  CloseList(kColorList, kColorArrow);
  CloseList(kOrderList, kOrderArrow);
}

// ---- Filters ----

bool LingChongDevourView::IsLegendOne() const {
  return GetNode("img_devoru_legend_one").IsVisible();
}

// An arrow at exactly 90 means folded: it turns to 270 and the list appears. Any other angle
// counts as open and is folded.
void LingChongDevourView::ToggleList(std::string_view list, std::string_view arrow) {
  Node& head = GetNode(arrow);
  const bool closed = head.Rotation() == kListClosed;
  head.SetRotation(closed ? kListOpen : kListClosed);
  Show(list, closed);
}

// Sets the folded state whatever it was before, arrow included, so that the next toggle opens the
// menu.
void LingChongDevourView::CloseList(std::string_view list, std::string_view arrow) {
  Show(list, false);
  GetNode(arrow).SetRotation(kListClosed);
}

void LingChongDevourView::FlushDevourColor(int choice) {
  // Choice 1 becomes -1, and the others move up by one: choice 2 gives 3, choice 3 gives 4.
  devour_color_ = choice == 1 ? kNoEquipment : choice + 1;
  Text("lbl_devoru_color").Set(LangAt(kModule, "LingChongDevourColor", choice));
  // A pick is made from the open menu, so toggling folds it.
  ToggleList(kColorList, kColorArrow);
  FlushLingChongDevourScreenEquip();
}

void LingChongDevourView::FlushDevourOrder(int choice, const std::string& title) {
  // Choice 1 becomes -1, choice 2 becomes 10000, and choice 14 gives order 15.
  devour_order_ = choice == 1 ? kNoEquipment : choice == kAllOrders ? kAnyOrder : choice + 1;
  Text("lbl_devoru_order").Set(title);
  ToggleList(kOrderList, kOrderArrow);
  FlushLingChongDevourScreenEquip();
}

void LingChongDevourView::OnDevoruLegendOne() {
  // Flipped before filtering, since the filter reads the image to choose its star limit of 1 or 0.
  Show("img_devoru_legend_one", !IsLegendOne());
  FlushLingChongDevourScreenEquip();
}

// A filter replaces whatever was marked by hand.
void LingChongDevourView::FlushLingChongDevourScreenEquip() {
  const std::set<int> places = MountLingChongData::GetLingChongDevourScreenEquip(
      lingchong_devoru_list_, devour_color_, devour_order_, IsLegendOne() ? kLegendStarLimit : 0);
  grid_->CancelSelect();
  // The filter's places count from 0, the grid's from 1.
  for (const int place : places) grid_->SetSelected(place + 1);
  FlushDevourNum();
}

void LingChongDevourView::SelectPlace(int place) { grid_->SelectIndex(place); }

std::vector<int> LingChongDevourView::SelectedPlaces() const {
  // Before the grid is placed there are no marks, so the total is 0 and nothing is sent.
  return grid_ ? grid_->GetSelectIndexes() : std::vector<int>{};
}

int64_t LingChongDevourView::DevourTotal() const {
  double total = 0;
  for (const int place : SelectedPlaces()) {
    const DevourEntry* entry = At(lingchong_devoru_list_, int64_t{place} - 1);
    if (!entry || !entry->item) continue;
    total += static_cast<double>(entry->lingchong_devoru_exp * entry->item->num);
  }
  const double bonus = VipPower::GetParam(VipPowerId::lingchong_devour_exp);
  // The bonus is a percentage applied to the whole sum and rounded once. Two items of 5 with a
  // bonus of 10 give 11; rounding each 5.5 on its own would give 12.
  return std::llround(total * (1 + bonus / 100));
}

void LingChongDevourView::FlushDevourNum() {
  Text("lbl_lingchong_devoru_num").Set(Format("+%d", DevourTotal()));
}

// ---- Devouring ----

std::optional<int> LingChongDevourView::StillHeldIndex(int place) const {
  const DevourEntry* entry = At(lingchong_devoru_list_, int64_t{place} - 1);
  if (!entry || !entry->item || entry->item->index < 0) return std::nullopt;
  const ItemDataWrapper* held = ItemData::Instance().GetGridData(entry->item->index);
  if (!held || held->item_id != entry->item->item_id) return std::nullopt;
  return entry->item->index;
}

// The marked cells go out in the grid's order, in batches of at most the message's limit; the last
// batch asks the server to count the pet again. A place whose bag grid has come to hold another
// item since the list was made is left out: sending its index as listed would feed the pet
// whatever now lies there. The places are weighed before batching, so that a left-out last place
// cannot keep the final batch from going.
void LingChongDevourView::OnLingChongDevour() {
  std::vector<int> indexes;
  for (const int place : SelectedPlaces()) {
    if (const std::optional<int> index = StillHeldIndex(place)) indexes.push_back(*index);
  }
  std::vector<int> batch;
  for (size_t taken = 0; taken < indexes.size(); ++taken) {
    batch.push_back(indexes[taken]);
    // Tested before the size, so a batch that is both full and last goes out with flag 1. A full
    // limit of items makes one message; one item more makes a full message with 0 and then a
    // single item with 1.
    if (taken + 1 == indexes.size()) {
      MountLingChongCtrl::SendLingChongDevourEquip(1, std::move(batch));
      // A moved-from vector has unspecified contents, so it is cleared before being filled again.
      batch.clear();
    } else if (std::ssize(batch) == GameEnum::LINGCHONG_DEVOUR_INDEX_MAX) {
      MountLingChongCtrl::SendLingChongDevourEquip(0, std::move(batch));
      batch.clear();
    }
  }
  // Reached with nothing to send as well: the loop is skipped and the window just closes.
  Close();
}

std::optional<GuideTarget> LingChongDevourView::GetGuideUiCallBack(std::string_view ui_name,
                                                                   const GuideTargets::Params&) {
  if (ui_name != GuideUIName::LingchongDevourBtn) return std::nullopt;
  // The guide may ask for the button when it cannot be found; then no target is given.
  Node* button = FindNode("btn_lingchong_devour");
  if (!button) return std::nullopt;
  // The guide's action is the button's own handler, so following it really devours the marked
  // items.
  return GuideTarget{.node = *button, .action = [this] { OnLingChongDevour(); }};
}

}  // namespace corvanth
