#include "world/actors/main_role/path_walker.h"

#include "player/items/item_data.h"
#include "protocol/task.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/render_unit.h"
#include "world/actors/actor_events.h"
#include "world/actors/main_role.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr double kMountCheckSeconds = 0.5;
constexpr double kShortestRide = 50;
constexpr double kFlyShoeDistance = 2000;

}  // namespace

bool PathWalker::Start(MoveRequest request) {
  if (!role_.CanDoMove()) {
    Keep(request);
    return false;
  }
  std::span<const TilePos> tiles = FindPath(request.logic_pos, request.range);
  // A range may end the path in a wall or a gap. The target itself is the way out of that, tried
  // once, and its path is walked as found. No mark outlives the request: a mark left by a retry
  // that found nothing would let the next request end its walk in a wall unchecked.
  if (tiles.size() > 1 && request.range != 0 &&
      HandleGameMapHandler().GetIsBlockZone(tiles.back())) {
    tiles = FindPath(request.logic_pos, 0);
  }
  if (tiles.size() <= 1) return false;

  role_.ClearPathInfo();
  path_.Set(tiles);
  move_cache_on_jump_end.reset();
  move_end_func_ = std::move(request.end_func);
  is_auto_jump_ = !request.is_auto_jump.has_value();
  is_auto_move_ = request.is_auto;
  distance_left_ = path_.LengthFrom(role_.GetRealPos());
  UiInstanceMgr::Instance().ShowXunLuUi(is_auto_move_);
  StartLeg();
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_START);
  return true;
}

void PathWalker::Keep(const MoveRequest& request) {
  if (role_.IsAtk()) move_cache_on_atk_end = request;
  if (role_.IsChongfenging()) move_cache_on_chongefeng_end = request;
  if (role_.IsJumping()) move_cache_on_jump_end = request;
}

void PathWalker::Replay(std::optional<MoveRequest>& cache) {
  if (std::optional<MoveRequest> request = std::exchange(cache, std::nullopt)) {
    Start(std::move(*request));
  }
}

std::span<const TilePos> PathWalker::FindPath(TilePos target, int range) const {
  GameMapHelper& helper = HandleGameMapHandler();
  GameMap* map = helper.GetGameMap();
  if (!map) return {};
  const bool is_stuck = role_.IsInBlock() && !helper.GetIsIgnoreBlock() &&
                        map->getZoneInfo(target.x, target.y) != ZONE_TYPE_BLOCK;
  if (is_stuck) helper.SetIsInnoreBlock(true);
  map->findPath(role_.GetLogicPos(), target, range);
  if (is_stuck) helper.SetIsInnoreBlock(false);
  return map->LastPath();
}

void PathWalker::Clear() {
  path_.Clear();
  is_auto_jump_ = false;
  continue_on_landing_ = false;
}

void PathWalker::StartLeg() {
  if (is_auto_jump_ && !role_.GetIsFlying()) path_.AdjustPosPath(role_.GetRealPos());
  const PathPoint point = path_.Current();
  if (!point.is_target_jumpnode || role_.GetIsFlying()) {
    role_.DoMove(point.pos);
    role_.SendMoveReq();
  } else if (role_.CanJumpToPoint()) {
    role_.JumpToPoint(point.pos, false, false);
  } else {
    // Stunned at the brink, say: it must not walk on over the gap.
    role_.ClearPathInfo();
    role_.ChangeToCommonState();
  }
}

void PathWalker::ContinueMove() {
  path_.Advance();
  StartLeg();
}

bool PathWalker::OnLegEnd() {
  if (!path_.HasNext()) return true;
  if (role_.IsJumping()) {
    continue_on_landing_ = true;
  } else {
    ContinueMove();
  }
  return false;
}

void PathWalker::OnLanded() {
  if (std::exchange(continue_on_landing_, false) && path_.HasNext()) return ContinueMove();
  Replay(move_cache_on_jump_end);
}

// The callback comes after the rest of this walk's end, because it often starts the next one.
void PathWalker::OnStop() {
  is_auto_move_ = false;
  UiInstanceMgr::Instance().HideXunLuUi();
  if (Scene::Instance().GetSceneLogic().GetGuaiJiType() == GUAI_JI_TYPE::MONSTER) {
    UiInstanceMgr::Instance().ShowGuaiJiUi(true);
  }
  if (const auto callback = std::exchange(move_end_func_, nullptr)) callback();
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
}

void PathWalker::Update(double now, double elapsed) {
  CheckAutoMount(now);
  if (!is_auto_move_) return;
  distance_left_ -= elapsed * role_.GetMoveSpeed();
  UiInstanceMgr::Instance().SetFlyShopEffectVisible(ShouldHintFlyShoe());
}

// The half-second clock runs whether or not the role walks, so a walk waits for its next tick.
void PathWalker::CheckAutoMount(double now) {
  if (now < last_check_time_ + kMountCheckSeconds) return;
  last_check_time_ = now;
  if (!is_auto_move_) return;
  const RoleVo& vo = role_.GetVo();
  if (vo.mount_appeid == 0 && !vo.is_in_hot_spring &&
      role_.GetMoveRemainDistance() > kShortestRide && role_.CanMount()) {
    GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_WANTS_MOUNT);
  }
}

bool PathWalker::ShouldHintFlyShoe() const {
  using namespace COMMON_CONSTS;
  const RoleVo& vo = role_.GetVo();
  if (distance_left_ < kFlyShoeDistance || vo.level < FLYSHOT_MIN_LEVEL ||
      vo.level > FLYSHOT_MAX_LEVEL || role_.IsEscorting() ||
      Scene::Instance().GetSceneLogic().GetIsInForbidFlyScene()) {
    return false;
  }
  return vo.vip_level > 0 || ItemData::Instance().GetItemNumInBagById(FLY_PROP_ID) > 0;
}

}  // namespace corvanth
