/*
 * Draws one maze cell from the model's data, which it reads by reference and does not copy.
 * MazeView first resets the cells, then may add a hint box, then calls RedrawState, and draws
 * arrows last, because Reset clears both box and arrow. Pieces in the board layer are placed from
 * the cell's position at the moment they are made and do not follow it later.
 */
#include "features/events/maze/maze_target_render.h"

#include "engine/actions/actions.h"
#include "engine/resources/resource_mgr.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"

namespace corvanth {
namespace {

constexpr int kBombEffect = 3025;
constexpr int kArrowUpEffect = 3032;
constexpr int kArrowRightEffect = 3033;
constexpr int kHaloEffect = 3076;
constexpr int kFlashEffect = 3077;
constexpr double kEffectFrame = 0.15;
constexpr float kBoxScale = 0.9F;
constexpr Vec2 kBoxOffset{2, 10};
constexpr Vec2 kLightOffset{0, 25};
constexpr double kJumpSeconds = 0.5;
constexpr float kJumpHeight = 60;

// Any state other than the two box states gets the plain box, which is what a hint on a still
// hidden cell shows.
std::string_view BoxFrame(int state) {
  if (state == STATE_BOX) return "maze_box_close";
  if (state == STATE_STEP_BOX) return "maze_box_open";
  return "maze_box";
}

AnimOptions Once() { return {.frame_interval = kEffectFrame, .loops = 1}; }

}  // namespace

void SetMazeSpriteFrame(Sprite& sprite, std::string_view frame) {
  const std::string path = ResPath::GetMazeResPath(frame);
  if (!ResourceMgr::Instance().HasPicture(path)) return;
  sprite.SetPicture(path);
}

MazeTargetRender::MazeTargetRender(MazeTargetVo& data, Node& board, Size size)
    : data_(data), board_(board), img_target_(Add<Sprite>()) {
  SetContentSize(size);
  SetAnchor(kAnchorCenter);
  img_target_.SetPosition({size.width / 2, size.height / 2});
  // Taps reach the cells only through the board layer.
  SetTouchEnabled(false);
  // The cell has not been positioned by its owner yet, so the box made here is only provisional.
  // Call Reset again after SetPosition, as BuildTargets does.
  Reset();
}

// Leaves the bomb, halo and flash alone, and does not bring back a floor hidden by RedrawState.
void MazeTargetRender::Reset() {
  SetFloor(false);
  SetVisible(true);
  SetArrow(ARROW_DIRECTION_NONE);
  SetBox(false);
}

void MazeTargetRender::SetFloor(bool green) {
  is_green_ = green;
  SetMazeSpriteFrame(img_target_, green ? "maze_grid_green" : "maze_grid_bule");
}

Sprite& MazeTargetRender::SetBox(bool shown, int z_order) {
  // Each call replaces the sprite, so a reference from an earlier call must not be kept.
  if (Sprite* old = box_.Get()) old->RemoveFromParent();
  Sprite& box = board_.Add<Sprite>();
  box.SetZOrder(z_order);
  box.SetScale(kBoxScale);
  box.SetPosition(BoardPoint() + kBoxOffset);
  if (shown) SetMazeSpriteFrame(box, BoxFrame(data_.state));
  box_ = box;
  return box;
}

void MazeTargetRender::ShowBomb(bool shown) {
  // The sprite is made even when the first call hides it, then reused for later blasts.
  if (!bomb_) {
    AnimateSprite& bomb = board_.Add<AnimateSprite>();
    bomb.SetZOrder(MAZE_BOMB_Z);
    bomb.SetPosition(BoardPoint());
    bomb_ = bomb;
  }
  bomb_->SetVisible(shown);
  if (shown) bomb_->Play(ResPath::GetEffectAnimPath(kBombEffect), Once());
}

// Fills the caller's own handle on first use, so the halo and the flash each keep one sprite.
AnimateSprite& MazeTargetRender::LightSprite(Handle<AnimateSprite>& sprite) {
  if (!sprite) {
    AnimateSprite& made = board_.Add<AnimateSprite>();
    made.SetZOrder(MAZE_LIGHT_Z);
    made.SetScale(kBoxScale);
    made.SetPosition(BoardPoint() + kLightOffset);
    sprite = made;
  }
  return *sprite;
}

void MazeTargetRender::PlayLight() {
  AnimateSprite& halo = LightSprite(halo_);
  if (!halo.IsPlaying()) halo.Play(ResPath::GetEffectAnimPath(kHaloEffect), Once());
  AnimateSprite& flash = LightSprite(flash_);
  if (!flash.IsPlaying()) flash.Play(ResPath::GetEffectAnimPath(kFlashEffect), Once());
}

// The two pictures serve four directions: down and left are mirrored.
void MazeTargetRender::SetArrow(int direction) {
  if (AnimateSprite* old = arrow_.Get()) old->RemoveFromParent();
  arrow_ = {};
  arrow_direction_ = ARROW_DIRECTION_NONE;
  if (direction == ARROW_DIRECTION_NONE) return;
  // Up is the up sheet as it is and left the same sheet mirrored; right is the right sheet as it
  // is and down its mirror.
  const bool up_sheet = direction == ARROW_DIRECTION_UP || direction == ARROW_DIRECTION_LEFT;
  const bool mirrored = direction == ARROW_DIRECTION_DOWN || direction == ARROW_DIRECTION_LEFT;
  AnimateSprite& arrow =
      Add<AnimateSprite>(ResPath::GetEffectAnimPath(up_sheet ? kArrowUpEffect : kArrowRightEffect),
                         AnimOptions{.frame_interval = kEffectFrame, .flip_x = mirrored});
  arrow.SetPosition({ContentSize().width / 2, ContentSize().height / 2});
  arrow_ = arrow;
  arrow_direction_ = direction;
}

void MazeTargetRender::ShowWithArrow(int direction) {
  img_target_.SetVisible(true);
  SetArrow(direction);
}

void MazeTargetRender::RedrawState(bool box_just_opened) {
  // An earlier pass in STATE_NONE may have hidden the floor, so it is shown before the state is
  // applied.
  img_target_.SetVisible(true);
  switch (data_.state) {
    case STATE_NONE:
      // The floor goes; a hinted box stays. A cell beside the hero shows again with its arrow.
      img_target_.SetVisible(false);
      break;
    case STATE_BOX:
      SetVisible(true);
      SetFloor(true);
      SetBox(true);
      break;
    case STATE_BOMB:
      // The floor's colour and the box stay as they were.
      SetVisible(true);
      break;
    case STATE_STEP:
    case STATE_STEP_BOMB:
      SetVisible(true);
      SetFloor(false);
      break;
    case STATE_STEP_BOX:
      SetVisible(true);
      SetFloor(false);
      if (box_just_opened) {
        JumpBox();
      } else {
        SetBox(true);
      }
      break;
    default:
      break;
  }
}

// The opened box leaps over the hero, settles back among the cells, and lights up.
void MazeTargetRender::JumpBox() {
  // At 201 the box passes over the hero at 200; on landing a new one at 150 takes its place.
  Sprite& box = SetBox(true, MAZE_BOMB_Z);
  // The jumping box belongs to the board, so the cell may be gone when the jump ends; the handle
  // lets the callback notice.
  const Handle<MazeTargetRender> self = this;
  using namespace actions;
  box.RunAction(Sequence({JumpBy(kJumpSeconds, {0, 0}, kJumpHeight), Call([self] {
                            if (!self) return;
                            self->SetBox(true, MAZE_BOX_Z);
                            self->PlayLight();
                          })}));
}

}  // namespace corvanth
