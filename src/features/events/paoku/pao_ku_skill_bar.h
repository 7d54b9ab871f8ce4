#pragma once

#include <array>

#include "base/handle.h"
#include "base/token.h"

namespace corvanth {

class Label;
class MainuiMultiLayout;
class PaoKuData;
class PushButton;

// The race's skill bar at the bottom right of the HUD: seven sword skills on an arc, each lit
// while the server says it is held, and the race's phase above them.
class PaoKuSkillBar {
 public:
  static constexpr int kSkillCount = 7;

  explicit PaoKuSkillBar(const PaoKuData& data) : data_(data) {}
  ~PaoKuSkillBar() { DestroyPaoKuSkillBar(); }
  PaoKuSkillBar(const PaoKuSkillBar&) = delete;
  PaoKuSkillBar& operator=(const PaoKuSkillBar&) = delete;

  // Does nothing while the HUD is not loaded.
  void Init();
  void DestroyPaoKuSkillBar();
  bool IsBuilt() const { return static_cast<bool>(layout_); }
  void FlushSkillState();
  void FlushPhase();

 private:
  void OnClickSkill(int skill_index) const;

  const PaoKuData& data_;
  Handle<MainuiMultiLayout> layout_;
  Handle<Label> phase_;
  std::array<Handle<PushButton>, kSkillCount> buttons_;
  Scope panels_;
};

}  // namespace corvanth
