#include "world/actors/main_role/scene_leap.h"

#include "base/maths.h"
#include "engine/actions/actions.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/fb_scene_config_table.h"
#include "protocol/game_enum.h"
#include "ui/render_unit.h"
#include "ui/windows/view_manager.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using namespace actions;

// Groups of the world, over everything else in it.
constexpr int kBehindBodyGroup = GRQ_UI - 3;
constexpr int kBodyGroup = GRQ_UI - 2;
constexpr int kBeforeBodyGroup = GRQ_UI - 1;

// The mount left on the ground stands a little larger than in the saddle, behind the body.
constexpr float kWaitingMountScale = 1.2F;
constexpr int kWaitingMountBehind = 300;

constexpr Vec2 kPlainLeap{0, 350};
constexpr Vec2 kPlainDrop{0, 750};
constexpr int kFirstSceneId = 101;
constexpr int FBCT_NEWPLAYERFB = 42;

// The two ways into a dungeon. Places are measured from the role.
struct Portal {
  int effect_id;
  int group;
  Vec2 place;
  Vec2 leap_end;
  double leap_seconds;
  std::string_view leap_action;
};

constexpr Portal kPortals[] = {
    {31000, kBeforeBodyGroup, {0, 250}, {0, 250}, 1, SceneObjState::Jump2},
    {31002, kBehindBodyGroup, {450, 100}, {550, 200}, 1.5, SceneObjState::Stand}};

AnimateSprite& AddSprite(int group, const AnimPath& path, const AnimOptions& options) {
  return HandleRenderUnit().GetCoreScene().RenderGroup(group).Add<AnimateSprite>(path, options);
}

// One who may attack anybody gets no moment out of reach in the middle of a fight.
bool MustSkipLeap(const MainRole& role) {
  if (role.GetVo().attack_mode != GameEnum::ATTACK_MODE_ALL) return false;
  const auto table = ConfigManager::GetAutoConfig<FbSceneConfigTable>();
  const ScenePkRow* row =
      FindBy(table->scene_pk, &ScenePkRow::scene_id, Scene::Instance().GetSceneId());
  return (!row || row->is_fight == 0) && (role.IsFightState() || role.IsFightStateByRole());
}

}  // namespace

void SceneLeap::Leave(Style style, std::function<void()> callback, bool has_target) {
  if (IsPlaying()) return;
  if (has_target && MustSkipLeap(role_)) {
    if (callback) callback();
    return Scene::Instance().SetRoleChangeSceneEff(false);
  }
  Portal leap{0, 0, {}, kPlainLeap, 1, SceneObjState::Jump2};
  if (style == Style::kDungeon) leap = kPortals[CreateJumpUpSceneEffect() - 1];
  AnimateSprite& body = CreateBody(style, leap.leap_action);
  const Vec2 home = body.Position();
  ViewManager::Instance().CloseAllView();
  Begin();
  Scene::Instance().SetRoleChangeSceneEff(true);

  // The second half plays only if the scene does not change: the role comes back down.
  body.RunAction(Sequence({
      Spawn({MoveTo(leap.leap_seconds, role_.GetRealPos() + leap.leap_end), ScaleTo(1, 0)}),
      Call([callback = std::move(callback)] {
        if (callback) callback();
      }),
      Delay(1),
      Spawn({MoveTo(1, home), ScaleTo(1, 1)}),
      Call([this] {
        Scene::Instance().SetRoleChangeSceneEff(false);
        Finish();
      }),
  }));
}

void SceneLeap::Arrive(Style style, std::function<void()> callback) {
  const bool is_dungeon = style == Style::kDungeon;
  const Vec2 start = is_dungeon ? kPortals[CreateJumpUpSceneEffect() - 1].place : kPlainDrop;
  AnimateSprite& body = CreateBody(style, SceneObjState::Jump2);
  const Vec2 home = body.Position();
  body.SetPosition(role_.GetRealPos() + start);
  body.SetScale(is_dungeon ? 0.0F : 1.0F);
  Begin();

  body.RunAction(Sequence({
      Delay(is_dungeon ? 0.5 : 0),
      Spawn({MoveTo(1, home), ScaleTo(1, 1)}),
      Call([this, is_dungeon, callback = std::move(callback)] {
        if (callback) callback();
        Finish();
        if (is_dungeon) ActorServices::Instance().effect_index = 0;
      }),
  }));
}

