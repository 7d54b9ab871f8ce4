/*
 * Drives the recipe panel of a common synthesis tab, from the choice of a target to the request
 * that is sent. Choosing a target empties the material slots, opens as many as it allows and fills
 * in the recipe; taps on the slots or the one-key button place materials; a flush turns the number
 * of placed pieces into a chance and a button state. slots_ and slot_open_ are the shared state,
 * and FlushSlot copies them to the cells, so they have to change before it runs. The recipe is
 * looked up anew from the chosen target rather than stored.
 */
#include "features/growth/equipment/hecheng_page.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/equipment_view.h"
#include "features/growth/equipment/hecheng_picker_view.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "protocol/forge.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

// A chance of this many percent or more is sent without asking.
constexpr int kCertain = 100;
// A material of the recipe text: the three pieces that make one.
constexpr int kPiecesPerSynthesis = 3;

}  // namespace

EquipHechengPage::EquipHechengPage(EquipmentData& data, int tab)
    : HechengTab(data, kHechengPartCount, false), tab_(tab) {}

std::vector<HechengGroup> EquipHechengPage::Groups() const {
  if (tab_ == EquipmentView::HC_TWO) return data_.hecheng.GetSpecialHeChengAccordionDataList(1);
  return data_.hecheng.GetEquinHeChengAccordionDataList();
}

int EquipHechengPage::TipTabNumber() const { return tab_ == EquipmentView::HC_TWO ? 2 : 1; }

void EquipHechengPage::LoadPanel() {
  hecheng_target_item_ = Place<BaseCell>("ph_hecheng_target", ItemTipOrigin::FROM_EQUIMENT_HECHENG);
  hecheng_must_item_ = Place<BaseCell>("ph_hecheng_must");
  for (size_t slot = 0; slot < hecheng_equipment_item_.size(); ++slot) {
    BaseCell& cell = Place<BaseCell>(Format("ph_hecheng_slot_%d", slot + 1));
    cell.SetIsShowTips(false);
    cell.AddClickEventListener([this, slot] { OnClickSelectEquipmentItem(slot); });
    hecheng_equipment_item_[slot] = cell;
  }
  hecheng_num_text_ = Place<NumberBar>("ph_hecheng_chance", ResPath::GetCommon("num_107_"),
                                       NumberBarGravity::Center);
  hecheng_num_text_->SetNumUnit("%");
  OnClick("btn_hecheng_compose", [this] { OnEquipComposeOperaReq(); });
  OnClick("btn_hecheng_onekey", [this] { OnEquipComposeOperaAddOnekey(); });
}

void EquipHechengPage::ShowIndexCallBack() {
  HechengTab::ShowIndexCallBack();
  // The subscription lasts only while the tab is shown and is made again at the next showing.
  UntilHidden() += ItemData::Instance().NotifyDataChangeCallBack(
      [this](const ItemChange& change) { FlushHechengMaterialNum(change.item_id); });
}

void EquipHechengPage::OnFlush(const FlushRequests&) { FlushEquipHeCheng(); }

// Null when no target is chosen, so every caller tests it. The lookup takes the star count before
// the item id, the reverse of GetHechengSpecialCfg.
const EquipComposeRecipeRow* EquipHechengPage::Recipe() const {
  const auto& target = ChosenTarget();
  if (!target) return nullptr;
  return data_.hecheng.GetEquinHechengItemData(target->compose_equip_best_attr_num,
                                               target->item_id);
}

void EquipHechengPage::SelectTarget(const HechengTarget& target) { SelectCommonEquipment(target); }

