/*
 * Runs the gem tab: the player picks a worn part, taps one of its slots, and then inlays, raises,
 * replaces or removes a gem. The chosen part is in selected_ and the slot in select_slot_, and
 * later steps such as the operation buttons and the inlay effect rely on both. An empty slot opens
 * the picker, a filled one the operations panel. Changes go out as requests through EquipmentCtrl;
 * nothing is altered here, and OnFlush redraws from EquipmentData.
 */
#include "features/growth/equipment/gem_page.h"

#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr int kSlotMarkEffect = 3029;
constexpr int kPartGlowEffect = 3311;
constexpr double kPartGlowFrame = 0.15;
constexpr std::string_view kInlayOccasion = "baoshi_setin";

// Slots count from 0 in code and from 1 in the layout: slot 0 with "ph_slot_cell" gives
// "ph_slot_cell_1".
std::string SlotName(int slot, std::string_view node) { return Format("%s_%d", node, slot + 1); }

}  // namespace

void GemPage::LoadCallBack() {
  part_cell_ = Place<BaseCell>("ph_bs_cell", ItemTipOrigin::FROM_BAG_EQUIP);
  part_cell_->SetCellBg(ResPath::GetCommon("cell_109"));
  Node& holder = GetNode("ph_bs_cell");
  Node& glow = holder.AddChild(RenderUnit::CreateAnimSprite(
      ResPath::GetEffectAnimPath(kPartGlowEffect), {.frame_interval = kPartGlowFrame}));
  // Centres the glow on the cell's holder: a holder of 80 by 80 puts it at 40, 40.
  glow.SetPosition({holder.ContentSize().width / 2, holder.ContentSize().height / 2});
  PlaceSlots();
  PlaceOperations();
  OnClick("btn_bs_tips", [] { EquipmentCtrl::Instance().BaoShiTipOpen(); });
  list_ = Place<ListView<EquipBaoShiItemRender>>("ph_bs_list");
  // selected_ is set only through this callback, so it is connected before SelectIndex picks the
  // first row. Until a part arrives, SelectedPart is empty and the slots are drawn as locked.
  list_->SetSelectCallBack(
      [this](const GemEntry& entry, int) { OnSelectEquipBaoShiItemHandler(entry); });
  list_->SetDataList(data_.GetRoleEquipBaoShiRemind());
  list_->JumpToIndex(1);
  list_->SelectIndex(1);
  // The handler uses this page, so the connection is handed to UntilRelease and does not stay on
  // the controller after a release.
  UntilRelease() += EquipmentCtrl::Instance().gem_inlaid.Connect(
      [this] { PlayEffect(kInlayOccasion, EquipmentCtrl::kInlayEffect, 1); });
}

void GemPage::PlaceSlots() {
  for (int slot = 0; slot < kGemSlotCount; ++slot) {
    BaseCell& cell = Place<BaseCell>(SlotName(slot, "ph_slot_cell"));
    cell.SetIsShowTips(false);
    // A set gem is framed by the equipment pictures' quality frame alone, not the common one.
    cell.SetShowsQuality(false);
    cell.SetCellBg(GemSlotBackground(slot));
    // The cell and the add button share one handler, which decides by the slot's content. The cell
    // must react as well, because the add button is hidden once a gem is set.
    cell.AddClickEventListener([this, slot] { OnBtnBaoShiAddHandler(slot); });
    slot_cells_[slot] = cell;
    ModelAnimate& mark =
        Place<ModelAnimate>(SlotName(slot, "ph_slot_mark"), ResPath::GetEffectAnimPath);
    mark.SetFrameInterval(FrameTime::ModuleEffect);
    // The effect is started once here; later redraws only switch its visibility.
    mark.Show(kSlotMarkEffect);
    mark.SetVisible(false);
    slot_marks_[slot] = mark;
    OnClick(SlotName(slot, "btn_slot_add"), [this, slot] { OnBtnBaoShiAddHandler(slot); });
    Show(SlotName(slot, "img_slot_lock"), false);
    Show(SlotName(slot, "img_slot_red"), false);
    Show(SlotName(slot, "btn_slot_add"), false);
  }
}

void GemPage::PlaceOperations() {
  Show("layout_gem_mask", false);
  OnClick("layout_gem_mask", [this] { HideOperations(); });
  OnClick("btn_gem_up", [this] { OnBaoShiUpBtn(); });
  OnClick("btn_gem_replace", [this] { OnBaoShiReplaceBtn(); });
  OnClick("btn_gem_remove", [this] { OnBaoShiRemoveBtn(); });
  RenderUnit::CreateButtonEffect(GetNode("btn_gem_up"));
  RenderUnit::CreateButtonEffect(GetNode("btn_gem_replace"));
}

