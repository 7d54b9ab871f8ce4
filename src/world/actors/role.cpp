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
#include "protocol/scene.h"
#include "world/actors/actor_events.h"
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
constexpr double kMountChangeSeconds = 0.5;
constexpr float kPassengerGap = 26;

constexpr double kJumpRise = 150;
constexpr double kHopRise = 50;
constexpr int kJumpFrames = 6;
// The ground is covered a little before the fall ends, so that a jump never lands short.
constexpr double kTravelShare = 0.96;
// Another player's segment may be a long walk with a mere hop in it.
constexpr double kFastestSeenJump = 800;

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

Role::Role(SceneObjType type, std::shared_ptr<RoleVo> vo) : Character(type, std::move(vo)) {}

void Role::LoadInfoFromVo() {
  SetLogicPos(GetVo().Tile());
  SetMoveSpeed(GetVo().move_speed);
  UpdateMountResId();
  flight_.ChooseCloud(kCloudEffect);
}

void Role::CreateBoard() {
  SetNameBoard(std::make_unique<NameBoard>());
  UpdateNameBoard();
  UpdateTitle();
}

void Role::InitAnimation() {
  if (GetVo().move_mode == MOVE_MODE::MOVE_MODE_FLY) OnFlyingUpEnd();
  Character::InitAnimation();
}

void Role::InitDirNumber() {
  Character::InitDirNumber();
  if (GetVo().is_shadow == 1) SetDirNumber(GameMath::DirDown);
}

void Role::Update(double now, double elapsed) {
  Character::Update(now, elapsed);
  if (IsJumping()) UpdateJump(elapsed);
  if (IsMultiMountPartner()) FollowMountOwner();
  if (look_.AreWingsFolded() && !AreWingsAway() && (IsStand() || IsMove())) RefreshAnimation();
}

void Role::OnClick() {
  ShowSelectRing(Scene::Instance().IsEnemy(*this) ? ResPath::SelectRed : ResPath::SelectBlue);
}

void Role::OnLogicPosChange() {
  RoleVo& vo = GetVo();
  vo.pos_x = GetLogicPos().x;
  vo.pos_y = GetLogicPos().y;

  const int footprint = vo.appearance.footprint_effect_id;
  if (footprint <= 0 || !IsMove() || GetIsFlying() || !GetModel().IsVisible()) return;
  Scene& scene = Scene::Instance();
  if (scene.GetCurFbSceneCfg().pb_footprint == 0) scene.Effects().CreateFootPrint(*this, footprint);
}

// ---- The record ----

void Role::SetRoleVoValue(std::string_view key, int64_t value) {
  if (key == "move_speed") {
    return SetRoleVoValue(&RoleVo::move_speed,
                          Scene::ServerSpeedToClient(static_cast<double>(value)));
  }
  const std::optional<RoleField> field = RoleField::ByName(key);
  if (!field || field->In(GetVo()).type->kind != TypeInfo::Kind::kInteger) return;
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
                             &V::guild_post, &V::lover_name, &V::own_drop_boss_count})) {
    UpdateNameBoard();
  } else if (IsAnyOf(field, {&V::mount_appeid, &V::multi_mount_res_id, &V::multi_mount_is_owner,
                             &V::fight_mount_used_image_id})) {
    if (WantedMountResId() != mount_res_id_) MountAppeChange();
  } else if (IsAnyOf(field, {&V::prof, &V::appearance, &V::wing_appeid, &V::fabao_appeid,
                             &V::shenwu_appeid, &V::special_appearance, &V::is_in_hot_spring})) {
    RefreshAnimation();
  }
  GlobalEventSystem::Fire(ObjectEventType::ROLE_VO_CHANGE, this, field);
}

void Role::SetAppearance(const RoleAppearance& appearance) {
  SetRoleVoValue(&RoleVo::appearance, appearance);
}

bool Role::GetIsOfflineRest() const { return GetVo().role_status == kRoleStatusOfflineRest; }

// ---- Looks ----

int Role::GetRoleBaseProf() const { return ResIdsOf(GetVo()).base_prof; }

void Role::RefreshAnimation() {
  if (anim_.action_name.empty()) return;
  LayerAnimOptions options = CurrentAnimOptions();
  if (IsJumping() && !IsDead()) {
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
  if (!body) return nullptr;
  constexpr double kStill = 1000;
  auto ghost = std::make_unique<AnimateSprite>(
      body->Path(),
      AnimOptions{.frame_interval = kStill, .flip_x = GetResDirNumAndFlipFlag().flip_x});
  ghost->SetPosition(GetModel().GetPos() + body->Position());
  ghost->SetScale(body->Scale());
  ghost->SetZOrder(GetLocalZOrder() - 1);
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
  if (title_board_ && name) title_board_->SetHeight(name->Position().y + name->Top());
}

void Role::UpdateNameBoard() {
  const RoleVo& vo = GetVo();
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
    if (!upper.empty() && !part.text.empty()) part.text.insert(0, "  ");
    upper.push_back(std::move(part));
  }
  board->SetUpperLine(std::move(upper));
  SetHeight(GetHeight());
}

