#include "features/inventory/seals/seal_ctrl.h"

#include "features/common/items/held_items.h"
#include "features/common/tips/item_tip_parts.h"
#include "features/inventory/bag/role_bag_data.h"
#include "features/inventory/seals/seal_attr_view.h"
#include "features/inventory/seals/seal_page.h"
#include "features/inventory/seals/seal_render.h"
#include "features/inventory/seals/seal_resolve_view.h"
#include "features/inventory/seals/seal_soul_view.h"
#include "features/inventory/seals/seal_strength_view.h"
#include "features/inventory/seals/seal_suit_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"

namespace corvanth {

struct SealCtrl::Windows {
  ShengYinStrength strength;
  ShengYinShengHun souls;
  ShengYinReSolve resolve;
  ShengYinSuitPreview suits;
  ShengYinAttrTip totals;
  ShengYinLevelBonusTip level_bonus;
};

SealCtrl::SealCtrl() : windows_(std::make_unique<Windows>()) {
  AddMirrors();
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::rolebag_shengyin, [this] { return data_.GetSealTotalRemind(); },
      {.gate = RemindCfg{.tab_name = "rolebag_shengyin",
                         .open_view_name = GuideModuleName::Bag,
                         .btn_name = "Seals"}});
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::Bag),
                                 {.index = ROLEBAG_TAB_TYPE::SY,
                                  .label = LangAt("Bag", "TabGrop", 5),
                                  .page = PageOf<SealPage>(),
                                  .config_tab = {{"shengyin_ui_cfg", "layout_shengyin"}},
                                  .remind_id = std::string(RemindId::rolebag_shengyin)});
  AddItemSeams();
  scope_ += Tour::Add(windows_->strength);
  scope_ += Tour::Add(windows_->souls);
  scope_ += Tour::Add(windows_->resolve);
  scope_ += Tour::Add(windows_->suits);
  scope_ += Tour::Add(windows_->totals);
  scope_ += Tour::Add(windows_->level_bonus);
}

SealCtrl::~SealCtrl() = default;

void SealCtrl::AddMirrors() {
  const auto announce = [this] { changed.Emit(); };
  RegisterMirror(data_.bag, {RemindId::rolebag_shengyin});
  RegisterMirror(data_.slots, {RemindId::rolebag_shengyin});
  RegisterMirror(data_.base, {RemindId::rolebag_shengyin});
  scope_ += data_.bag.Connect(announce);
  scope_ += data_.slots.Connect(announce);
  scope_ += data_.base.Connect(announce);
  scope_ += data_.bag.Connect([] { HeldItems::Instance().changed_elsewhere.Emit(); });
}

void SealCtrl::AddItemSeams() {
  scope_ += HeldItems::Instance().kept_elsewhere.Add([this](int item_id) -> std::optional<int64_t> {
    if (!data_.GetItemIsSealByItemId(item_id)) return std::nullopt;
    return data_.GetSealItemNum(item_id);
  });
  scope_ += ItemTipParts::AddSection([this](const TipItem& tip) {
    const SealItemRow* seal = data_.GetItemIsSealByItemId(tip.item.item_id);
    const SealAttrRow* row =
        seal ? data_.Sheets().GetSealAttrData(seal->slot_index, seal->order) : nullptr;
    if (!row) return ItemTipSection{};
    return ItemTipSection{10, Lang("Tip", "Attributes"),
                          SealAttrLines(row->Attrs(), Theme::GetColor("green").Hex())};
  });
  scope_ += ItemTipParts::AddAction(
      {"btn_wear_seal", Lang("ShengYin", "Wear"), 10,
       [](const TipItem& tip) { return tip.origin == ItemTipOrigin::FROM_SHENGYIN; },
       [this](const TipItem& tip) {
         if (data_.IsStillInBag(tip.item)) SendUseShengYin(SEAL_OPERA_TYPE_PUT_ON, tip.item.index);
       }});
}

void SealCtrl::SendUseShengYin(SEAL_OPERA_TYPE type, int param1, int param2) {
  Send(CSSealReq{type, param1, param2});
}

void SealCtrl::SendUseShengYinResolve(std::vector<int> bag_indexes) {
  const int count = std::min(static_cast<int>(bag_indexes.size()), kSealBagSize);
  bag_indexes.resize(kSealBagSize);
  Send(CSSealReqRecycle{count, std::move(bag_indexes)});
}

void SealCtrl::OpenShengYinStrength() { windows_->strength.Open(); }
void SealCtrl::OpenShengYinShengHun() { windows_->souls.Open(); }
void SealCtrl::OpenShengYinResolve() { windows_->resolve.Open(); }
void SealCtrl::OpenShengYinSuitPreview() { windows_->suits.Open(); }
void SealCtrl::OpenShengYinAttr() { windows_->totals.Open(); }
void SealCtrl::OpenShengYinLevelBonus() { windows_->level_bonus.Open(); }

REGISTER_CONTROLLER(SealCtrl);

}  // namespace corvanth
