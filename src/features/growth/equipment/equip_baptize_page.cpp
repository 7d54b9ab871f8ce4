/*
 * Runs the tab that rerolls the attributes of a worn part. The list of parts sets
 * baptize_item_data_, and OnFlush draws that part's slots, cost, rating and free tries from the
 * followed baptize_info. Taps on locks, closed slots and the begin button send requests through
 * EquipmentCtrl and do not alter the shown slots themselves. The flag is_baptize_ links a sent
 * reroll to the next redraw, which plays the effect once. Slots count from 1 in the widgets and
 * from 0 in the state and the requests.
 */
#include "features/growth/equipment/equip_baptize_page.h"

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kBaptizeEffect = 3314;
constexpr double kEffectFrameSeconds = 0.1;
constexpr float kRatingDigitSpace = -2;
constexpr std::string_view kRangeColor = "6d5535";
constexpr std::string_view kTimesLeftColor = "01ab24";
constexpr std::string_view kTimesGoneColor = "FF0000";

// Names a node of a slot: "btn_lock_" and 2 give "btn_lock_2".
std::string SlotName(std::string_view prefix, int slot) { return Format("%s%d", prefix, slot); }

}  // namespace

// ---- A part row ----

void EquipBaptizeItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_icon");
  cell_->SetIsShowTips(false);
}

void EquipBaptizeItemRender::OnFlush() {
  const BaptizePartEntry& entry = GetData();
  cell_->SetData(entry.item);
  const ItemConfig* config = ItemData::GetItemConfig(entry.item.item_id);
  Text("lbl_name").Set(config ? config->name : "");
  // An unknown item has no colour to look up, and its name is empty anyway.
  if (config) Text("lbl_name").SetColor(ITEM_COLOR[config->color]);
  Text("lbl_locked")
      .Set(entry.can_baptize ? "" : Lang("Equip", "BaptizeNotOpen", entry.can_role_level));
  Show("lbl_locked", !entry.can_baptize);
  // Called directly, so that a redrawn row also gets the background that fits its selection.
  OnSelectChange(IsSelect());
}

void EquipBaptizeItemRender::OnSelectChange(bool selected) {
  Image("img_row_bg").SetPicture(ResPath::GetCommon(selected ? "img9_123" : "img9_122"));
}

// ---- The tab ----

EquipBaptizePage::EquipBaptizePage(EquipmentData& data) : data_(data) {}

EquipBaptizePage::~EquipBaptizePage() = default;

void EquipBaptizePage::LoadCallBack() {
  // The cells and the rating bar are placed before the list is made below, because the list's
  // first selection writes to show_item_ and asks for a redraw.
  show_item_ = Place<BaseCell>("ph_show", ItemTipOrigin::FROM_BAG_EQUIP);
  material_item_ = Place<BaseCell>("ph_material");
  baptize_cap_text_ = Place<NumberBar>("ph_rating", "res/xui/common/num_107_");
  baptize_cap_text_->SetSpace(kRatingDigitSpace);
  // Made once and opened again for each warning, so that its ticked box is remembered between
  // them. OK goes on to the reroll, and cancel unticks the box.
  get_color_alert_ =
      std::make_unique<Alert>(AlertOptions{.text = Lang("Equip", "BaptizeGetBestColor"),
                                           .on_ok = [this] { AlertOnBeginBaptize(); },
                                           .on_cancel = [this] { CloseAlert(); },
                                           .has_check_box = true,
                                           .is_checked = false});
  CreateBaptizeattriList();
  CreateEquipBaptizeList();
  // Ties the page to baptize_info until it is released.
  UntilRelease() += data_.baptize_info.Follow(*this);
  Show("img_gold_check", false);
  OnClick("btn_gold_toggle", [this] { OnBaptizeConsume(); });
  OnClick("btn_begin_baptize", [this] { OnBeginBaptize(); });
  OnClick("btn_baptize_tip", [] {
    DescTip::SetContent(Lang("Equip", "TipsBaptizeText"), Lang("Equip", "TipsBaptizeTitle"));
  });
}

void EquipBaptizePage::CreateBaptizeattriList() {
  for (int slot = 1; slot <= kBaptizeSlotCount; ++slot) {
    OnClick(SlotName("btn_lock_", slot), [this, slot] { OnLockOrUnLock(slot); });
    OnClick(SlotName("btn_open_", slot), [this, slot] { OnItemAttriOpen(slot); });
  }
}

void EquipBaptizePage::CreateEquipBaptizeList() {
  equip_bt_list_ = Place<ListView<EquipBaptizeItemRender>>("ph_parts");
  // The filter and the callback are set before row 1 is selected; otherwise that first selection
  // would be neither checked nor shown on the page.
  equip_bt_list_->SetSelectFilter(
      [this](const BaptizePartEntry& entry, int) { return AllowsPart(entry); });
  equip_bt_list_->SetSelectCallBack(
      [this](const BaptizePartEntry& entry, int) { OnSelectEquipBaptizeItemHandler(entry); });
  equip_bt_list_->SetDataList(EquipBaptize::GetRoleEquipBaptizeList());
  equip_bt_list_->SelectIndex(1);
}

