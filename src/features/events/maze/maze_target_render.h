#pragma once

#include "base/handle.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/events/maze/maze_data.h"

namespace corvanth {

inline constexpr float MAZE_TARGET_W = 153;  // A cell's diamond on the board.
inline constexpr float MAZE_TARGET_H = 82;
inline constexpr int MAZE_TARGET_Z = 10;  // Cells lie from here down, front rows over back ones.
inline constexpr int MAZE_BOX_Z = 150;
inline constexpr int MAZE_LIGHT_Z = 199;
inline constexpr int MAZE_HERO_Z = 200;
inline constexpr int MAZE_BOMB_Z = 201;  // A bomb's blast, and a box while it jumps.

// Sets a picture from the maze atlas by its name, leaving it as it is when the atlas lacks it.
void SetMazeSpriteFrame(Sprite& sprite, std::string_view frame);

// One cell of the maze board. Its floor and arrow are its own; its box, bomb, halo and flash lie in
// the board layer, so that they stand over the cells in front of it. Its data is the model's cell.
class MazeTargetRender : public Node {
 public:
  MazeTargetRender(MazeTargetVo& data, Node& board, Size size);
  MazeTargetRender(const MazeTargetRender&) = delete;
  MazeTargetRender& operator=(const MazeTargetRender&) = delete;

  const MazeTargetVo& GetData() const { return data_; }
  MazeTargetVo& GetData() { return data_; }
  // Where its pieces stand in the board layer.
  Vec2 BoardPoint() const { return Position(); }

  // Blue floor, shown, no arrow, and an empty box.
  void Reset();
  void SetFloor(bool green);
  // Replaces the box: a picture for the cell's state when shown, an empty one otherwise.
  Sprite& SetBox(bool shown, int z_order = MAZE_BOX_Z);
  Sprite* Box() const { return box_.Get(); }
  void ShowBomb(bool shown);
  AnimateSprite* Bomb() const { return bomb_.Get(); }
  // The halo and the flash of an opened box, each unless it is playing already.
  void PlayLight();
  void SetArrow(int direction);
  // A hidden cell beside the hero: its floor shows again with the arrow that points to it.
  void ShowWithArrow(int direction);
  int Arrow() const { return arrow_ ? arrow_direction_ : ARROW_DIRECTION_NONE; }
  // Shows the cell's state. A box that was just opened under the hero jumps.
  void RedrawState(bool box_just_opened);
  bool FloorIsGreen() const { return is_green_; }
  bool FloorIsShown() const { return img_target_.IsVisible(); }

 private:
  AnimateSprite& LightSprite(Handle<AnimateSprite>& sprite);
  void JumpBox();

  MazeTargetVo& data_;
  Node& board_;
  Sprite& img_target_;
  bool is_green_ = false;
  int arrow_direction_ = ARROW_DIRECTION_NONE;
  Handle<AnimateSprite> arrow_;
  Handle<Sprite> box_;
  Handle<AnimateSprite> bomb_;
  Handle<AnimateSprite> halo_;
  Handle<AnimateSprite> flash_;
};

}  // namespace corvanth
