/*
 * Draws the pieces that the spirit windows are built from: spirit cells, slots, worn parts,
 * recipes, suit steps and candidates. A render is handed its row of data and turns it into
 * pictures and texts in OnFlush, using the child nodes that its constructor or CreateChild made
 * before. SpiritItem goes from a spirit's type and level to the item whose icon, name and quality
 * stand for it, and the cells, slots and candidates share that lookup. Taps change no data here:
 * they are passed on to EquipZhulingCtrl or to a callback.
 */
#include "features/growth/equip_zhuling/zhuling_renders.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/growth/equip_zhuling/equip_zhuling_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "ui/text/markup.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr float kCellSize = BaseCell::SIZE;  // A spirit cell is the size of an item cell.
constexpr Rect kIconFrame{6, 6, 68, 68};
constexpr std::string_view kEmptyMaterial = "part_128";
constexpr std::string_view kLockedMaterial = "cell_lock";

// The state line of a part: the requirement of a closed one, the type of an open one.
constexpr float kRequirementFont = 18;
constexpr float kTypeFont = 22;

// A suit step: its lines, their height and where the values stand.
constexpr float kStepWidth = 358;
constexpr float kStepLine = 20;
// Room kept above the lines of a step for its title; the title's box has this height too.
constexpr float kStepMargin = 30;
constexpr float kStepIndent = 14;
constexpr float kValueColumn = 200;
constexpr float kStepTitleFont = 20;
constexpr float kStepLineFont = 17;
// Percentage attributes are stored in hundredths of a percent.
constexpr int kPercentScale = 100;

// The arrows of a slot and of a part only show while the bag holds a spirit of level 1.
bool BagHasFirstLevel() { return EquipZhulingData::Instance().GetEquipZhuLingBagNum(1) > 0; }

void ShowRowBackground(const LayoutNodes& row, bool selected) {
  row.Image("img_row_bg").SetPicture(ResPath::GetCommon(selected ? "img9_123" : "img9_122"));
}

std::string TypeName(int type) { return LangAt("EquipZhuling", "ZhulingTypeName", type); }

// Plain attributes are written as they are. For a percentage field the division is done in double,
// so that the fraction survives: 1250 becomes 12.5 and gets a "%".
std::string StepValue(std::string_view field, int value) {
  if (!CommonDataManager::IsPerAttr(field)) return Format("%d", value);
  return NumberText(static_cast<double>(value) / kPercentScale) + "%";
}

}  // namespace

const ItemConfig* ZhulingItemConfig(int item_id) { return ItemData::GetItemConfig(item_id); }

// Type 0 is a real type, so an empty place is told by a type outside the range, such as a negative
// one, and not by zero.
bool HoldsSpirit(const ZhulingSpirit& spirit) {
  return spirit.type >= 0 && spirit.type < EquipZhulingData::kSpiritTypes;
}

// Takes two lookups: type and level give the stuff row, and that row's stuff_id gives the item.
// The range check comes first, so an empty place never reaches the stuff table. Callers must be
// ready for null and draw their empty look.
const ItemConfig* SpiritItem(const ZhulingSpirit& spirit) {
  if (!HoldsSpirit(spirit)) return nullptr;
  const ZhulingStuffRow* row =
      EquipZhulingData::Instance().GetZhulingStuff(spirit.type, spirit.level);
  return row ? ItemData::GetItemConfig(row->stuff_id) : nullptr;
}

std::string ZhulingAttrName(int attr_type) {
  return LangAt("EquipZhuling", "ZhulingAttrName", attr_type);
}

// Label names count from 1 and the list from 0, hence line - 1. A missing entry and one whose type
// is 0 or less are treated alike: both labels are written empty, so that a reused row does not
// keep the texts of the spirit it showed before.
void ShowSpiritAttrs(const LayoutNodes& nodes, const ZhulingSpirit& spirit, int lines) {
  for (int line = 1; line <= lines; ++line) {
    const ZhulingAttr* attr = At(spirit.rand_attr_list, line - 1);
    const bool shown = attr && attr->attr_type > 0;
    nodes.Text(Format("lbl_attr_name_%d", line)).Set(shown ? ZhulingAttrName(attr->attr_type) : "");
    nodes.Text(Format("lbl_attr_value_%d", line)).Set(shown ? Format("%d", attr->attr_value) : "");
  }
}