int SceneLeap::CreateJumpUpSceneEffect() {
  int& index = ActorServices::Instance().effect_index;
  if (index == 0) index = GameMath::Rand(1, 2);
  if (Scene::Instance().GetSceneId() == kFirstSceneId && enter_fb_type == FBCT_NEWPLAYERFB) {
    index = 2;
  }
  const Portal& portal = kPortals[index - 1];
  jumpup_obj_effect_ = AddSprite(portal.group, ResPath::GetEffectAnimPath(portal.effect_id),
                                 {.frame_interval = 0.13, .loops = 1});
  jumpup_obj_effect_->SetPosition(role_.GetRealPos() + portal.place);
  jumpup_obj_effect_->SetScale(index == 1 ? 0.0F : 0.6F);
  if (index == 1) jumpup_obj_effect_->RunAction(ScaleTo(1, 0.7F));
  return index;
}

// The plain rule also puts a bather's model back to scale 1 here. Only a flight scales a model, and
// it sets its scale again on every frame, so that would change nothing that lasts.
AnimateSprite& SceneLeap::CreateBody(Style style, std::string_view action) {
  const BodyLook look = role_.GetBodyLook(action);
  const bool flip_x = look.flip_x.value_or(role_.GetResDirNumAndFlipFlag().flip_x);
  AnimateSprite& body = AddSprite(style == Style::kDungeon ? kBodyGroup : GRQ_SCENE_OBJ, look.path,
                                  {.frame_interval = FrameTime::Jump, .flip_x = flip_x});
  body.SetName("leaping_role");
  body.SetPosition(role_.GetRealPos() + Vec2{0, role_.GetModel().GetHightOffest()});
  body.SetZOrder(role_.GetLocalZOrder());
  role_jumpup_obj_ = body;
  return body;
}

// The mount waits on the ground.
// Only a riding role has one; a two-rider mount in use stands in for the ordinary one.
void SceneLeap::JumpUpBornMount() {
  if (role_.GetMountResId() <= 0) return;
  const int two_rider = ActorServices::Instance().two_rider_mount_res();
  const int res_id = two_rider > 0 ? two_rider : role_.GetMountResId();
  const GameMath::ResDirection facing = role_.GetResDirNumAndFlipFlag();
  const MountResInfo info = Role::GetMountResInfo(SceneObjState::Stand, res_id, facing.dir_number);
  mount_jumpup_obj_ = AddSprite(kBodyGroup, info.mount,
                                {.frame_interval = FrameTime::MountStand, .flip_x = facing.flip_x});
  mount_jumpup_obj_->SetName("leaping_mount");
  mount_jumpup_obj_->SetPosition(role_.GetRealPos() + Vec2{0, info.mount_offset_y});
  mount_jumpup_obj_->SetZOrder(role_.GetLocalZOrder() - kWaitingMountBehind);
  mount_jumpup_obj_->SetScale(kWaitingMountScale);
}

// A walk under way stops: the unseen role would otherwise walk on under the leap, away from the
// spot where the stand-in comes back down.
// The plain rule hides only the name board and clears the model's animation layers; the titles,
// the hit-point bar and the ground shadow would then stay on the empty spot while the stand-in is
// in the air, so they all go with the body and come back with it.
void SceneLeap::Begin() {
  if (role_.IsMove()) {
    role_.ClearPathInfo();
    role_.ChangeToCommonState();
  }
  JumpUpBornMount();
  is_jumpup_scene_change_ = true;
  role_.SetOpacity(0);
  role_.SetBoardsVisible(false);
}

void SceneLeap::Finish() {
  is_jumpup_scene_change_ = false;
  // Back to the look of the ground it stands on rather than always fully opaque: in shadow a
  // full opacity would light the role up until its next step.
  role_.SetOpacity(role_.GetZoneOpacity());
  role_.SetBoardsVisible(true);
  RemoveSprites();
}

void SceneLeap::RemoveSprites() {
  for (const auto& sprite : {role_jumpup_obj_, jumpup_obj_effect_, mount_jumpup_obj_}) {
    if (sprite) sprite->RemoveFromParent();
  }
}

}  // namespace corvanth
