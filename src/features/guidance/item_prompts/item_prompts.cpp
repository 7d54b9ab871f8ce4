/*
 * Turns changes in the bag into notices, offers and a warning about room. The constructor
 * subscribes to item changes, and each one goes first through OnItemDataChange and then through
 * WarnIfBagIsFull. The first path drops what is no real gain, announces by colour, and lets
 * DeservesOffer and MakeOffer decide between asking the player and wearing the piece at once. The
 * windows are owned here and live as long as this object, and the other public methods hand their
 * data on to them.
 */
#include "features/guidance/item_prompts/item_prompts.h"

#include "features/common/items/item_facts.h"
#include "features/guidance/item_prompts/automatic_use_equipment_view.h"
#include "features/guidance/item_prompts/bag_full_view.h"
#include "features/guidance/item_prompts/get_item_tip_view.h"
#include "features/guidance/item_prompts/key_use_view.h"
#include "features/guidance/item_prompts/quick_use_view.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/knapsack.h"
#include "ui/windows/popup_queue.h"
#include "ui/windows/tour.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Compared with the config's colour. An item below it can still be offered, only without the
// sliding notice.
constexpr int kLeastAnnouncedColor = 4;
// Up to these levels better equipment is put on without asking, and when the offer runs out.
constexpr int kUnaskedLevelLimit = 20;
// Above this level an ordinary piece is worn only when the player accepts the offer.
constexpr int kUnansweredLevelLimit = 300;
// That scene hands this item out all the time.
constexpr int kQuietSceneId = 405;
constexpr int kQuietItemId = 22011;

// An update counts only when the number grows: 3 to 5 passes, while 5 to 3 or an unchanged 5 does
// not. Indexes from MAX_BAG_COUNT upwards lie outside the bag and are passed over.
bool IsNoticeableGain(const ItemChange& change) {
  const bool is_gain =
      change.reason == GameEnum::DATALIST_CHANGE_REASON_ADD ||
      (change.reason == GameEnum::DATALIST_CHANGE_REASON_UPDATE && change.old_num < change.new_num);
  if (!is_gain || change.index >= COMMON_CONSTS::MAX_BAG_COUNT) return false;
  if (change.put_reason == PUT_REASON_TYPE::PUT_REASON_INVALID) return false;
  if (change.put_reason == PUT_REASON_TYPE::PUT_REASON_NO_NOTICE) return false;
  // Both parts must match for silence: the same item is noticed in another scene, and other items
  // are noticed in this one.
  return change.item_id != kQuietItemId || Scene::Instance().GetSceneId() != kQuietSceneId;
}

bool IsRing(const ItemConfig& config) {
  return config.IsEquipment() && config.sub_type == GameEnum::EQUIP_TYPE_HUNJIE;
}

bool IsOrdinaryEquipment(const ItemConfig& config) {
  return config.IsEquipment() && !EquipData::IsTreasureType(config.sub_type) &&
         !ItemData::GetIsJinjieEquip(config.sub_type);
}

bool IsWithinLimits(const ItemConfig& config) {
  return ItemFacts::SuitsRole(config) && RoleData::Level() >= config.limit_level;
}

// Compares sub types rather than ids, so a different piece of the same kind counts as well. A worn
// id without a config is passed over.
bool WearsItsKind(ADVANCEDDATATYPE line, int sub_type) {
  return std::ranges::any_of(EquipData::Instance().worn_in_line(line), [=](const auto& worn) {
    const ItemConfig* config = ItemData::GetItemConfig(worn.item_id);
    return config && config->sub_type == sub_type;
  });
}

}  // namespace

struct ItemPrompts::Windows {
  KeyUseView key_use;
  GetItemTipView get_item_tip;
  AutomaticUseEquipmentView automatic_use_equipment;
  QuickUseView quick_use;
  BagFullView bag_full;
};

