/*
 * Declares a character backed by a MonsterVo record, with its own handling of clicks, names,
 * attacks, hits and death. Its accessors read the record directly, so a change to the shared
 * record shows at the next call. Table data sits beside it in row_, and Update is the entry point
 * for work that runs over time.
 */
#pragma once

#include "protocol/scene_vo.h"
#include "world/actors/character.h"
#include "world/actors/death_throw.h"

namespace corvanth {

// A forward declaration is enough, because the class holds MonsterRow only through a shared_ptr.
struct MonsterRow;

// Every monster of the server's: common ones, bosses, summoned bosses and battle flags.
class Monster : public Character {
 public:
  explicit Monster(std::shared_ptr<MonsterVo> vo);

  // The cast is unchecked. It holds because the constructor accepts nothing but a MonsterVo, so
  // the stored record must keep that type.
  MonsterVo& GetVo() const { return static_cast<MonsterVo&>(SceneObj::GetVo()); }
  int GetMonsterId() const { return GetVo().monster_id; }
  bool IsMonster() const override { return true; }
  bool IsBoss() const override;
  void Update(double now, double elapsed) override;

  bool CanClick() const override;
  void OnClick() override;
  void CancelSelect() override;
  void UpdateName();
  bool IsAlwaysShowName() const;
  void SetHeight(float height) override;
  void RefreshAnimation() override;

  bool DoAttack(const Attack& attack) override;
  int64_t GetHuDunHp() const override { return GetVo().hudun_hp; }
  int64_t GetHuDunMaxHp() const override { return GetVo().hudun_max_hp; }
  void SetHuDunHp(int64_t hp) override;
  void SetHuDunMaxHp(int64_t max_hp) override { GetVo().hudun_max_hp = max_hp; }
  void SetRoleVoValue(std::string_view key, int64_t value) override;

 protected:
  void LoadInfoFromVo() override;
  void CreateBoard() override;
  void OnBeHit(int64_t real_blood, Vec2 deliverer_pos, int skill_id) override;

 private:
  void CreateFaZhen();
  void UpdataCallBossName();
  bool KeepsNameShown() const;
  void CheckChatText();
  void BeHitedFlyOnDie(Vec2 deliverer_pos, int skill_id);
  void UpdateDieAnimi(double elapsed);

  std::shared_ptr<const MonsterRow> row_;  // Null for an id that the table lacks.
  int res_id_ = 1;
  // Empty means that no time is set, which a plain 0 could not tell apart from a real time.
  std::optional<double> chat_next_update_time_;
  Handle<NameBoard> call_boss_gamer_name_;
  std::optional<DeathThrow> death_throw_;
  Token chat_text_timer_;
};

}  // namespace corvanth
