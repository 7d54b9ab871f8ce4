#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "practice/features/world/world.h"
#include "practice/server.h"

namespace corvanth::practice {

// The runs of a team dungeon, each in a copy of its own: every run by the key of its copy, and
// every role inside by the key of its run. A run names its members in `members` and, once it is
// over, the time its team is put out in `kick_out` (0 until then). A member who goes is forgotten,
// and a run that nobody is left in is dropped.
template <typename Run>
class TeamCopies {
 public:
  explicit TeamCopies(Server& server) : server_(server) {}

  // A new run in the copy `key`, whose members are these players.
  Run& Open(int key, const std::vector<Player*>& players, Run run) {
    run.members.clear();
    for (const Player* player : players) {
      run.members.push_back(player->role.role_id);
      run_of_[player->role.role_id] = key;
    }
    return runs_[key] = std::move(run);
  }

  bool IsInside(int64_t role_id) const { return run_of_.contains(role_id); }
  // The run the role is in, or null.
  Run* RunOf(int64_t role_id) {
    const auto key = run_of_.find(role_id);
    return key == run_of_.end() ? nullptr : Find(key->second);
  }
  Run* Find(int key) {
    const auto run = runs_.find(key);
    return run == runs_.end() ? nullptr : &run->second;
  }

  // The members who play now.
  std::vector<Player*> Players(const Run& run) const {
    std::vector<Player*> players;
    for (const int64_t role_id : run.members) {
      if (Player* player = server_.FindPlayer(role_id)) players.push_back(player);
    }
    return players;
  }

  // The role leaves its run, which ends with its last member.
  void Forget(int64_t role_id) {
    const auto key = run_of_.find(role_id);
    if (key == run_of_.end()) return;
    const auto run = runs_.find(key->second);
    run_of_.erase(key);
    if (run == runs_.end()) return;
    std::erase(run->second.members, role_id);
    if (run->second.members.empty()) runs_.erase(run);
  }

  // A player who asks to go: out of its run, back to the open world. Nothing outside a run.
  void Leave(Player& player) {
    if (!IsInside(player.role.role_id)) return;
    Forget(player.role.role_id);
    server_.Use<World>().ReturnToOpenWorld(player);
  }

  // Ends the run at once: its players go back to the open world.
  void PutOut(int key) {
    const auto run = runs_.find(key);
    if (run == runs_.end()) return;
    const std::vector<Player*> players = Players(run->second);
    for (const int64_t role_id : run->second.members) run_of_.erase(role_id);
    runs_.erase(run);
    for (Player* player : players) server_.Use<World>().ReturnToOpenWorld(*player);
  }

  // A run that goes on past `time_out` is handed to `time_up`, which ends it; a run whose
  // kick-out time has come is put out. Both come after the walk, so that they may change the map.
  void Tick(int64_t now, const std::function<int64_t(const Run&)>& time_out,
            const std::function<void(Run&)>& time_up) {
    std::vector<int> late;
    std::vector<int> over;
    for (const auto& [key, run] : runs_) {
      if (run.kick_out != 0 && now >= run.kick_out) over.push_back(key);
      if (run.kick_out == 0 && now >= time_out(run)) late.push_back(key);
    }
    for (const int key : late) {
      if (Run* run = Find(key)) time_up(*run);
    }
    for (const int key : over) PutOut(key);
  }

 private:
  Server& server_;
  std::map<int, Run> runs_;        // By the key of the run's copy.
  std::map<int64_t, int> run_of_;  // By role: the key of its run.
};

}  // namespace corvanth::practice
