/*
 * Keeps offers on a stack and shows the last one with a six-second count-down. Adding, opening,
 * closing and answering all lead to UpdateShow, which discards offers whose item is gone and then
 * shows the top one or closes the window. A tap or the end of the count-down reaches ClickHandler,
 * which removes the offer and refreshes the window before it acts. Accept then chooses between
 * opening a panel, a use request, an equip request and the offer's own callback.
 */
#include "features/guidance/item_prompts/key_use_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "base/status.h"
#include "features/commerce/recharge/recharge_api.h"
#include "features/common/items/base_cell.h"
#include "features/common/tips/tips_api.h"
#include "features/guidance/item_prompts/prompt_card.h"
#include "framework/language.h"
#include "player/items/bag_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/popup_queue.h"

namespace corvanth {
namespace {

constexpr double kOfferSeconds = 6;
// A tick may land a hair past its whole second.
constexpr double kTickSlack = 1e-6;

constexpr double kHoldBackSeconds = 30;
// The click_use value that spends the whole stack in one request; with another value one piece is
// used.
constexpr int kUsesWholeStack = 2;
constexpr int kUseLabel = 1;
constexpr int kGoLabel = 3;

// Whole seconds, rounded up.
int64_t SecondsLeft(double elapsed, double total) {
  // Of 6 seconds, 0.5 elapsed leaves 5.5 and shows 6. At 0.9999999 elapsed the rest is 5.0000001,
  // which the slack brings just under 5, so 5 is shown and not 6.
  return static_cast<int64_t>(std::ceil(total - elapsed - kTickSlack));
}

int64_t CountOf(const ItemOffer& offer) {
  return ItemData::Instance().GetItemNumInBagByIndex(offer.index, offer.id);
}

bool CheckUnmoved(int index, int item_id) {
  if (ItemData::Instance().IsValidItem(index, item_id)) return true;
  SysMsgCtrl::ErrorRemind(Lang("Common", "KeyUseItemError"));
  return false;
}

}  // namespace

KeyUseView::KeyUseView()
    : XuiBaseView(PromptCard::Settings("layout_key_use", {1, 0.5}, {-92, 110})) {
  PopupQueue::Enlist(*this, std::string(PromptCard::kPopupGroup));
  // Closing drops the top offer, and UpdateShow opens the window again if others wait. The check
  // is needed because UpdateShow also closes the window when the stack is empty, where pop_back
  // would be undefined.
  on_closed_ = Closed().Connect([this] {
    if (!item_list_.empty()) item_list_.pop_back();
    UpdateShow();
  });
}

void KeyUseView::LoadCallBack(int, int) {
  OnClick("btn_key_use", [this] { ClickHandler(true); });
}

// The offers may have waited for their turn to show.
void KeyUseView::OpenCallBack() { UpdateShow(); }

bool KeyUseView::OpensWindow(const ItemConfig& config) {
  return config.big_type == GameEnum::ITEM_BIGTYPE_OTHER && config.is_tip_use == 1;
}

// The member holds a point in time, not a length: after an acceptance at 100 it is 130, and items
// are held back until the clock reaches that.
bool KeyUseView::HoldsBackWindowItems() const { return Status::NowTime() < min_surplus_time_; }

std::optional<Vec2> KeyUseView::GetItemCelloWorldPos() const {
  const Node* cell = FindNode("ph_cell");
  return cell ? std::optional(cell->BoundsOnScreen().Center()) : std::nullopt;
}

std::optional<GuideTarget> KeyUseView::GetGuideUI() const {
  // The button is looked up only when the window is open, loaded and has an offer. The action
  // captures nothing and finds the view through Instance() when it runs.
  if (!IsOpen() || !IsLoaded() || item_list_.empty()) return {};
  return GuideTarget{.node = Button("btn_key_use"),
                     .action = [] { Instance().ClickHandler(true); }};
}

void KeyUseView::AddItem(ItemOffer offer) {
  // Matched by id alone, so the same item in a second grid is ignored while the first is on the
  // stack.
  if (FindBy(item_list_, &ItemOffer::id, offer.id)) return;
  item_list_.push_back(std::move(offer));
  UpdateShow();
}

void KeyUseView::UpdateShow() {
  // The running clock belongs to an offer that may no longer be on top. One that was covered by a
  // newer offer gets its full six seconds when it surfaces.
  count_down_.Reset();
  while (!item_list_.empty()) {
    const ItemOffer& offer = item_list_.back();
    // An item may have been used or moved while its offer waited. ShowOffer relies on this check
    // when it dereferences the config and the grid.
    if (ItemData::GetItemConfig(offer.id) && CountOf(offer) > 0) return ShowOffer(offer);
    item_list_.pop_back();
  }
  Close();
}

void KeyUseView::ShowOffer(const ItemOffer& offer) {
  // Nothing is drawn yet: OpenCallBack calls UpdateShow, which comes back here with the window
  // open.
  if (!IsOpen()) return Open();
  const ItemConfig& config = *ItemData::GetItemConfig(offer.id);
  const ItemDataWrapper& item = *ItemData::Instance().GetGridData(offer.index);
  const std::string caption = Format("%s x%d", config.name, item.num);
  PromptCard::Show(*this, item, "item_name_txt", caption)
      .SetHideNumTxtLessNum(PromptCard::kCountShownFrom);
  Text("lbl_title").Set(LangAt("Guide", "KeyuseTitleLable", config.IsEquipment() ? 2 : 1));

  // The count-down keeps this function after ShowOffer returns, so config must refer to the record
  // that GetItemConfig points to and not to a local copy. Only the caption for equipment shows the
  // seconds.
  const auto label = [this, &config](double elapsed, double total) {
    const int use = OpensWindow(config) ? kGoLabel : kUseLabel;
    Button("btn_key_use")
        .SetCaption(config.IsEquipment()
                        ? Lang("Common", "EquimentTip", SecondsLeft(elapsed, total))
                        : LangAt("Guide", "KeyuseBtnLable", use));
  };
  label(0, kOfferSeconds);
  count_down_ = CountDownManager::AddCountDown(
      "key_use_countdown", {.total_time = kOfferSeconds, .on_update = label, .on_complete = [this] {
                              ClickHandler(false);
                            }});
}

void KeyUseView::ClickHandler(bool is_clicked) {
  if (item_list_.empty()) return Close();
  // Off the stack first: accepting may bring new offers, or close every window.
  const ItemOffer offer = item_list_.back();
  item_list_.pop_back();
  // If this closes the window, the stack is already empty and the Closed handler has nothing more
  // to drop.
  UpdateShow();
  // Runs for a tap and for a timeout alike. Accept checks the same flag so that the callback does
  // not run again.
  if (offer.click_callback && offer.is_end_callback) offer.click_callback();
  if (!is_clicked) return;
  ItemPrompts::Instance().offer_accepted.Emit(offer.id);
  recharge::UseVipCardOpenVip(offer.id);
  Accept(offer, *ItemData::GetItemConfig(offer.id));
}

void KeyUseView::Accept(const ItemOffer& offer, const ItemConfig& config) {
  if (OpensWindow(config)) {
    min_surplus_time_ = Status::NowTime() + kHoldBackSeconds;
    FunOpen::Instance().OpenViewNameByCfg(config.open_panel);
    return;
  }
  if (!config.IsEquipment()) {
    // A callback that has run has dealt with the item: sending the ordinary use request after it
    // as well would use the item a second time (a blessing box opened twice from one tap).
    if (offer.click_callback && offer.is_end_callback) return;
    const int64_t num = config.click_use == kUsesWholeStack ? CountOf(offer) : 1;
    return ReqUseItem(offer.index, offer.id, num, config.need_gold);
  }
  // Pieces of a growth line are sent as items to use, at no price, and need no equip index.
  if (ItemData::GetIsJinjieEquip(config.sub_type)) return ReqUseItem(offer.index, offer.id, 1, 0);
  const int equip_index = EquipData::GetEquipIndexByType(config.sub_type);
  if (equip_index == -1) return;
  if (EquipData::IsTreasureType(config.sub_type)) {
    ReqUseEquip(offer.index, offer.id, equip_index, config.need_gold);
  }
  // Reached with a callback that ClickHandler has not run, which is how an offer that needs a yes
  // takes effect.
  if (offer.click_callback && !offer.is_end_callback) offer.click_callback();
}

void KeyUseView::ReqUseItem(int index, int item_id, int64_t num, int64_t gold_price) {
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  if (!CheckUnmoved(index, item_id) || !config || (num < 1 && config->ignore_num != 1)) return;
  // Copied before the panel and the handlers run, so a change they make to the grid does not alter
  // what the handlers are given.
  const ItemDataWrapper item = *ItemData::Instance().GetGridData(index);
  if (!config->open_panel.empty()) tips::OpenPanelByName(config->open_panel, item_id);
  BagCtrl& bag = BagCtrl::Instance();
  // The ordinary request goes out only when Any returns false.
  if (!bag.use_handlers.Any(item, *config, num)) bag.SendUseItem(index, num, 0, gold_price);
}

void KeyUseView::ReqUseEquip(int index, int item_id, int equip_index, int64_t gold_price) {
  if (CheckUnmoved(index, item_id))
    BagCtrl::Instance().SendUseItem(index, 1, equip_index, gold_price);
}

}  // namespace corvanth
