/*
 * Decides whether an enlisted window may open now, and later opens those that had to wait. Admits
 * lets a window through or puts it in `waiting_`; Pump applies the same tests of player, held turn
 * and group to that line. Windows opening or closing and the ends of the hold tokens lead to Pump
 * through SchedulePump, so a waiting window need not ask again. `admitted_` marks the window being
 * opened from here, which Admits passes untested.
 */
#include "ui/windows/popup_queue.h"

#include <algorithm>
#include <utility>

#include "base/timers.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

PopupQueue::PopupQueue() {
  ViewManager& views = ViewManager::Instance();
  scope_ += views.on_opened.Connect([this](XuiBaseView*) { SchedulePump(); });
  scope_ += views.on_closed.Connect([this](XuiBaseView*) { SchedulePump(); });
}

PopupQueue::~PopupQueue() = default;

void PopupQueue::Enlist(XuiBaseView& view, std::string group) {
  std::vector<Popup>& popups = Instance().popups_;
  std::erase_if(popups, [](const Popup& popup) { return !popup.view; });
  popups.push_back({view, std::move(group)});
}

bool PopupQueue::IsPopup(const ViewCore& view) {
  const PopupQueue* queue = TryInstance();
  return queue && queue->Find(view);
}

// The result points into `popups_`, so it must not be kept past the next Enlist.
const PopupQueue::Popup* PopupQueue::Find(const ViewCore& view) const {
  const auto found =
      std::ranges::find_if(popups_, [&](const Popup& popup) { return popup.view.Get() == &view; });
  return found == popups_.end() ? nullptr : &*found;
}

// With A and B waiting and nothing open, B is refused, since A is first. Were a pop-up of B's own
// group open, B would pass A and join it. The owner of a held turn also passes the line, but
// MayJoin must still agree.
bool PopupQueue::Admits(XuiBaseView& view, std::optional<int> index) {
  const Popup* popup = Find(view);
  if (!popup || &view == admitted_ || suspended_ > 0) return true;
  const bool first_in_line = waiting_.empty() || waiting_.front().view.Get() == &view;
  const bool holds_turn = turn_holds_ > 0 && !IsHeldFor(view);
  // One that joins a turn already begun does not wait for those in line for the next.
  const bool joins = IsPopupOpen() || first_in_line || holds_turn;
  if (!IsPlayerBusy() && !IsHeldFor(view) && joins && MayJoin(*popup)) {
    Withdraw(view);
    return true;
  }
  auto queued = std::ranges::find_if(
      waiting_, [&](const Waiting& entry) { return entry.view.Get() == &view; });
  if (queued == waiting_.end()) {
    waiting_.push_back({view, index});
  } else {
    // A window that asks again while it waits keeps its place, and only the index is replaced.
    queued->index = index;
  }
  return false;
}

void PopupQueue::OpenAtOnce(XuiBaseView& view, const std::function<void()>& open) {
  // The former value is put back rather than null, since this may run inside Pump's opening of
  // another window.
  const XuiBaseView* before = std::exchange(admitted_, &view);
  open();
  admitted_ = before;
}

void PopupQueue::Withdraw(const ViewCore& view) {
  std::erase_if(waiting_,
                [&](const Waiting& entry) { return !entry.view || entry.view.Get() == &view; });
}

bool PopupQueue::IsWaiting(const ViewCore& view) const {
  return std::ranges::any_of(waiting_,
                             [&](const Waiting& entry) { return entry.view.Get() == &view; });
}

bool PopupQueue::IsPlayerBusy() const {
  return busy_holds_ > 0 ||
         std::ranges::any_of(ViewManager::Instance().OpenViews().Views(),
                             [](const Handle<ViewCore>& view) {
                               // A window that is open but not shown leaves the player free.
                               return view && view->IsShown() && IsPlayersWindow(*view);
                             });
}

Token PopupQueue::HoldBusy() {
  ++busy_holds_;
  SchedulePump();
  // Holds are counted, so overlapping ones last until the final token ends. The handle covers a
  // token that outlives the queue.
  return Token::OnEnd([queue = Handle<PopupQueue>(this)] {
    if (!queue) return;
    --queue->busy_holds_;
    queue->SchedulePump();
  });
}

