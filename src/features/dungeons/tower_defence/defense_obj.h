#pragma once

#include <memory>

#include "world/actors/character.h"

namespace corvanth {

// A tower-defence build spot as the scene logic places it.
struct DefenseVo : CharacterVo {
  int pos_index = 0;  // The spot's key in the run's tower list.
};

// A glowing pad that marks where a tower can be built. The player taps it to walk there and open
// the build picker; while the picker is open it shows the attack range around the spot. It never
// moves and has no states.
class DefenseObj : public Character {
 public:
  // The tap box, centred on the spot: this wide and high once drawn.
  static constexpr float kTapWidth = 120;
  static constexpr float kDrawnHeight = 90;

  explicit DefenseObj(std::shared_ptr<DefenseVo> vo);

  DefenseVo& GetVo() const { return static_cast<DefenseVo&>(SceneObj::GetVo()); }
  void Update(double /*now*/, double /*elapsed*/) override {}
  void RefreshAnimation() override {}
  bool IsClick(Vec2 world) const override;
  void OnClick() override;

  // Shown at most once, however often it is asked.
  void ShowAttackRangeRadius();
  void HideAttackRangeRadius();
  bool IsShowingAttackRange() const;

 protected:
  void LoadInfoFromVo() override;
  void InitAnimation() override;

 private:
  float width_half_ = kTapWidth;
};

}  // namespace corvanth
