/*
 * Runs the synthesis tab whose recipes ask for pieces by numbered requirement and whose chance is
 * shown as 100 or 0. Choosing a target writes the requirement lines, the extra items and the open
 * slots; the picker fills slots with pieces tagged with the requirement they meet; a flush then
 * recounts and sets the button. slots_ and slot_open_ hold that state, and ResetSlots clears it
 * both for a new target and after sending. The request is arranged by requirement rather than by
 * slot.
 */
#include "features/growth/equipment/hecheng_special_page.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/hecheng_picker_view.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "protocol/forge.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

constexpr int kCertain = 100;
// Stands in the request for a requirement without a piece.
constexpr int kNoMaterial = -1;

// An extra item of the recipe; an id or count of 0 marks an unused place.
struct Stuff {
  int item_id = 0;
  int num = 0;

  bool IsSet() const { return item_id > 0 && num > 0; }
};

std::array<Stuff, EquipSpecialHechengPage::kStuffCount> StuffsOf(const JzSzComposeRow& recipe) {
  return {{{recipe.stuff1_id, recipe.stuff1_num}, {recipe.stuff2_id, recipe.stuff2_num}}};
}

std::string ItemName(int item_id) {
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  return config ? config->name : "";
}

// The requirement texts of one family: order, star count and colour name of a requirement.
std::string NeedText(const JzSzComposeRow& recipe, int variant) {
  // A tis_id of 1 with variant 4 gives the key NeedEquip4; any other tis_id gives NeedSZEquip4.
  const std::string key = Format(recipe.tis_id == 1 ? "NeedEquip%d" : "NeedSZEquip%d", variant);
  const auto words = [](const SpecialRequirement& need) {
    return std::tuple{need.order, need.star_num, LangAt("Common", "ItemQualityColor", need.color)};
  };
  // Requirement 1 is read without a test, so a recipe passed here must have it; requirement 2 is
  // needed only for variant 4, whose text names both.
  const auto [order1, star1, color1] = words(*recipe.Requirement(1));
  if (variant != 4) return Lang("Equip", key, order1, star1, color1);
  const auto [order2, star2, color2] = words(*recipe.Requirement(2));
  return Lang("Equip", key, order1, star1, color1, order2, star2, color2);
}

