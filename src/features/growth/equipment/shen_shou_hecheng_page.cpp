/*
 * Lets the player combine three pieces, and for some recipes an extra item, into the target chosen
 * in the shared grid. The placed pieces live in slots_, and slot_open_ says which slots react to
 * taps; FlushSlot draws both, so it has to follow each change to them. The chance and the compose
 * button are worked out from the slots and the bag by FlushSSEquipHeCheng. Choosing a target or
 * sending a request empties the slots.
 */
#include "features/growth/equipment/shen_shou_hecheng_page.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/hecheng_picker_view.h"
#include "features/growth/shen_shou/shen_shou_ctrl.h"
#include "features/growth/shen_shou/shen_shou_equip_cell.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

// The chance bar shows either this or 0; there is nothing in between.
constexpr int kCertain = 100;
// Slots 1 and 2 never open: a synthesis takes three pieces.
constexpr size_t kFirstOpenSlot = 2;

}  // namespace

ShenShouHechengPage::ShenShouHechengPage(EquipmentData& data)
    : HechengTab(data, kPartCount, true) {}

std::vector<HechengGroup> ShenShouHechengPage::Groups() const {
  return data_.hecheng.GetSSEquipHeChengAccordionDataList();
}

void ShenShouHechengPage::LoadPanel() {
  sshecheng_target_item_ = Place<ShenShouEquipCell>("ph_ss_target");
  sshecheng_target_item_->SetTipFrom(ShenShouEquipTip::FROM_EQUIMENT_HECHENG);
  sshecheng_must_item_ = Place<BaseCell>("ph_ss_must");
  for (size_t slot = 0; slot < sshecheng_equipment_item_.size(); ++slot) {
    ShenShouEquipCell& cell = Place<ShenShouEquipCell>(Format("ph_ss_slot_%d", slot + 1));
    // A tap places or removes a piece, so the slot cells do not open a tip.
    cell.SetShowsTip(false);
    cell.AddClickEventListener([this, slot] { OnClickSelectSSEquipmentItem(slot); });
    sshecheng_equipment_item_[slot] = cell;
  }
  sshecheng_num_text_ =
      Place<NumberBar>("ph_ss_chance", ResPath::GetCommon("num_107_"), NumberBarGravity::Center);
  sshecheng_num_text_->SetNumUnit("%");
  OnClick("btn_ss_compose", [this] { OnSSEquipComposeOperaReq(); });
  OnClick("btn_ss_onekey", [this] { OnSSEquipComposeOperaAddOnekey(); });
}

void ShenShouHechengPage::ShowIndexCallBack() {
  HechengTab::ShowIndexCallBack();
  // The bag is watched only while the tab is shown, so the subscription is made anew at each
  // showing.
  UntilHidden() += ItemData::Instance().NotifyDataChangeCallBack(
      [this](const ItemChange& change) { FlushSSHechengMaterialNum(change.item_id); });
}

void ShenShouHechengPage::OnFlush(const FlushRequests&) { FlushSSEquipHeCheng(); }

const ShenShouComposeRow* ShenShouHechengPage::Recipe() const {
  // Looked up from the chosen target at each call, so no recipe pointer is kept that could belong
  // to an earlier choice.
  const auto& target = ChosenTarget();
  if (!target) return nullptr;
  return data_.hecheng.GetSSEquinHechengItemData(target->compose_equip_best_attr_num,
                                                 target->item_id);
}

void ShenShouHechengPage::SelectTarget(const HechengTarget& target) {
  SelectCommonSSEquipment(target);
}

void ShenShouHechengPage::SelectCommonSSEquipment(const HechengTarget& target) {
  // Runs before the recipe check, so pieces placed for the previous target are gone even if the
  // new one has no recipe. The base class has already stored the new target, which is what opens
  // the slots here.
  FlushSSHechengEquipmentItem();
  const ShenShouComposeRow* recipe = Recipe();
  if (!recipe) return;
  const int stars = target.compose_equip_best_attr_num;
  sshecheng_target_item_->SetShenShouData(
      ShenShouEquipItem{.item_id = target.item_id, .star_level = stars});
  // The target's stars stand in one badge with their count, as on the grid's parts.
  sshecheng_target_item_->SetStars(0);
  Show("img_ss_target_star", stars > 0);
  Text("lbl_ss_target_star").Set(stars > 0 ? Format("%d", stars) : "");
  // An item id of 0 means that the recipe asks for no extra item, and its cell is shown locked.
  if (recipe->item_id != 0) {
    sshecheng_must_item_->SetCost(recipe->item_id, recipe->item_num);
  } else {
    sshecheng_must_item_->SetData({});
    sshecheng_must_item_->SetBgTa(ResPath::GetCommon("cell_lock"));
  }
  FlushTips(*recipe);
}

void ShenShouHechengPage::FlushTips(const ShenShouComposeRow& recipe) {
  const std::string quality = LangAt("ShenShou", "ItemDesc", recipe.need_qualit);
  const ItemConfig* stuff = ItemData::GetItemConfig(recipe.item_id);
  // The first text also names the extra item and its count; the second covers only the pieces,
  // with their stars and quality.
  Rich("rich_ss_need")
      .Set(recipe.item_id != 0
               ? Lang("Equip", "ShenShouHeChengTip1", stuff ? stuff->name : "", recipe.item_num,
                      recipe.need_start_num, quality, kPieces)
               : Lang("Equip", "ShenShouHeChengTip2", recipe.need_start_num, quality, kPieces));
}

