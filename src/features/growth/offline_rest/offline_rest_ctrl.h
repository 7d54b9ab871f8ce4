#pragma once

#include <cstdint>
#include <memory>

#include "base/seam.h"
#include "features/growth/offline_rest/offline_rest_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class OfflineRestView;
class OffLineInsufficient;
class UserOffLineView;
class OffLineOverstepView;

// Offline rest: the summary at login, the low-time pop-up, the two dialogs that use offline-time
// items, the hang-up efficiency's rule and the offline-experience notifications.
class OfflineRestCtrl : public BaseController, public Singleton<OfflineRestCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[OfflineRestCtrl] Attemp to create a singleton twice !";

  // Notifications are refreshed this often, and need more time left than this.
  static constexpr double kNotifyPeriod = 600;

  OfflineRestCtrl();
  ~OfflineRestCtrl() override;

  OfflineRestData& Data() { return data_; }

  void Open();
  // Any item: an offline-time item comes with the count that still fits.
  void OpenUserOfflineView(int item_id);
  void OpenOfflineOverstepView(int item_id, int64_t count);
  void OpenInsufficient();
  // Uses `count` of the item, capped and split over its stacks, each use at the item's price.
  static void UseItems(int item_id, int64_t count);
  // The ways out of the windows: the hang-up settings, and the items or the shop for more rest.
  static void OpenHangUpSettings();
  void LookForMoreRest();
  // The window that an item names for after its use, if any.
  static void OpenAfterUse(int item_id);

  OfflineRestView& View() { return *view_; }

 private:
  void OnOfflineRestInfo(const SCOfflineRestInfo& message);
  void RefreshNotifications() const;
  void AddRoutes();
  void AddTourStops();

  // The model first: the windows read it until they go.
  OfflineRestData data_;
  std::unique_ptr<OfflineRestView> view_;
  std::unique_ptr<UserOffLineView> user_view_;
  std::unique_ptr<OffLineOverstepView> overstep_view_;
  std::unique_ptr<OffLineInsufficient> insufficient_;
  Token notify_timer_;
};

}  // namespace corvanth
