/*
 * Lists special pieces and previews the upgrade of the chosen one, with its material, its result
 * and the texts before and after. The selection is a position in the list, not an item, so the
 * entry is looked up again whenever it is needed. Showing the tab, a successful upgrade and a
 * change in the chosen entry's material all read the list anew, while an ordinary flush redraws
 * only the details. The upgrade itself is requested from the server, and nothing is changed
 * locally in advance.
 */
#include "features/growth/equipment/upgrade_page.h"

#include "features/growth/equipment/equipment_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

constexpr std::string_view kPlaceholderDef = "{wordcolor;853d07; --}";
constexpr int kDefFont = 24;
constexpr int kPlaceholderDefFont = 22;
constexpr int kHintFont = 20;

std::string PlaceholderPartName(const UpgradeEntry& entry) {
  return LangAt("Equip", "EquipUpgradeRender", entry.tip_id);
}

// Rich text at a size of its own.
void SetRich(RichText& rich, std::string_view markup, float size) {
  // Only the size differs from the control's present style; the style is set before the text that
  // is to use it.
  TextStyle style = rich.Style();
  style.size = size;
  rich.SetStyle(style);
  rich.Set(markup);
}

// Exactly the needed number is enough: 5 held for a cost of 5 counts, 4 does not.
bool HasStuff(const SpecialEquipUpgradeRow& row) {
  return ItemData::Instance().GetItemNumInBagById(row.consume_stuff_id) >= row.consume_stuff_num;
}

}  // namespace

// ---- Row ----

void EquipUpgradeRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell", ItemTipOrigin::FROM_BAG_EQUIP);
  cell_->SetIsShowTips(false);
  cell_->SetCellBg(ResPath::GetCommon("cell_100"));
}

void EquipUpgradeRender::OnFlush() {
  const UpgradeEntry& entry = GetData();
  if (entry.IsPlaceholder()) return FlushPlaceholder();
  // A render may have shown a placeholder before, so its hint has to be cleared.
  Rich("rich_hint").Set("");
  const ItemConfig* config = ItemData::GetItemConfig(entry.item.item_id);
  Label& name = Text("lbl_name");
  name.Set(config ? config->name : "");
  // An item without configuration gets an empty name and the colour at index 0.
  name.SetColor(ITEM_COLOR[config ? config->color : 0]);
  // The mark needs both an upgrade row and enough material; the row is checked first because it
  // may be missing.
  can_up_.Set(*this, entry.upgrade_cfg && HasStuff(*entry.upgrade_cfg));
  // Despite its name, the field is compared with 0 here to tell a worn piece from a carried one.
  Show("img_worn", entry.is_bag_index == 0);
  cell_->SetData(entry.item);
  Arrange("ph_upgrade_item");
}

// The counterpart to the normal redraw: it resets each element that a real piece sets, so nothing
// of an earlier entry remains in the row. The cell is cleared before it receives the lock icon.
void EquipUpgradeRender::FlushPlaceholder() {
  cell_->ClearData();
  cell_->SetItemIcon(ResPath::GetCommon("cell_lock"));
  Show("img_worn", false);
  can_up_.Set(*this, false);
  const std::string part = PlaceholderPartName(GetData());
  Label& name = Text("lbl_name");
  name.Set(Lang("Equip", "EquipUpgradeRenderName") + part);
  name.SetColor(COLOR3B::LIGHT_BROWN);
  SetRich(Rich("rich_hint"), Lang("Equip", "EquipUpgradeRenderTip", part), kHintFont);
  // The hint is as tall as its lines; the row centres its words again around them.
  Arrange("ph_upgrade_item");
}

// ---- Tab ----

void UpgradePage::LoadCallBack() {
  list_ = Place<ListView<EquipUpgradeRender>>("ph_upgrade_list");
  list_->SetSelectCallBack(
      [this](const UpgradeEntry&, int index) { SelectUpgradeCallBack(index); });
  piece_cell_ = Place<BaseCell>("ph_upgrade_piece", ItemTipOrigin::FROM_BAG_EQUIP);
  stuff_cell_ = Place<BaseCell>("ph_upgrade_stuff");
  result_cell_ = Place<BaseCell>("ph_upgrade_result", ItemTipOrigin::FROM_EQUIPBROWSE);
  OnClick("btn_upgrade", [this] { OnEquipUpgrade(); });
}

