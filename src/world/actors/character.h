#pragma once

#include <optional>
#include <string_view>

#include "framework/constants/frame_time.h"
#include "framework/constants/scene_obj_state.h"
#include "framework/util/game_math.h"
#include "protocol/actor.h"
#include "protocol/base_vo.h"
#include "world/actors/character/buffs.h"
#include "world/actors/character/flight.h"
#include "world/actors/character/mover.h"
#include "world/actors/character/state_machine.h"
#include "world/actors/character/vitals.h"
#include "world/actors/scene_obj.h"

namespace corvanth {

class ChatText;
class HpBoard;

struct Attack {
  int skill_id = 0;
  TilePos target;
  int target_obj_id = COMMON_CONSTS::INVALID_OBJID;
  SceneObjType target_type = SceneObjType::Unknown;
  int duan = 1;  // The stage of a combo.
};

// What a character was last asked to play. Its RefreshAnimation turns that into layers. The plain
// request also keeps an end callback for subclasses; none of them reads one, so it has none.
struct AnimRequest {
  std::string action_name;
  double delay_per_unit = 0.1;
  int loops = kEndlessLoops;
  bool is_pause_last_frame = false;
};

// Everything that stands, walks, fights and dies.
class Character : public SceneObj {
 public:
  Character(SceneObjType type, std::shared_ptr<CharacterVo> vo);

  CharacterVo& GetVo() const { return static_cast<CharacterVo&>(SceneObj::GetVo()); }
  void Update(double now, double elapsed) override;
  bool IsCharacter() const override { return true; }
  bool CanClick() const override { return !IsDead(); }

  // ---- State ----

  void ChangeState(ActorState state) { state_machine_.ChangeState(state); }
  ActorState GetState() const { return state_machine_.GetStateName(); }
  void DoStand() { ChangeState(ActorState::Stand); }
  void DoDead();
  // Dead when its running hit points are gone, and otherwise standing.
  virtual void ChangeToCommonState();
  bool IsStand() const { return GetState() == ActorState::Stand; }
  bool IsMove() const { return GetState() == ActorState::Move; }
  bool IsAtk() const { return GetState() == ActorState::Atk; }
  bool IsDead() const { return GetState() == ActorState::Dead; }
  bool IsRealDead() const { return vitals_.real_hp <= 0; }
  virtual bool IsJumping() const { return false; }
  bool IsInSafeArea() const;

  // ---- Movement. Speeds are world pixels a second. ----

  // In a straight line.
  virtual void DoMove(Vec2 world);
  void CalcMoveInfo(Vec2 world);
  virtual double GetMoveSpeed() const { return mover_.move_speed + mover_.special_speed; }
  void SetMoveSpeed(double speed) { mover_.move_speed = speed; }
  double GetMoveRemainDistance() const { return mover_.segment.Remaining(); }
  const MoveSegment& GetMoveSegment() const { return mover_.segment; }

  // A special move throws the character to a tile, whatever it is doing.
  void OnSkillResetPos(int skill_id, int reset_pos_type, TilePos tile);
  // The same at the speed of a charge, playing the action.
  void ChargeTo(TilePos tile, std::string_view action);
  bool GetIsSpecialMove() const { return mover_.is_special_move; }
  void SetIsSpecialMove(bool special) { mover_.is_special_move = special; }
  void SetSpeicalMoveSpeed(double speed) { mover_.special_speed = speed; }
  void SetSpeicalMoveCallBack(std::function<void(Character&)> callback);

  // ---- Facing and animation ----

  int GetDirNumber() const { return dir_number_; }
  void SetDirNumber(int dir_number);
  void SetDirNumberByXY(TilePos tile);
  // The heading of the last segment, in degrees from the x axis.
  double GetRealDir() const;
  GameMath::ResDirection GetResDirNumAndFlipFlag() const;
  // No end callback is kept with the request: nobody passes one, and the end of the body's
  // animation reaches OnMainAnimateStop.
  void PlayAnimation(std::string_view action, double delay_per_unit, int loops = kEndlessLoops,
                     bool pause_last_frame = false);
  const AnimRequest& GetAnimRequest() const { return anim_; }
  virtual void RefreshAnimation() {}

  // ---- Fighting ----

