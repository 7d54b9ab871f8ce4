#pragma once

#include <optional>
#include <vector>

#include "engine/nodes/node.h"

namespace corvanth {

class Label;
class ProgressSprite;
class Sprite;

// A bar of a hundred layers, one for each percent. A hit leaves a trail that drains after it, and
// a heal climbs step by step.
class BossHpBar : public Node {
 public:
  static constexpr bool kFillsPlaceholder = true;

  BossHpBar();

  // For a new target: drawn as a hit, the trail then put level with the bar so nothing drains.
  void Reset(double percent);
  // A value at or below the one shown is drawn as a hit, a repeated one too; a higher one climbs.
  void SetPercent(double percent);

 private:
  void OnResize() override;
  void Update(double now);
  void StartAtten();
  void StartAddHpAtten(double now);
  // Draws the shown percentage, and says whether that took another layer.
  bool ShowLayer();
  void FlashTrail(bool then_drain);
  void ShowSpark();

  Sprite& under_;
  ProgressSprite& trail_;
  ProgressSprite& bar_;
  Label& counter_;
  Node& spark_;
  int layer_ = 0;
  double percent_ = 0;
  double shown_percent_ = 0;
  bool is_draining_ = false;
  // Starts at the first frame that asks for a step, which takes none.
  std::optional<double> next_rise_time_;
  // Each hit hides the spark 0.3 s later, whatever hits came after it.
  std::vector<Token> spark_hides_;
};

}  // namespace corvanth
