#include "player/remind/remind.h"

#include "base/maths.h"
#include "base/runner.h"
#include "base/timers.h"
#include "framework/constants/fun_name.h"
#include "framework/mirror.h"
#include "framework/scene_events.h"
#include "framework/util/fps_sample_util.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

constexpr double kSweepSeconds = 10;
constexpr double kLeastFpsToSweep = 30;

bool GetRemindIdFunIsOpen(const std::optional<RemindCfg>& gate) {
  if (!gate) return true;
  const FunOpen* functions = FunOpen::TryInstance();
  return functions && functions->GetFunIsOpened(gate->fun_name) &&
         functions->GetFunIsOpenedByTabName(gate->tab_name);
}

}  // namespace

Remind::Remind() {
  scope_ += GlobalTimerQuest::AddRunQuest([this] { UpdateCheck(); }, kSweepSeconds);
  scope_ += Runner::AddRunObj([this] { Update(); });
  scope_ +=
      GlobalEventSystem::Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] { MainUiOpenCreate(); });
  scope_ += TabRegistry::Instance().watch_remind.Provide(
      [this](const std::string& id, std::function<void(int)> show) { return Watch({id}, show); });
  scope_ += MirrorSeams::Instance().recheck_reminder.Provide(
      [this](std::string_view id) { DoRemind(id); });
}

Token Remind::RegisterOneRemind(std::string_view id, std::function<int()> check,
                                RemindOptions options) {
  const auto [entry, is_new] = remind_vo_list_.emplace(id, RemindVo{std::move(check), options});
  // A second check of a dot is ignored without a word: the first one stays in charge.
  if (!is_new) return {};
  entry->second.order = ++registered_;
  return Token::OnEnd([key = entry->first] {
    if (Remind* self = TryInstance()) self->remind_vo_list_.erase(key);
  });
}

Token Remind::RegisterOneItemRemind(std::vector<int> item_ids, std::string_view id, Origin origin) {
  Token trigger = item_triggers_.Add({std::move(item_ids), std::string(id)}, origin);
  DoRemind(id);
  return trigger;
}

void Remind::DoRemind(std::string_view id) {
  RemindVo* vo = GetRemindVo(id);
  if (!vo || !vo->check_fun) return;
  const int num = GetRemindIdFunIsOpen(vo->options.gate) ? vo->check_fun() : 0;
  if (std::exchange(vo->num, num) != num && is_not_xinshou_) CallbackRemind(std::string(id));
}

void Remind::RemidAll() {
  RemindEach(IdsWhere([](const RemindVo& vo) { return vo.options.gate.has_value(); }));
}

Remind::RemindVo* Remind::GetRemindVo(std::string_view id) { return Find(remind_vo_list_, id); }

int Remind::GetRemidNum(std::string_view id) const {
  const RemindVo* vo = Find(remind_vo_list_, id);
  return vo ? vo->num : 0;
}

// The plain rule keeps a stored total per group, summed again only when one of its members is
// announced, so after the newcomer mute ends a group reads its old 0 until the catch-up reaches
// one of its members, while those members already count. A total summed when asked never
// disagrees with its members; while the mute is on it is 0 all the same.
std::optional<int> Remind::GetRemindGroupChangeNow(std::string_view group_id) const {
  const RemindGroups::Members* members = groups_.Find(group_id);
  if (!members) return std::nullopt;
  int64_t total = 0;
  for (const std::string& id : *members) total += ShownNum(id);
  return ClampToInt(total);
}

std::vector<std::string> Remind::GetActRemindIdListInGroup(std::string_view group_id) const {
  const RemindGroups::Members* members = groups_.Find(group_id);
  std::vector<std::string> active = members ? *members : RemindGroups::Members();
  std::erase_if(active, [this](const std::string& id) { return GetRemidNum(id) <= 0; });
  return active;
}

// The plain rule refuses a listener that is already registered and only replays to it. A
// listener here is held by the token it gets, and a window's token ends when it closes, so a
// window that opens again registers afresh and is never called twice.
Token Remind::NotifyOneRemindChange(Listener<std::string, int> listener, Origin origin) {
  for (const std::string& id : IdsWhere([this](const RemindVo&) { return is_not_xinshou_; })) {
    listener(id, GetRemidNum(id));
  }
  return one_remind_changed_.Connect(std::move(listener), origin);
}

Token Remind::NotifyRemindGroupChange(Listener<std::string, int> listener, Origin origin) {
  for (const std::string& id : groups_.GroupIds()) listener(id, *GetRemindGroupChangeNow(id));
  const auto each = [listener](const GroupTotals& totals) {
    for (const auto& [group_id, total] : totals) listener(group_id, total);
  };
  return group_changed_.Connect(each, origin);
}

Token Remind::Watch(std::vector<std::string_view> ids, Listener<int> on_sum, Origin origin) {
  const std::vector<std::string> watched(ids.begin(), ids.end());
  const auto report = [this, watched, on_sum] {
    int64_t sum = 0;
    for (const std::string& id : watched) sum += ShownNum(id);
    on_sum(ClampToInt(sum));
  };
  report();
  const auto on_change = [watched, report](const std::string& id, int) {
    if (Contains(watched, id)) report();
  };
  return one_remind_changed_.Connect(on_change, origin);
}

