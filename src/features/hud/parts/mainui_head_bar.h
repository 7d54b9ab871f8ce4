#pragma once

#include <optional>

#include "features/hud/parts/exp_pool_icon.h"
#include "features/hud/parts/hud_piece.h"

namespace corvanth {

class NumberBar;
class ProgressBar;
struct RoleChange;

// The main role's panel in the top left corner: portrait, level, name, hit points and power, with
// the attack mode and the offers below it.
class MainuiHeadBar : public HudPiece {
 public:
  MainuiHeadBar();

  void OpenCallback() override;
  void Refresh() override;
  Node& HeadImg() const { return GetNode("btn_head"); }
  // The hit points regained rise over the role's bar and fade.
  void SetRoleRecover(int64_t amount);
  // A flash over the hit-point bar.
  void PlayAddHpEffect();
  // The time left on a timed VIP card, under the badge.
  void UpdateVipTime();
  ExpPoolIcon& ExpPool() const { return exp_pool_; }
  // The panel has no slide of its own (a fade of the role's bar out or in over PLAY_TIME, with the
  // target panels hidden meanwhile): nothing in the HUD ever asks for it, so it would be a path
  // that no player meets and no test could reach through play.

 private:
  void RoleDataChangeCallback(const RoleChange& change);
  void UpdateMainRoleAvatar();
  void SetMainRoleLevel();
  void SetMainRoleHp();
  void SetMainRoleCapability();
  void PlayCapabilityChangeEffect();
  void SetMainRoleVip();
  void SetAttackMode();
  void OnClickVip();

  ProgressBar& hp_bar_;
  NumberBar& capability_;
  NumberBar&
      vip_number_;  // The level's digits on the badge, for levels with no badge of their own.
  Sprite& vip_remind_;
  ExpPoolIcon& exp_pool_;
  Sprite* avatar_ = nullptr;
  Handle<Node> low_hp_effect_;
  Node* recovery_ = nullptr;  // Made on first use.
  NumberBar* recovery_digits_ = nullptr;
  Handle<Node> vip_effect_;  // Gone for good after the first tap on the badge.
  Handle<Node> add_hp_effect_;
  Label* vip_time_ = nullptr;  // Made on first use.
  Token vip_timer_;
  Token capability_timer_;
  // A gain made while the player has a window up, or a pop-up shows, is shown once the HUD is
  // clear again.
  Token waiting_for_hud_;
  // The power line still rising, and the gain that it reads; a later gain adds to it.
  Handle<Label> power_change_;
  int64_t shown_gain_ = 0;
};

}  // namespace corvanth