// Used as the list's filter, and a refusal also tells the player which level is needed. A row
// refused here leaves the current part on display.
bool EquipBaptizePage::AllowsPart(const BaptizePartEntry& entry) const {
  if (entry.can_baptize) return true;
  SysMsgCtrl::ErrorRemind(Lang("Equip", "BaptizeNotOpen", entry.can_role_level));
  return false;
}

void EquipBaptizePage::OnSelectEquipBaptizeItemHandler(const BaptizePartEntry& entry) {
  // Done before the early returns: a touch on the list drops the pending effect, so that it does
  // not play over another part.
  is_baptize_ = false;
  // An item id of 0 means that nothing is worn there, and the page stays with the part it has.
  if (entry.item.item_id == 0) return;
  // Parts are compared by index, so selecting the one on display again causes no redraw.
  if (baptize_item_data_ && baptize_item_data_->item.index == entry.item.index) return;
  baptize_item_data_ = entry;
  show_item_->SetData(entry.item);
  Flush();
}

// Does nothing until a part is chosen. The locks are counted while the slots are drawn, because
// the cost depends on their number.
void EquipBaptizePage::OnFlush(const FlushRequests&) {
  if (!baptize_item_data_) return;
  const BaptizePartState state =
      EquipBaptize::GetBaptizeItemListData(*data_.baptize_info, baptize_item_data_->item.index);
  int lock_count = 0;
  for (int slot = 1; slot <= kBaptizeSlotCount; ++slot) {
    const BaptizeSlot& entry = state.slots[static_cast<size_t>(slot - 1)];
    FlushSlot(slot, entry);
    if (entry.is_lock) ++lock_count;
  }
  FlushCost(lock_count);
  baptize_cap_text_->SetNumber(state.rating);
  if (is_baptize_) PlayBaptizeEffect();
  FlushFreeTimes();
}

// A slot has three looks: closed, open without an attribute, and open with one. The buttons are
// set before the first return, so they are right for a closed slot too, while the lock pictures
// are touched for open slots alone.
void EquipBaptizePage::FlushSlot(int slot, const BaptizeSlot& entry) {
  RichText& text = Rich(SlotName("rich_slot_", slot));
  Show(SlotName("btn_open_", slot), !entry.is_open);
  Show(SlotName("btn_lock_", slot), entry.is_open && entry.can_lock);
  if (!entry.is_open) {
    text.Set(Lang("Equip", "BaptizeItemAttriOpen", CommonDataManager::GetDaXie(slot)));
    return;
  }
  Show(SlotName("img_lock_", slot), entry.is_lock && entry.can_lock);
  Show(SlotName("img_unlocked_", slot), !entry.is_lock);
  const BaptizeAttrRow* row = EquipBaptize::GetBaptizeBaptizeAttrCfg(entry.attr_seq);
  // Sequence 0 means that no attribute has been rolled yet; one without a config row is shown the
  // same way.
  if (entry.attr_seq == 0 || !row) {
    text.Set(Lang("Equip", "BaptizeNotAttri"));
    return;
  }
  // Writes the name and value in the slot's colour, then the range from the lowest white value to
  // the highest red one in brackets. The name is escaped, since its characters would otherwise be
  // read as markup.
  text.Set(Format("{wordcolor;%s;%s +%s} {wordcolor;%s;(%s~%s)}", entry.color,
                  EscapeMarkup(row->attr_name), EquipBaptize::FormatValue(*row, entry.baptize),
                  kRangeColor, EquipBaptize::FormatValue(*row, row->white_value_low),
                  EquipBaptize::FormatValue(*row, row->red_value_high)));
}

// Each number of locks has its own cost row. Without a row for it, the cost on screen is left as
// it was.
void EquipBaptizePage::FlushCost(int lock_count) {
  const BaptizeLockConsumeRow* cost = EquipBaptize::GetBaptizeConsumeCfg(lock_count);
  if (!cost) return;
  const int64_t held = ItemData::Instance().GetItemNumInBagById(cost->consume_stuff_id);
  material_item_->SetData({.item_id = cost->consume_stuff_id});
  material_item_->SetRightBottomText(
      Format("%d/%d", held, cost->consume_stuff_num),
      cost->consume_stuff_num <= held ? COLOR3B::WHITE : COLOR3B::DARK_RED);
  Rich("rich_cost").Set(Lang("Equip", "BaptizeConsumeTip", cost->has_purple_use_gold));
}