Token Remind::WatchGroup(std::string_view group_id, Listener<int> on_sum, Origin origin) {
  on_sum(GetRemindGroupChangeNow(group_id).value_or(0));
  const auto on_change = [watched = std::string(group_id), on_sum](const GroupTotals& totals) {
    for (const auto& [id, total] : totals) {
      if (id == watched) on_sum(total);
    }
  };
  return group_changed_.Connect(on_change, origin);
}

void Remind::MainUiOpenCreate() {
  since_world_ready_.Clear();
  since_world_ready_ += FunOpen::Instance().NotifyFunOpen(
      [this](const std::string& fun, const std::string& tab) { FunopenCallback(fun, tab); });
  since_world_ready_ += ItemData::Instance().NotifyDataChangeCallBack(
      [this](const ItemChange& change) { ItemChangeCallBack(change.item_id); });
  // A whole bag replaces every count at once and names no item. Left alone, a dot tied to items
  // would keep the count of the bag before it (a red dot for an item no longer held, after a
  // reconnect), so every item's dots count again here, as they do now for the bag that came before
  // the world was ready.
  const auto recount_item_dots = [this] {
    std::vector<std::string> ids;
    item_triggers_.ForEach([&](const ItemTrigger& trigger) {
      if (!Contains(ids, trigger.id)) ids.push_back(trigger.id);
    });
    RemindEach(ids);
  };
  since_world_ready_ += ItemData::Instance().NotifyDataListChangeCallBack(recount_item_dots);
  recount_item_dots();
  const auto check_level = [this] {
    if (RoleData::Instance().GetRoleLevel().level >= kXinshouLevel) is_not_xinshou_ = true;
  };
  since_world_ready_ += RoleData::Instance().NotifyAttrChange(&RoleVo::level, check_level);
  check_level();
  RemidAll();
}

void Remind::FunopenCallback(const std::string& fun_name, const std::string& tab_name) {
  RemindEach(IdsWhere([&](const RemindVo& vo) {
    const std::optional<RemindCfg>& gate = vo.options.gate;
    // An announcement without a tab or without a function matches no row by the missing half.
    return gate && ((!tab_name.empty() && gate->tab_name == tab_name) ||
                    (!fun_name.empty() && gate->fun_name == fun_name));
  }));
  const RemindGroups::Members* daily = groups_.Find(RemindGroupId::Daily);
  if (daily && fun_name == FunName::Daily) RemindEach(*daily);
  DoRemind(RemindId::daily_reward_un);
}

void Remind::ItemChangeCallBack(int item_id) {
  std::vector<std::string> ids;
  item_triggers_.ForEach([&](const ItemTrigger& trigger) {
    if (Contains(trigger.item_ids, item_id) && !Contains(ids, trigger.id))
      ids.push_back(trigger.id);
  });
  RemindEach(ids);
}

void Remind::CallbackRemind(const std::string& id) {
  GetRemindVo(id)->is_first_remind = true;
  GroupTotals totals;
  for (std::string& group_id : groups_.GetRemindInGroupList(id)) {
    const int total = *GetRemindGroupChangeNow(group_id);
    totals.emplace_back(std::move(group_id), total);
  }
  one_remind_changed_.Emit(id, GetRemidNum(id));
  if (!totals.empty()) group_changed_.Emit(totals);
}

void Remind::Update() {
  if (is_not_xinshou_ && !has_caught_up_) CatchUp();
  if (left_to_sweep_.empty()) return;
  const std::string id = left_to_sweep_.front();
  left_to_sweep_.erase(left_to_sweep_.begin());
  DoRemind(id);
}

// Announces, one a frame, the counts that rose while the role was a newcomer.
void Remind::CatchUp() {
  const std::vector<std::string> untold =
      IdsWhere([](const RemindVo& vo) { return vo.num > 0 && !vo.is_first_remind; });
  has_caught_up_ = untold.empty();
  if (!has_caught_up_) CallbackRemind(untold.front());
}

void Remind::UpdateCheck() {
  if (FpsSampleUtil::Instance().GetFps() < kLeastFpsToSweep) return;
  left_to_sweep_ = IdsWhere([](const RemindVo& vo) { return vo.options.is_update_check; });
}

void Remind::RemindEach(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) DoRemind(id);
}

std::vector<std::string> Remind::IdsWhere(
    const std::function<bool(const RemindVo&)>& matches) const {
  std::vector<std::pair<uint64_t, std::string>> found;
  for (const auto& [id, vo] : remind_vo_list_) {
    if (matches(vo)) found.emplace_back(vo.order, id);
  }
  std::ranges::sort(found);
  std::vector<std::string> ids;
  for (auto& [order, id] : found) ids.push_back(std::move(id));
  return ids;
}

}  // namespace corvanth
