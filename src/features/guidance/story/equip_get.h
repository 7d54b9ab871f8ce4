#pragma once

#include "base/singleton.h"
#include "base/token.h"

namespace corvanth {

// The newcomer draws the sword from the stone, on handing a task in to it.
class EquipGet : public Singleton<EquipGet> {
 public:
  static constexpr const char* kSecondCopyLog = "[EquipGet] Attemp to create a singleton twice !";

  EquipGet();

  void PlaySwardToLight();
  void PlayRoleGetSward();
  // Puts on the newcomer's weapon, if that is in the bag.
  static void RequesWuqi();
  void SetNPCPalying(bool playing) { is_playing_animation_ = playing; }
  bool GetNpcPlaying() const { return is_playing_animation_; }

 private:
  void OnTaskChange(int task_id, int reason);
  void FinishIn(double seconds);

  bool is_playing_animation_ = false;
  Token light_;
  Token timer_;
  Scope scope_;
};

}  // namespace corvanth