void ShenShouHechengPage::FlushSSHechengEquipmentItem() {
  const bool chosen = ChosenTarget().has_value();
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    slots_[slot].reset();
    // With a target chosen, indexes 0 and 1 stay locked and those from 2 on open; without one, all
    // are locked.
    slot_open_[slot] = chosen && slot >= kFirstOpenSlot;
    FlushSlot(slot);
  }
  sshecheng_num_text_->SetNumber(0);
  Button("btn_ss_compose").SetEnabled(false);
}

void ShenShouHechengPage::FlushSlot(size_t slot) {
  ShenShouEquipCell& cell = *sshecheng_equipment_item_[slot];
  cell.SetShenShouData(slots_[slot]);
  cell.SetBgTa(ResPath::GetCommon(slot_open_[slot] ? "part_128" : "cell_lock"));
  cell.SetTouchEnabled(slot_open_[slot]);
}

// Exactly three pieces, and the extra item in the count the recipe asks.
bool ShenShouHechengPage::IsReady() const {
  const ShenShouComposeRow* recipe = Recipe();
  // std::ssize gives a signed count, so it compares with kPieces without mixing signed and
  // unsigned.
  if (!recipe || std::ssize(GetEquipSSHeChengSacrificeList()) != kPieces) return false;
  // Here 0 again stands for no extra item, so the pieces alone are enough.
  return recipe->item_id == 0 ||
         ItemData::Instance().GetItemNumInBagById(recipe->item_id) >= recipe->item_num;
}

void ShenShouHechengPage::FlushSSEquipHeCheng() {
  if (!ChosenTarget()) {
    Button("btn_ss_compose").SetEnabled(false);
    return;
  }
  const bool full = std::ssize(GetEquipSSHeChengSacrificeList()) == kPieces;
  // The chance depends on the pieces alone, the button on the extra item too. With three pieces
  // placed and 4 of 5 extra items in the bag, the bar shows 100 while the button stays disabled.
  sshecheng_num_text_->SetNumber(full ? kCertain : 0);
  Button("btn_ss_compose").SetEnabled(IsReady());
}

void ShenShouHechengPage::FlushSSHechengMaterialNum(int item_id) {
  const ShenShouComposeRow* recipe = Recipe();
  // Bag changes to other items are ignored, as they cannot alter whether the recipe's extra item
  // suffices.
  if (recipe && recipe->item_id != 0 && recipe->item_id == item_id) FlushSSEquipHeCheng();
}

std::vector<int> ShenShouHechengPage::GetEquipSSHeChengSacrificeList() const {
  std::vector<int> indexes;
  // Keeps slot order and leaves out empty slots: pieces with indexes 14 and 9 in the third and
  // fifth slots give 14, 9. The size of this list is the number of pieces placed.
  for (const auto& slot : slots_) {
    if (slot) indexes.push_back(slot->index);
  }
  return indexes;
}

void ShenShouHechengPage::OnClickSelectSSEquipmentItem(size_t slot) {
  const auto& target = ChosenTarget();
  if (!slot_open_[slot] || !target) return;
  // A tap on a filled slot takes its piece out and does not open the picker; the chance and the
  // button follow at once.
  if (slots_[slot]) {
    slots_[slot].reset();
    FlushSlot(slot);
    FlushSSEquipHeCheng();
    return;
  }
  // The callback holds this handle because it may run after the tab is released. The handle is
  // tested first, before anything is reached through the page pointer.
  const Handle<ShenShouEquipCell> cell = sshecheng_equipment_item_[slot];
  EquipmentCtrl::Instance().SSHeChengUpLevelBagOpen(
      {.target = *target,
       .placed = GetEquipSSHeChengSacrificeList(),
       .on_pick = [this, cell, slot](const ShenShouEquipItem& piece) {
         if (!cell) return;  // The tab is gone.
         slots_[slot] = piece;
         FlushSlot(slot);
       }});
}

// The target's star count is not sent: the recipe knows it.
void ShenShouHechengPage::OnSSEquipComposeOperaReq() {
  const auto& target = ChosenTarget();
  if (!target) return;
  const std::vector<int> placed = GetEquipSSHeChengSacrificeList();
  // The request reads three entries from the list, so a shorter one must not get past this line.
  if (std::ssize(placed) < kPieces) return;
  ShenShouCtrl::SendShenshouOperaReq(SHENSHOU_REQ_TYPE::SHENSHOU_REQ_TYPE_COMPOSE, target->item_id,
                                     placed[0], placed[1], placed[2]);
  // The slots are emptied as soon as the request is sent, without waiting for a result, so a
  // second tap finds no pieces to send again.
  FlushSSHechengEquipmentItem();
}

void ShenShouHechengPage::OnSSEquipComposeOperaAddOnekey() {
  const ShenShouComposeRow* recipe = Recipe();
  if (!recipe) return;
  const std::vector<ShenShouEquipItem> candidates =
      data_.hecheng.GetSSHechengEquipmentItemList(*recipe, GetEquipSSHeChengSacrificeList());
  auto next = candidates.begin();
  // The candidate moves on only when a slot takes it. With the third slot filled and candidates A
  // and B, A goes to the fourth and B to the fifth. If candidates run out first, the remaining
  // slots stay empty.
  for (size_t slot = 0; slot < slots_.size() && next != candidates.end(); ++slot) {
    if (!slot_open_[slot] || slots_[slot]) continue;
    slots_[slot] = *next++;
    FlushSlot(slot);
  }
  // One refresh after the loop covers all the slots filled in it, and it also runs when no
  // candidate was found.
  FlushSSEquipHeCheng();
}

}  // namespace corvanth
