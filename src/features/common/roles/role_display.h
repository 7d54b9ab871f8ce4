#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "engine/nodes/animate_sprite.h"
#include "framework/constants/scene_obj_state.h"
#include "framework/util/game_math.h"
#include "world/actors/role/role_res_ids.h"

namespace corvanth {

class TitleBoard;

// A role's figure in a window. In a placeholder it stands on the floor and is sized to fit;
// otherwise its feet are at its position.
class RoleDisplay : public Node {
 public:
  static constexpr bool kFillsPlaceholder = true;

  // Which of the things that a record names are shown.
  struct Parts {
    bool mount = false;
    bool wing = true;
    bool weapon = true;
    bool halo = true;
    bool fabao = true;
  };

  RoleDisplay() : RoleDisplay(Parts{}) {}
  explicit RoleDisplay(Parts parts) : parts_(parts) {}

  void SetRoleVo(const RoleVo& vo);
  // The main role, now and after every change of its looks.
  void FollowMainRole();

  // For trying things on. Each holds until the next record; 0 is the plain look, or none.
  void SetFashionBody(int look);
  void SetFashionWuqi(int look);
  // A weapon by its animation number: a profession's plain weapon is numbered by the profession.
  void SetWuQiResId(int res_id);
  void SetChiBangResId(int res_id);
  void SetMountResId(int res_id);
  void SetGanghuanResId(int effect_id);
  void SetFootPrintResId(int effect_id);
  void SetTitleList(std::span<const int> title_ids);
  // A figure standing in the scene has its titles pass under the HUD's panels, as every board
  // there does. One in a window stands above the HUD. Off by default.
  void SetStandsInScene(bool in_scene);

  // The large sheets, which only a figure that stands on its own feet has. On by default.
  void SetIsShowBigDispaly(bool is_big);
  // The action repeats `loops` times and then holds its last frame.
  void SetDirectionAction(int direction, std::string_view action = SceneObjState::Stand,
                          int loops = kEndlessLoops);
  int GetDirection() const { return direction_; }
  // Plays the action once, stands again, and then runs `on_end`.
  void PlayOnce(std::string_view action, std::function<void()> on_end = {});

 private:
  void OnResize() override;
  void Dress() { Dress(loops_); }
  void Dress(int loops);
  void Play(int layer, const AnimPath& path, const AnimOptions& options, Vec2 position = {});
  void Change(int RoleResIds::*part, int res_id);
  bool UsesBigSheets() const;
  float FigureHeight() const;

  Parts parts_;
  RoleResIds ids_;
  int footprint_ = 0;
  int direction_ = GameMath::DirDown;
  std::string action_{SceneObjState::Stand};
  int loops_ = kEndlessLoops;
  bool is_big_ = true;
  bool stands_in_scene_ = false;
  Node& figure_ = Add();
  std::map<int, AnimateSprite*> layers_;
  TitleBoard* titles_ = nullptr;
  Token follow_;
  Token action_end_;
};

}  // namespace corvanth