void EquipHechengPage::SelectCommonEquipment(const HechengTarget& target) {
  // This comes before the recipe test, so pieces placed for the former target are dropped even
  // when the new one has no recipe. It and Recipe() read ChosenTarget(), which must already be
  // this target.
  FlushHechengEquipmentItem();
  const EquipComposeRecipeRow* recipe = Recipe();
  if (!recipe) return;
  ItemDataWrapper shown{.item_id = target.item_id, .num = 1, .has_param = 1};
  shown.param.star_level = target.compose_equip_best_attr_num;
  hecheng_target_item_->SetData(shown);
  hecheng_target_item_->SetStars(target.compose_equip_best_attr_num);
  if (recipe->stuff1_id != 0) {
    hecheng_must_item_->SetCost(recipe->stuff1_id, recipe->stuff1_num);
  } else {
    hecheng_must_item_->SetData({});
    hecheng_must_item_->SetBgTa(ResPath::GetCommon("cell_lock"));
  }
  FlushTip(*recipe);
}

void EquipHechengPage::FlushTip(const EquipComposeRecipeRow& recipe) {
  const std::string color = LangAt("Common", "ColorName", recipe.color);
  const ItemConfig* stuff = ItemData::GetItemConfig(recipe.stuff1_id);
  // A stuff1_id of 0 means that no extra item is asked, and the text without an item name and
  // count is used.
  Rich("rich_hecheng_need")
      .Set(recipe.stuff1_id != 0
               ? Lang("Equip", "HcItemCountTip1", stuff ? stuff->name : "", recipe.stuff1_num,
                      recipe.order, recipe.best_attr_count, color, kPiecesPerSynthesis)
               : Lang("Equip", "HcItemCountTip2", recipe.order, recipe.best_attr_count, color,
                      kPiecesPerSynthesis));
}

// The last n slots open, n being 3 or 5 by the target; the others are locked.
void EquipHechengPage::FlushHechengEquipmentItem() {
  const auto& target = ChosenTarget();
  const int open = target ? EquipSynthesis::GetEquineSuccessItemNum(
                                target->compose_equip_best_attr_num, target->type)
                          : 0;
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    slots_[slot].reset();
    // With 3 open, slots 2, 3 and 4 pass (5 - 2 = 3) and slots 0 and 1 stay locked; without a
    // target nothing opens.
    slot_open_[slot] = std::ssize(slots_) - static_cast<int>(slot) <= open;
    FlushSlot(slot);
  }
  hecheng_num_text_->SetNumber(0);
  Button("btn_hecheng_compose").SetEnabled(false);
}

void EquipHechengPage::FlushSlot(size_t slot) {
  BaseCell& cell = *hecheng_equipment_item_[slot];
  cell.SetData(slots_[slot] ? slots_[slot]->item : ItemDataWrapper{});
  cell.SetBgTa(ResPath::GetCommon(slot_open_[slot] ? "part_128" : "cell_lock"));
  cell.SetTouchEnabled(slot_open_[slot]);
}

// The chance depends on the target's star count and type and on how many pieces are placed, not on
// which ones.
int EquipHechengPage::Chance() const {
  const auto& target = ChosenTarget();
  if (!target) return 0;
  const auto placed = static_cast<int>(GetEquipHeChengSacrificeList().size());
  return EquipSynthesis::GetEquineSuccessProbability(target->compose_equip_best_attr_num,
                                                     target->type, placed);
}

// The chance is above 0, and the extra item is held in the count the recipe asks.
bool EquipHechengPage::IsReady(int chance) const {
  const EquipComposeRecipeRow* recipe = Recipe();
  if (!recipe || chance <= 0) return false;
  return recipe->stuff1_id == 0 ||
         ItemData::Instance().GetItemNumInBagById(recipe->stuff1_id) >= recipe->stuff1_num;
}

void EquipHechengPage::FlushEquipHeCheng() {
  if (!ChosenTarget()) {
    Button("btn_hecheng_compose").SetEnabled(false);
    return;
  }
  const int chance = Chance();
  hecheng_num_text_->SetNumber(chance);
  Button("btn_hecheng_compose").SetEnabled(IsReady(chance));
}