// The variant of the second line by the target's star count; 0 for an empty line.
int SecondLineVariant(const JzSzComposeRow& recipe, bool one_stuff) {
  // A target with 2 stars, one extra item and piece orders 6 and 7 gets variant 4, which names
  // both requirements; with equal orders or a second extra item it gets 2.
  switch (recipe.new_star_num) {
    case 1:
      return 1;
    case 2:
      return one_stuff && recipe.equip1_order != recipe.equip2_order ? 4 : 2;
    case 3:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

EquipSpecialHechengPage::EquipSpecialHechengPage(EquipmentData& data)
    : HechengTab(data, kHechengPartCount, false) {}

std::vector<HechengGroup> EquipSpecialHechengPage::Groups() const {
  return data_.hecheng.GetSpecialHeChengAccordionDataList(2);
}

void EquipSpecialHechengPage::LoadPanel() {
  hecheng_special_target_ =
      Place<BaseCell>("ph_special_target", ItemTipOrigin::FROM_EQUIMENT_HECHENG);
  for (size_t place = 0; place < hecheng_special_must_list_.size(); ++place) {
    hecheng_special_must_list_[place] = Place<BaseCell>(Format("ph_special_must_%d", place + 1));
  }
  for (size_t slot = 0; slot < hecheng_special_item_.size(); ++slot) {
    BaseCell& cell = Place<BaseCell>(Format("ph_special_slot_%d", slot + 1));
    cell.SetIsShowTips(false);
    cell.AddClickEventListener([this, slot] { OnClickSelectSpecialEquipItem(slot); });
    // Slots begin locked and out of reach of taps. They stay so until a target with a recipe is
    // chosen, since only ResetSlots opens them.
    cell.SetTouchEnabled(false);
    cell.SetBgTa(ResPath::GetCommon("cell_lock"));
    hecheng_special_item_[slot] = cell;
  }
  hecheng_special_num_text_ = Place<NumberBar>("ph_special_chance", ResPath::GetCommon("num_107_"),
                                               NumberBarGravity::Center);
  hecheng_special_num_text_->SetNumUnit("%");
  hecheng_special_num_text_->SetNumber(0);
  OnClick("btn_special_compose", [this] { OnSpecialEquipComposeOperaReq(); });
  Button("btn_special_compose").SetEnabled(false);
}

void EquipSpecialHechengPage::ShowIndexCallBack() {
  HechengTab::ShowIndexCallBack();
  // The number of extra items held can change while the tab is shown, and the button depends on
  // it.
  UntilHidden() += ItemData::Instance().NotifyDataChangeCallBack(
      [this](const ItemChange& change) { FlushSpecialHechengMaterialNum(change.item_id); });
}

void EquipSpecialHechengPage::OnFlush(const FlushRequests&) { FlushSpecialEquipHeCheng(); }

const JzSzComposeRow* EquipSpecialHechengPage::Recipe() const {
  const auto& target = ChosenTarget();
  if (!target) return nullptr;
  return data_.hecheng.GetHechengSpecialCfg(target->item_id, target->compose_equip_best_attr_num);
}

void EquipSpecialHechengPage::SelectTarget(const HechengTarget& target) {
  SelectSpecialEquipment(target);
}

// Without a recipe the panel keeps what it showed.
void EquipSpecialHechengPage::SelectSpecialEquipment(const HechengTarget& target) {
  const JzSzComposeRow* recipe = Recipe();
  if (!recipe) return;
  FlushNeedLines(*recipe);
  const auto stuffs = StuffsOf(*recipe);
  for (size_t place = 0; place < stuffs.size(); ++place) {
    BaseCell& cell = *hecheng_special_must_list_[place];
    if (stuffs[place].IsSet()) {
      cell.SetCost(stuffs[place].item_id, stuffs[place].num);
    } else {
      cell.SetData({});
      cell.SetBgTa(ResPath::GetCommon("cell_lock"));
    }
  }
  ItemDataWrapper shown{.item_id = recipe->equip_id, .num = 1, .has_param = 1};
  shown.param.star_level = target.compose_equip_best_attr_num;
  hecheng_special_target_->SetData(shown);
  hecheng_special_target_->SetStars(target.compose_equip_best_attr_num);
  ResetSlots(*recipe);
}

void EquipSpecialHechengPage::FlushNeedLines(const JzSzComposeRow& recipe) {
  std::string first;
  std::string second;
  // Without an extra item the requirement of the pieces moves up to the first line and the second
  // stays empty.
  if (recipe.stuff1_id == 0) {
    first = NeedText(recipe, 1);
  } else {
    const bool one_stuff = recipe.stuff2_id == 0;
    first = one_stuff
                ? Lang("Equip", "SuitRankDeficient1", ItemName(recipe.stuff1_id), recipe.stuff1_num)
                : Lang("Equip", "SuitRankDeficient2", ItemName(recipe.stuff1_id), recipe.stuff1_num,
                       ItemName(recipe.stuff2_id), recipe.stuff2_num);
    const int variant = SecondLineVariant(recipe, one_stuff);
    if (variant != 0) second = NeedText(recipe, variant);
  }
  Rich("rich_special_need_1").Set(first);
  Rich("rich_special_need_2").Set(second);
}

void EquipSpecialHechengPage::ResetSlots(const JzSzComposeRow& recipe) {
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    slots_[slot].reset();
    // The first slots open here: a count of 2 opens slots 0 and 1. The common page opens its last
    // ones instead.
    slot_open_[slot] = static_cast<int>(slot) < recipe.consume_equip_count;
    FlushSlot(slot);
  }
  hecheng_special_num_text_->SetNumber(0);
  Button("btn_special_compose").SetEnabled(false);
}

void EquipSpecialHechengPage::FlushSlot(size_t slot) {
  BaseCell& cell = *hecheng_special_item_[slot];
  cell.SetData(slots_[slot] ? slots_[slot]->item : ItemDataWrapper{});
  cell.SetBgTa(ResPath::GetCommon(slot_open_[slot] ? "part_128" : "cell_lock"));
  cell.SetTouchEnabled(slot_open_[slot]);
}

bool EquipSpecialHechengPage::MaterialsComplete(const JzSzComposeRow& recipe) const {
  // Pieces are only counted here; the requirement each one stands for was set when it was picked.
  return std::ssize(GetSpecialEquipHeChengSacrificeList()) >= recipe.consume_equip_count;
}

bool EquipSpecialHechengPage::StuffsComplete(const JzSzComposeRow& recipe) {
  // Unused places are passed over, so a recipe without extra items is complete at once.
  for (const Stuff& stuff : StuffsOf(recipe)) {
    if (stuff.IsSet() && ItemData::Instance().GetItemNumInBagById(stuff.item_id) < stuff.num) {
      return false;
    }
  }
  return true;
}

void EquipSpecialHechengPage::FlushSpecialEquipHeCheng() {
  const JzSzComposeRow* recipe = Recipe();
  if (!recipe) return;
  const bool materials = MaterialsComplete(*recipe);
  // The number tells only about the pieces, so it can read 100 while the button stays off for want
  // of an extra item.
  hecheng_special_num_text_->SetNumber(materials ? kCertain : 0);
  Button("btn_special_compose").SetEnabled(materials && StuffsComplete(*recipe));
}

void EquipSpecialHechengPage::FlushSpecialHechengMaterialNum(int item_id) {
  const JzSzComposeRow* recipe = Recipe();
  if (!recipe) return;
  const auto stuffs = StuffsOf(*recipe);
  // Only a change to one of this recipe's extra items leads to a recount.
  const bool shown = std::ranges::any_of(
      stuffs, [item_id](const Stuff& stuff) { return stuff.IsSet() && stuff.item_id == item_id; });
  if (shown) FlushSpecialEquipHeCheng();
}

std::vector<PlacedSpecial> EquipSpecialHechengPage::GetSpecialEquipHeChengSacrificeList() const {
  std::vector<PlacedSpecial> placed;
  for (const auto& slot : slots_) {
    // The requirement number goes along because neither the slot nor the place in this list tells
    // it.
    if (slot) placed.push_back({.index = slot->Index(), .type_index = slot->type_index});
  }
  return placed;
}

void EquipSpecialHechengPage::OnClickSelectSpecialEquipItem(size_t slot) {
  const auto& target = ChosenTarget();
  if (!slot_open_[slot] || !target) return;
  if (slots_[slot]) {
    slots_[slot].reset();
    FlushSlot(slot);
    FlushSpecialEquipHeCheng();
    return;
  }
  // The copy of the handle is tested before this page is touched, as the pick may come after the
  // tab is gone. The recount follows from the flush that the picker sends.
  const Handle<BaseCell> cell = hecheng_special_item_[slot];
  EquipmentCtrl::Instance().HeChengUpLevelBagOpen(
      {.target = *target,
       .placed_special = GetSpecialEquipHeChengSacrificeList(),
       .on_pick = [this, cell, slot](const HechengMaterial& material) {
         if (!cell) return;  // The tab is gone.
         slots_[slot] = material;
         FlushSlot(slot);
       }});
}

// The request names the materials by requirement, whatever slot each sits in.
void EquipSpecialHechengPage::OnSpecialEquipComposeOperaReq() {
  const auto& target = ChosenTarget();
  const JzSzComposeRow* recipe = Recipe();
  if (!target || !recipe) return;
  // The conditions of the button are tested again at the moment of sending.
  if (!MaterialsComplete(*recipe) || !StuffsComplete(*recipe)) return;
  std::vector<int> by_requirement(kSlotCount, kNoMaterial);
  for (const PlacedSpecial& placed : GetSpecialEquipHeChengSacrificeList()) {
    // Requirement numbers count from 1: a piece from grid 12 for requirement 2 goes to place 1,
    // even if it sits in slot 0. A number outside the range is left out, and places without a
    // piece keep kNoMaterial.
    if (placed.type_index >= 1 && placed.type_index <= kSlotCount) {
      by_requirement[static_cast<size_t>(placed.type_index - 1)] = placed.index;
    }
  }
  EquipmentCtrl::SendEquipComposeOperaReq(
      static_cast<int>(COMPOSE_EQUIP_OPERA_TYPE::EQUIP_OPERA_TYPE_COMPOSE), target->item_id,
      target->compose_equip_best_attr_num, by_requirement);
  // This comes last because the list above is built from the slots it empties.
  ResetSlots(*recipe);
}

}  // namespace corvanth