Token PopupQueue::Suspend() {
  ++suspended_;
  return Token::OnEnd([queue = Handle<PopupQueue>(this)] {
    if (!queue) return;
    --queue->suspended_;
    queue->SchedulePump();
  });
}

Token PopupQueue::HoldTurn(const XuiBaseView& owner) {
  // The latest call names the owner, who keeps the turn until the last overlapping hold ends.
  turn_owner_ = owner;
  ++turn_holds_;
  return Token::OnEnd([queue = Handle<PopupQueue>(this)] {
    if (!queue || --queue->turn_holds_ > 0) return;
    queue->turn_owner_ = {};
    queue->SchedulePump();
  });
}

bool PopupQueue::IsHeldFor(const XuiBaseView& view) const {
  return turn_holds_ > 0 && turn_owner_.Get() != &view;
}

bool PopupQueue::IsPlayersWindow(const ViewCore& view) {
  return !IsPopup(view) && view.IsDismissible() && (view.IsModal() || view.GetIsNormalPanel());
}

// An open pop-up holds its turn even while a cut-scene hides it.
bool PopupQueue::IsPopupOpen() const {
  return std::ranges::any_of(popups_,
                             [](const Popup& popup) { return popup.view && popup.view->IsOpen(); });
}

// Every other open pop-up must be of the joining one's group, and an empty group matches nothing,
// not even another empty one. The window itself is left out, so being open already does not bar
// it.
bool PopupQueue::MayJoin(const Popup& joining) const {
  return std::ranges::none_of(popups_, [&](const Popup& popup) {
    if (!popup.view || !popup.view->IsOpen() || popup.view.Get() == joining.view.Get())
      return false;
    return joining.group.empty() || popup.group != joining.group;
  });
}

// After the frame's closing and opening are over, so that a window never opens inside another's
// callbacks.
void PopupQueue::SchedulePump() {
  if (!pump_timer_.Active()) pump_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Pump(); }, 0);
}

// Opens the next in line, and those after it that share its turn.
void PopupQueue::Pump() {
  // A change between busy and free is dealt with first, so pop-ups that stepped aside are back
  // before the next one opens.
  NoteBusy();
  while (!waiting_.empty() && !IsPlayerBusy()) {
    // While a turn is held, its owner goes ahead of those in line, and nobody else goes.
    auto in_line = waiting_.begin();
    if (turn_holds_ > 0) {
      in_line = std::ranges::find_if(
          waiting_, [this](const Waiting& entry) { return entry.view && !IsHeldFor(*entry.view); });
      if (in_line == waiting_.end()) break;
    }
    // Copied, and erased from the line before Open, whose callbacks may change `waiting_`
    // themselves.
    const Waiting next = *in_line;
    const Popup* popup = next.view ? Find(*next.view) : nullptr;
    // The line stops here rather than skipping ahead: with A open and B and C waiting, C does not
    // pass a B that may not join, even if C shares A's group.
    if (popup && !MayJoin(*popup)) break;
    waiting_.erase(in_line);
    if (!popup) continue;
    admitted_ = next.view.Get();
    next.view->Open(next.index);
    admitted_ = nullptr;
  }
  if (IsHudClear()) hud_cleared.Emit();
}

void PopupQueue::NoteBusy() {
  const bool busy = IsPlayerBusy();
  if (busy == std::exchange(was_busy_, busy)) return;
  if (busy) {
    StepAside();
    player_busy.Emit();
  } else {
    stepped_aside_.Reset();
    aside_closing_.Reset();
    player_free.Emit();
  }
}

// Those that open later over the player's window, asked for by it, stay in sight.
void PopupQueue::StepAside() {
  if (suspended_ > 0) return;
  // Shared by the filter and the closing listener. A pop-up that closes leaves the set, so it is
  // not hidden if it opens again while the player is still busy.
  auto aside = std::make_shared<std::set<const ViewCore*>>();
  for (const Popup& popup : popups_) {
    if (popup.view && popup.view->IsOpen()) aside->insert(popup.view.Get());
  }
  if (aside->empty()) return;
  ViewManager& views = ViewManager::Instance();
  aside_closing_ = views.on_closed.Connect([aside](XuiBaseView* view) { aside->erase(view); });
  stepped_aside_ = views.OpenViews().TempHideAllView(
      [aside](const ViewCore& view) { return aside->contains(&view); });
}

}  // namespace corvanth