std::optional<int> GemPage::SelectedPart() const {
  if (!selected_) return std::nullopt;
  return selected_->item.index;
}

// ---- Redraw ----

void GemPage::OnFlush(const FlushRequests&) {
  if (selected_) part_cell_->SetData(selected_->item);
  FlushEquipBaoShiCellList();
  list_->SetDataList(data_.GetRoleEquipBaoShiRemind());
}

// Draws in two passes. FlushSlotState first shows every slot as open or locked, then FlushSlotGem
// covers the slots that hold a gem. The order matters: the first pass shows the add button and
// slot name, and the second replaces them.
void GemPage::FlushEquipBaoShiCellList() {
  const std::optional<int> part = SelectedPart();
  if (!part) {
    for (int slot = 0; slot < kGemSlotCount; ++slot) {
      Show(SlotName(slot, "img_slot_lock"), true);
      Show(SlotName(slot, "btn_slot_add"), false);
    }
    return;
  }
  if (data_.GetEquipForgeGridListById(*part)) {
    for (int slot = 0; slot < kGemSlotCount; ++slot) FlushSlotState(slot);
  }
  const std::vector<StoneItem>* gems = data_.GetStoneInfoListByIndex(*part);
  if (!gems) return;
  for (int slot = 0; slot < kGemSlotCount; ++slot) {
    const StoneItem* gem = At(*gems, slot);
    if (gem && gem->item_id > 0) {
      FlushSlotGem(slot, *gem);
    } else {
      slot_cells_[slot]->ClearData();
      slot_cells_[slot]->SetCellBg(GemSlotBackground(slot));
    }
  }
}

// Needs a chosen part, which the caller has checked.
void GemPage::FlushSlotState(int slot) {
  const int part = selected_->item.index;
  const bool is_open = data_.IsLimitBaoShiOpen(part, slot);
  // A slot is marked when it is open and there is a gem to inlay. The picker fills its list from
  // the same query, so a marked empty slot has something to offer.
  const bool fits = is_open && !data_.GetBaoShiInlayAttrType(part, slot).empty();
  Show(SlotName(slot, "img_slot_lock"), !is_open);
  Show(SlotName(slot, "btn_slot_add"), is_open);
  slot_marks_[slot]->SetVisible(fits);
  Show(SlotName(slot, "img_slot_red"), fits);
  // A locked slot's cell takes no taps, so neither the picker nor the operations open from it.
  slot_cells_[slot]->SetEventEnabled(is_open);
  Label& label = Text(SlotName(slot, "lbl_slot_name"));
  if (is_open) {
    label.Set(Lang("Equip", "EquipBaoShiName"));
    label.SetColor(COLOR3B::DARK_GREEN);
    return;
  }
  const StoneSlotOpenLimitRow limit = data_.GetLimitBaoShiOpenCfg(part, slot);
  // A VIP limit above 0 takes precedence: a limit of 4 shows the VIP text with 4, while 0 shows
  // the equipment order needed.
  label.Set(limit.vip_level_limit > 0 ? Lang("Equip", "LimitBaoShiVipOpen", limit.vip_level_limit)
                                      : Lang("Equip", "LimitBaoShiOpen", limit.order_limit));
  label.SetColor(COLOR3B::RED);
}

void GemPage::FlushSlotGem(int slot, const StoneItem& gem) {
  BaseCell& cell = *slot_cells_[slot];
  cell.SetData({.item_id = gem.item_id, .num = 1});
  Show(SlotName(slot, "btn_slot_add"), false);
  const ItemConfig* config = ItemData::GetItemConfig(gem.item_id);
  // Without a config there is no name, colour or quality frame to show, so the slot falls back to
  // its plain background.
  if (!config) {
    cell.SetCellBg(GemSlotBackground(slot));
    return;
  }
  Label& label = Text(SlotName(slot, "lbl_slot_name"));
  label.Set(config->name);
  label.SetColor(ITEM_COLOR[config->color]);
  cell.SetCellBg(GemQualityFrame(config->color));
  // For a filled slot the mark means that the gem can be raised or replaced, which overrides the
  // meaning FlushSlotState gave it.
  const GemActions actions = data_.GetBaoShiIsShowUpReplace(gem.item_id, SelectedPart(), slot);
  const bool marked = actions.up || actions.replace;
  slot_marks_[slot]->SetVisible(marked);
  Show(SlotName(slot, "img_slot_red"), marked);
}

