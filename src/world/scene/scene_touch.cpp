/*
 * Sorts a finished touch into a tap, a swipe or neither, by its duration and its longest travel
 * along one axis. A swipe only fires an event with its direction. A tap first cancels what the
 * role was doing, then goes to the object under it or, without one, to the ground as an order to
 * walk.
 */
#include "world/scene/scene_touch.h"

#include "base/status.h"
#include "framework/util/game_math.h"
#include "ui/render_unit.h"
#include "world/actors/main_role.h"
#include "world/logic/logic_seams.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/scene.h"
#include "world/scene/scene_effects.h"
#include "world/scene/target_selection.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

constexpr double kLongPressSeconds = 0.5;
constexpr float kLongestTap = 50;  // Points, along either axis.
constexpr float kShortestSwipe = 100;

}  // namespace

SceneTouch::SceneTouch(Scene& scene) : scene_(scene) {
  scope_ += GlobalEventSystem::Bind(LayerEventType::TOUCH_BEGAN,
                                    [this] { touch_began_time_ = Status::NowTime(); });
  scope_ += GlobalEventSystem::Bind(LayerEventType::TOUCH_ENDED,
                                    [this](const Touch& touch) { OnTouchEnded(touch); });
}

void SceneTouch::OnTouchEnded(const Touch& touch) {
  if (Status::NowTime() - touch_began_time_ > kLongPressSeconds) return;
  if (!HandleGameMapHandler().GetGameMap() || !scene_.HasMainRole()) return;

  const Vec2 offset = touch.location - touch.start;
  const float reach = std::max(std::abs(offset.x), std::abs(offset.y));
  // A drag of (30, -110) reaches 110 and is a swipe; one of (60, 80) reaches 80 and is neither
  // swipe nor tap. A swipe also leaves at the next check, being longer than a tap.
  if (reach > kShortestSwipe) {
    GlobalEventSystem::Fire(LayerEventType::LINE_GESTURE, GameMath::GetDirectionNumber(offset));
  }
  if (reach > kLongestTap) return;

  const Vec2 point = HandleRenderUnit().ScreenToWorld(touch.location);
  // A handle, because cancelling the operations may remove the object; the tap then counts as one
  // on the ground.
  const Handle<SceneObj> object = GetClickObj(point);
  scene_.ClearAllOperate();
  if (object) {
    TapObject(*object);
  } else {
    TapGround(point);
  }
}

// The menu folds away before the figure answers, so that what the click opens is not covered.
void SceneTouch::TapObject(SceneObj& object) {
  // Each step below can lead to the object's removal, so the handle is tested again before the
  // reference is used.
  const Handle<SceneObj> alive = object;
  LogicSeams::Instance().hud_menu_unwanted.Emit();
  if (!alive) return;
  object.OnClick();
  if (alive) scene_.GetSceneLogic().SelectTargetObj(object, false);
  if (alive) GlobalEventSystem::Fire(SceneEventType::OBJ_TAPPED, &object);
}

void SceneTouch::TapGround(Vec2 point) {
  const GameMapHelper& map = HandleGameMapHandler();
  MainRole& role = scene_.GetMainRole();
  const TilePos tile = RenderUnit::WorldToLogic(point);
  // A role that is stuck in a block may walk anywhere, to get out.
  if (!map.GetIsIgnoreBlock() && !role.IsInBlock() && map.GetIsBlockZone(tile)) {
    scene_.Effects().CancelClickSceneEffect();
    scene_.Effects().CreateClickBlockEffect(point);
  } else if (role.DoMoveOperate(tile)) {
    // The mark goes where the walk will end, which can differ from the tapped point, and
    // SceneEffects compares it with that end when a move starts. A refused move leaves the mark as
    // it was.
    scene_.Effects().ResetClickSceneEffect(role.GetMoveEndRealPos());
  }
}

}  // namespace corvanth