TitleBoard& Role::Titles() {
  if (!title_board_) {
    title_board_ = GetModel().AttachNode(std::make_unique<TitleBoard>(), {}, GRQ_SCENE_OBJ,
                                         InnerLayerType::Title);
    SetHeight(GetHeight());
  }
  return *title_board_;
}

void Role::UpdateTitle() { Titles().SetTitles(GetVo().used_title_list); }

void Role::SetTitleLayerVisible(bool visible, bool force) {
  if (!GetParentScene()) return;
  Titles().SetTitlesVisible(visible);
  Titles().SetVisible(visible || !force);
}

void Role::SetSpecialIcon(std::string_view name) { Titles().SetSpecialIcon(name); }

void Role::SetSpecialTime(int64_t end_time) { Titles().SetSpecialTime(end_time); }

void Role::SetBoardsVisible(bool visible) {
  const int opacity = visible ? 255 : 0;
  if (GetNameBoard()) GetNameBoard()->SetVisible(visible);
  if (title_board_) title_board_->SetOpacity(opacity);
  if (GetHpBoard()) GetHpBoard()->SetOpacity(opacity);
  if (GetShadow()) GetShadow()->SetOpacity(opacity);
}

// ---- Fighting ----

std::string_view Role::GetAttackAction() const {
  const int duan = GetCurAttack().duan;
  if (duan == 2) return SceneObjState::Atk2;
  return duan == 3 ? SceneObjState::Atk3 : SceneObjState::Atk;
}

bool Role::DoAttack(const Attack& attack) {
  if (!Character::DoAttack(attack)) return false;
  last_atk_time_ = Status::NowTime();
  if (!GetModel().IsVisible() || IsMutedByStory()) return true;

  if (const auto look = ActorServices::Instance().skill_look(attack.skill_id, attack.duan)) {
    RequestEffect(look->effect1, attack);
    RequestEffect(look->effect2, attack);
    if (IsMainRole()) DelayAudioEffect(look->perform_sound, AudioDelay::RoleAtk);
  }
  return true;
}

void Role::OnBeHit(int64_t, Character&, int) { be_hit_the_time_ = Status::NowTime(); }

void Role::DelayAudioEffect(int sound_id, double delay) {
  if (sound_id <= 0) return;
  audio_timer_ = GlobalTimerQuest::AddDelayTimer(
      [sound_id] {
        AudioManager::Instance().PlayEffect(ResPath::GetSkillAudioEffectResPath(sound_id),
                                            AudioInterval::Common);
      },
      delay);
}

// ---- Mounts ----

int Role::WantedMountResId() const {
  const int res_id = ResIdsOf(GetVo()).mount;
  const bool is_two_rider = res_id > 0 && res_id == GetVo().multi_mount_res_id;
  return is_two_rider && multi_mount_huanhua_res_id_ > 0 ? multi_mount_huanhua_res_id_ : res_id;
}

void Role::UpdateMountResId() { mount_res_id_ = WantedMountResId(); }

void Role::UpdateMountAnimation() {
  UpdateMountResId();
  RefreshAnimation();
}

void Role::MountAppeChange() {
  mount_change_end_time_ = Status::NowTime() + kMountChangeSeconds;
  UpdateMountAnimation();
}

bool Role::IsInMountChange() const { return Status::NowTime() < mount_change_end_time_; }

void Role::SetMultiMountIdAndOnwerFlag(int res_id, int is_owner, int64_t other_role_id) {
  RoleVo& vo = GetVo();
  vo.multi_mount_res_id = res_id;
  vo.multi_mount_is_owner = is_owner;
  vo.multi_mount_other_uid = other_role_id;
  UpdateMountAnimation();
}

void Role::SetMountOtherObjId(int obj_id) { mount_other_obj_id_ = obj_id; }

bool Role::IsMultiMountPartner() const {
  return GetVo().multi_mount_res_id > 0 && GetVo().multi_mount_is_owner == 0;
}