// The list is read each time the tab appears, so item changes need watching only while it is
// visible.
void UpgradePage::ShowIndexCallBack() {
  ShowFlushEquipUpgrade();
  UntilHidden() += ItemData::Instance().NotifyDataChangeCallBack(
      [this](const ItemChange& change) { FlushEquipUpgradeItemNum(change.item_id); });
}

void UpgradePage::OnFlush(const FlushRequests& requests) {
  // After a successful upgrade the entries themselves have changed, so the list has to be read
  // again; redrawing the details alone would show the old piece.
  if (requests.Has(kFlushEquipUpgradeOk)) ShowFlushEquipUpgrade();
  if (requests.All()) FlushEquipUpgrade();
}

// The selection keeps its place in the list, whatever now stands there.
void UpgradePage::ShowFlushEquipUpgrade() {
  list_->SetDataList(data_.GetUpgradeItemList());
  // On the first showing, selecting position 1 runs SelectUpgradeCallBack, which stores the
  // position and draws the details. Later the position is already stored and the callback would
  // ignore it, so the details are drawn directly.
  if (!upgrade_select_item_) {
    list_->JumpToIndex(1);
    list_->SelectIndex(1);
    return;
  }
  FlushEquipUpgrade();
}

// The pointer leads into the list's present data, so use it at once and do not keep it across
// SetDataList.
const UpgradeEntry* UpgradePage::Selected() const {
  return upgrade_select_item_ ? list_->GetData(*upgrade_select_item_) : nullptr;
}

void UpgradePage::SelectUpgradeCallBack(int index) {
  if (upgrade_select_item_ == index) return;
  upgrade_select_item_ = index;
  FlushEquipUpgrade();
}

void UpgradePage::FlushEquipUpgrade() {
  const UpgradeEntry* entry = Selected();
  if (!entry) return;
  // A real piece without an upgrade row is drawn like a placeholder too, and the code below may
  // rely on the row.
  if (entry->IsPlaceholder() || !entry->upgrade_cfg) return FlushPlaceholder();
  const SpecialEquipUpgradeRow& row = *entry->upgrade_cfg;
  piece_cell_->SetData(entry->item);
  stuff_cell_->SetData({.item_id = row.consume_stuff_id});
  // The result is a preview built here: the new item's id with the star level of the present
  // piece. Its other values stay at their defaults.
  ItemDataWrapper result{.item_id = row.new_equip_id};
  result.param.star_level = entry->item.param.star_level;
  result_cell_->SetData(result);
  const int64_t held = ItemData::Instance().GetItemNumInBagById(row.consume_stuff_id);
  // With 3 held and 5 needed the cell shows 3/5 in red and the button is disabled; at 5/5 the text
  // is white and the button works.
  const bool is_short = held < row.consume_stuff_num;
  stuff_cell_->SetRightBottomText(Format("%d/%d", held, row.consume_stuff_num),
                                  is_short ? COLOR3B::RED : COLOR3B::WHITE);
  SetRich(Rich("rich_old_def"), row.old_def, kDefFont);
  SetRich(Rich("rich_new_def"), row.new_def, kDefFont);
  Button("btn_upgrade").SetEnabled(!is_short);
}

void UpgradePage::FlushPlaceholder() {
  for (BaseCell* cell : {piece_cell_.Get(), stuff_cell_.Get(), result_cell_.Get()}) {
    cell->ClearData();
    cell->SetItemIcon(ResPath::GetCommon("cell_lock"));
  }
  SetRich(Rich("rich_old_def"), kPlaceholderDef, kPlaceholderDefFont);
  SetRich(Rich("rich_new_def"), kPlaceholderDef, kPlaceholderDefFont);
  Button("btn_upgrade").SetEnabled(false);
}

// The material is not checked again here, as the button is disabled when it is short. The request
// carries both the index and the worn-or-carried value, which together locate the piece.
void UpgradePage::OnEquipUpgrade() const {
  const UpgradeEntry* entry = Selected();
  if (entry && !entry->IsPlaceholder()) {
    EquipmentCtrl::SendEquipUpGradeReq(entry->item.index, entry->is_bag_index);
  }
}

void UpgradePage::FlushEquipUpgradeItemNum(int item_id) {
  const UpgradeEntry* entry = Selected();
  // Changes to other items are ignored. For the material in use the whole list is refreshed,
  // because other rows may need the same material and their marks must follow.
  if (entry && entry->upgrade_cfg && entry->upgrade_cfg->consume_stuff_id == item_id) {
    ShowFlushEquipUpgrade();
  }
}

}  // namespace corvanth