void EquipHechengPage::FlushHechengMaterialNum(int item_id) {
  const EquipComposeRecipeRow* recipe = Recipe();
  if (!recipe || recipe->stuff1_id == 0 || recipe->stuff1_id != item_id) return;
  // The corner count is read from the knapsack when the cost is set, so setting it again
  // rewrites it.
  hecheng_must_item_->SetCost(recipe->stuff1_id, recipe->stuff1_num);
  FlushEquipHeCheng();
}

std::vector<int> EquipHechengPage::GetEquipHeChengSacrificeList() const {
  std::vector<int> indexes;
  // Empty slots are skipped, so positions in the result are not slot numbers: grids 17 and 9 in
  // slots 2 and 4 give {17, 9}.
  for (const auto& slot : slots_) {
    if (slot) indexes.push_back(slot->Index());
  }
  return indexes;
}

void EquipHechengPage::OnClickSelectEquipmentItem(size_t slot) {
  const auto& target = ChosenTarget();
  if (!slot_open_[slot] || !target) return;
  // A tap on a filled slot takes its piece out again; the picker opens only for an empty one.
  if (slots_[slot]) {
    slots_[slot].reset();
    FlushSlot(slot);
    FlushEquipHeCheng();
    return;
  }
  // The callback runs later, from the picker, so it tests its own copy of the handle before it
  // touches this page. It does not count the chance itself: the picker flushes the synthesis tabs
  // after the pick, which leads to OnFlush.
  const Handle<BaseCell> cell = hecheng_equipment_item_[slot];
  EquipmentCtrl::Instance().HeChengUpLevelBagOpen(
      {.target = *target,
       .placed = GetEquipHeChengSacrificeList(),
       .on_pick = [this, cell, slot](const HechengMaterial& material) {
         if (!cell) return;  // The tab is gone.
         slots_[slot] = material;
         FlushSlot(slot);
       }});
}

void EquipHechengPage::OnEquipComposeOperaReq() {
  if (!ChosenTarget() || GetEquipHeChengSacrificeList().empty()) return;
  const int chance = Chance();
  if (!IsReady(chance)) return;
  if (chance >= kCertain) return SendCompose();
  // Below 100, say at 60, the text names the chance and nothing is sent unless the player
  // confirms.
  UntilClose() += Alert::Ask({.text = Lang("Equip", "HeChengProbabilityText", chance),
                              .on_ok = [this] { SendCompose(); }});
}

void EquipHechengPage::SendCompose() {
  const auto& target = ChosenTarget();
  if (!target) return;
  EquipmentCtrl::SendEquipComposeOperaReq(
      static_cast<int>(COMPOSE_EQUIP_OPERA_TYPE::EQUIP_OPERA_TYPE_COMPOSE), target->item_id,
      target->compose_equip_best_attr_num, GetEquipHeChengSacrificeList());
  // The request above has already read the slots. Emptying them does not wait for a reply, and the
  // target stays chosen.
  FlushHechengEquipmentItem();
}

// Each empty, open slot takes the next candidate, in slot order, while they last.
void EquipHechengPage::OnEquipComposeOperaAddOnekey() {
  const EquipComposeRecipeRow* recipe = Recipe();
  if (!recipe) return;
  const auto candidates =
      data_.hecheng.GetHechengEquipmentItemList(*recipe, GetEquipHeChengSacrificeList());
  if (!candidates) return;
  auto next = candidates->begin();
  // With slots 2 to 4 open, slot 3 filled and one candidate, the piece goes into slot 2, the
  // candidates run out and slot 4 stays empty.
  for (size_t slot = 0; slot < slots_.size() && next != candidates->end(); ++slot) {
    if (!slot_open_[slot] || slots_[slot]) continue;
    slots_[slot] = *next++;
    FlushSlot(slot);
  }
  // No picker is involved here, so the chance has to be counted directly.
  FlushEquipHeCheng();
}

}  // namespace corvanth