void EquipBaptizePage::FlushFreeTimes() {
  const int used = data_.GetBaptizeUsedFreeTimes();
  const int total = EquipBaptize::GetBaptizeOtherCfg().everyday_free_times;
  // With 2 of 5 tries used the text gives 3 of 5 in the first colour; with 5 of 5 used it gives 0
  // in the other.
  const std::string_view color = used < total ? kTimesLeftColor : kTimesGoneColor;
  Rich("rich_free_times").Set(Lang("Equip", "BaptizeFreeTimes", color, total - used, total));
}

void EquipBaptizePage::PlayBaptizeEffect() {
  // Cleared first, so that one reroll plays one effect, however many redraws follow.
  is_baptize_ = false;
  if (!baptize_effect_) {
    auto& effect = show_item_->Add<AnimateSprite>();
    // The effect is a child of the item cell and is centred in it. It is made once and then played
    // again.
    effect.SetPosition(show_item_->ContentSize().Center());
    baptize_effect_ = effect;
  }
  baptize_effect_->Play(ResPath::GetEffectAnimPath(kBaptizeEffect),
                        AnimOptions{.frame_interval = kEffectFrameSeconds, .loops = 1});
}

// ---- Taps ----

void EquipBaptizePage::OnLockOrUnLock(int slot) {
  if (!baptize_item_data_) return;
  // The same request locks and unlocks. The slot is sent counting from 0, so slot 1 goes out as 0.
  EquipmentCtrl::SendEquipBaptizeOperaReq(EQUIP_BAPTIZE_OPERA_TYPE_LOCK_OR_UNLOCK,
                                          baptize_item_data_->item.index, slot - 1);
}

void EquipBaptizePage::OnItemAttriOpen(int slot) {
  if (!baptize_item_data_) return;
  const int gold = EquipBaptize::GetBaptizeOpenConsumeGold(slot - 1).value_or(0);
  // The part is copied into the callback, so OK opens the slot that was asked about even if
  // another part is chosen by then.
  const int part = baptize_item_data_->item.index;
  OpenOpenSlotAlert(Lang("Equip", "BaptizeOpenSlotString", gold), [part, slot] {
    EquipmentCtrl::SendEquipBaptizeOperaReq(EQUIP_BAPTIZE_OPERA_TYPE_OPEN_SLOT, part, slot - 1);
  });
}

// One dialog serves all slots, so its text and its OK action are both replaced before it opens; an
// old action would open the wrong slot.
void EquipBaptizePage::OpenOpenSlotAlert(std::string text, std::function<void()> on_ok) {
  if (!open_slot_alert_) open_slot_alert_ = std::make_unique<Alert>();
  open_slot_alert_->SetLableString(std::move(text));
  open_slot_alert_->SetOkFunc(std::move(on_ok));
  open_slot_alert_->Open();
}

// Changes the page's own choice and its tick, and sends nothing. SendBeginBaptize reads the
// choice.
void EquipBaptizePage::OnBaptizeConsume() {
  uses_gold_ = !uses_gold_;
  Show("img_gold_check", uses_gold_);
}

// The warning counts what the shown part would lose now, from the state on screen. The count
// could be kept as one running total that every grading without a lock adds to, reset on each
// redraw; but then grading another player's equipment between a redraw and the tap would warn
// of good rolls this part does not hold, so the count is taken afresh here instead.
void EquipBaptizePage::OnBeginBaptize() {
  if (!baptize_item_data_) return;
  const BaptizePartState state =
      EquipBaptize::GetBaptizeItemListData(*data_.baptize_info, baptize_item_data_->item.index);
  // With good rolls at stake nothing is sent yet: the dialog's OK leads to AlertOnBeginBaptize.
  // Without them the request goes out at once.
  if (state.good_unlocked > 0) {
    // Once its box was ticked with OK, the dialog answers by itself.
    get_color_alert_->Open();
    return;
  }
  SendBeginBaptize();
}

void EquipBaptizePage::AlertOnBeginBaptize() {
  // Checked again because SendBeginBaptize reads the part without a test of its own.
  if (baptize_item_data_) SendBeginBaptize();
}

// A box ticked and then cancelled does not count: the next warning asks again.
void EquipBaptizePage::CloseAlert() { get_color_alert_->SetChecked(false); }

// Needs a chosen part; both callers check for one. The last parameter carries the gold choice as 1
// or 0.
void EquipBaptizePage::SendBeginBaptize() {
  EquipmentCtrl::SendEquipBaptizeOperaReq(EQUIP_BAPTIZE_OPERA_TYPE_BEGIN_BAPTIZE,
                                          baptize_item_data_->item.index, uses_gold_ ? 1 : 0);
  // Nothing is drawn here: the next redraw finds the flag and plays the effect.
  is_baptize_ = true;
}

}  // namespace corvanth
