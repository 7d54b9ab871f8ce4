#pragma once

#include <functional>
#include <string_view>

#include "engine/nodes/node.h"

namespace corvanth {

class Label;
class Sprite;

// A bar in a track that fills over time, with words on it: Place<ProgressBar>("ph_exp").
class ProgressBar : public Node {
 public:
  static constexpr bool kFillsPlaceholder = true;

  // `fill` names a common picture: "progress_red", "progress_green", "progress_blue" ...
  explicit ProgressBar(std::string_view fill = "progress_gold");

  // From 0 to 100. An animated fall runs to the end first and starts over, as on a new level.
  void SetPercent(double percent, bool animated = false);
  // The bar and its words, "30/120", at once.
  void SetValue(int64_t value, int64_t whole, bool animated = false);
  double GetCurPercent() const { return shown_; }
  void SetText(std::string_view text);
  void SetFillPicture(std::string_view path);
  // A loading picture that fills over itself shows no track.
  void SetTrackVisible(bool visible);

  // The seconds that it takes to fill from empty.
  void SetTotalTime(double seconds) { total_time_ = seconds; }
  // An effect that rides the end of the fill while it moves.
  void SetTailEffect(int effect_id);
  // A bar that a clock moves a step at a time, never animated, would hide its tail for good: such
  // a bar keeps it at the end of the fill while it is partly filled.
  void SetTailAtRest(bool shown);
  // Runs when an animation has arrived.
  void SetCompleteCallback(std::function<void()> complete) { complete_ = std::move(complete); }

 private:
  void OnResize() override;
  Action FillAction(double from, double to);
  void ShowPercent(double percent);
  void Arrive();
  // Whether the tail shows on a fill that stands still at that percent.
  bool TailRests(double percent) const;

  Sprite& track_;
  Node& window_;  // Cuts the fill short, so that its picture is never squashed.
  Sprite& fill_;
  Label& label_;
  Handle<Node> tail_;
  double shown_ = 0;
  double target_ = 0;
  double total_time_ = 1;
  bool tail_at_rest_ = false;
  std::function<void()> complete_;
};

}  // namespace corvanth
