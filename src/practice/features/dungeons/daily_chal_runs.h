#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/tables/daily_dungeon_tables.h"
#include "practice/feature.h"
#include "practice/features/dungeons/guardian_runs.h"
#include "protocol/daily_fb.h"
#include "protocol/fuben.h"

namespace corvanth::practice {

// The parts of a role's daily record that the challenge entries change.
struct ChallengeRecord {
  int& joined;
  int& bought;
  std::vector<ChallengeFbChapter>& chapters;
};

// The fights of the challenge chapters and the wushuang floors. A challenge entry starts a run of
// a chapter's ten layers, one layer a visit, and buys an entry on the way in when asked; a run in
// progress continues without using one. A wushuang visit fights the floor after the highest one
// passed. Each end pushes the scene's record and the day's record.
class DailyChalRuns {
 public:
  explicit DailyChalRuns(Server& server) : server_(server), guardians_(server) {}

  // `changed` pushes the day's challenge record.
  void EnterChallenge(Player& player, ChallengeRecord record, const CSEnterFB& request,
                      std::function<void()> changed);
  // `passed` raises the highest floor and pushes the record.
  void EnterWushuang(Player& player, int passed_level, std::function<void(int floor)> passed);

  void Tick() { guardians_.Tick(); }
  void OnKill(Player& player, int monster_id) { guardians_.OnKill(player, monster_id); }
  void Win(Player& player) { guardians_.Win(player); }
  void Leave(Player& player) { guardians_.Leave(player); }
  void Forget(Player& player) { guardians_.Forget(player); }

 private:
  bool BuyEntry(Player& player, ChallengeRecord& record);
  void EndLayer(Player& player, ChallengeRecord record, int chapter, int layer, bool passed,
                int seconds);

  Server& server_;
  GuardianRuns guardians_;
};

}  // namespace corvanth::practice
