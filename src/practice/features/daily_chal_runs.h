#pragma once

#include <functional>
#include <map>
#include <vector>

#include "practice/feature.h"
#include "protocol/daily_fb.h"
#include "protocol/fuben.h"

namespace corvanth::practice {

// How a guardian fight ended: won or not, and the seconds it took.
using GuardianRunEnd = std::function<void(Player& player, bool passed, int seconds)>;

// One guardian to beat in a private copy of a scene, as the daily wushuang floors and challenge
// layers are fought: the guardian stands once the copy is there, the run is lost when the time
// runs out or the player leaves, and five seconds after its end the player is put out.
class GuardianRuns {
 public:
  explicit GuardianRuns(Server& server) : server_(server) {}

  // Refuses, and returns false, while the player is in a run already.
  bool Start(Player& player, int scene_id, int monster_id, int64_t seconds, GuardianRunEnd on_end);
  void Tick();
  void OnKill(Player& player, int monster_id);
  // Ends the player's fight as won, as if the guardian fell.
  void Win(Player& player);
  // The player left before the end: the run is lost.
  void Leave(Player& player);
  void Forget(Player& player) { runs_.erase(&player); }

 private:
  struct Run {
    int scene_id = 0;
    int key = 0;
    int monster_id = 0;
    int guardian = 0;  // Its object id; 0 until it stands.
    int64_t start = 0;
    int64_t time_out = 0;
    int64_t kick_out = 0;  // Set when the run ends.
    GuardianRunEnd on_end;
  };

  int64_t Now() const;
  void StandGuardian(Run& run);
  void End(Player& player, Run& run, bool passed);

  Server& server_;
  std::map<Player*, Run> runs_;
};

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
