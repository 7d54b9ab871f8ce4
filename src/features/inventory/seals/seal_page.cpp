/*
 * Draws the seal tab and keeps it current. LoadCallBack places the ring of slots, the bag grid and
 * the power number, wires the buttons to the pop-ups that SealCtrl opens, and ties redraws to
 * SealCtrl's change signal and to changes in held items. A flush reads the bag, slots, power and
 * red dots afresh from SealData, so the page keeps no seal state of its own.
 */
#include "features/inventory/seals/seal_page.h"

#include "features/common/items/held_items.h"
#include "features/common/money_bar.h"
#include "features/inventory/seals/seal_ctrl.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "ui/controls/desc_tip.h"

namespace corvanth {

void SealPage::LoadCallBack() {
  slots_ = PlaceSealRing(*this);
  bag_ = Place<ScrollGrid<BaseCell>>("ph_seal_bag");
  bag_->SetRowFactory([] { return std::make_unique<BaseCell>(ItemTip::FROM_SHENGYIN); });
  bag_->CreateCells(kSealBagSize);
  capability_ = Place<NumberBar>("ph_seal_power", ResPath::GetCommon("num_107_"));
  Place<MoneyBar>("ph_seal_gold", std::vector<std::string>{"gold"});

  // The handlers capture the singleton that this reference names, not a local object, so they stay
  // valid once LoadCallBack has returned.
  SealCtrl& ctrl = SealCtrl::Instance();
  OnClick("btn_shenghun", [&ctrl] { ctrl.OpenShengYinShengHun(); });
  OnClick("btn_total_attr", [&ctrl] { ctrl.OpenShengYinAttr(); });
  OnClick("btn_attr_add", [&ctrl] { ctrl.OpenShengYinLevelBonus(); });
  OnClick("btn_suit_preview", [&ctrl] { ctrl.OpenShengYinSuitPreview(); });
  OnClick("btn_one_key_resoly", [&ctrl] { ctrl.OpenShengYinResolve(); });
  OnClick("btn_shengyin_strength", [&ctrl] { ctrl.OpenShengYinStrength(); });
  OnClick("btn_tip", [] {
    DescTip::SetContent(Lang("ShengYin", "ShengYinTipContent"),
                        Lang("ShengYin", "ShengYinTipTitle"));
  });
  UntilRelease() += ctrl.changed.Connect([this] { Flush(); });
  UntilRelease() += HeldItems::Watch([this] { Flush(); });
}

void SealPage::OnFlush(const FlushRequests&) {
  bag_->SetDataList(data_.BagCells());
  for (int part = 1; part <= kSealSlotCount; ++part) DrawSlot(part);
  capability_->SetNumber(data_.Capability());
  Button("btn_shenghun").SetRedDot(data_.GetSealSoulRemind());
  Button("btn_shengyin_strength").SetRedDot(data_.GetSealStrengthRemind());
}

void SealPage::DrawSlot(int part) {
  const Seal seal = data_.Worn(part);
  // Parts count from 1 and the ring from 0: part 10 is drawn in slots_[9].
  BaseCell& cell = *slots_[part - 1];
  const bool is_open = RoleData::Level() >= data_.Sheets().GetSealSlotOpenLevelByIndex(part);
  cell.SetHint(is_open ? LangAt("ShengYin", "PartName", part) : "");
  cell.SetData({.item_id = seal.item_id, .num = 1});
  // Level 5 reads "+5"; an empty slot or a seal at level 0 gets an empty text.
  cell.SetRightBottomText(seal.item_id != 0 && seal.level > 0 ? Format("+%d", seal.level) : "");
  cell.SetOpen(is_open);
  cell.SetRedDot(data_.HasBetterFor(part), "remind_bg3");
}

}  // namespace corvanth
