/*
 * Keeps the knapsack and the storage in one map ordered by grid index, and tells listeners what
 * has changed. A single-grid change is written at once by Store, which also describes it as an
 * ItemChange; HoldTime then decides whether Notify runs now or the notice waits in
 * delay_notice_list_ until a frame callback or HandleDelayNoticeNow releases it. Queries therefore
 * already see a prize whose notice is still held. Both writers of grids refuse counts of zero or
 * less, so the bag queries can take an entry in the map for an occupied grid.
 */
#include "player/items/item_data.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/runner.h"
#include "base/status.h"
#include "framework/time_ctrl.h"
#include "player/items/equip_data.h"
#include "player/role/role_data.h"
#include "protocol/knapsack.h"

namespace corvanth {
namespace {

using enum PUT_REASON_TYPE;

constexpr int kManyListeners = 30;
// The developer's warning, in English as every text the game ships.
constexpr const char* kManyListenersLog = "As many as %d listeners on item data: check them!";
constexpr int kUntradableItems[] = {22030, 22031, 22032};

// A draw whose prizes are announced late.
struct HoldRule {
  PUT_REASON_TYPE put_reason;
  double seconds = 5;
  bool holds_removals = false;
};

// Fields left out take the defaults: a gain from PUT_REASON_LUCKYROLL waits 5 seconds while a
// removal is announced at once. PUT_REASON_TOUCH_GOLD_REWARD waits 3 seconds, for removals too.
constexpr HoldRule kHoldRules[] = {
    {PUT_REASON_LUCKYROLL},
    {PUT_REASON_LUCKYROLL_CS},
    {PUT_RANDACT_DAILYONLINELOTTERY},
    {PUT_REASON_ONLINE_REWARD},
    {PUT_REASON_RA_LUCKY_DRAW_REWARD},
    {PUT_REASON_TOUCH_GOLD_REWARD, 3, true},
    {PUT_REASON_CAS_CLOUD_BUY, 5, true},
};

bool IsGridIndex(int index) { return IsBagIndex(index) || IsStorageIndex(index); }

}  // namespace

ItemData::ItemData() {
  each_frame_ = Runner::AddRunObj([this](double now, double) {
    // The comparison is strict, so a notice goes out on the first frame later than its time stamp.
    Release([now](const HeldNotice& held) { return held.notice_time_stamp < now; });
  });
}

Token ItemData::NotifyDataChangeCallBack(Listener<ItemChange> listener, Origin origin) {
  Token token = item_changed_.Connect(std::move(listener), origin);
  const int count = item_changed_.Count();
  // Counted after connecting, so the thirtieth listener is the first to trigger the log. It is
  // only a warning: the listener stays connected.
  if (count >= kManyListeners) DebugLog(kManyListenersLog, count);
  return token;
}

Token ItemData::NotifyDataListChangeCallBack(Listener<> listener, Origin origin) {
  return list_changed_.Connect(std::move(listener), origin);
}

Token ItemData::NotifyAnyChange(Listener<> listener, Origin origin) {
  return any_changed_.Connect(std::move(listener), origin);
}

Token ItemData::NotifyColddownChangeCallBack(Listener<int> listener, Origin origin) {
  return colddown_changed_.Connect(std::move(listener), origin);
}

// The plain rule counts the item and the list listeners. The any-change listeners are a third set
// of the same kind, and the developer's leak check should see them too.
int ItemData::GetNotifyCallBackNum() const {
  return item_changed_.Count() + list_changed_.Count() + any_changed_.Count();
}

void ItemData::SetDataList(const ItemGrids& grids) {
  grid_data_list_.clear();
  for (const auto& [index, item] : grids) {
    // Empty grids are left out instead of being stored with a count of zero, because GetBagItemNum
    // counts map entries.
    if (!IsGridIndex(index) || item.num <= 0) continue;
    grid_data_list_[index] = item;
    // The key decides the index, whatever the incoming record says. GetItemIndex and the imp list
    // hand out this field, so it must agree with the map.
    grid_data_list_[index].index = index;
  }
  list_changed_.Emit();
  any_changed_.Emit();
}

void ItemData::ChangeDataInGrid(const ItemGridChange& grid) {
  // A removal from a grid that is already empty stops here. Store relies on that: for a removal it
  // reads the id and the count of the item that is leaving.
  if (!IsGridIndex(grid.index) || (grid.num <= 0 && !GetGridData(grid.index))) return;
  const ItemChange change = Store(grid);
  if (const std::optional<double> seconds = HoldTime(change)) {
    // Only the notice waits, for the grid has been written already. With the clock at 100 and a
    // rule of 5 seconds, it is due once the frame time passes 105.
    delay_notice_list_.push_back({change, Status::NowTime() + *seconds});
    return;
  }
  Notify(change);
  // The automatic pick-up handlers follow this, so a change that was held back never runs them.
  // The plain rule also has a master-apprentice model copy the knapsack here and after a full
  // list; this client has no such feature, and one would follow NotifyAnyChange.
  changed_at_once.Emit(change);
}

ItemChange ItemData::Store(const ItemGridChange& grid) {
  // Finds the grid's item or creates an empty one in a single lookup. A new grid thus gives an old
  // count of 0, and is_new tells an addition from an update.
  const auto [place, is_new] = grid_data_list_.try_emplace(grid.index);
  ItemDataWrapper& item = place->second;
  ItemChange change{.item_id = grid.item_id,
                    .index = grid.index,
                    .put_reason = grid.reason_type,
                    .old_num = item.num};
  if (grid.num <= 0) {
    // The id is copied before the erase, which ends the life of the item that the reference points
    // to.
    change.item_id = item.item_id;
    change.reason = GameEnum::DATALIST_CHANGE_REASON_REMOVE;
    grid_data_list_.erase(place);
    return change;
  }
  if (is_new) change.reason = GameEnum::DATALIST_CHANGE_REASON_ADD;
  change.new_num = grid.num;
  // Parameters that are not sent again stay, but only with the item that they belong to. The plain
  // rule would keep them whatever came into the grid, so a new piece there would show the stars and
  // the strengthening of the one that had left it.
  const ItemParamData kept = item.item_id == grid.item_id ? item.param : ItemParamData{};
  // The whole record is replaced, so a field not named here falls back to its default. The old
  // parameters had to be copied into kept beforehand, since this overwrites them.
  item = {.item_id = grid.item_id,
          .num = grid.num,
          .is_bind = grid.is_bind,
          .index = grid.index,
          .invalid_time = grid.invalid_time,
          .gold_price = grid.gold_price,
          .has_param = grid.has_param,
          .param = grid.param.value_or(kept)};
  return change;
}

void ItemData::ChangeParamInGrid(const ItemParamChange& change) {
  ItemDataWrapper* item = Find(grid_data_list_, change.index);
  if (!item) return;
  if (change.param) item->param = *change.param;
  // Emitted directly and not through Notify, so a change of parameters is never held back and
  // never shown as a gain. Reason and counts keep their defaults: an update, with 0 for both
  // counts.
  item_changed_.Emit({.item_id = item->item_id, .index = change.index});
  any_changed_.Emit();
}

std::optional<double> ItemData::HoldTime(const ItemChange& change) const {
  const HoldRule* rule = FindBy(kHoldRules, &HoldRule::put_reason, change.put_reason);
  if (!rule || skipped_animations_.contains(change.put_reason)) return std::nullopt;
  const bool is_removal = change.reason == GameEnum::DATALIST_CHANGE_REASON_REMOVE;
  // A removal is held only under a rule that asks for it; additions and updates are held under any
  // rule.
  return !is_removal || rule->holds_removals ? std::optional(rule->seconds) : std::nullopt;
}

void ItemData::SetSkipsAnimation(PUT_REASON_TYPE put_reason, bool skips) {
  // Affects later changes only. Notices already in the queue keep their time stamps.
  skipped_animations_.erase(put_reason);
  if (skips) skipped_animations_.insert(put_reason);
}

void ItemData::HandleDelayNoticeNow(std::optional<PUT_REASON_TYPE> put_reason) {
  Release(
      [&](const HeldNotice& held) { return !put_reason || held.change.put_reason == *put_reason; });
}

void ItemData::Release(const std::function<bool(const HeldNotice&)>& is_due) {
  // Taken out first, because a listener may release notices too. The newest is announced first.
  std::vector<ItemChange> due;
  for (const HeldNotice& held : delay_notice_list_) {
    if (is_due(held)) due.insert(due.begin(), held.change);
  }
  // The predicate runs a second time over the same list, so it must answer the same way both times
  // and have no side effects.
  std::erase_if(delay_notice_list_, is_due);
  for (const ItemChange& change : due) Notify(change);
}

void ItemData::Notify(const ItemChange& change) {
  item_changed_.Emit(change);
  any_changed_.Emit();
  if (change.reason == GameEnum::DATALIST_CHANGE_REASON_REMOVE) return;
  // These two reasons still reach the listeners above, but the player is shown no gain.
  if (change.put_reason == PUT_REASON_INVALID || change.put_reason == PUT_REASON_NO_NOTICE) return;
  // The grid is read as it stands now, which for a held notice may be seconds after the change. If
  // it has been emptied since, no gain is shown. A stack that went from 3 to 10 reports 7.
  const ItemDataWrapper* item = GetGridData(change.index);
  if (item && item->num > change.old_num && GetItemConfig(item->item_id)) {
    gained.Emit(item->item_id, item->num - change.old_num);
  }
}

void ItemData::SetColddownInfo(int colddown_id, double end_time) {
  // Stored as given, so the caller must pass a time on the frame clock, unlike the list below.
  colddown_info_list_[colddown_id] = end_time;
  colddown_changed_.Emit(colddown_id);
}

void ItemData::SetColddownInfoList(const std::map<int, double>& end_times) {
  colddown_info_list_.clear();
  for (const auto& [colddown_id, end_time] : end_times) {
    // Server times are turned into frame-clock times through the time left. An end of 1000 at
    // server time 990 leaves 10, so at frame time 50 the entry becomes 60. A cooldown already over
    // counts as 0 left and ends now.
    const double left = std::max(end_time - TimeCtrl::GetServerTime(), 0.0);
    colddown_info_list_[colddown_id] = Status::NowTime() + left;
  }
  colddown_changed_.Emit(0);
}

ItemData::BagRange ItemData::Bag() const {
  // Storage indexes start at MAX_BAG_COUNT, so in the ordered map the knapsack is the part before
  // that key. No copy is made, and the range is valid only while its grids stay in the map.
  return {grid_data_list_.begin(), grid_data_list_.lower_bound(COMMON_CONSTS::MAX_BAG_COUNT)};
}

const ItemDataWrapper* ItemData::GetGridData(int index) const {
  return Find(grid_data_list_, index);
}

int64_t ItemData::GetItemNumInBagById(int item_id, std::optional<int> is_bind) const {
  int64_t total = 0;
  for (const auto& [index, item] : Bag()) {
    if (item.item_id == item_id && (!is_bind || item.is_bind == *is_bind))
      total += ClampToInt(item.num);
  }
  return total;
}

int64_t ItemData::GetItemNumInBagByIndex(int index, std::optional<int> item_id) const {
  // Looks up any grid, so a storage index works here too, and in IsValidItem.
  const ItemDataWrapper* item = GetGridData(index);
  return item && (!item_id || item->item_id == *item_id) ? item->num : 0;
}

bool ItemData::IsValidItem(int index, int item_id) const {
  return GetItemNumInBagByIndex(index, item_id) > 0;
}

const ItemDataWrapper* ItemData::GetItem(int item_id) const {
  for (const auto& [index, item] : Bag()) {
    if (item.item_id == item_id) return &item;
  }
  return nullptr;
}

int ItemData::GetItemIndex(int item_id) const {
  const ItemDataWrapper* item = GetItem(item_id);
  return item ? item->index : -1;
}

std::vector<int> ItemData::GetItemListIndex(int item_id) const {
  std::vector<int> indexes;
  for (const auto& [index, item] : Bag()) {
    if (item.item_id == item_id) indexes.push_back(index);
  }
  return indexes;
}

const ItemDataWrapper* ItemData::GetItemTime(int item_id) const {
  const ItemDataWrapper* latest = nullptr;
  for (const auto& [index, item] : Bag()) {
    if (item.item_id != item_id) continue;
    // A stack with a time of 0 gives way to any later stack of the item, and does not replace one
    // with a time. Stacks with times 0, 100 and 50 give the one with 100.
    if (!latest || latest->invalid_time == 0 || item.invalid_time > latest->invalid_time)
      latest = &item;
  }
  return latest;
}

std::optional<std::vector<ItemPortion>> ItemData::GetContinueUseItem(int item_id,
                                                                     int64_t num) const {
  std::vector<ItemPortion> portions;
  for (const auto& [index, item] : Bag()) {
    if (item.item_id != item_id || num <= 0) continue;
    // Takes as much as the stack has, up to what is still wanted. With stacks of 5 and 8 and a
    // request for 10, the portions are 5 and 5; a request for 20 leaves 7 uncovered and gives
    // nothing.
    portions.push_back({index, std::min(item.num, num)});
    num -= portions.back().num;
  }
  // A request for zero or less succeeds with an empty list, which callers must tell apart from
  // nullopt.
  return num <= 0 ? std::optional(portions) : std::nullopt;
}

int ItemData::GetEmptyNum() const { return max_knapsack_valid_num - GetBagItemNum(); }

int ItemData::GetBagItemNum() const {
  return static_cast<int>(std::distance(Bag().first, Bag().last));
}

int ItemData::GetBagMaxIndex() const {
  const BagRange bag = Bag();
  // The range is checked for emptiness first, because stepping back from the end of an empty one
  // is not allowed.
  return bag.first == bag.last ? -1 : std::prev(bag.last)->first;
}

ItemGrids ItemData::GetBagItemDataList() const { return {Bag().first, Bag().last}; }

ItemGrids ItemData::GetStorgeItemDataList() const {
  ItemGrids storage;
  for (const auto& [index, item] : grid_data_list_) {
    // Shifts the keys to start at 0: the grid at MAX_BAG_COUNT + 3 gets key 3, while its item
    // keeps the shared index.
    if (IsStorageIndex(index)) storage[index - COMMON_CONSTS::MAX_BAG_COUNT] = item;
  }
  return storage;
}

std::vector<ItemDataWrapper> ItemData::GetMarketItemDataList() const {
  std::vector<ItemDataWrapper> items;
  for (const auto& [index, item] : Bag()) {
    if (item.is_bind == 0 && !Contains(kUntradableItems, item.item_id)) items.push_back(item);
  }
  return items;
}

bool ItemData::GetIsHasQuickUseItem() const {
  for (const auto& [index, item] : Bag()) {
    const ItemConfig* config = GetItemConfig(item.item_id);
    // Rows that are unknown, not marked for quick use or above the role's level are passed over;
    // the daily limit is checked last.
    if (!config || config->choose_use != 1 || config->limit_level > RoleData::Level()) continue;
    if (GetIsCanUseItem(item.item_id, config->use_daytimes)) return true;
  }
  return false;
}

bool ItemData::GetIsCanUseItem(int item_id, int use_daytimes) const {
  // A limit of 0 means no limit. With a limit of 3, two uses today still allow another and three
  // do not.
  return use_daytimes == 0 || use_daytimes > GetItemUseTimes(item_id);
}

int ItemData::GetItemUseTimes(int item_id) const {
  const int* times = Find(use_times_list_, item_id);
  return times ? *times : 0;
}

double ItemData::GetColddownEndTime(int colddown_id) const {
  const double* end_time = Find(colddown_info_list_, colddown_id);
  return end_time ? *end_time : 0;
}

HeldImps ItemData::GetBagXiaoGuiList(int imp_type) const {
  HeldImps imps;
  const auto add = [&](const ItemDataWrapper& item, IMP_GUARD_REQ_TYPE renewal) {
    // An imp whose time equals the server time has already expired.
    const bool is_valid = item.invalid_time > TimeCtrl::GetServerTime();
    (is_valid ? imps.valid : imps.expired).push_back({item, renewal});
  };
  for (const auto& [index, item] : Bag()) {
    const ImpRow* imp =
        GetIsXiaogGui(item.item_id) ? EquipData::GetXiaoGuiCfg(item.item_id) : nullptr;
    if (imp && imp->imp_type == imp_type)
      add(item, IMP_GUARD_REQ_TYPE::IMP_GUARD_REQ_TYPE_RENEW_KNAPSACK);
  }
  const ImpGuardInfo& worn = EquipData::Instance().GetmpGuardInfo();
  // The worn imp is added after the carried ones, so GetGuoQiXiaoGui offers it for renewal only
  // when no carried one of the type has expired.
  if (worn.used_imp_type == imp_type)
    add(worn.item_wrapper, IMP_GUARD_REQ_TYPE::IMP_GUARD_REQ_TYPE_RENEW_PUTON);
  return imps;
}

ImpRenewal ItemData::GetGuoQiXiaoGui(int imp_type) const {
  const HeldImps imps = GetBagXiaoGuiList(imp_type);
  if (!imps.valid.empty()) return {.lacks_valid = false};
  // With no imp of the type at all, the defaults answer: a valid one is lacking, and there is none
  // to renew.
  if (imps.expired.empty()) return {};
  return {.expired = imps.expired.front()};
}

}  // namespace corvanth
