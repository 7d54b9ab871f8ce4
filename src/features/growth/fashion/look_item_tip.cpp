/*
 * Draws a look tip in a modal window and leaves the record itself to subclasses, which answer
 * through virtual methods. A subclass stores its record and calls OpenWith; loading wires the
 * buttons and the tutorial lookup, and showing leads to a flush that redraws the content from the
 * record. The origin picks the button tags, which then decide what buttons show, what a press
 * records and what a tutorial may point at. Release drops tags and record, so the tip needs its
 * record again before the next opening.
 */
#include "features/growth/fashion/look_item_tip.h"

#include <cmath>

#include "base/format.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/guide/guide_targets.h"
#include "player/items/item_data.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayout = "layout_look_tip";
constexpr Size kAttrList{385, 360};
constexpr int kCloseZ = 50;
// An attack reads as a range, from this share of it to the whole.
constexpr double kLeastAttackShare = 0.4;
constexpr std::string_view kAttackKey = "gong_ji";

std::string ButtonNode(int button) { return Format("btn_%d", button); }

std::string AttrLineOf(const AttrLine& line) {
  const std::string name = Colored(line.attr_name, COLOR3B::GREEN);
  if (line.key != kAttackKey) {
    return name + " " + Colored(Format("%d", line.value), COLOR3B::GREEN);
  }
  // Rounded down to a whole number: a value of 1001 gives 400.4, so the line reads 400 ～ 1001.
  const auto least = static_cast<int64_t>(std::floor(kLeastAttackShare * line.value));
  return name + " " + Colored(Format("%d", least), COLOR3B::GREEN) +
         Colored(" ～ ", COLOR3B::WHITE) + Colored(Format("%d", line.value), COLOR3B::GREEN);
}

}  // namespace

LookItemTip::LookItemTip(std::string view_name)
    : XuiBaseView({.view_name = std::move(view_name),
                   .config_tab = {{"itemtip_ui_cfg", std::string(kLayout)}},
                   .is_modal = true,
                   .background_opacity = 140,
                   .is_any_click_close = true,
                   .zodaer = COMMON_CONSTS::ZORDER_ITEM_TIPS,
                   .is_async_load = false}) {}

// Any origin but FROM_NORMAL gives no tags, which hides all the buttons.
std::vector<ItemTipOrigin> LookItemTip::GetOperationLabelByType(ItemTipOrigin origin) {
  if (origin == ItemTipOrigin::FROM_NORMAL) return {ItemTipOrigin::FROM_NORMAL};
  return {};
}

void LookItemTip::OpenWith(ItemTipOrigin origin) {
  origin_ = origin;
  // A tip already on show is redrawn in place; otherwise Open leads to ShowIndexCallBack, which
  // does the flush.
  if (GetShowIndex() >= 0) return Flush();
  Open();
}

void LookItemTip::LoadCallBack(int, int loaded_times) {
  // Later loads stop here, so the cell, the click handlers and the guide registration are not
  // added twice.
  if (loaded_times > 1) return;
  PlaceCell();
  for (int button = 0; button < kButtons; ++button) {
    OnClick(ButtonNode(button), [this, button] { OperationClickHandler(button); });
  }
  GetNode("btn_close_window").SetZOrder(kCloseZ);
  // The plain rule would make a number keypad here, kept until release, for a count the tip
  // could ask. A look's tip asks none: its one button closes it. Our keypad is a window asked for
  // when a count is wanted (NumKeypad::Ask), so one made up front would never be shown.
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GetViewName(), [this](std::string_view ui_name, const GuideTargets::Params&) {
        return GetGuideUiCallBack(ui_name);
      });
}

void LookItemTip::ReleaseCallBack() {
  // The pressed tag goes too, so a caller that wants HandleType has to read it before release.
  button_tags_.clear();
  handle_type_.reset();
  ForgetRecord();
}

void LookItemTip::OnFlush(const FlushRequests&, int) { ShowTipContent(); }

void LookItemTip::ShowTipContent() {
  // Clearing comes first because the steps below can stop early, and the lines they skip would
  // otherwise keep the text of the previous record.
  RestUi();
  ShowButtons();
  ShowSellViewState();
  const ItemConfig* item = ShownItem();
  Show("layout_look_head", item != nullptr);
  // With no item the head is hidden and the text lines stay blank, but the buttons are already set
  // for the origin.
  if (!item) return;
  FillCell();
  Show("img_nottrade", true);
  const int level = ShownLevel();
  // Level 0 shows the bare name, level 3 the name followed by +3.
  const std::string name = level != 0 ? Format("%s +%d", item->name, level) : item->name;
  Text("itemname_txt").Set(name, PET_COLOR3B[item->color]);
  Image("img_quality_bg").SetTint(PET_COLOR3B[item->color]);
  ParsePetEquip(*item);
}

