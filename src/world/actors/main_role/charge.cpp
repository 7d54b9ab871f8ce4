/*
 * Plays the main role's charge in two steps: a request is sent first, and the role moves only when
 * the answer comes. The time of the request marks it as pending; the answer or a one-second
 * timeout clears it. The end of the move runs the stored callback, then replays a walk kept
 * meanwhile.
 */
#include "world/actors/main_role/charge.h"

#include "base/status.h"
#include "framework/game_net.h"
#include "ui/render_unit.h"
#include "world/actors/main_role.h"
#include "world/scene/game_map_helper.h"

namespace corvanth {
namespace {

constexpr float kStopDistance = 80;
constexpr double kAnswerSeconds = 1;

}  // namespace

std::optional<TilePos> Charge::StopTile(Vec2 target) const {
  const std::optional<TilePos> tile =
      HandleGameMapHandler().GetRealChongFengLogicPos(role_.GetRealPos(), target, kStopDistance);
  // Standing on the stop tile already counts as no way to charge, just like finding no tile.
  return tile == role_.GetLogicPos() ? std::nullopt : tile;
}

bool Charge::Request(const SceneObj& target, std::function<void()> callback) {
  if (role_.IsChongfenging() || !StopTile(target.GetRealPos())) return false;
  walker_.move_cache_on_chongefeng_end.reset();
  walker_.ForgetEndCallback();
  role_.ClearPathInfo();
  role_.SendMoveReq();
  role_.ChangeToCommonState();
  chongfeng_req_time_ = Status::NowTime();
  chongfeng_callback_ = std::move(callback);
  GameNet::Send(CSChongfengReq{.target_obj_id = target.GetObjId()});
  return true;
}

void Charge::OnAnswer(TilePos tile, std::string_view action) {
  // Taking the time out makes a repeated answer, or one after the timeout, do nothing.
  if (!std::exchange(chongfeng_req_time_, std::nullopt)) return;
  const std::optional<TilePos> stop = StopTile(RenderUnit::LogicToWorld(tile));
  if (!stop) return;
  walker_.ForgetEndCallback();
  role_.ClearPathInfo();
  role_.ChangeToCommonState();
  role_.ChargeTo(*stop, action);
}

void Charge::OnSpecialMoveEnd() {
  // Emptied before the call, so a callback that requests another charge can store its own.
  if (const auto callback = std::exchange(chongfeng_callback_, nullptr)) callback();
  walker_.Replay(walker_.move_cache_on_chongefeng_end);
}

void Charge::Update(double now) {
  if (!chongfeng_req_time_ || now < *chongfeng_req_time_ + kAnswerSeconds) return;
  chongfeng_req_time_.reset();
  walker_.move_cache_on_chongefeng_end.reset();
}

}  // namespace corvanth
