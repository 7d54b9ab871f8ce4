#pragma once

#include <cstdint>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/hall/act_page_bases.h"

namespace corvanth {

class ActDailyOnlineLotteryItemRender;
class ActDailyOnlineLotteryTimeRender;
class ProgressBar;

// The daily online lottery: time online today earns draws on a ring of twelve prizes. The bar
// counts the time on from the server's figure; a draw's highlight runs round the ring a few laps
// and stops on the slot of the prize that the server drew.
class ActDailyOnlineLotteryView : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_online_lottery";
  static constexpr double kRingStepSeconds = 0.09;
  static constexpr int kFewestTurns = 4;
  static constexpr int kMostTurns = 5;

  explicit ActDailyOnlineLotteryView(const OperatorPageArgs& args);
  ~ActDailyOnlineLotteryView() override;

  void RefreshView(std::string_view flush_param) override;
  // Runs the highlight to the prize's slot, 1 to 12; one off the ring stops it at once.
  void RotationEffects(int slot);

  bool IsTurning() const { return ring_timer_.Active(); }
  // The slot highlighted now; 0 for none.
  int Highlighted() const;

 private:
  void SetUp();
  void PlaceMarks();
  void DrawTick(int64_t online_seconds);
  void RingStep();
  void StopRing();

  std::vector<Handle<ActDailyOnlineLotteryItemRender>> slots_;
  std::vector<Handle<ActDailyOnlineLotteryTimeRender>> marks_;
  Handle<ProgressBar> bar_;
  Token countdown_;
  Token ring_timer_;
  Token drawn_;
  int64_t counted_from_ = 0;  // The seconds online at the last refresh.
  int64_t elapsed_ = 0;       // Seconds counted since.
  int position_ = 1;
  int turn_ = 1;
  int turns_ = kFewestTurns;
  int target_ = 0;
};

}  // namespace corvanth
