#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "base/signal.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "player/guide/guide_targets.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

class BossAlert;
class BossData;
struct BossListRow;

// The boss lobby: one tab for each boss kind, each a page that plugs in by registration. The
// frame sends the queries of every kind when it opens, refuses the home-server kinds on a cross
// server, and keeps the choices that a jump or a "jum_info" flush leaves for the list pages.
class BossView : public TabbedView {
 public:
  explicit BossView(BossData& data);
  ~BossView() override;

  void Open(std::optional<int> index = {}) override;

  // ---- What the list pages share while the window is built.
  int CurrentLayer() const { return current_layer_; }
  void SetCurrentLayer(int layer) { current_layer_ = layer; }
  // One-shot choices for the next refresh of a list page: taken once, then gone.
  std::optional<int> TakePendingLayer() { return std::exchange(pending_layer_, std::nullopt); }
  std::optional<int> TakePendingPosition() {
    return std::exchange(pending_position_, std::nullopt);
  }
  void SetPending(int layer, int position) {
    pending_layer_ = layer;
    pending_position_ = position;
  }
  // The reminder shown before a boss is first followed. It lasts until the window is released,
  // so a reminder switched off comes back with the next build.
  BossAlert& FollowReminder();
  // The cross-server and ancient tabs' own reminder, apart from the boss lists': a reminder
  // switched off on one of the two stays off on the other, and only there. Released likewise.
  BossAlert& ConcernReminder();

  // Leaves the tab, layer and place of that boss for the next showing. Null, and nothing changed,
  // for a boss that the lists do not hold.
  const BossListRow* SetJumpInfo(int boss_id);

  // The queries of kinds whose messages the frame does not know, sent when the lobby opens.
  Signal<> opened;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void SendOpenQueries();
  void SendSacredQueries();
  void ApplyCrossServerLocks();
  void FlushPersonalRemind();
  std::optional<GuideTarget> GetGuideUiCallBack(std::string_view ui_name,
                                                const GuideTargets::Params& params);

  BossData& data_;
  int current_layer_ = 1;
  std::optional<int> pending_layer_;
  std::optional<int> pending_position_;
  std::optional<int> jump_tab_;
  std::unique_ptr<BossAlert> follow_reminder_;
  std::unique_ptr<BossAlert> concern_reminder_;
};

}  // namespace corvanth