void LookItemTip::RestUi() {
  for (std::string_view line : {"top_txt1", "top_txt2", "top_txt3"}) Text(line).Set("");
  // ShowAttrList adds new children on each flush, so the old ones have to go or the lines would
  // pile up.
  Scroll("scroll_attr").Inner().RemoveAllChildren();
}

void LookItemTip::ParsePetEquip(const ItemConfig& item) {
  // Set before the content is asked for, so the level requirement shows even when there is none.
  Text("top_txt2").Set(Lang("Tip", "DengJi", item.limit_level), COLOR3B::GREEN);
  const std::optional<LookContent> content = ContentOf();
  if (!content) return;
  Text("top_txt3").Set(content->type_line);
  // At level 0 the score reads 0 whatever the power, while the attributes are still listed.
  const int64_t score = ShownLevel() == 0 ? 0 : content->power;
  Text("top_txt1").Set(Lang("Tip", "PingFen", score), COLOR3B::YELLOW);
  ShowAttrList(content->attributes);
}

// Each attribute above 0 is a line, the first lowest, with the heading of the totals above them.
void LookItemTip::ShowAttrList(const Attribute& attributes) {
  ScrollView& scroll = Scroll("scroll_attr");
  scroll.SetContentSize(kAttrList);
  Node& inner = scroll.Inner();
  std::vector<std::string> lines;
  for (const AttrLine& line : CommonDataManager::GetAttrLines(attributes)) {
    if (line.value > 0) lines.push_back(AttrLineOf(line));
  }
  // Pushed last because the index grows upwards, which puts the heading on top.
  lines.push_back(Colored(Lang("Tip", "ZonShuXing"), COLOR3B::YELLOW));
  // Five attributes and the heading need 6 * 25 = 150. If the inner length is then the view's 360,
  // the floor is 210: the first attribute sits at 210 and the heading at 335, ending flush with
  // the top.
  const float needed = kLinePitch * static_cast<float>(lines.size());
  scroll.SetInnerLength(needed);
  // A short list stands at the top of the view.
  const float floor = scroll.InnerLength() - needed;
  for (size_t at = 0; at < lines.size(); ++at) {
    RichText& text = inner.Add<RichText>(lines[at]);
    text.SetName(at + 1 == lines.size() ? "rich_attr_total" : Format("rich_attr_%d", at + 1));
    text.SetBox({kAttrList.width, kLinePitch});
    text.SetAnchor({0, 0});
    text.SetPosition({0, floor + kLinePitch * static_cast<float>(at)});
  }
  scroll.JumpToTop();
}

void LookItemTip::ShowSellViewState() { Show("layout_salemoney", false); }

void LookItemTip::ShowButtons() {
  // Button n stands for tag n. The click handler and the tutorial lookup read this same list, so
  // it has to be renewed before either is used for a new origin.
  button_tags_ = GetOperationLabelByType(origin_);
  for (int button = 0; button < kButtons; ++button) {
    const auto at = static_cast<size_t>(button);
    const bool shown = at < button_tags_.size();
    Show(ButtonNode(button), shown);
    if (shown) {
      Button(ButtonNode(button))
          .SetCaption(LangAt("Tip", "ButtonLabel", static_cast<int>(button_tags_[at])));
    }
  }
  Arrange("layout_buttons");
}

void LookItemTip::OperationClickHandler(int button) {
  const std::optional<int> item_id = RecordItemId();
  // Ignores a press without a record or on a button that has no tag.
  if (!item_id || button < 0 || static_cast<size_t>(button) >= button_tags_.size()) return;
  // Recorded before closing, and kept even when the item has no config and the tip therefore stays
  // open.
  handle_type_ = button_tags_[static_cast<size_t>(button)];
  if (ItemData::GetItemConfig(*item_id)) Close();
}

// A tutorial that asks for the wear button gets the one that closes the tip, while it shows.
std::optional<GuideTarget> LookItemTip::GetGuideUiCallBack(std::string_view ui_name) {
  if (ui_name != GuideUIName::TakeonBtn) return std::nullopt;
  for (int button = 0; button < kButtons; ++button) {
    const auto at = static_cast<size_t>(button);
    Node* node = FindNode(ButtonNode(button));
    // Skips buttons that are absent, hidden or without a tag, so the tutorial never points at
    // something the player cannot press.
    if (!node || !node->IsVisible() || at >= button_tags_.size()) continue;
    if (button_tags_[at] != ItemTipOrigin::FROM_NORMAL) continue;
    // The tutorial's action runs the same handler as a tap, so both record the tag and close
    // alike.
    return GuideTarget{.node = *node, .action = [this, button] { OperationClickHandler(button); }};
  }
  return std::nullopt;
}

}  // namespace corvanth
