#pragma once

#include <functional>
#include <optional>
#include <string>

#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"

namespace corvanth {

// What a floor of the god-slaying tower holds, from its row of the tower's table.
struct KillGodFloorRow {
  int boss_count = 0;
  int com_monster_num = 0;  // Ordinary monsters.
  std::string fb_des;       // Markup.
  int skill_type = 0;       // The boss skill that its tip pictures.
};

// Where an in-scene panel reads its run: null until the run's first message.
using CopperRecordSource = std::function<const SCCoinFBInfo*()>;
using TowerFloorSource = std::function<const SCKillGodTwoerFBInfo*()>;
// A floor's row, or absent when the table has none.
using TowerRowSource = std::function<std::optional<KillGodFloorRow>(int floor)>;
// The drop rate in percent for a copper rating of so many stars, when known.
using DropChanceSource = std::function<std::optional<int>(int stars)>;

// What the pet dungeon's panel reads of the run and its table: the run's last record (null
// before the first), whether a level has a row, the drop rate for a level and stars,
// and whether a wave (from 0) brings a boss.
struct PetRunSource {
  std::function<const SCNewPetFbSceneInfo*()> record;
  std::function<bool(int level)> has_level;
  std::function<std::optional<int>(int level, int stars)> drop_chance;
  std::function<bool(int wave)> boss_wave;
};

}  // namespace corvanth
