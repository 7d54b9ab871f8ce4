#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "protocol/sword_race.h"

namespace corvanth {

// The flying-sword race as the server last told it. Each message replaces only what it carries.
class PaoKuData : public Singleton<PaoKuData> {
 public:
  static constexpr const char* kSecondCopyLog = "[PaoKuData] Attemp to create a singleton twice !";

  Mirror<SCYujianQiumingshanRankInfo> rank_list;
  Mirror<SCYujianQiumingshanPickSkill> pick_skill;
  Mirror<SCYujianQiumingshanInfo> yujian_info;
  Mirror<SCYujianQiumingshanPhase> phase;
  // The race's phases, as the server numbers them.
  enum Phase { kPhaseReady = 0, kPhaseRunning = 1, kPhaseOver = 2 };
  // The own-race status in which the swords may cast.
  static constexpr int kStateFlying = 2;

  const std::vector<SwordRaceRankItem>& GetYujianQiumingshanRankInfo() const {
    return rank_list->rank_list;
  }
  const SCYujianQiumingshanPhase& GetYujianQiumingshanPhase() const { return *phase; }
  const SCYujianQiumingshanInfo& GetYujianQiumingshanInfo() const { return *yujian_info; }
  const SCYujianQiumingshanPickSkill& GetYujianQiumingshanPickSkill() const { return *pick_skill; }
  // Nothing before the first own-race message, or when it carried no flags.
  const std::optional<std::vector<int>>& GetSkillList() const {
    return yujian_info->have_skill_flag;
  }
  // The player's own race state; the skill bar casts only while it is kStateFlying.
  int paoku_state() const { return yujian_info->status; }

  // The server time that the race scene counts down to on entry: the take-off of the swords. 0
  // while none is known, which shows no count-down.
  // The take-off time stands until a later phase names another.
  int64_t paoku_time() const { return phase->start_run_time; }

 private:
};

}  // namespace corvanth