ItemPrompts::ItemPrompts() : windows_(std::make_unique<Windows>()) {
  // The scope holds the subscription. It is declared after windows_ and so destroyed first, which
  // lets go of the callbacks before the windows that they use.
  scope_ += ItemData::Instance().NotifyDataChangeCallBack([this](const ItemChange& change) {
    OnItemDataChange(change);
    WarnIfBagIsFull(change);
  });
  AddTourStops();
}

// Defaulted here because unique_ptr needs the complete Windows type to delete it, and the header
// only declares that type.
ItemPrompts::~ItemPrompts() = default;

void ItemPrompts::OnItemDataChange(const ItemChange& change) {
  if (!IsNoticeableGain(change)) return;
  const ItemConfig* config = ItemData::GetItemConfig(change.item_id);
  // A prize's notice is held back for a while, in which its grid may have been reused.
  if (!config || !ItemData::Instance().IsValidItem(change.index, change.item_id)) return;
  const ItemDataWrapper item = *ItemData::Instance().GetGridData(change.index);
  if (config->color >= kLeastAnnouncedColor) {
    // The notice names the gain and not the holding: a stack that grows from 3 to 5 is announced
    // as 2.
    OpenGetItemIipView(item.item_id, item.index, change.new_num - change.old_num);
  }
  if (DeservesOffer(item, *config)) MakeOffer(item, *config);
}

// The checks run in order and the first that applies decides. Rings are settled at the top and
// never reach the later rules. Anything else needs a tip flag of 1 or must beat what is worn
// before its other conditions are looked at.
bool ItemPrompts::DeservesOffer(const ItemDataWrapper& item, const ItemConfig& config) const {
  const EquipData& equipment = EquipData::Instance();
  if (IsRing(config)) {
    // A ring that beats the worn one is offered without a look at the limits here; one that merely
    // has the tip flag must also suit the role and its level.
    return equipment.ring_beats_worn(item) || (config.is_tip_use && IsWithinLimits(config));
  }
  if (config.is_tip_use != 1 && !equipment.GetIsBetterEquip(item)) return false;
  if (config.sub_type == GameEnum::EQUIP_TYPE_JINGLING) return false;
  // During the hold-back such an item is dropped, not kept for later.
  if (KeyUseView::OpensWindow(config) && windows_->key_use.HoldsBackWindowItems()) return false;
  if (!EquipData::CheckCanUseEquip(config.limit_level, config.order)) return false;
  if (config.sub_type == GameEnum::EQUIP_TYPE_XIAOGUI &&
      equipment.GetmpGuardInfo().item_wrapper.item_id == item.item_id) {
    return false;
  }
  const std::optional<ADVANCEDDATATYPE> line = ItemData::GetIsJinjieEquip(config.sub_type);
  if (!line) return IsWithinLimits(config);
  const std::optional<int> grade = line_grade(*line);
  // The piece's order must lie below the role's grade in its line: at grade 5 an order of 4 passes
  // and 5 does not, and without a grade nothing does. After that, wearing a piece of the same kind
  // makes up for unmet limits.
  if (!grade || config.order >= *grade) return false;
  return IsWithinLimits(config) || WearsItsKind(*line, config.sub_type);
}

// Items outside ordinary equipment get an offer without a callback, so KeyUseView works out what
// accepting does. For ordinary pieces other than rings the level decides: at 20 the piece goes on
// at once, at 150 it is offered and also goes on when the time runs out, and at 301 it waits for a
// yes.
void ItemPrompts::MakeOffer(const ItemDataWrapper& item, const ItemConfig& config) {
  if (!IsOrdinaryEquipment(config)) return Offer({item.item_id, item.index});
  const bool acts_unanswered = RoleData::Level() <= kUnansweredLevelLimit;
  if (IsRing(config)) {
    const auto wear = [item, price = config.need_gold] {
      KeyUseView::ReqUseEquip(item.index, item.item_id, 0, price);
    };
    return Offer({item.item_id, item.index, wear, acts_unanswered});
  }
  if (RoleData::Level() <= kUnaskedLevelLimit) return OpenAutoMatic(item);
  // The start point is read when the callback runs, not when the offer is made.
  const auto wear = [this, item] { OpenAutoMatic(item, windows_->key_use.GetItemCelloWorldPos()); };
  Offer({item.item_id, item.index, wear, acts_unanswered});
}