// ---- The spirit cell ----

EquipZhuLingItem::EquipZhuLingItem() {
  // Built in code, not from a layout, so the cell sets its own size. The last argument of AddChild
  // stacks the layers: background 0, quality 1, icon 2.
  SetContentSize({kCellSize, kCellSize});
  background_ = AddChild(std::make_unique<Sprite>(ResPath::GetCommon("cell_100")), 0);
  background_->SetFrame({0, 0, kCellSize, kCellSize});
  quality_ = AddChild(std::make_unique<Sprite>(), 1);
  quality_->SetFrame({0, 0, kCellSize, kCellSize});
  icon_ = AddChild(std::make_unique<Sprite>(), 2);
  icon_->SetFit(Sprite::Fit::kContain);
  icon_->SetFrame(kIconFrame);
  AddClickEventListener();
}

// Without data, or for a spirit without an item, both upper layers are hidden and the background
// is all that remains. The background is not touched here, so a subclass can set its own and keep
// it across redraws.
void EquipZhuLingItem::OnFlush() {
  const ItemConfig* config = HasData() ? SpiritItem(GetData()) : nullptr;
  icon_->SetVisible(config != nullptr);
  quality_->SetVisible(config != nullptr);
  if (!config) return;
  icon_->SetPicture(ResPath::GetItem(config->icon_id));
  // The quality pictures are numbered one below the item's colour: colour 3 uses
  // "cell_quality_bg2".
  quality_->SetPicture(ResPath::GetCommon(Format("cell_quality_bg%d", config->color - 1)));
}

void EquipZhuLingItem::OnTap() {
  if (!HasData() || !HoldsSpirit(GetData())) return;
  // No slot number goes along, because this spirit is not shown as part of a slot; compare
  // EquipZhuLingBagItemRender::OnTap, which passes one.
  EquipZhulingCtrl::Instance().OpenTip(GetData(), ZhulingTipOpenType::ITEM, std::nullopt,
                                       BoundsOnScreen().Center().x);
}

void EquipZhuLingItem::SetBackground(std::string_view path) { background_->SetPicture(path); }

void EquipZhuLingItem::ShowQuality(bool shown) { quality_->SetVisible(shown); }

// Drops the spirit first and then sets the look of the empty cell. Touch is set on both paths, so
// a cell that was locked for one recipe takes taps again once it is cleared unlocked for another.
void ZhuLingComposeSelectItem::Clear(bool locked) {
  ClearData();
  SetBackground(ResPath::GetCommon(locked ? kLockedMaterial : kEmptyMaterial));
  ShowQuality(false);
  SetTakesTaps(!locked);
}

// Replaces the base class's tap, so a filled material cell opens no tip by itself. Without a
// callback the tap does nothing.
void ZhuLingComposeSelectItem::OnTap() {
  if (on_touch_) on_touch_();
}

// ---- A slot ----

void EquipZhuLingItemRender::CreateChild() { AddClickEventListener(); }

// A slot without a spirit's item shows the socket picture in the same image node. The arrow needs
// three things at once: the slot's own is_uplevel flag, an open slot, and a spirit of level 1 in
// the bag.
void EquipZhuLingItemRender::OnFlush() {
  const ZhulingSlot& slot = GetData();
  const ItemConfig* config = SpiritItem(slot.spirit);
  Image("img_slot")
      .SetPicture(config ? ResPath::GetItem(config->icon_id)
                         : ResPath::GetEquipZhuling("equip_zhuling_item_bg_2"));
  can_up_.Set(*this, slot.is_uplevel && slot.is_open && BagHasFirstLevel());
}

// Whatever it holds, and open or not, a slot of the tab leads to the bag.
void EquipZhuLingItemRender::OnTap() { EquipZhulingCtrl::Instance().OpenBag(number_); }