// ---- Taps ----

void GemPage::OnSelectEquipBaoShiItemHandler(const GemEntry& entry) {
  // The entry is copied, so it does not depend on the list's rows, which every redraw replaces.
  // The slots' gems are looked up by part index each time.
  selected_ = entry;
  data_.SetSelectEquipBaoShiIndex(entry.item.index);
  // The panel may still belong to a slot of the former part, and its buttons would now act on the
  // new one.
  HideOperations();
  Flush();
}

void GemPage::OnBtnBaoShiAddHandler(int slot) {
  const std::optional<int> part = SelectedPart();
  if (!part) return;
  // Set before branching, since the operation buttons and PlayEffect read the slot from here and
  // get no slot of their own.
  select_slot_ = slot;
  data_.SetSelectEquipBaoShiHoleIndex(slot);
  const std::vector<StoneItem>* gems = data_.GetStoneInfoListByIndex(*part);
  const StoneItem* gem = gems ? At(*gems, slot) : nullptr;
  if (gem && gem->item_id > 0) {
    return ShowOperations(slot, data_.GetBaoShiIsShowUpReplace(gem->item_id, part, slot));
  }
  EquipmentCtrl::Instance().SelectBaoShiOpen(*selected_, slot);
}

void GemPage::ShowOperations(int slot, const GemActions& actions) {
  Node& panel = GetNode("layout_gem_panel");
  const Node& anchor = GetNode(SlotName(slot, "ph_slot_cell"));
  // The panel and the cell may have different parents, so the point goes through screen
  // coordinates. It is the middle of the cell's right edge: for a cell of 80 by 80, the point 80,
  // 40.
  panel.SetPosition(panel.Parent()->ConvertFromScreen(
      anchor.ConvertToScreen({anchor.ContentSize().width, anchor.ContentSize().height / 2})));
  // Only raising and replacing depend on the gem; the remove button is left as it is. Showing the
  // mask is what brings up the panel, and HideOperations hides that same mask.
  Show("btn_gem_up", actions.up);
  Show("btn_gem_replace", actions.replace);
  Show("layout_gem_mask", true);
}

void GemPage::HideOperations() {
  // The node is looked up first, so a call while the layout is not there does nothing.
  if (FindNode("layout_gem_mask")) Show("layout_gem_mask", false);
}

void GemPage::OnBaoShiUpBtn() {
  HideOperations();
  if (const std::optional<int> part = SelectedPart()) {
    EquipmentCtrl::SendStoneOperate(STONE_OPERA_TYPE::UP, *part, select_slot_);
  }
}

void GemPage::OnBaoShiReplaceBtn() {
  HideOperations();
  // Replacing goes through the same picker as an empty slot; the request is sent there, once a gem
  // is chosen.
  if (selected_) EquipmentCtrl::Instance().SelectBaoShiOpen(*selected_, select_slot_);
}

void GemPage::OnBaoShiRemoveBtn() {
  HideOperations();
  if (const std::optional<int> part = SelectedPart()) {
    EquipmentCtrl::SendStoneOperate(STONE_OPERA_TYPE::UNINLAY, *part, select_slot_);
  }
}

void GemPage::PlayEffect(std::string_view name, std::optional<int> effect_id, int loops) {
  if (name != kInlayOccasion || !effect_id) return;
  // The effect node is made at its first use and then kept; later calls only move it and play it
  // again.
  if (!inlay_effect_) {
    ModelAnimate& effect = Place<ModelAnimate>("ph_inlay_effect", ResPath::GetEffectAnimPath);
    effect.SetFrameInterval(FrameTime::ModuleEffect);
    inlay_effect_ = effect;
  }
  // No slot is passed in, so the effect plays over the centre of the slot tapped last.
  const Node& anchor = GetNode(SlotName(select_slot_, "ph_slot_cell"));
  Node& effect = *inlay_effect_;
  effect.SetPosition(effect.Parent()->ConvertFromScreen(
      anchor.ConvertToScreen({anchor.ContentSize().width / 2, anchor.ContentSize().height / 2})));
  effect.SetVisible(true);
  inlay_effect_->Show(*effect_id, loops);
}

}  // namespace corvanth