Role* Role::OtherRider() const {
  if (GetVo().multi_mount_res_id <= 0) return nullptr;
  Role* other = Scene::Instance().GetRoleByObjId(mount_other_obj_id_);
  // Its object id may since have gone to somebody else.
  return other && other != this && other->GetRoleId() == GetVo().multi_mount_other_uid ? other
                                                                                       : nullptr;
}

Role* Role::GetMountOwnerRole() const { return IsMultiMountPartner() ? OtherRider() : nullptr; }

Role* Role::GetMountParnterRole() const { return IsMultiMountPartner() ? nullptr : OtherRider(); }

void Role::FollowMountOwner() {
  const Role* owner = GetMountOwnerRole();
  if (!owner || IsDead()) return;
  constexpr Vec2 kBehind[] = {{0, -0.5}, {-1, 0.05}, {0, 0.5}, {1, 0.05}};  // By direction number.
  SetRealPos(owner->GetRealPos() + kBehind[owner->GetDirNumber()] * kPassengerGap);
  if (GetDirNumber() == owner->GetDirNumber()) return;
  SetDirNumber(owner->GetDirNumber());
  RefreshAnimation();
}

// ---- Jumps ----

bool Role::IsJumping() const { return jump_.jumping_process != JUMPING_PROCESS_TYPE::NONE_JUMPING; }

bool Role::IsJumpingDown() const {
  return jump_.jumping_process == JUMPING_PROCESS_TYPE::JUMPING_DOWN;
}

double Role::GetMoveSpeed() const {
  return std::max(Character::GetMoveSpeed(), jump_.jump_move_speed);
}

void Role::DoMove(Vec2 world) {
  Character::DoMove(world);
  if (!IsJumping() || IsDead()) return;
  if (GetState() != ActorState::Jump) ChangeState(ActorState::Jump);
  FitJumpToSegment();
}

void Role::StartJumpUp(int action, double extra_height, bool is_hop) {
  if (IsDead()) return;
  if (!IsMove() && GetState() != ActorState::Jump) mover_.Halt();
  is_hop_ = is_hop;
  jump_.jump_act = std::clamp(action, 1, 3);
  jump_.Launch((is_hop ? kHopRise : kJumpRise) + extra_height);
  ChangeState(ActorState::Jump);
  FitJumpToSegment();
  PlayAnimation(SceneObjState::Move, FrameTime::Move);
}

void Role::FitJumpToSegment() {
  double speed = is_hop_ ? 0 : Ratio(GetMoveRemainDistance(), jump_.TimeToLand() * kTravelShare);
  if (GetType() == SceneObjType::Role) speed = std::min(speed, kFastestSeenJump);
  jump_.jump_move_speed = speed;
}

void Role::CalcJumpProcessOnEnter() {
  const RoleVo& vo = GetVo();
  const bool is_second = vo.move_mode == MOVE_MODE::MOVE_MODE_JUMP2;
  if (IsDead() || (vo.move_mode != MOVE_MODE::MOVE_MODE_JUMP1 && !is_second)) return;
  SetJumpingStep(is_second ? 2 : 1);
  jump_.jumping_height = std::clamp(vo.height, 0.0, 2 * kJumpRise);
  StartJumpUp(vo.move_mode_param);
  jump_.jump_speed = std::clamp(vo.jump_speed, -jump_.jump_speed, jump_.jump_speed);
  FitJumpToSegment();
}

void Role::UpdateJump(double elapsed) {
  const bool was_rising = !IsJumpingDown();
  jump_.Advance(elapsed);
  ApplyJumpHeight();
  if (!IsJumpingDown()) return;
  if (was_rising) StartJumpDown();
  if (jump_.jumping_height <= 0) OnJumpingDownEnd();
}

void Role::OnJumpingDownEnd() {
  jump_ = {.jump_act = jump_.jump_act};
  if (GetState() != ActorState::Jump) {
    if (!IsDead()) RefreshAnimation();
  } else if (mover_.IsUnderWay()) {
    ChangeState(ActorState::Move);
  } else {
    ChangeToCommonState();
  }
}

void Role::ApplyJumpHeight() {
  model_height_offset_ = static_cast<float>(jump_.jumping_height);
  ApplyModelHeight();
}

// ---- Followers ----

Character* Role::GetFollower(SceneObjType kind) const {
  const int* obj_id = Find(follower_ids_, kind);
  SceneObj* follower = obj_id ? Scene::Instance().GetClientObjectByObjId(*obj_id) : nullptr;
  return follower && follower->GetType() == kind ? dynamic_cast<Character*>(follower) : nullptr;
}

void Role::SetFollowerObjId(SceneObjType kind, int obj_id) { follower_ids_[kind] = obj_id; }

}  // namespace corvanth