// Replaces the way to the bag that the base class takes. An empty slot ignores the tap; a filled
// one opens the tip in its EQUIP form, with the slot's number so that the tip knows which slot it
// speaks of.
void EquipZhuLingBagItemRender::OnTap() {
  if (!HoldsSpirit(GetData().spirit)) return;
  EquipZhulingCtrl::Instance().OpenTip(GetData().spirit, ZhulingTipOpenType::EQUIP, SlotNumber(),
                                       BoundsOnScreen().Center().x);
}

// ---- A worn part ----

void EquipZhuLingListItem::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell");
  cell_->SetIsShowTips(false);
}

// The state line has three cases: a closed part names what it requires, an open part with a type
// names that type in its colour, and an open part without one stays blank. The closed case is
// tested first, so a closed part never shows a type.
void EquipZhuLingListItem::OnFlush() {
  const ZhulingPart& part = GetData();
  cell_->SetData(part.equip);
  const ItemConfig* config = ItemData::GetItemConfig(part.equip.item_id);
  // Colour index 0 stands in when the item is unknown, so that the table is not read through a
  // null row.
  Text("lbl_name").Set(config ? config->name : "", ITEM_COLOR[config ? config->color : 0]);
  Label& state = Text("lbl_state");
  // Taken from the label, so that just the size changes below and the rest of its style is kept.
  // Both cases with text set the size themselves, because a reused row may come from the other
  // one.
  TextStyle style = state.Style();
  if (!part.is_open) {
    const EquipZhulingData& data = EquipZhulingData::Instance();
    // The requirement is looked up by the part's index, not by the item worn there. A part without
    // a limit row gets an empty text.
    const ZhulingPartOpenLimitRow* limit = data.GetEquipZhuLingPartOpenLimit(part.equip.index);
    style.size = kRequirementFont;
    state.SetStyle(style);
    state.Set(
        limit ? Lang("EquipZhuling", "ZhuLingNotOpen", CommonDataManager::GetDaXie(limit->order),
                     LangAt("Common", "ItemQualityColor", limit->color),
                     CommonDataManager::GetDaXie(limit->star))
              : "",
        COLOR3B::RED);
  } else if (part.item_type >= 0) {
    style.size = kTypeFont;
    state.SetStyle(style);
    state.Set(TypeName(part.item_type), ZHULING_COLOR3B[part.item_type]);
  } else {
    state.Set("");
  }
  can_up_.Set(*this, part.is_uplevel && part.is_open && BagHasFirstLevel());
  // A redraw has to restore the highlight as well, since OnSelectChange reports changes alone.
  ShowRowBackground(*this, IsSelect());
}

void EquipZhuLingListItem::OnSelectChange(bool selected) { ShowRowBackground(*this, selected); }

// ---- A recipe ----

void ZhuLingComposeItem::CreateChild() {
  // The cell lets touches go, so that a tap on the icon does not open the spirit's tip.
  cell_ = Place<EquipZhuLingItem>("ph_cell");
  cell_->SetTakesTaps(false);
}

void ZhuLingComposeItem::OnFlush() {
  const ZhulingComposeRow& row = GetData();
  // The cell expects a spirit, so one is put together from the recipe's type and resulting level.
  // The name below comes from compose_id instead.
  cell_->SetData({.type = row.type, .level = row.compose_level});
  const ItemConfig* config = ItemData::GetItemConfig(row.compose_id);
  Text("lbl_name").Set(config ? config->name : "", ITEM_COLOR[config ? config->color : 0]);
  ShowRowBackground(*this, IsSelect());
}

void ZhuLingComposeItem::OnSelectChange(bool selected) { ShowRowBackground(*this, selected); }

// ---- A suit step ----

void EquipZhuLingSuitItem::CreateChild() {
  // Only the title is made here. The number of lines depends on the step, so their labels are left
  // to LineLabel.
  RichText& title = AddChild(std::make_unique<RichText>());
  TextStyle style = Theme::Font("rich");
  style.size = kStepTitleFont;
  title.SetStyle(style);
  title.SetBox({kStepWidth - 2 * kStepIndent, kStepMargin});
  title.SetAnchor({0, 1});
  title_ = title;
}

