#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "protocol/sword_race.h"

namespace corvanth {

// The flying-sword race as the server last told it. Each message replaces only what it carries.
class PaoKuData : public Singleton<PaoKuData> {
 public:
  // The race's phases, as the server numbers them.
  enum Phase { kPhaseReady = 0, kPhaseRunning = 1, kPhaseOver = 2 };
  // The own-race status in which the swords may cast.
  static constexpr int kStateFlying = 2;

  void SetYujianQiumingshanRankInfo(const SCYujianQiumingshanRankInfo& message);
  void SetYujianQiumingshanPhase(const SCYujianQiumingshanPhase& message);
  void SetYujianQiumingshanInfo(const SCYujianQiumingshanInfo& message);
  void SetYujianQiumingshanPickSkill(const SCYujianQiumingshanPickSkill& message);

  const std::vector<SwordRaceRankItem>& GetYujianQiumingshanRankInfo() const { return rank_list_; }
  const SCYujianQiumingshanPhase& GetYujianQiumingshanPhase() const { return phase_; }
  const SCYujianQiumingshanInfo& GetYujianQiumingshanInfo() const { return yujian_info_; }
  const SCYujianQiumingshanPickSkill& GetYujianQiumingshanPickSkill() const { return pick_skill_; }
  // Nothing before the first own-race message, or when it carried no flags.
  const std::optional<std::vector<int>>& GetSkillList() const {
    return yujian_info_.have_skill_flag;
  }
  // The player's own race state; the skill bar casts only while it is kStateFlying.
  int paoku_state() const { return yujian_info_.status; }

  // The server time that the race scene counts down to on entry: the take-off of the swords. 0
  // while none is known, which shows no count-down.
  int64_t paoku_time() const { return paoku_time_; }

 private:
  std::vector<SwordRaceRankItem> rank_list_;
  SCYujianQiumingshanPhase phase_;
  SCYujianQiumingshanInfo yujian_info_;
  SCYujianQiumingshanPickSkill pick_skill_;
  int64_t paoku_time_ = 0;
};

}  // namespace corvanth
