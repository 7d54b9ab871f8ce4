#pragma once

#include <memory>

#include "features/events/mammon_bless/mammon_bless_data.h"
#include "framework/base_controller.h"
#include "protocol/mammon_bless.h"

namespace corvanth {

class MammonBlessFinishView;
class MammonBlessFollow;
struct ActivityChange;

// The god of wealth's blessing: while it runs a panel counts the day's boxes, automatic battle in
// the capital walks from box to box, and boxes past the day's last are refused. At its end the
// boxes still in the bag are offered for opening.
class MammonBlessCtrl : public BaseController, public Singleton<MammonBlessCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[MammonBlessCtrl]:Attempt to create singleton twice!";

  MammonBlessCtrl();
  ~MammonBlessCtrl() override;

  MammonBlessData& Data() { return data_; }
  MammonBlessFollow& Follow() { return *follow_; }
  MammonBlessFinishView& FinishView() { return *finish_view_; }

  void OpenMammonBlessFollow();
  void CloseMammonBlessFollow();
  // Shows the built panel exactly in the capital, with boxes left and the task list out of sight.
  void UpdateMammonBlessVisible();
  // Asked by automatic battle in the capital when there is nothing to pick up. True when it has
  // sent the role to a box.
  bool CheckMammonAutoGather();
  void ClearOperateCache();
  bool IsVisible() const;
  // Flies to the activity's own tile.
  void GoToActivity() const;

 private:
  void OnCaishencifuInfo(const SCCaishencifuInfo&) {}
  void OnCaishencifuNextWaveNotice(const SCCaishencifuNextWaveNotice& notice);
  void OnActivityDataChangeCallback(const ActivityChange& change);
  void OnSceneChangeComplete();
  void MainBtnStateChange();
  void OnDayCounterList();
  // The panel takes the task list's place while it shows, and gives it back.
  void OpenActPanel();
  void CloseActPanel();
  void OnGatherComplete();
  void ShowNextWave() const;
  void OfferBoxesLeft();
  void RegisterSeams();

  MammonBlessData data_;
  std::unique_ptr<MammonBlessFollow> follow_;
  std::unique_ptr<MammonBlessFinishView> finish_view_;
  bool holds_task_place_ = false;
};

}  // namespace corvanth