  virtual bool DoAttack(const Attack& attack);
  // One link of a treasure's chain strike. False when its effect has no row.
  bool DoFaBaoAttack(const Attack& attack);
  const Attack& GetCurAttack() const { return attack_; }
  int GetCurAttackSkillId() const { return attack_.skill_id; }
  // Skills that are cast without an attack animation.
  static bool IsOnceSkill(int skill_id) { return skill_id >= 200 && skill_id <= 203; }
  void DoHpChange(const HpChange& change) { vitals_.DoHpChange(change); }
  void OnFightSpecialFloat(int value) { vitals_.OnFightSpecialFloat(value); }

  void EnterFight(SceneObjType other_side) { vitals_.EnterFight(other_side); }
  virtual void EnterFightState();
  virtual void LeaveFightState();
  bool IsFightState() const;
  bool IsFightStateByRole() const;
  double GetFightStateStartTime() const { return vitals_.fight_state_start_time; }
  bool IsAtkMainRole() const;

  // ---- Hit points, as shown. They live in the record. ----

  virtual int64_t GetHp() const { return GetVo().hp; }
  virtual int64_t GetMaxHp() const { return GetVo().max_hp; }
  virtual int64_t GetHuDunHp() const { return 0; }
  virtual int64_t GetHuDunMaxHp() const { return 0; }
  // Kills or revives it as needed, but leaves the running hit points alone.
  virtual void SetHp(int64_t hp);
  virtual void SetMaxHp(int64_t max_hp);
  virtual void SetHuDunHp(int64_t hp);
  virtual void SetHuDunMaxHp(int64_t /*max_hp*/) {}
  int64_t GetRealHp() const { return vitals_.real_hp; }
  void SetRealHp(int64_t hp) { vitals_.real_hp = hp; }
  // An attribute as the server names and measures it: "hp", "hudun_hp", "move_speed".
  virtual void SetRoleVoValue(std::string_view /*key*/, int64_t /*value*/) {}

  // ---- Buffs ----

  void SetBuffMark(uint32_t high, uint32_t low) { buffs_.SetMark(uint64_t{high} << 32 | low); }
  void AddBuff(int buff_type) { buffs_.Switch(buff_type, true); }
  void RemoveBuff(int buff_type) { buffs_.Switch(buff_type, false); }
  void UpdateBuffEffect() { buffs_.UpdateBuffEffect(); }
  void SetBuffVisible(bool visible) { buffs_.SetVisible(visible); }
  bool IsXuanYun() const { return buffs_.Has(BUFF_TYPE::XUANYUN); }
  bool IsDingShen() const { return buffs_.Has(BUFF_TYPE::DINGSHEN); }
  bool IsChenMo() const { return buffs_.Has(BUFF_TYPE::CHENMO); }
  bool IsBianXingFool() const { return buffs_.IsTransformed(); }
  AnimateSprite* GetSkillBuff() const { return buffs_.GetSkillBuff(); }
  virtual void UpdateSpecialAppearance();
  // The monster that is drawn in place of its usual look; 0 for none.
  int GetSpecialResId() const { return special_res_id_; }
  void PlayAddHpEffect();

  // ---- Boards ----

  // Makes the name board, if there is a name.
  void SetHeight(float height) override;
  virtual void SetHpBoardVisible(bool visible);
  void UpdateHpBoardPercent();
  HpBoard* GetHpBoard() const { return hp_board_.Get(); }
  void SetChatTextContent(std::string_view markup);
  void SetChatTextVisible(bool visible);
  // While false, later calls leave the bubble hidden.
  void SetChatTextIsShow(bool show) { chat_next_show_ = show; }

  // ---- Flying ----

  FLYING_PROCESS_TYPE GetFlyingProcess() const { return flight_.Phase(); }
  bool GetIsFlying() const { return flight_.Phase() != FLYING_PROCESS_TYPE::NONE_FLYING; }
  double GetFlyingHeight() const { return flight_.Height(); }
  virtual void StartFlyingUp() { flight_.Enter(FLYING_PROCESS_TYPE::FLYING_UP); }
  virtual void OnFlyingUpEnd() { flight_.Enter(FLYING_PROCESS_TYPE::FLYING_IN_MAX_HEIGHT); }
  virtual void StartFlyingDown() { flight_.Enter(FLYING_PROCESS_TYPE::FLYING_DOWN); }
  virtual void OnFlyingDownEnd() { flight_.Enter(FLYING_PROCESS_TYPE::NONE_FLYING); }
  virtual void CreateJinDouYun(int res_id) { flight_.CreateCloud(res_id); }
  void RemoveJinDouYun() { flight_.RemoveCloud(); }

