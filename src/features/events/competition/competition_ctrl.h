#pragma once

#include <memory>

#include "features/events/competition/competition_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class CompetitionView;

// The power rankings: seven random activities shown as the pages of one window, with the role's
// stage claims. Its HUD icon stands while any of them runs, with a red dot for a stage to claim.
class CompetitionCtrl : public BaseController, public Singleton<CompetitionCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[CompetitionCtrl] Attemp to create a singleton twice !";

  // A burst of infos is recounted once, this long after the last.
  static constexpr double kRemindDelay = 0.3;

  CompetitionCtrl();
  ~CompetitionCtrl() override;

  void Open();
  CompetitionData& Data() { return data_; }

  static void SendQueryInfo(int type);
  static void SendGetItem(int type, int seq);

 private:
  void OnRABipinCapabilityInfo(const SCRABipinCapabilityInfo& info);
  int CheckCompetitionRemind() const { return data_.GetRemindNum() ? 1 : 0; }
  void Update(double now, double elapsed);

  CompetitionData data_;
  std::unique_ptr<CompetitionView> view_;
  double last_frame_time_ = 0;
  double next_refresh_time_ = 0;  // 0: no recount waits.
};

}  // namespace corvanth
