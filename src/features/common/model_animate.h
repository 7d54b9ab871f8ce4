#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "framework/constants/frame_time.h"
#include "framework/constants/scene_obj_state.h"
#include "framework/resources/path_builders.h"
#include "framework/util/game_math.h"

namespace corvanth {

struct Animation;

// A monster, mount, pet or effect playing in a window. In a placeholder, a figure stands on the
// floor and is sized to fit, and an effect plays in the middle; otherwise either is at its
// position. A figure is fitted to its first frame, which in a window is painted in the
// background: until then it is hidden, and the frame that opens its page does not wait.
//   Place<ModelAnimate>("ph_boss", ResPath::GetMonsterAnimPath).Show(row.resid);
class ModelAnimate : public Node {
 public:
  using PathFunc = std::variant<ActionSheets, SingleSheets>;
  static constexpr bool kFillsPlaceholder = true;

  explicit ModelAnimate(PathFunc paths, int direction = GameMath::DirDown);

  // These take effect at the next Show.
  void SetPathFunc(PathFunc paths) { paths_ = paths; }
  void SetDirection(int direction) { direction_ = direction; }
  void SetAction(std::string_view action) { action_ = action; }
  void SetFrameInterval(double seconds) { frame_interval_ = seconds; }

  // An id of 0 or less shows nothing. What is looping already is not started again.
  void Show(int res_id, int loops = kEndlessLoops);
  // An offset from where it would stand.
  void SetAnimPosition(Vec2 offset);
  Signal<AnimateEventType, int>& Events() { return sprite_.Events(); }

 private:
  void OnResize() override;
  bool IsFigure() const { return std::holds_alternative<ActionSheets>(paths_); }
  // Whether its height can be read without painting in this frame.
  bool IsFirstFramePainted() const;
  void AwaitFirstFrame();

  PathFunc paths_;
  int direction_;
  std::string action_{SceneObjState::Stand};
  std::optional<double> frame_interval_;
  Vec2 offset_;
  bool is_flipped_ = false;
  std::shared_ptr<const Animation> animation_;  // The figure's frames, for its first one's size.
  Token load_;
  Token fit_;  // Until the first frame is painted.
  AnimateSprite& sprite_ = Add<AnimateSprite>();
};

// Stands a figure of that height on the floor of a room, as large as it still looks good. In no
// room at all, it keeps its size and stands at the origin.
void StandFigureIn(Size room, Node& figure, float height);

}  // namespace corvanth
