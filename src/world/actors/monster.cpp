/*
 * Turns a monster's server data and its table row into a model, a name, speech, animations and a
 * death. Loading looks up the row first, because the boss check, the name and the thrown death
 * read it; without a row the monster stays nameless. Selection shows the name board, and
 * deselecting returns it to the rule used at its creation. A killing hit may start a throw, which
 * the frame update then carries on.
 */
#include "world/actors/monster.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "engine/nodes/sprite.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/monster_table.h"
#include "world/actors/actor_services.h"
#include "world/actors/boards/name_board.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr float kOwnerBoardGap = 60;
constexpr int kThrownDieType = 3;
constexpr double kFirstSpeechSeconds = 10;
constexpr double kSpeechIntervalSeconds = 20;
constexpr double kSpeechSeconds = 5;

constexpr int kCartMonsterId = 17501;
constexpr int kCartResId = 5;
constexpr double kCartFrameTime = 0.5;
constexpr int ForbidSelectMonster[] = {kCartMonsterId};

// Flags, towers and the like, which have fewer animations than a creature.
bool AlwaysStands(int res_id) {
  return res_id == 501 || res_id == 1324 || (res_id >= 9000 && res_id <= 9006);
}
// Unlike the group above, these play their death action, though still in the one fixed direction.
bool StandsUntilDead(int res_id) { return res_id == 9007 || res_id == 9008; }
bool StandsUnlessAttacking(int res_id) { return res_id == 1621; }

}  // namespace

Monster::Monster(std::shared_ptr<MonsterVo> vo) : Character(SceneObjType::Monster, std::move(vo)) {}

// A missing row ends the loading early, with speed and tile already set but no resource id,
// speech, scale or name.
void Monster::LoadInfoFromVo() {
  SetMoveSpeed(GetVo().move_speed);
  SetLogicPos(GetVo().Tile());
  const auto table = ConfigManager::GetAutoConfig<MonsterTable>();
  const MonsterRow* row = Find(table->monster_list, GetMonsterId());
  if (!row) return WarningLog("monster_config not find monster_id:%d", GetMonsterId());

  // Must be set before IsBoss and UpdateName below, which both read row_.
  row_ = {table, row};
  res_id_ = row->resid;
  if (!row->monster_words.empty()) chat_next_update_time_ = Status::NowTime() + kFirstSpeechSeconds;
  GetModel().SetScale(row->scale > 0 ? row->scale : 1);
  if (IsBoss()) CreateFaZhen();
  UpdateName();
  UpdataCallBossName();
}

bool Monster::IsBoss() const { return row_ && row_->IsBoss(); }

void Monster::CreateFaZhen() {
  GetModel().AttachNode(std::make_unique<Sprite>(ResPath::GetScene("fazhen")), {}, GRQ_SHADOW,
                        InnerLayerType::FaZhen, true);
}

// The throw comes after the base update, so its position and pose are set last here.
void Monster::Update(double now, double elapsed) {
  Character::Update(now, elapsed);
  if (death_throw_) UpdateDieAnimi(elapsed);
  if (chat_next_update_time_ && now >= *chat_next_update_time_) CheckChatText();
}

// Reached only through a speech time, which is set only when a row with words was found, so row_
// needs no check. A line spoken at second 10 is hidden at 15, and the next follows at about 30.
void Monster::CheckChatText() {
  chat_next_update_time_ = Status::NowTime() + kSpeechIntervalSeconds;
  SetChatTextContent(row_->monster_words);
  chat_text_timer_ =
      GlobalTimerQuest::AddDelayTimer([this] { SetChatTextVisible(false); }, kSpeechSeconds);
}

// ---- Name and selection ----

