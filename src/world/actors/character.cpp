#include "world/actors/character.h"

#include "base/maths.h"
#include "base/status.h"
#include "engine/map/zone.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/effect_config_table.h"
#include "ui/render_unit.h"
#include "world/actors/actor_events.h"
#include "world/actors/actor_services.h"
#include "world/actors/boards/chat_text.h"
#include "world/actors/boards/hp_board.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/character/mover.h"
#include "world/actors/role.h"
#include "world/scene/party_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr float kCullRadius = 650;  // A flier with three titles reaches nearly that high.
constexpr double kKnockBackSpeed = 1000;
constexpr double kChargeFrameTime = FrameTime::Atk - 0.065;
constexpr int kChargeLoops = 5000;
constexpr int kTransformedResId = 124;
constexpr int kTransformPuffEffect = 5302;
constexpr float kHpBoardGap = 10;
constexpr float kChatTextGap = 40;

bool IsTeamMate(const Character& character) {
  return character.IsRole() && !character.IsMainRole() &&
         PartySeams::Instance().is_team_member(static_cast<const Role&>(character).GetRoleId());
}

}  // namespace

Character::Character(SceneObjType type, std::shared_ptr<CharacterVo> vo)
    : SceneObj(type, std::move(vo)) {
  GetModel().SetCullRadius(kCullRadius);
}

void Character::InitAnimation() {
  InitDirNumber();
  vitals_.real_hp = GetHp();
  CreateShadow();
  UpdateBuffEffect();
  // A mark that the state machine is changing, set round this first change and cleared on the
  // first update, would have no reader here, so there is none.
  ChangeToCommonState();
}

void Character::Update(double now, double elapsed) {
  // The showings of hits that wait for their delay are the only calls a character puts off, so
  // they are its whole list of delayed calls, run here before the fight timers as any would be.
  vitals_.Update(now);
  state_machine_.UpdateState(elapsed);
  flight_.Update(elapsed);
  if (shows_position_ || ActorServices::Instance().is_show_pos) ShowPosition();

  if (IsMove() || GetState() == ActorState::Jump) {
    was_moving_ = true;
    mover_.Walk(now, elapsed);
  } else if (std::exchange(was_moving_, false)) {
    // The rest of the way is forgotten, not kept: a later return to Move would otherwise set off
    // along a path that no longer holds.
    if (!GetIsSpecialMove()) mover_.Halt();
    OnMoveStop();
  }
}

// ---- State ----

void Character::DoDead() {
  if (!IsDead()) ChangeState(ActorState::Dead);
}

void Character::ChangeToCommonState() {
  if (IsRealDead() && IsCharacter()) return DoDead();
  DoStand();
}

bool Character::IsInSafeArea() const { return IsSafeCode(GetZone()); }

void Character::EnterStateStand() { PlayAnimation(SceneObjState::Stand, GetStandFrameTime()); }

void Character::EnterStateMove() { PlayAnimation(SceneObjState::Move, FrameTime::Move); }

void Character::EnterStateAttack() { PlayAnimation(GetAttackAction(), FrameTime::Atk, 1); }

void Character::EnterStateDead() {
  if (vitals_.fight_state_end_time > 0) LeaveFightState();
  PlayAnimation(SceneObjState::Dead, FrameTime::Dead, 1, true);
  GlobalEventSystem::Fire(ObjectEventType::OBJ_DEAD, this);
}

// ---- Movement ----

void Character::DoMove(Vec2 world) {
  if (IsDead()) return;
  mover_.Reset();
  const int old_dir_number = dir_number_;
  CalcMoveInfo(world);
  was_moving_ = true;
  if (IsJumping()) return;
  if (!IsMove()) return ChangeState(ActorState::Move);
  if (dir_number_ != old_dir_number) PlayAnimation(SceneObjState::Move, FrameTime::Move);
}

void Character::CalcMoveInfo(Vec2 world) {
  mover_.segment.Start(GetRealPos(), world);
  // A move to where it stands turns it to face the viewer, as no heading at all does.
  dir_number_ = GameMath::GetDirectionNumber(world - GetRealPos());
}

void Character::OnSkillResetPos(int, int, TilePos tile) {
  if (!IsAtk() && !IsDead()) {
    mover_.is_special_move = true;
    DoStand();
  }
  CalcMoveInfo(RenderUnit::LogicToWorld(tile));
  mover_.is_special_move = true;
  mover_.special_speed = kKnockBackSpeed;
}

void Character::ChargeTo(TilePos tile, std::string_view action) {
  OnSkillResetPos(0, 0, tile);
  SetSpeicalMoveSpeed(COMMON_CONSTS::CHONGFENG_SPEED);
  // The plain rule plays the charge action whatever the state; a corpse thrown by the charge
  // would then get up and run, so the dead keep their fall.
  if (!IsDead()) PlayAnimation(action, kChargeFrameTime, kChargeLoops);
}

