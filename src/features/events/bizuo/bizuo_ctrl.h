#pragma once

#include <cstdint>
#include <optional>

#include "base/seam.h"
#include "base/singleton.h"
#include "features/events/bizuo/bizuo_activity_desc_view.h"
#include "features/events/bizuo/bizuo_data.h"
#include "features/events/bizuo/bizuo_find_view.h"
#include "features/events/bizuo/bizuo_up_view.h"
#include "features/events/bizuo/bizuo_view.h"
#include "framework/base_controller.h"

namespace corvanth {

// Daily work: its messages, its level-up red dot, and the daily-work window with its pop-ups.
class BiZuoCtrl : public BaseController, public Singleton<BiZuoCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[BiZuoCtrl]:Attempt to create singleton twice!";

  BiZuoCtrl();

  static void SendBiZuoOperate(DAILY_WORK_OPERA_REQ_TYPE opera_type, int sword_type = 0,
                               int level = 0, int is_charge = 0, int find_type = 0,
                               int find_all = 0);

  // `tab` is the window's own: BiZuoView::kBB, kBAH or kBTT.
  void Open(std::optional<int> tab = {});
  void Close() { view_.Close(); }
  // Redraws the window's common part, which shows the offline-rest time.
  void Flush();
  void SetViewTipsFlag(bool flag);
  void OpenFindView() { find_view_.Open(); }
  void OpenActivityDesc(const HallActivity& row);
  // A work item's tap: starts the work, or takes the role to where it is done.
  void DoWork(const BiZuoWorkItem& item);
  // Rides the fight mount (1) or leaves it (0).
  void FightMountGoonReq(int flag) const;
  int CheckLevelUpRemind() const;

  const BiZuoData& Data() const { return data_; }
  BiZuoView& View() { return view_; }
  BiZuoFindView& FindView() { return find_view_; }
  BiZuoUpView& UpView() { return up_view_; }

  // Offline rest comes with the daily dungeons; until then the window shows no time held.
  Seam<int64_t()> offline_rest_time{"offline_rest_time"};
  // Opens the window that uses several offline-time items at once.
  Seam<void(int item_id)> open_offline_use{"open_offline_use"};

 private:
  void OnBiZuoAllInfo(const SCDailyWorkAllInfo& message);
  void OnBiZuoWorkInfo(const SCDailyWorkLevelInfo& message);
  void OnSwordImageChange(const SCSwordImageChange&) {}
  void AddRoutes();
  void AddTourStops();

  // The model first: the windows read it until they go.
  BiZuoData data_;
  BiZuoView view_;
  BiZuoUpView up_view_;
  BiZuoFindView find_view_;
  BiZuoActivityDescView activity_desc_view_;
};

}  // namespace corvanth