void Monster::UpdateName() {
  if (!row_) return;
  const SceneType scene_type = Scene::Instance().GetSceneType();
  // A boss shows its level only in these two scene types; other monsters show it everywhere.
  const bool shows_level =
      !IsBoss() || scene_type == SceneType::Wujinjitan || scene_type == SceneType::DefenseFb;
  name_ = shows_level ? Lang("Common", "MonsterName", row_->name, GetVo().level) : row_->name;
  if (scene_type == SceneType::KfGuildBattle) {
    const std::string guild =
        ActorServices::Instance().monster_guild.First(GetMonsterId()).value_or("");
    // With guild G, a name N becomes [G]N; an empty guild leaves it as it is.
    if (!guild.empty()) name_ = "[" + guild + "]" + name_;
  }
  // Before the board exists only name_ changes, and CreateBoard picks it up from there.
  if (GetNameBoard()) GetNameBoard()->SetName(name_);
}

void Monster::UpdataCallBossName() {
  // The second condition keeps a repeated call from attaching another owner board.
  if (GetVo().is_has_owner == 0 || call_boss_gamer_name_) return;
  call_boss_gamer_name_ = GetModel().AttachNode(
      std::make_unique<CallNameBoard>(Lang("CallBoss", "CallBossGamerName", GetVo().gamer_name)),
      {}, GRQ_SCENE_OBJ, InnerLayerType::Name);
}

bool Monster::IsAlwaysShowName() const {
  // Outside the common scene type this is false even for a boss.
  return row_ && (IsBoss() || row_->hp_show_bar == 1) &&
         Scene::Instance().GetSceneType() == SceneType::Common;
}

bool Monster::KeepsNameShown() const {
  return Scene::Instance().GetSceneType() == SceneType::DefenseFb || GetVo().is_has_owner == 1 ||
         IsAlwaysShowName();
}

void Monster::CreateBoard() {
  if (name_.empty()) return;
  SetNameBoard(std::make_unique<NameBoard>(name_, COLOR3B::RED)).SetVisible(KeepsNameShown());
}

void Monster::SetHeight(float height) {
  Character::SetHeight(height);
  // Placed from the height just stored by the base class, 60 above it plus the object's own
  // offset, so it follows each change of height.
  if (call_boss_gamer_name_) {
    call_boss_gamer_name_->SetHeight(GetHeight() + kOwnerBoardGap + object_height_offset_y_);
  }
}

bool Monster::CanClick() const { return !Contains(ForbidSelectMonster, GetMonsterId()); }

void Monster::OnClick() {
  ShowSelectRing(ResPath::SelectRed);
  if (GetNameBoard()) GetNameBoard()->SetVisible(true);
}

void Monster::CancelSelect() {
  Character::CancelSelect();
  // Not simply hidden: a boss in a common scene, for one, keeps its name after losing the
  // selection.
  if (GetNameBoard()) GetNameBoard()->SetVisible(KeepsNameShown());
}

// ---- Animation ----

void Monster::RefreshAnimation() {
  // Until an action has been named there is nothing to draw.
  if (anim_.action_name.empty()) return;
  LayerAnimOptions options = CurrentAnimOptions();
  std::string_view action = anim_.action_name;
  int res_dir = GetResDirNumAndFlipFlag().dir_number;
  // A special resource id above 0 replaces the table's, and the fixed-pose rules below then go by
  // the replacement.
  const int res_id = GetSpecialResId() > 0 ? GetSpecialResId() : res_id_;

  if (AlwaysStands(res_id) || StandsUntilDead(res_id)) {
    // One direction, never mirrored, wherever the monster faces. Only the second group, once dead,
    // keeps the requested action.
    res_dir = GameMath::DirUp;
    options.flip_x = false;
    if (AlwaysStands(res_id) || !IsDead()) action = SceneObjState::Stand;
  } else if (StandsUnlessAttacking(res_id)) {
    res_dir = GameMath::DirDown;
    options.flip_x = false;
    // During an attack the requested action and its own frame time stay; otherwise both give way
    // to standing.
    if (!IsAtk()) {
      action = SceneObjState::Stand;
      options.frame_interval = FrameTime::RoleStand;
    }
  }
  AnimPath path = ResPath::GetMonsterAnimPath(res_id, action, res_dir);
  // Replaces the path chosen above with the cart's standing one, whatever the action, but keeps
  // the direction and flip. A special resource id turns this off.
  if (GetMonsterId() == kCartMonsterId && GetSpecialResId() == 0) {
    path = ResPath::GetTruckAnimPath(kCartResId, SceneObjState::Stand, res_dir);
    options.frame_interval = kCartFrameTime;
  }
  GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, path, options);
}