// The charge's action would otherwise go on long after the dash.
void Character::EndChargeAction() {
  if (anim_.loops == kChargeLoops) ChangeToCommonState();
}

void Character::SetSpeicalMoveCallBack(std::function<void(Character&)> callback) {
  mover_.special_move_end_callback = std::move(callback);
}

// ---- Facing and animation ----

void Character::InitDirNumber() { dir_number_ = GameMath::Radian2DirNumber(GetVo().dir); }

// A number outside the four would name frames that no sheet has.
void Character::SetDirNumber(int dir_number) {
  dir_number_ = std::clamp(dir_number, GameMath::DirUp, GameMath::DirLeft);
}

void Character::SetDirNumberByXY(TilePos tile) {
  const TilePos own = GetLogicPos();
  if (tile == own) return;
  dir_number_ = GameMath::GetDirectionNumber(Vec2{tile.x, tile.y} - Vec2{own.x, own.y});
}

double Character::GetRealDir() const { return ToDegrees(mover_.segment.Dir().Angle()); }

GameMath::ResDirection Character::GetResDirNumAndFlipFlag() const {
  return GameMath::GetResDirNumAndFlipFlag(dir_number_);
}

void Character::PlayAnimation(std::string_view action, double delay_per_unit, int loops,
                              bool pause_last_frame) {
  anim_ = {std::string(action), delay_per_unit, loops, pause_last_frame};
  // The state is noted when the animation is asked for, not when its first frame starts: a hidden
  // object starts no sprite, so its attack would be judged by the state of an older animation
  // when the stand-in stop comes, and it would stay in Atk for good.
  animate_state_ = GetState();
  RefreshAnimation();
}

LayerAnimOptions Character::CurrentAnimOptions() const {
  // An attack would play once and let its last frame go; it is held instead, to bridge the wait
  // for the next animation to load.
  return {.flip_x = GetResDirNumAndFlipFlag().flip_x,
          .frame_interval = anim_.delay_per_unit,
          .loops = anim_.loops,
          .pause_on_last_frame = anim_.is_pause_last_frame || IsAtk()};
}

void Character::OnMainAnimateStop() {
  if ((animate_state_ == ActorState::Atk && IsAtk()) || animate_state_ == ActorState::Dance) {
    ChangeToCommonState();
  }
}

void Character::ApplyModelHeight() {
  const float height = std::round(model_height_offset_ + static_cast<float>(flight_.Height()));
  DrawObj& model = GetModel();
  if (height == model.GetHightOffest()) return;
  model.SetHeightOffset(height, lifts_mount_ ? std::round(model_height_offset_) : 0);
  buffs_.SetHeight(height);
  if (model.GetMainAnimate()) SetHeight(model.GetHeight());
}

// ---- Fighting ----

bool Character::DoAttack(const Attack& attack) {
  attack_ = attack;
  EnterFight(attack.target_type);
  if (attack.target_type == SceneObjType::MainRole) vitals_.NoteAttackOnMainRole();
  if (!IsOnceSkill(attack.skill_id)) ChangeState(ActorState::Atk);
  return true;
}

bool Character::DoFaBaoAttack(const Attack& attack) {
  return RequestEffect(FABAO_SKILL_EFFECT_ID, attack);
}

bool Character::RequestEffect(int effect_id, const Attack& attack) {
  if (effect_id <= 0) return false;
  const auto table = ConfigManager::GetAutoConfig<EffectConfigTable>();
  const EffectRow* row = Find(table->effects, effect_id);
  if (!row) return false;
  ActorServices::Instance().effect_requested.Emit(
      {row->effect_id, this, attack.target_obj_id, attack.target, IsMainRole()});
  return true;
}

bool Character::IsMutedByStory() const {
  const ActorServices& services = ActorServices::Instance();
  return services.is_story_playing() && !services.is_story_actor(*this);
}

void Character::EnterFightState() {
  if (GetModel().IsVisible()) SetHpBoardVisible(true);
}

void Character::LeaveFightState() {
  if (!ActorServices::Instance().is_story_actor(*this)) SetHpBoardVisible(false);
  vitals_.fight_state_end_time = 0;
  vitals_.fight_by_role_end_time = 0;
}

bool Character::IsFightState() const { return vitals_.fight_state_end_time > Status::NowTime(); }

bool Character::IsFightStateByRole() const {
  return vitals_.fight_by_role_end_time > Status::NowTime();
}

bool Character::IsAtkMainRole() const {
  return vitals_.atk_mainrole_state_end_time > Status::NowTime();
}

// ---- Hit points ----

void Character::SetHp(int64_t hp) {
  GetVo().hp = hp;
  if (hp > 0 && IsDead()) {
    DoStand();
    ReAlive();
  } else if (hp <= 0) {
    DoDead();
  }
  UpdateHpBoardPercent();
  GlobalEventSystem::Fire(ObjectEventType::OBJ_HP_CHANGE, this);
}

