#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/singleton.h"
#include "base/token.h"
#include "features/guidance/fake_players/robert_chat.h"

namespace corvanth {

class Robert;

// Keeps a young role company with a few fake players, who follow its trail or pass by, and leave
// by a door. The server knows nothing of them.
class RobertMgr : public Singleton<RobertMgr> {
 public:
  static constexpr const char* kSecondCopyLog = "[RobertMgr] attempt to create singleton twice!";

  RobertMgr();

  bool is_open_robert_system = true;

  // False without a place to start from, or anywhere to go.
  bool BornRobert(TilePos tile, const std::vector<TilePos>& walk);
  static std::string GetRandomName(int sex);

 private:
  struct Walker {
    Handle<Robert> robert;
    TilePos end;
  };
  // What starts afresh with each scene. The times are when each check is next due.
  struct Visit {
    double follow_time = 0;
    double round_time = 0;
    double record_time = 0;
    double remove_time = 0;
    double last_born_round_time = 0;
    std::deque<TilePos> trail;  // Oldest first.
    std::vector<Walker> walkers;
  };

  void Update(double now);
  void RecordRolePos();
  void CheckBornFollowRobert();
  void CheckBornRoundRobert(double now);
  void CheckRemoveRobert();
  // How many are to be born now; 0 where there may be none.
  int DrawBirthCount() const;
  std::optional<TilePos> CalcFollowRobertBornPos() const;
  std::vector<TilePos> CalcFollowRobertTargetPosList() const;

  RobertChat chat_;
  Visit visit_;
  Token frames_;
  Scope scope_;
};

}  // namespace corvanth