// Grows lines_ until it holds the asked line, so any line from 0 may be asked for. Column 0 is the
// name, any other column the value. Labels are added to the node once and reused by later steps.
Label& EquipZhuLingSuitItem::LineLabel(int line, int column) {
  while (std::ssize(lines_) <= line) {
    TextStyle style = Theme::Font("text");
    style.size = kStepLineFont;
    auto make = [&] {
      Label& label = AddChild(std::make_unique<Label>("", style));
      label.SetAnchor({0, 0.5f});
      return Handle<Label>(label);
    };
    Handle<Label> name = make();
    lines_.emplace_back(name, make());
  }
  const auto& [name, value] = lines_[static_cast<size_t>(line)];
  return column == 0 ? *name : *value;
}

// Collects the texts first, because the height depends on their number and the positions are
// counted down from the top. Three texts give 30 + 20 * 4 = 110, and their lines then stand at 60,
// 40 and 20.
void EquipZhuLingSuitItem::OnFlush() {
  const ZhulingSuitStep& step = GetData().step;
  const bool reached = step.Reached();
  // The lines turn green only if the step is reached and its suit is switched on. The title's
  // colour below looks at reached alone, so a reached step of an unused suit has a green title
  // over grey lines.
  const Color color = reached && GetData().in_use ? COLOR3B::DARK_GREEN : COLOR3B::LIGHT_GRAY;
  std::vector<std::pair<std::string, std::string>> texts;
  // Walks the table of field names and row members, which fixes the order of the lines. An
  // attribute that gives nothing, or has no name in the language table, takes up no line.
  for (const auto& [field, member] : kZhulingAttrFields) {
    const int value = step.row.*member;
    const std::optional<std::string> name =
        Language::Instance().Find("EquipZhuling", Format("ZhulingAttrName2.%s", field));
    if (value <= 0 || !name) continue;
    texts.emplace_back(*name, StepValue(field, value));
  }
  // The skill text is a line like the others with an empty value, so it counts towards the height.
  if (step.is_open_skill) texts.emplace_back(step.skill_jihuo, "");
  const float height = kStepMargin + kStepLine * static_cast<float>(texts.size() + 1);
  SetContentSize({kStepWidth, height});
  // The title is rich text, so the type's name is escaped lest its characters be read as markup.
  title_->Set(Lang("EquipZhuling", "SuitItemName", EscapeMarkup(TypeName(step.row.type)),
                   reached ? "01ab24" : "df140e", GetData().step.act_level,
                   step.row.role_zhuling_lv));
  title_->SetPosition({kStepIndent, height - kStepLine / 2});
  // Runs over the longer of the two lists. If five lines exist from an earlier step and this one
  // has three, the last two are hidden, not removed.
  for (int line = 0; line < std::max(std::ssize(lines_), std::ssize(texts)); ++line) {
    const bool used = line < std::ssize(texts);
    const float y = height - kStepMargin - kStepLine * static_cast<float>(line + 1);
    for (int column = 0; column < 2; ++column) {
      Label& label = LineLabel(line, column);
      label.SetVisible(used);
      if (!used) continue;
      const auto& [name, value] = texts[static_cast<size_t>(line)];
      const std::string& text = column == 0 ? name : value;
      label.Set(text, color);
      label.SetPosition({kStepIndent + (column == 0 ? 0 : kValueColumn), y});
    }
  }
}

// ---- A candidate ----

void ZhulingComposeItemRender::CreateChild() {
  cell_ = Place<EquipZhuLingItem>("ph_cell");
  cell_->SetTakesTaps(false);
}

// The cell, the name and the attributes are all drawn from the same spirit; one without an item
// leaves the name empty.
void ZhulingComposeItemRender::OnFlush() {
  cell_->SetData(GetData());
  const ItemConfig* config = SpiritItem(GetData());
  Text("lbl_name").Set(config ? config->name : "", ITEM_COLOR[config ? config->color : 0]);
  ShowSpiritAttrs(*this, GetData(), kSpiritAttrLines);
}

}  // namespace corvanth
