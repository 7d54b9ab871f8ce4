/*
 * Hands one-warden fights to GuardianRuns: Enter turns a Spec into a monster, a spot and a time
 * limit, kills arrive through Combat's signal, and each end goes back to on_end_ with the Spec
 * that began it.
 */
#include "practice/features/dungeons/daily_boss_runs.h"

#include "practice/features/combat/combat.h"

namespace corvanth::practice {
namespace {

constexpr TilePos kBossTile{46, 30};
constexpr int64_t kRunSeconds = 300;

}  // namespace

DailyBossRuns::DailyBossRuns(Server& server, OnEnd on_end)
    : on_end_(std::move(on_end)), guardians_(server) {
  kills_ = server.Use<Combat>().monster_killed.Connect(
      [this](Player& player, MonsterKill kill) { guardians_.OnKill(player, kill.monster_id); });
}

void DailyBossRuns::Enter(Player& player, const Spec& spec) {
  // The spec is captured by copy, because the callback runs after the caller's reference may be
  // gone.
  guardians_.Start(
      player,
      {.scene_id = spec.scene_id,
       .monster_id = spec.boss_id,
       .spot = kBossTile,
       .seconds = kRunSeconds},
      [this, spec](Player& who, bool passed, int seconds) { on_end_(who, spec, passed, seconds); });
}

void DailyBossRuns::FellWarden(Player& player) {
  if (!guardians_.IsRunning(player)) return player.Refuse("No warden here.");
  guardians_.Win(player);
}

}  // namespace corvanth::practice
