/*
 * Keeps a player character's figure, boards and effects in step with its RoleVo record. A setter
 * stores a field, and OnVoValueChange then picks what to refresh: hp, speed, titles, name board,
 * mount or body. RefreshAnimation passes the current action to look_, or a jump action while the
 * role is in the air. Field setters on the main role go through RoleData instead of writing the
 * record here. Followers are kept as object ids and looked up in the scene on request.
 */
#include "world/actors/role.h"

#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "engine/nodes/sprite.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/fb_scene_config_table.h"
#include "protocol/hot_spring.h"
#include "protocol/scene.h"
#include "world/actors/actor_events.h"
#include "world/actors/actor_services.h"
#include "world/actors/boards/hp_board.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/boards/title_board.h"
#include "world/actors/role/role_res_ids.h"
#include "world/scene/scene.h"
#include "world/scene/scene_effects.h"

namespace corvanth {
namespace {

constexpr int kCloudEffect = 3100;
constexpr int kRoleStatusOfflineRest = 1;
constexpr int kJumpFrames = 6;
constexpr int kFramesPerGhost = 6;
constexpr int kGhostOpacity = 120;
constexpr int kGhostDepth = 300;  // Behind the role for as long as it lasts.
// So long an interval that a ghost in effect stays on its first frame.
constexpr double kStill = 1000;   // Seconds a frame.
constexpr int kSnowballSplashEffect = 4410;
constexpr int kHotWaterSplashEffect = 4411;

NameLine ToLine(const NameBoardText& text) {
  NameLine line;
  for (const NameBoardEntry& entry : text) line.push_back({entry.text, entry.color});
  return line;
}

bool IsAnyOf(RoleField field, std::initializer_list<RoleField> fields) {
  return Contains(fields, field);
}

}  // namespace

Role::Role(std::shared_ptr<RoleVo> vo) : Role(SceneObjType::Role, std::move(vo)) {}

Role::Role(SceneObjType type, std::shared_ptr<RoleVo> vo) : Character(type, std::move(vo)) {
  // The mount was meant to stay out of every lift. A role's mount rises with its rider's jumps
  // instead (not with its flight): left on the ground, it would let a mounted role leap out of
  // its saddle at every jump.
  lifts_mount_ = true;
}

void Role::LoadInfoFromVo() {
  SetLogicPos(GetVo().Tile());
  SetMoveSpeed(GetVo().move_speed);
  UpdateMountResId();
  flight_.ChooseCloud(kCloudEffect);
}

void Role::CreateBoard() {
  // The board has to exist first, since UpdateNameBoard returns without filling anything when
  // there is none.
  SetNameBoard(std::make_unique<NameBoard>());
  UpdateNameBoard();
  UpdateTitle();
}

void Role::InitAnimation() {
  // A role whose record already says that it flies goes straight to the end of the ascent, before
  // its first animation is set up.
  if (GetVo().move_mode == MOVE_MODE::MOVE_MODE_FLY) OnFlyingUpEnd();
  Character::InitAnimation();
}

void Role::InitDirNumber() {
  Character::InitDirNumber();
  // Comes after the base call, so that it overrides the direction chosen there.
  if (GetVo().is_shadow == 1) SetDirNumber(GameMath::DirDown);
}

void Role::Update(double now, double elapsed) {
  Character::Update(now, elapsed);
  if (IsJumping()) UpdateJump(elapsed);
  if (IsMultiMountPartner()) FollowMountOwner();
  // Folded wings come back through a redraw once figth_wing_appear_time has passed. The redraw
  // waits until the role stands or moves, so that it does not break into another action.
  if (look_.AreWingsFolded() && !AreWingsAway() && (IsStand() || IsMove())) RefreshAnimation();
}

void Role::OnClick() {
  ShowSelectRing(Scene::Instance().IsEnemy(*this) ? ResPath::SelectRed : ResPath::SelectBlue);
}

void Role::OnLogicPosChange() {
  RoleVo& vo = GetVo();
  // The record follows the figure, so code that reads pos_x and pos_y from it gets the present
  // tile.
  vo.pos_x = GetLogicPos().x;
  vo.pos_y = GetLogicPos().y;

  const int footprint = vo.appearance.footprint_effect_id;
  if (footprint <= 0 || !IsMove() || GetIsFlying() || !GetModel().IsVisible()) return;
  Scene& scene = Scene::Instance();
  if (scene.GetCurFbSceneCfg().pb_footprint == 0) scene.Effects().CreateFootPrint(*this, footprint);
}

// ---- The record ----

void Role::SetRoleVoValue(std::string_view key, int64_t value) {
  // This key needs its own branch because the incoming number is a server speed, which must be
  // converted before it is stored.
  if (key == "move_speed") {
    return SetRoleVoValue(&RoleVo::move_speed,
                          Scene::ServerSpeedToClient(static_cast<double>(value)));
  }
  const std::optional<RoleField> field = RoleField::ByName(key);
  // An unknown name, or a field that is not an integer, is ignored without a message.
  if (!field || field->In(GetVo()).type->kind != TypeInfo::Kind::kInteger) return;
  // Done before either path below, so the real hp takes the new value even when SetInteger returns
  // false and OnVoValueChange is not run.
  if (*field == RoleField(&RoleVo::hp)) SetRealHp(value);
  if (IsMainRole()) return RoleData::Instance().SetMainRoleVoNumber(*field, value);
  if (field->In(GetVo()).SetInteger(value)) OnVoValueChange(*field);
}

void Role::OnVoValueChange(RoleField field) {
  using V = RoleVo;
  const RoleVo& vo = GetVo();
  if (field == RoleField(&V::hp)) {
    SetRealHp(vo.hp);
    SetHp(vo.hp);
  } else if (field == RoleField(&V::max_hp)) {
    SetMaxHp(vo.max_hp);
  } else if (field == RoleField(&V::move_speed)) {
    SetMoveSpeed(vo.move_speed);
  } else if (field == RoleField(&V::used_title_list)) {
    UpdateTitle();
  } else if (IsAnyOf(field, {&V::name, &V::role_name, &V::name_color, &V::guild_id, &V::guild_name,
                             &V::guild_post, &V::lover_name, &V::own_drop_boss_count,
                             &V::luandou_jifen})) {
    UpdateNameBoard();
  } else if (IsAnyOf(field, {&V::mount_appeid, &V::multi_mount_res_id, &V::multi_mount_is_owner,
                             &V::fight_mount_used_image_id})) {
    // Several fields decide the mount together. Comparing the wanted id with the present one
    // avoids a mount change when a field was stored but the resulting mount is the same.
    if (WantedMountResId() != mount_res_id_) MountAppeChange();
  } else if (IsAnyOf(field, {&V::prof, &V::appearance, &V::wing_appeid, &V::fabao_appeid,
                             &V::shenwu_appeid, &V::special_appearance, &V::is_in_hot_spring,
                             &V::is_in_snow, &V::is_in_hot_water, &V::steal_pig_color})) {
    RefreshAnimation();
  }
  // Fired after the display is refreshed, and also for fields that have no branch above, such as
  // attack_mode.
  GlobalEventSystem::Fire(ObjectEventType::ROLE_VO_CHANGE, this, field);
}

void Role::SetAppearance(const RoleAppearance& appearance) {
  SetRoleVoValue(&RoleVo::appearance, appearance);
}

bool Role::GetIsOfflineRest() const { return GetVo().role_status == kRoleStatusOfflineRest; }

// ---- Looks ----

void Role::UpdateSpecialAppearance() {
  Character::UpdateSpecialAppearance();
  const RoleVo& vo = GetVo();
  // A nonzero attack state holds the splash back, whatever the action type says.
  if (vo.shuangxiu_attack_state != 0) return;
  if (vo.shuangxiu_action_type == HOTSPRING_ACTION_TYPE_SNOW) {
    PlayOnce(kSnowballSplashEffect, InnerLayerType::AttrEffect);
  } else if (vo.shuangxiu_action_type == HOTSPRING_ACTION_TYPE_INTIMIDATION) {
    PlayOnce(kHotWaterSplashEffect, InnerLayerType::AttrEffect);
  }
}

int Role::GetRoleBaseProf() const { return ResIdsOf(GetVo()).base_prof; }

void Role::RefreshAnimation() {
  // No action has been played yet, so there is nothing to redraw. Record changes can reach this
  // point that early.
  if (anim_.action_name.empty()) return;
  LayerAnimOptions options = CurrentAnimOptions();
  if (IsJumping() && !IsDead()) {
    // Spreads the jump's frames over the time left in the air: with 1.2 seconds to go, six frames
    // last 0.2 seconds each. Half of FrameTime::Jump is the lower limit, so a very short hop does
    // not race through them. The last frame is then held, as loops is 1. A dead role skips this
    // and keeps its own action.
    options.frame_interval = std::max(FrameTime::Jump / 2, jump_.TimeToLand() / kJumpFrames);
    options.loops = 1;
    options.pause_on_last_frame = true;
    look_.Draw(Format("jump%d", jump_.jump_act), options);
  } else {
    look_.Draw(anim_.action_name, options);
  }
  ApplyJumpHeight();
}

std::unique_ptr<AnimateSprite> Role::CreateJumpGhost() const {
  const AnimateSprite* body = GetModel().GetMainAnimate();
  // With no body drawn there is nothing to copy. Otherwise a ghost comes on frame numbers that
  // divide by six, such as 12 and 18.
  if (!body || Status::FrameNumber() % kFramesPerGhost != 0) return nullptr;
  auto ghost = std::make_unique<AnimateSprite>(
      body->Path(),
      AnimOptions{.frame_interval = kStill, .flip_x = GetResDirNumAndFlipFlag().flip_x});
  // The ghost is not a child of the model, so the model's position has to be added to the body's
  // own offset. The caller receives it unattached and owns it.
  ghost->SetPosition(GetModel().GetPos() + body->Position());
  ghost->SetName("jump_ghost");
  ghost->SetScale(body->Scale());
  ghost->SetZOrder(GetLocalZOrder() - kGhostDepth);
  ghost->SetOpacity(kGhostOpacity);
  return ghost;
}

Vec2 Role::GetFaBaoPos() const {
  return GetRealPos() + look_.FaBaoOffset() + Vec2{0, GetModel().GetHightOffest()};
}

bool Role::AreWingsAway() const { return vitals_.figth_wing_appear_time > Status::NowTime(); }

void Role::PlayRoleGetSword() {
  ChangeState(ActorState::Dance);
  PlayAnimation("skill1", FrameTime::Stand, 1, true);
}

void Role::EnterStateSit() { PlayAnimation("sit", FrameTime::Stand); }

// ---- Boards ----

void Role::SetHeight(float height) {
  Character::SetHeight(height);
  const NameBoard* name = GetNameBoard();
  // Read after the base call, so that the title rests on top of the name board where that call
  // left it.
  if (title_board_ && name) title_board_->SetHeight(name->Position().y + name->Top());
}

void Role::UpdateNameBoard() {
  const RoleVo& vo = GetVo();
  // The role_name field stands in when name is empty. This runs before the board check, so name_
  // is current even without a board.
  name_ = vo.name.empty() ? vo.role_name : vo.name;
  NameBoard* board = GetNameBoard();
  if (!board) return;

  const BaseSceneLogic& logic = Scene::Instance().GetSceneLogic();
  NameLine name = ToLine(logic.GetRoleNameBoardText(vo));
  if (vo.own_drop_boss_count > 0) {
    name.insert(name.begin(), {Lang("SceneText", "OwnsBossDrop"), COLOR3B::ORANGE});
  }
  board->SetName(std::move(name));

  NameLine upper = ToLine(logic.GetGuildNameBoardText(vo));
  for (NamePart& part : ToLine(logic.GetLoverNameBoardText(vo))) {
    // Two spaces go before a lover part that follows other text, so "A" and "B" read "A  B". With
    // no guild text the first part starts without a gap, and empty parts get none.
    if (!upper.empty() && !part.text.empty()) part.text.insert(0, "  ");
    upper.push_back(std::move(part));
  }
  board->SetUpperLine(std::move(upper));
  // The height itself is unchanged. The call places the title again, since new lines can change
  // where the name board's top lies.
  SetHeight(GetHeight());
}

TitleBoard& Role::Titles() {
  if (!title_board_) {
    // Made on first use. The handle is stored before SetHeight runs, because SetHeight skips the
    // title while title_board_ is empty.
    title_board_ = GetModel().AttachNode(std::make_unique<TitleBoard>(), {}, GRQ_SCENE_OBJ,
                                         InnerLayerType::Title);
    SetHeight(GetHeight());
  }
  return *title_board_;
}

void Role::UpdateTitle() { Titles().SetTitles(GetVo().used_title_list); }

void Role::SetTitleLayerVisible(bool visible, bool force) {
  // Returning here also keeps Titles() from creating a board for a role that is in no scene.
  if (!GetParentScene()) return;
  Titles().SetTitlesVisible(visible);
  Titles().SetVisible(visible || !force);
}

void Role::SetSpecialIcon(std::string_view name) { Titles().SetSpecialIcon(name); }

void Role::SetSpecialTime(int64_t end_time) { Titles().SetSpecialTime(end_time); }

void Role::SetBoardsVisible(bool visible) {
  const int opacity = visible ? 255 : 0;
  if (GetNameBoard()) GetNameBoard()->SetVisible(visible);
  // Opacity is used here so that the visible flag set by SetTitleLayerVisible is left as it was.
  if (title_board_) title_board_->SetOpacity(opacity);
  if (GetHpBoard()) GetHpBoard()->SetOpacity(opacity);
  if (GetShadow()) GetShadow()->SetOpacity(opacity);
}

// ---- Fighting ----

std::string_view Role::GetAttackAction() const {
  // The values 2 and 3 choose the second and third attack actions; any other value falls back to
  // the first.
  const int duan = GetCurAttack().duan;
  if (duan == 2) return SceneObjState::Atk2;
  return duan == 3 ? SceneObjState::Atk3 : SceneObjState::Atk;
}

bool Role::DoAttack(const Attack& attack) {
  if (!Character::DoAttack(attack)) return false;
  // Noted before the visibility check, so a hidden role's attacks count too. An attack that the
  // base class refuses leaves the old time in place.
  last_atk_time_ = Status::NowTime();
  if (!GetModel().IsVisible() || IsMutedByStory()) return true;

  // A skill without a look still counts as a successful attack; it just has no effects. The sound
  // is limited to the main role.
  if (const auto look = ActorServices::Instance().skill_look(attack.skill_id, attack.duan)) {
    RequestEffect(look->effect1, attack);
    RequestEffect(look->effect2, attack);
    if (IsMainRole()) DelayAudioEffect(look->perform_sound, AudioDelay::RoleAtk);
  }
  return true;
}

// Just the moment of the hit is kept; blood, position and skill are not used.
void Role::OnBeHit(int64_t, Vec2, int) { be_hit_the_time_ = Status::NowTime(); }

void Role::DelayAudioEffect(int sound_id, double delay) {
  if (sound_id <= 0) return;
  audio_timer_ = GlobalTimerQuest::AddDelayTimer(
      [sound_id] {
        AudioManager::Instance().PlayEffect(ResPath::GetSkillAudioEffectResPath(sound_id),
                                            AudioInterval::Common);
      },
      delay);
}

// ---- Followers ----

Character* Role::GetFollower(SceneObjType kind) const {
  const int* obj_id = Find(follower_ids_, kind);
  SceneObj* follower = obj_id ? Scene::Instance().GetClientObjectByObjId(*obj_id) : nullptr;
  // Looking the id up afresh gives null, not a stale pointer, once the follower has left the
  // scene. The type check rejects an object of another kind found under the same id.
  return follower && follower->GetType() == kind ? dynamic_cast<Character*>(follower) : nullptr;
}

void Role::SetFollowerObjId(SceneObjType kind, int obj_id) { follower_ids_[kind] = obj_id; }

}  // namespace corvanth
