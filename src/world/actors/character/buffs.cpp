#include "world/actors/character/buffs.h"

#include "base/maths.h"
#include "framework/audio/audio_tables.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/effect_config_table.h"
#include "world/actors/actor_events.h"
#include "world/actors/actor_services.h"
#include "world/actors/role.h"

namespace corvanth {
namespace {

constexpr int kBuffTypeCount = 64;

struct BuffRes {
  int buff_type = 0;
  int res_id = 0;
  float scale = 1;
  double frame_interval = 0.1;
  int sound_id = 0;
};

constexpr BuffRes BUFF_RES[] = {{BUFF_TYPE::XUANYUN, 3101},
                                {BUFF_TYPE::DINGSHEN, 3102},
                                {BUFF_TYPE::CHENMO, 3103},
                                {BUFF_TYPE::HUDUN, 3106}};

constexpr int kSkillBuffs[] = {BUFF_TYPE::EBT_ROLE_SKILL115_BUFF, BUFF_TYPE::EBT_ROLE_SKILL125_BUFF,
                               BUFF_TYPE::EBT_ROLE_SKILL135_BUFF,
                               BUFF_TYPE::EBT_ROLE_SKILL145_BUFF};

// A profession's buff looks like the skill that gives it.
BuffRes SkillBuffRes(const Role& role) {
  const int skill_id = 105 + 10 * role.GetRoleBaseProf();
  const std::optional<SkillLook> look = ActorServices::Instance().skill_look(skill_id, 1);
  if (!look) return {};
  const auto table = ConfigManager::GetAutoConfig<EffectConfigTable>();
  const EffectRow* row = Find(table->effects, look->effect1);
  if (!row) return {};
  return {0, row->res_id, row->scale, row->delay_per_unit, look->perform_sound};
}

BuffRes ResOf(const Character& owner, int buff_type) {
  if (owner.IsRole() && Contains(kSkillBuffs, buff_type)) {
    return SkillBuffRes(static_cast<const Role&>(owner));
  }
  const BuffRes* res = FindBy(BUFF_RES, &BuffRes::buff_type, buff_type);
  return res ? *res : BuffRes{};
}

}  // namespace

uint64_t Buffs::Mark() const {
  return uint64_t{owner_.GetVo().buff_mark_high} << 32 | owner_.GetVo().buff_mark_low;
}

void Buffs::SetMark(uint64_t mark) {
  owner_.GetVo().buff_mark_high = static_cast<uint32_t>(mark >> 32);
  owner_.GetVo().buff_mark_low = static_cast<uint32_t>(mark);
  UpdateBuffEffect();
}

// Every character record here carries both halves of the mark, 0 while no buff is on, so the
// plain rule's record without a mark, which ignores buffs, does not arise.
void Buffs::Switch(int buff_type, bool on) {
  if (buff_type < 0 || buff_type >= kBuffTypeCount) return;
  const uint64_t bit = uint64_t{1} << buff_type;
  SetMark(on ? Mark() | bit : Mark() & ~bit);
}

void Buffs::UpdateBuffEffect() {
  const uint64_t mark = Mark();
  if (mark == 0 && sprites_.empty()) return;
  const bool was_transformed = IsTransformed();
  for (int buff_type = 0; buff_type < kBuffTypeCount; ++buff_type) {
    if (HasBit(mark, buff_type)) {
      Show(buff_type);
    } else if (Has(buff_type)) {
      Drop(buff_type);
    }
  }
  if (IsTransformed() == was_transformed) return;
  owner_.UpdateSpecialAppearance();
  owner_.RefreshAnimation();
}

void Buffs::Show(int buff_type) {
  Handle<AnimateSprite>& sprite = sprites_[buff_type];
  const BuffRes res = ResOf(owner_, buff_type);
  // The skill sounds again at every change of the buffs while its buff lasts.
  if (res.sound_id > 0 && owner_.IsMainRole()) {
    static_cast<Role&>(owner_).DelayAudioEffect(res.sound_id, AudioDelay::RoleAtk);
  }
  if (sprite && !visible_) sprite->RemoveFromParent();
  if (sprite || !visible_ || res.res_id <= 0) return;

  DrawObj& model = owner_.GetModel();
  sprite = model.AttachNode(
      std::make_unique<AnimateSprite>(ResPath::GetEffectAnimPath(res.res_id),
                                      AnimOptions{.frame_interval = res.frame_interval}),
      {0, model.GetHightOffest()}, GRQ_SCENE_OBJ, InnerLayerType::Buff);
  sprite->SetScale(res.scale);
}

void Buffs::Drop(int buff_type) {
  if (const Handle<AnimateSprite>& sprite = sprites_[buff_type]) sprite->RemoveFromParent();
  sprites_.erase(buff_type);
  if (owner_.IsMonster()) GlobalEventSystem::Fire(ObjectEventType::OBJ_HUDUN_CHANGE, nullptr);
}

void Buffs::SetVisible(bool visible) {
  if (std::exchange(visible_, visible) != visible) UpdateBuffEffect();
}

bool Buffs::IsTransformed() const {
  return Has(BUFF_TYPE::BIAN_XING) || Has(BUFF_TYPE::BIANXING_FOOL);
}

AnimateSprite* Buffs::GetSkillBuff() const {
  for (const int buff_type : kSkillBuffs) {
    if (const Handle<AnimateSprite>* sprite = Find(sprites_, buff_type)) return sprite->Get();
  }
  return nullptr;
}

// Every buff's sprite rides at the model's lift. The plain rule would lift only the profession
// buff, by the jump alone, leaving a stun's or a root's sprite on the ground under a figure that
// flies or jumps, and the profession buff below a mounted figure's body.
void Buffs::SetHeight(float y) {
  for (const auto& [buff_type, sprite] : sprites_) {
    if (sprite) sprite->SetPosition({0, y});
  }
}

void Buffs::SetOpacity(int opacity) {
  for (const auto& [buff_type, sprite] : sprites_) {
    if (sprite) sprite->SetOpacity(opacity);
  }
}

}  // namespace corvanth