void Character::SetMaxHp(int64_t max_hp) {
  GetVo().max_hp = max_hp;
  UpdateHpBoardPercent();
}

void Character::SetHuDunHp(int64_t) {
  GlobalEventSystem::Fire(ObjectEventType::OBJ_HUDUN_CHANGE, this);
}

// ---- Looks ----

void Character::UpdateSpecialAppearance() {
  special_res_id_ = buffs_.IsTransformed() ? kTransformedResId : 0;
  if (special_res_id_ > 0) PlayTransformPuff();
}

// The puff shares the body's layer, beside the body's own sprite rather than in its place, and
// keeps its finished play after the transformation ends.
void Character::PlayTransformPuff() {
  if (!bianxin_eff_) {
    bianxin_eff_ = GetModel().AttachNode(std::make_unique<AnimateSprite>(), {}, GRQ_SCENE_OBJ,
                                         InnerLayerType::Main);
  }
  bianxin_eff_->Play(ResPath::GetEffectAnimPath(kTransformPuffEffect),
                     {.frame_interval = FrameTime::Effect, .loops = 1});
}

void Character::PlayAddHpEffect() { PlayOnce(ResPath::AddHp, InnerLayerType::AddHpEffect); }

// Not as a layer's animation, which would be replayed each time the model is shown again.
void Character::PlayOnce(int effect_id, int layer) {
  DrawObj& model = GetModel();
  if (!model.IsVisible()) return;
  if (Node* playing = model.GetLayerNode(GRQ_SCENE_OBJ, layer)) playing->RemoveFromParent();
  auto& effect = model.AttachNode(
      std::make_unique<AnimateSprite>(ResPath::GetEffectAnimPath(effect_id),
                                      AnimOptions{.frame_interval = FrameTime::Effect, .loops = 1}),
      {0, model.GetHightOffest()}, GRQ_SCENE_OBJ, layer, true);
  RenderUnit::SetAnimateCallback(effect, [&effect] { effect.RemoveFromParent(); });
}

// ---- Boards ----

void Character::SetHeight(float height) {
  if (!GetNameBoard() && !name_.empty()) SetNameBoard(std::make_unique<NameBoard>(name_));
  SceneObj::SetHeight(height);
  PlaceBoards();
}

void Character::PlaceBoards() {
  const float top = GetHeight() + object_height_offset_y_;
  if (hp_board_) hp_board_->SetHeight(top + kHpBoardGap);
  if (chat_text_) chat_text_->SetHeight(top + kChatTextGap);
}

// A bar to be hidden is not made first, as the plain rule makes it: hidden, it would only wait
// for the next showing, which makes it and chooses its pictures then.
void Character::SetHpBoardVisible(bool visible) {
  const bool is_team_mate = IsTeamMate(*this);
  if (!visible && !is_team_mate) {
    if (hp_board_) hp_board_->SetVisible(false);
    return;
  }
  if (!hp_board_) {
    hp_board_ =
        GetModel().AttachNode(std::make_unique<HpBoard>(), {}, GRQ_SCENE_OBJ, InnerLayerType::Name);
    UpdateHpBoardPercent();
    PlaceBoards();
  }
  std::string picture = "hp_board";
  if (IsMainRole()) picture = "hp_board_other";
  if (is_team_mate) picture = "hp_board_team";
  hp_board_->SetProgress(ResPath::GetTitle(picture));
  hp_board_->SetBgProgress(ResPath::GetTitle(picture + "_bg"));
  hp_board_->SetVisible(true);
}

void Character::UpdateHpBoardPercent() {
  if (!hp_board_) return;
  const auto max_hp = static_cast<double>(GetMaxHp());
  hp_board_->SetPercent(max_hp > 0 ? 100 * static_cast<double>(GetHp()) / max_hp : 100);
}

// The bubble has a layer of its own above the name's: in the name's layer the titles and the task
// mark, stacked over names, would cover what is said.
void Character::SetChatTextVisible(bool visible) {
  if (!chat_text_) {
    chat_text_ = GetModel().AttachNode(std::make_unique<ChatText>(), {}, GRQ_SCENE_OBJ,
                                       InnerLayerType::Speech);
    PlaceBoards();
  }
  chat_text_->SetVisible(visible && chat_next_show_);
}

void Character::SetChatTextContent(std::string_view markup) {
  SetChatTextVisible(true);
  chat_text_->SetText(markup);
}

// The position goes once at the name's end. The plain rule sets the name with the position and
// then, on a role's board, appends the position once more: it would show twice over a role, and
// the last position would stay in the name once the switch went off. Here it is shown once and
// goes with the switch.
void Character::ShowPosition() {
  shows_position_ = ActorServices::Instance().is_show_pos;
  if (!GetNameBoard()) return;
  const TilePos tile = GetLogicPos();
  GetNameBoard()->AddNameStrToEnd(shows_position_ ? Format("(%d,%d)", tile.x, tile.y) : "");
}

}  // namespace corvanth
