#pragma once

#include <memory>
#include <optional>

#include "base/handle.h"
#include "engine/nodes/node.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class DailyView;
class DailyWaBaoData;
struct WaBaoVo;

// A clipped view onto a larger picture that the finger drags both ways.
class WaBaoMapView : public Node {
 public:
  static constexpr bool kFillsPlaceholder = true;

  WaBaoMapView();

  // The picture, emptied; its point `centre` starts at the middle of the view.
  Node& Reset(Size picture, Vec2 centre);
  Node& Picture() { return *picture_; }

  bool InterceptTouch(const Touch& touch) override;
  bool HandleTouch(const Touch& touch) override;

 private:
  static bool StartsDrag(const Touch& touch);
  void MoveBy(Vec2 delta);

  Node* picture_;
  bool dragging_ = false;
};

// The daily treasure dig: start a search, see where the treasure lies on a piece of its map, go
// there and dig; or finish the dig at once for gold, and buy more digs within the VIP limit.
class DailyWaBaoPage : public TabPage {
 public:
  DailyWaBaoPage(DailyView* view, DailyWaBaoData* data);
  ~DailyWaBaoPage() override;

  void OnClickSearchHandler();
  void OnClickQuickHandler();
  void OnClickAddHandler();
  static void OnClickCatchExplain();

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void OnFlushCompleteTimes(const WaBaoVo& vo);
  void OnFlushEnterTimes(const WaBaoVo& vo);
  void OnFlushVipTimes(const WaBaoVo& vo);
  void OnFlushMap(const WaBaoVo& vo);
  void OnFlushActivityDesc(const WaBaoVo& vo);
  // The next purchase limit above the digs bought; 0 when no VIP level allows one more.
  int NextBuyLimit() const;

  DailyView& view_;
  DailyWaBaoData& data_;
  Handle<WaBaoMapView> map_;
  // Each asks once, then keeps the player's "don't ask again" until the page goes.
  std::unique_ptr<Alert> quick_alert_;
  std::unique_ptr<Alert> buy_alert_;
};

}  // namespace corvanth