void ItemPrompts::WarnIfBagIsFull(const ItemChange& change) {
  if (change.reason != GameEnum::DATALIST_CHANGE_REASON_ADD) return;
  // Counted against the largest bag: a bag that is only short of open cells has the HUD's
  // clear-bag tip, and opening more cells is the answer there.
  const int room = COMMON_CONSTS::MAX_BAG_COUNT - ItemData::Instance().GetBagItemNum();
  if (room < COMMON_CONSTS::BAG_FULL_COUNT) windows_->bag_full.Open();
}

// The lambda refers to the local offer, so it must run before OpenAtOnce returns. Without a queue
// an asked offer goes onto the stack like any other.
void ItemPrompts::Offer(ItemOffer offer) {
  KeyUseView& view = windows_->key_use;
  PopupQueue* popups = offer.asked ? PopupQueue::TryInstance() : nullptr;
  if (!popups) return view.AddItem(std::move(offer));
  popups->OpenAtOnce(view, [&] { view.AddItem(std::move(offer)); });
}

bool ItemPrompts::IsOffering() const { return windows_->key_use.IsOpen(); }

std::optional<GuideTarget> ItemPrompts::GetKeyUseGuideUI() const {
  return windows_->key_use.GetGuideUI();
}

// An offer whose callback also serves the end of its time still runs it here.
void ItemPrompts::PassOverOffer() {
  if (IsOffering()) windows_->key_use.ClickHandler(false);
}

void ItemPrompts::OpenAutoMatic(const ItemDataWrapper& item, std::optional<Vec2> start_pos) {
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  if (!config || !config->IsEquipment() || EquipData::IsTreasureType(config->sub_type)) return;
  const int equip_index = EquipData::GetEquipIndexByType(config->sub_type);
  windows_->automatic_use_equipment.AddItem({item, equip_index, start_pos});
}

void ItemPrompts::OpenGetItemIipView(int item_id, std::optional<int> index, int64_t num,
                                     int is_bind) {
  const ItemDataWrapper* held = index ? ItemData::Instance().GetGridData(*index) : nullptr;
  // With an index the notice is dropped if the grid is empty or holds another item by now. Without
  // one there is nothing to compare.
  if (index && (!held || held->item_id != item_id)) return;
  // A gain in the bag shows the grid's own record, bound mark included, with the count gained;
  // what never reached the bag shows as its caller gives it.
  ItemDataWrapper shown = held ? *held : ItemDataWrapper{.item_id = item_id, .is_bind = is_bind};
  shown.num = num;
  windows_->get_item_tip.AddItem(shown);
}

void ItemPrompts::OpenQuickUseView(int item_id, int index) {
  windows_->quick_use.SetData(item_id, index);
}

// The added stops borrow the first item in the bag, and show nothing when the bag is empty. The
// show function is captured by copy, because the parameter is gone once add returns.
void ItemPrompts::AddTourStops() {
  const auto add = [this](XuiBaseView& view, std::function<void(const ItemDataWrapper&)> show) {
    scope_ += Tour::Add(view, [show] {
      const ItemGrids bag = ItemData::Instance().GetBagItemDataList();
      if (!bag.empty()) show(bag.begin()->second);
    });
  };
  add(windows_->key_use, [this](const auto& item) { Offer({item.item_id, item.index}); });
  add(windows_->get_item_tip, [this](const auto& item) { windows_->get_item_tip.AddItem(item); });
  add(windows_->quick_use,
      [this](const auto& item) { OpenQuickUseView(item.item_id, item.index); });
  scope_ += Tour::Add(windows_->automatic_use_equipment);
  scope_ += Tour::Add(windows_->bag_full);
}

}  // namespace corvanth
