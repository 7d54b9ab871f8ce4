/*
 * Dresses a figure from resource ids, with one sprite for each layer under figure_. The setters
 * change the ids, direction or action and call Dress, which stops the layers, plays those that
 * have something to show and ends in OnResize to fit the whole. PlayOnce runs an action a single
 * time and waits for the main layer's Stop event.
 */
#include "features/common/roles/role_display.h"

#include "base/maths.h"
#include "features/common/model_animate.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "world/actors/boards/title_board.h"
#include "world/actors/role/role_look.h"

namespace corvanth {
namespace {

using namespace InnerLayerType;

// In the scene's pixels.
constexpr float kHeightOnFoot = 125;
constexpr float kHeightRiding = 175;
constexpr float kTitleRoom = 30;
constexpr Vec2 kFaBaoOffset{-44, 104};
// Big sheets are shown at a third of their size, so that both kinds fit the same figure height.
constexpr float kBigSheetScale = 3;

double FrameTimeOf(std::string_view action) {
  if (action == SceneObjState::Stand) return FrameTime::RoleStand;
  // Every action other than standing and moving runs at the attack's pace.
  return action == SceneObjState::Move ? FrameTime::Move : FrameTime::Atk;
}

}  // namespace

void RoleDisplay::SetRoleVo(const RoleVo& vo) {
  ids_ = ResIdsOf(vo);
  // Parts switched off get id 0, which Dress takes as nothing to wear.
  if (!parts_.mount) ids_.mount = 0;
  if (!parts_.wing) ids_.wing = 0;
  if (!parts_.weapon) ids_.weapon = 0;
  if (!parts_.halo) ids_.halo = 0;
  if (!parts_.fabao) ids_.fabao = 0;
  // The footprint does not come from the role's record, so it has to be set again after this call.
  footprint_ = 0;
  Dress();
}

void RoleDisplay::FollowMainRole() {
  SetRoleVo(RoleData::Vo());
  // Remembers the last look between notices. It is kept apart from ids_, where parts may be zeroed
  // or changed by the setters.
  auto shown = std::make_shared<RoleResIds>(ResIdsOf(RoleData::Vo()));
  follow_ = RoleData::Instance().NotifyAttrChange([this, shown] {
    const RoleResIds now = ResIdsOf(RoleData::Vo());
    // A change that leaves the look alone must not dress the figure again, which would restart its
    // animations.
    if (std::exchange(*shown, now) != now) SetRoleVo(RoleData::Vo());
  });
}

void RoleDisplay::Change(int RoleResIds::*part, int res_id) {
  if (std::exchange(ids_.*part, res_id) != res_id) Dress();
}

// A blank record with just the profession and the look lets ResIdsOf find the id; only the body is
// taken from it. The profession comes from ids_, so SetRoleVo belongs before this.
void RoleDisplay::SetFashionBody(int look) {
  RoleVo vo;
  vo.prof = ids_.base_prof;
  vo.appearance.fashion_body = look;
  Change(&RoleResIds::body, ResIdsOf(vo).body);
}

void RoleDisplay::SetFashionWuqi(int look) {
  RoleVo vo;
  vo.prof = ids_.base_prof;
  vo.appearance.fashion_wuqi = look;
  Change(&RoleResIds::weapon, ResIdsOf(vo).weapon);
}

void RoleDisplay::SetWuQiResId(int res_id) { Change(&RoleResIds::weapon, res_id); }
void RoleDisplay::SetChiBangResId(int res_id) { Change(&RoleResIds::wing, res_id); }
void RoleDisplay::SetMountResId(int res_id) { Change(&RoleResIds::mount, res_id); }
void RoleDisplay::SetGanghuanResId(int effect_id) { Change(&RoleResIds::halo, effect_id); }

void RoleDisplay::SetFootPrintResId(int effect_id) {
  footprint_ = effect_id;
  Dress();
}

void RoleDisplay::SetTitleList(std::span<const int> title_ids) {
  if (!titles_) {
    titles_ = &Add<TitleBoard>();
    // The flag may have been set before the board existed.
    titles_->SetPassesUnderHud(stands_in_scene_);
  }
  titles_->SetTitles(title_ids);
  OnResize();
}

void RoleDisplay::SetStandsInScene(bool in_scene) {
  stands_in_scene_ = in_scene;
  if (titles_) titles_->SetPassesUnderHud(in_scene);
}

void RoleDisplay::SetIsShowBigDispaly(bool is_big) {
  is_big_ = is_big;
  Dress();
}

void RoleDisplay::SetDirectionAction(int direction, std::string_view action, int loops) {
  // Must come before Dress, which would otherwise take the new action for one cut short and
  // replace it with standing.
  action_end_.Reset();
  direction_ = direction;
  action_ = action;
  loops_ = loops;
  Dress();
}

void RoleDisplay::PlayOnce(std::string_view action, std::function<void()> on_end) {
  // Without a body the main layer may have no sprite to listen to; on_end is not called then.
  if (ids_.body <= 0) return;
  action_end_.Reset();
  action_ = action;
  Dress(1);
  // Connected after Dress, which clears action_end_ and makes sure that the main sprite exists.
  action_end_ = layers_[Main]->Events().Connect([this, on_end](AnimateEventType event, int) {
    if (event != AnimateEventType::Stop) return;
    // Copied first, because SetDirectionAction resets the connection that holds this callback.
    const auto then = on_end;
    SetDirectionAction(direction_);
    if (then) then();
  });
}

bool RoleDisplay::UsesBigSheets() const {
  // The big sheets serve only a figure standing on foot; riding or any other action uses the usual
  // ones.
  return is_big_ && ids_.mount <= 0 && action_ == SceneObjState::Stand;
}

float RoleDisplay::FigureHeight() const { return ids_.mount > 0 ? kHeightRiding : kHeightOnFoot; }

void RoleDisplay::Dress(int loops) {
  using namespace ResPath;
  // An action that is cut short has no end to report, and must not repeat in its place.
  if (action_end_.Active()) action_ = SceneObjState::Stand;
  action_end_.Reset();
  const GameMath::ResDirection facing = GameMath::GetResDirNumAndFlipFlag(direction_);
  const MountResInfo mount = RoleLook::GetMountResInfo(action_, ids_.mount, facing.dir_number);
  const AnimOptions motion{FrameTimeOf(action_), loops, facing.flip_x, true};
  const bool is_big = UsesBigSheets();
  // An id of 0 gives an empty path, which Play ignores. The scale is then skipped too, as that
  // layer may have no sprite.
  const auto wear = [&](int layer, int res_id, ActionSheets sheets, ActionSheets big_sheets) {
    const ActionSheets chosen = is_big ? big_sheets : sheets;
    Play(layer, res_id > 0 ? chosen(res_id, mount.rel_action_name, facing.dir_number) : AnimPath{},
         motion);
    if (res_id > 0) layers_[layer]->SetScale(is_big ? 1 / kBigSheetScale : 1);
  };
  const auto effect = [](int id) { return id > 0 ? GetEffectAnimPath(id) : AnimPath{}; };

  // Layers can fall out of use: when the figure turns its back, the weapon moves from WuqiUp to
  // WuqiDown, and the old sprite must not play on.
  for (const auto& [layer, sprite] : layers_) sprite->Stop();
  const bool from_behind = facing.dir_number == GameMath::DirUp;
  Play(FaZhen, effect(footprint_), {FrameTime::ModuleEffect});
  Play(Guanghuan, effect(ids_.halo), {FrameTime::RoleGuanghuan});
  Play(Mount, mount.mount, motion);
  Play(MountHead, mount.mount_up, motion);
  wear(Main, ids_.body, GetRoleAnimPath, GetShowRoleAnimPath);
  wear(from_behind ? WuqiDown : WuqiUp, ids_.weapon, GetWuqiAnimPath, GetShowWuqiAnimPath);
  wear(from_behind ? ChibangUp : ChibangDown, ids_.wing, GetChibangAnimPath,
       GetShowChibangAnimPath);
  if (ids_.fabao > 0) {
    // This part keeps its standing pose facing down, whichever way the figure turns.
    Play(FaBao, GetFaBaoAnimPath(ids_.fabao, SceneObjState::Stand, GameMath::DirDown), {},
         kFaBaoOffset);
  }
  OnResize();
}

void RoleDisplay::Play(int layer, const AnimPath& path, const AnimOptions& options, Vec2 position) {
  if (path.Empty()) return;
  AnimateSprite*& sprite = layers_[layer];
  // A layer's sprite is made when something first plays there, then kept for later.
  if (!sprite) sprite = &figure_.AddChild(std::make_unique<AnimateSprite>(), layer);
  sprite->SetPosition(position);
  sprite->Play(path, options);
}

void RoleDisplay::OnResize() {
  // On foot with titles, 125 + 30 = 155 is fitted, which leaves room above the head.
  StandFigureIn(ContentSize(), figure_, FigureHeight() + (titles_ ? kTitleRoom : 0));
  // The titles are not part of figure_ and do not scale with it: at a scale of 2 on foot, they
  // stand 250 above its feet.
  if (titles_)
    titles_->SetPosition(figure_.Position() + Vec2{0, FigureHeight() * figure_.Scale().y});
}

}  // namespace corvanth