// ---- Fighting ----

bool Monster::DoAttack(const Attack& attack) {
  // An attack refused by the base class gets no effects. One without a skill row, or muted by the
  // story, still counts as done and returns true.
  if (!Character::DoAttack(attack)) return false;
  const auto table = ConfigManager::GetAutoConfig<MonsterSkillTable>();
  const MonsterSkillRow* skill = Find(table->skill_list, attack.skill_id);
  if (skill && !IsMutedByStory()) {
    RequestEffect(skill->effect, attack);
    RequestEffect(skill->effect2, attack);
  }
  return true;
}

void Monster::SetHuDunHp(int64_t hp) {
  // The data object and the base class each get the value, so that both agree.
  GetVo().hudun_hp = hp;
  Character::SetHuDunHp(hp);
}

void Monster::SetRoleVoValue(std::string_view key, int64_t value) {
  if (key == "hp") {
    // The real and the displayed hit points are set together here. A key not listed in this chain
    // is ignored.
    SetRealHp(value);
    SetHp(value);
  } else if (key == "max_hp") {
    SetMaxHp(value);
  } else if (key == "hudun_hp") {
    SetHuDunHp(value);
  } else if (key == "hudun_max_hp") {
    SetHuDunMaxHp(value);
  } else if (key == "move_speed") {
    // The server's speed is converted before it is stored, so the data object holds the client's
    // unit that LoadInfoFromVo passes on unchanged.
    GetVo().move_speed = Scene::ServerSpeedToClient(static_cast<double>(value));
    SetMoveSpeed(GetVo().move_speed);
  }
}

void Monster::OnBeHit(int64_t, Vec2 deliverer_pos, int skill_id) {
  // Only a hit that finds no hit points left goes on to the death. The name of an owned monster
  // stays visible then.
  if (GetHp() > 0) return;
  if (GetNameBoard() && GetVo().is_has_owner == 0) GetNameBoard()->SetVisible(false);
  SetHpBoardVisible(false);
  BeHitedFlyOnDie(deliverer_pos, skill_id);
}

void Monster::BeHitedFlyOnDie(Vec2 deliverer_pos, int skill_id) {
  // A further hit on the corpse must not restart a throw under way, and only rows with die type 3
  // are thrown.
  if (death_throw_ || !row_ || row_->dietype != kThrownDieType) return;
  const std::optional<SkillLook> look = ActorServices::Instance().skill_look(skill_id, 1);
  // A skill without a look passes an empty action to Pick, which decides the style from it.
  const DeathThrow::Style style = DeathThrow::Pick(look ? look->kill_act : "");
  if (style == DeathThrow::Style::kNone) return;
  // Starts from the present place and scale, so the body does not jump when the throw begins.
  death_throw_.emplace(style, GetRealPos(), deliverer_pos, GetModel().GetScale());
}

// Needs death_throw_ to be set, which Update checks before the call.
void Monster::UpdateDieAnimi(double elapsed) {
  const DeathThrow::Pose pose = death_throw_->Advance(elapsed);
  SetRealPos(pose.position);
  DrawObj& model = GetModel();
  model.SetHeightOffset(pose.height);
  model.SetScale(pose.scale);
  model.SetRotation(pose.rotation);
  model.SetOpacity(pose.opacity);
  // The buffs and the shadow get the body's opacity too, or they would stay behind as it fades.
  buffs_.SetOpacity(pose.opacity);
  if (GetShadow()) GetShadow()->SetOpacity(pose.opacity);
}

}  // namespace corvanth