 protected:
  friend class Flight;
  friend class Mover;
  friend class StateMachine;
  friend class Vitals;

  void InitAnimation() override;
  virtual void InitDirNumber();
  void OnMainAnimateStop() override;
  bool IsNeedCheckShadow() const override { return !GetIsFlying(); }

  // The request as the options of a layer, mirrored as the facing needs.
  LayerAnimOptions CurrentAnimOptions() const;
  // Asks combat to play an effect from here at the attack's target. False when it has no row.
  bool RequestEffect(int effect_id, const Attack& attack);
  // A cut-scene is playing in which it has no part.
  bool IsMutedByStory() const;
  // Lifts the model, its buffs and its boards by model_height_offset_ and the flying height.
  void ApplyModelHeight();
  virtual double GetStandFrameTime() const { return FrameTime::Stand; }
  virtual std::string_view GetAttackAction() const { return SceneObjState::Atk; }

  virtual void EnterStateStand();
  virtual void UpdateStateStand(double elapsed) { mover_.Slide(elapsed); }
  virtual void QuitStateStand() {}
  virtual void EnterStateMove();
  virtual void UpdateStateMove(double /*elapsed*/) {}
  virtual void QuitStateMove() {}
  virtual void EnterStateAttack();
  virtual void UpdateStateAttack(double elapsed) { mover_.Slide(elapsed); }
  virtual void QuitStateAttack() { mover_.EndSpecial(); }
  virtual void EnterStateDead();
  virtual void UpdateStateDead(double elapsed) { mover_.Slide(elapsed); }
  virtual void QuitStateDead() {}
  virtual void EnterStateSit() {}
  virtual void QuitStateSit() {}

  // At the end of each segment. MoveEnd answers whether the whole move is over.
  virtual void OnMoveDirEnd() {}
  virtual bool MoveEnd() { return true; }
  // The finished move has settled into the common state.
  virtual void OnMovePathEnd() {}
  // On the frame after it stopped moving, for whatever reason.
  virtual void OnMoveStop() {}
  virtual void OnSpecialMoveEnd() {}

  virtual void ReAlive() {}
  // `deliverer_pos`: where the attacker stands, or stood when it has left the scene since.
  virtual void OnBeHit(int64_t /*real_blood*/, Vec2 /*deliverer_pos*/, int /*skill_id*/) {}
  virtual void EnterAtkMainRoleState() {}
  virtual void LeaveAtkMainRoleState() { vitals_.atk_mainrole_state_end_time = 0; }
  virtual void OnFlyingUpProcess() {}
  virtual void OnFlyingDownProcess() {}

  Mover mover_{*this};
  Vitals vitals_{*this};
  Buffs buffs_{*this};
  Flight flight_{*this};
  AnimRequest anim_;
  float model_height_offset_ = 0;  // How high the model is drawn, apart from flying.
  bool lifts_mount_ = false;       // The offset raises the mount too: a jump, not a saddle.
  int mount_res_id_ = 0;
  int special_res_id_ = 0;

  // Not as a layer's animation, which would be replayed each time the model is shown again.
  void PlayOnce(int effect_id, int layer);
  void PlayTransformPuff();

 private:
  void EndChargeAction();
  void PlaceBoards();
  void ShowPosition();

  StateMachine state_machine_{*this};
  ActorState animate_state_ = ActorState::None;  // When the animation was asked for.
  bool was_moving_ = false;
  bool shows_position_ = false;
  bool chat_next_show_ = true;
  int dir_number_ = GameMath::DirDown;
  Attack attack_;
  Handle<HpBoard> hp_board_;
  Handle<ChatText> chat_text_;
  Handle<AnimateSprite> bianxin_eff_;  // The transformation puff, made on first need.
};

}  // namespace corvanth
