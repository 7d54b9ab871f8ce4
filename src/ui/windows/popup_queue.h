#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/handle.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "base/token.h"

namespace corvanth {

class ViewCore;
class XuiBaseView;

// What the game opens by itself waits while the player has a window of their own on screen, and
// such pop-ups take turns: each opens, in the order asked, once the player is back on the HUD and
// the one before has closed. A pop-up window enlists in its constructor:
//   PopupQueue::Enlist(*this);
// and then opens and closes as any window does. Pop-ups made to stand together, such as an offer
// and the strip that it hands its item to, enlist in one group and share a turn. A notice that is
// no window asks `IsHudClear` and waits for `hud_cleared`. A pop-up that is up when the player
// opens a window of their own steps out of sight, and comes back once the player is free.
class PopupQueue : public Trackable, public Singleton<PopupQueue> {
 public:
  PopupQueue();
  ~PopupQueue();

  // For as long as the window lives. Without a group it takes its turns alone.
  static void Enlist(XuiBaseView& view, std::string group = {});
  static bool IsPopup(const ViewCore& view);

  // Whether the window may open now. Otherwise it is queued, once, until its turn comes.
  bool Admits(XuiBaseView& view, std::optional<int> index);
  // A pop-up that the player's own window asks for, such as an offer to use the item that its
  // loop has stopped on, opens over that window at once: `open` opens it.
  void OpenAtOnce(XuiBaseView& view, const std::function<void()>& open);
  // A window that is closed while it waits gives up its turn.
  void Withdraw(const ViewCore& view);
  bool IsWaiting(const ViewCore& view) const;

  // A window of the player's is shown: closable, and modal or large (not a pop-up of the game's);
  // or something else of the player's holds the screen, such as the HUD's open menu.
  bool IsPlayerBusy() const;
  // While the token lives the player counts as busy, as with a window of their own.
  [[nodiscard]] Token HoldBusy();
  // Neither a window of the player's nor a pop-up is open.
  bool IsHudClear() const { return !IsPlayerBusy() && !IsPopupOpen(); }
  // Held, for example by the tour, which opens each window over the last: pop-ups open at once.
  [[nodiscard]] Token Suspend();
  // While the token lives only `owner` takes turns, as an unlock's announcement does until the
  // menu that it unfolded has folded again; the others wait in line.
  [[nodiscard]] Token HoldTurn(const XuiBaseView& owner);

  // After the player's last window has gone, or the first has come.
  Signal<> player_free;
  Signal<> player_busy;
  // After a window has closed, when nothing waits and the HUD is clear.
  Signal<> hud_cleared;

 private:
  struct Popup {
    Handle<ViewCore> view;
    std::string group;
  };
  struct Waiting {
    Handle<XuiBaseView> view;
    std::optional<int> index;
  };

  static bool IsPlayersWindow(const ViewCore& view);
  const Popup* Find(const ViewCore& view) const;
  bool IsPopupOpen() const;
  // No pop-up is open, or those open share the turn with this one.
  bool MayJoin(const Popup& popup) const;
  // Whether a turn held for another keeps the window waiting.
  bool IsHeldFor(const XuiBaseView& view) const;
  void SchedulePump();
  void Pump();
  void NoteBusy();
  // Hides the pop-ups that are open now until the player is free again.
  void StepAside();

  std::vector<Popup> popups_;
  std::deque<Waiting> waiting_;
  const XuiBaseView* admitted_ = nullptr;
  Handle<const XuiBaseView> turn_owner_;
  int turn_holds_ = 0;
  int suspended_ = 0;
  int busy_holds_ = 0;
  bool was_busy_ = false;
  Token pump_timer_;
  Token stepped_aside_;
  Token aside_closing_;
  Scope scope_;
};

}  // namespace corvanth
