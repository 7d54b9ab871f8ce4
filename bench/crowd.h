#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/random.h"

namespace corvanth::bench {

// Plays the server's part for a battle around the main role, all of it in view: 100 monsters, and
// players dressed in every look the game draws (mounts and two-rider mounts, wings, fashion, halos,
// titles, followers, pets and spirits), each with a name of its own. Every second, each of them
// runs somewhere or strikes.
class Crowd {
 public:
  Crowd();

  // Brings in players until there are that many.
  void GrowTo(int players);
  // Delivers one frame's messages.
  void Act();

 private:
  struct Fighter {
    int obj_id = 0;
    int prof = 0;  // 0 for a monster.
  };

  // Placed somewhere in view, sturdy and quick.
  template <typename Announcement>
  Announcement Newcomer(int prof, Announcement newcomer);
  void AddPlayer();
  void Run(const Fighter& fighter);
  void Strike(const Fighter& fighter);
  TilePos AnyPlace();

  Random random_;
  TilePos middle_;
  std::vector<Fighter> fighters_;  // The monsters come first.
  size_t frame_ = 0;
  int players_made_ = 0;
};

}  // namespace corvanth::bench
