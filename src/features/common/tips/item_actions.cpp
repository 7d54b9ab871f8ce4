/*
 * Registers the tip buttons with their conditions, and takes up the use of gifts that let the
 * player choose one thing. A press may lead through a keypad and then a question, whose answers
 * come later, so those callbacks hold a copy of the item and check its grid again before going on.
 * The callbacks also capture the ItemActions object, which keeps the tokens and registrations.
 */
#include "features/common/tips/item_actions.h"

#include "base/maths.h"
#include "features/common/items/item_facts.h"
#include "features/common/tips/tips_ctrl.h"
#include "framework/language.h"
#include "player/items/bag_ctrl.h"
#include "player/role/role_ctrl.h"
#include "ui/controls/alert.h"
#include "ui/controls/num_keypad.h"
#include "ui/controls/popup_menu.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

// A click_use of this value makes Use ask for a count, with the whole stack filled in; other
// consumed items go one at a time.
constexpr int kUsesWholeStack = 2;

// With click_use at 1 and a window named, the first test fails, so only the big type can still
// make the item consumed.
bool IsConsumed(const ItemConfig& config) {
  // A material that names a window is spent there, if the player so chooses.
  return (config.click_use > 0 && config.open_panel.empty()) ||
         config.big_type == GameEnum::ITEM_BIGTYPE_EXPENSE ||
         config.big_type == GameEnum::ITEM_BIGTYPE_GIF;
}

// Only FROM_BAG itself counts here, while Sell takes each origin that IsFromBag accepts. An item
// that merely opens a window is usable too.
bool OffersUse(const TipItem& tip) {
  return tip.origin == ItemTip::FROM_BAG && !tip.config->IsEquipment() &&
         (IsConsumed(*tip.config) || !tip.config->open_panel.empty());
}

bool OffersWear(const TipItem& tip) {
  return IsFromBag(tip.origin) && tip.origin != ItemTip::FROM_GUOQI && tip.config->IsEquipment() &&
         ItemFacts::SuitsRole(*tip.config);
}

bool OffersTakeOff(const TipItem& tip) {
  return tip.origin == ItemTip::FROM_BAG_EQUIP && tip.item.frombody;
}

bool OffersSale(const TipItem& tip) { return IsFromBag(tip.origin) && tip.config->sellprice > 0; }

// Items that GetIsXiaogGui recognises have a request of their own; the others are named by the
// equipment index of their sub type, not by a grid.
void TakeOff(const TipItem& tip) {
  if (ItemData::GetIsXiaogGui(tip.item.item_id)) {
    return RoleCtrl::SendImpGuardOperaReq(IMP_GUARD_REQ_TYPE::IMP_GUARD_REQ_TYPE_TAKEOFF);
  }
  RoleCtrl::SendTakeOffEquip(EquipData::GetEquipIndexByType(tip.config->sub_type));
}

// Tells the player itself when the grid no longer matches, so callers simply stop on false.
bool CheckUnmoved(const ItemDataWrapper& item) {
  if (ItemFacts::IsStillInGrid(item)) return true;
  SysMsgCtrl::ErrorRemind(Lang("Tip", "ItemMoved"));
  return false;
}

}  // namespace

ItemActions::ItemActions() {
  const auto add = [this](std::string name, std::string_view label_key, int order, auto offered,
                          auto run) {
    scope_ += ItemTipParts::AddAction({name, Lang("Tip", label_key), order, offered, run});
  };
  const auto wear = [](const TipItem& tip) { BagCtrl::Instance().UseItem(tip.item.index); };
  add("btn_use", "Use", 10, OffersUse, [this](const TipItem& tip) { Use(tip); });
  // Shares order 10 with Use, but the two never meet on one tip: this one needs equipment and Use
  // refuses it.
  add("btn_wear", "Wear", 10, OffersWear, wear);
  add("btn_take_off", "TakeOff", 80, OffersTakeOff, TakeOff);
  add("btn_sell", "Sell", 90, OffersSale, [this](const TipItem& tip) { Sell(tip); });
  scope_ += BagCtrl::Instance().use_handlers.Add(
      [this](const ItemDataWrapper& item, const ItemConfig& config, int64_t) {
        // Only gifts with a max_open_num of 1 are taken up, and the return value repeats that
        // test.
        if (config.max_open_num == 1) ChooseFromGift(item, config);
        return config.max_open_num == 1;
      });
}

void ItemActions::ChooseFromGift(const ItemDataWrapper& gift, const ItemConfig& config) {
  std::vector<MenuEntry> choices;
  for (int slot = 0; slot < std::ssize(config.item_ids); ++slot) {
    const ItemDataWrapper content = config.Slot(slot);
    // Empty slots get no entry, yet the others keep their own slot number, because that is what is
    // sent: with slots 0 and 2 filled, the second entry sends 2.
    if (content.item_id <= 0) continue;
    const auto open = [gift, slot, price = config.need_gold] {
      if (CheckUnmoved(gift)) BagCtrl::Instance().SendUseItem(gift.index, 1, 0, price, {slot});
    };
    choices.push_back(
        {Format("%s × %d", ItemData::GetItemName(content.item_id), content.num), open});
  }
  question_ = PopupMenu::Ask(std::move(choices));
}

void ItemActions::AskCount(const ItemDataWrapper& item, std::function<void(int64_t)> then) {
  const auto answer = [item, then](int64_t count) {
    if (CheckUnmoved(item)) then(count);
  };
  // A single piece is answered before AskCount returns; a larger stack is answered when the keypad
  // is confirmed.
  if (item.num <= 1) return answer(1);
  keypad_ = NumKeypad::Ask({.value = item.num, .min = 1, .max = item.num, .on_ok = answer});
}

void ItemActions::Confirm(const ItemDataWrapper& item, std::string question,
                          std::function<void()> then) {
  question_ = Alert::Ask({.text = std::move(question), .on_ok = [item, then] {
                            if (CheckUnmoved(item)) then();
                          }});
}

void ItemActions::Use(const TipItem& tip) {
  if (!tip.config->open_panel.empty()) {
    TipsCtrl::OpenPanelByName(tip.config->open_panel, tip.item.item_id);
  }
  if (!IsConsumed(*tip.config)) return;
  // Copies the index, since the tip is only a reference and the keypad may answer after this call
  // has ended.
  const auto use = [index = tip.item.index](int64_t count) {
    BagCtrl::Instance().UseItem(index, count);
  };
  if (tip.config->click_use == kUsesWholeStack) return AskCount(tip.item, use);
  use(1);
}

void ItemActions::Sell(const TipItem& tip) {
  const ItemDataWrapper& item = tip.item;
  AskCount(item, [this, item, price = tip.config->sellprice](int64_t count) {
    // Rounded down once, on the total and not per piece: at a price of 1.5, three pieces would
    // make 4.
    const int64_t total = FloorToInt64(static_cast<double>(price) * static_cast<double>(count));
    std::string question =
        Lang("Tip", "SellAsk", ItemFacts::ColoredName(item.item_id), count, total);
    if (ItemFacts::IsUpgrade(item)) question += Lang("Tip", "SellBetter");
    Confirm(item, question, [item, count] {
      // The stack can shrink while the question is open, so the count is capped by what the grid
      // holds now: 10 asked for with 6 left sends 6. Reading the grid relies on the check that
      // Confirm makes just before.
      const int64_t held = ItemData::Instance().GetGridData(item.index)->num;
      BagCtrl::SendDiscardItem(item.index, std::min(count, held), item.item_id, held);
    });
  });
}

}  // namespace corvanth
