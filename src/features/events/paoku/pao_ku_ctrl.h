#pragma once

#include <memory>

#include "features/events/paoku/pao_ku_data.h"
#include "features/events/paoku/pao_ku_skill_bar.h"
#include "framework/base_controller.h"

namespace corvanth {

// The flying-sword race: the server runs it and tells its phase, the ranking, the player's own
// race and skill pick-ups. The race scene opens the skill bar on entry and closes it on leaving.
class PaoKuCtrl : public BaseController, public Singleton<PaoKuCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[PaoKuCtrl]:Attempt to create singleton twice!";

  PaoKuCtrl();
  ~PaoKuCtrl() override;

  PaoKuData& Data() { return data_; }

  // The race has no window of its own.
  void Open() {}
  void OpenPaoKuSkillBar();
  void ClosePaoKuSkillBar();
  bool IsSkillBarOpen() const { return skill_bar_.IsBuilt(); }
  void SendYujianQiumingshanReportRankScore(int rank_score) const;
  void OnYujianQiumingshanArriveEnd(const SCYujianQiumingshanArriveEnd& message);
  void OnYujianQiumingshanSpeedTypeChange(const SCYujianQiumingshanSpeedTypeChange& message);
  void OnYujianQiumingshanEndInfo(const SCYujianQiumingshanEndInfo& message);

 private:
  PaoKuData data_;
  PaoKuSkillBar skill_bar_{data_};
};

}  // namespace corvanth
