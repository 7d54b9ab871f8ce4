#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/seam.h"
#include "features/dungeons/mijing/mijing_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class MiJingSaoDangView;
class MiJingView;

// The secret realm: the map of its modules, each of which leads to a dungeon, a boss ground or a
// cross-server activity, and the list that sweeps them for bound gold.
class MiJingCtrl : public BaseController, public Singleton<MiJingCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[MiJingCtrl]:Attempt to create singleton twice!";

  MiJingCtrl();
  ~MiJingCtrl() override;

  MiJingData& Data() { return data_; }

  // At that tab index, or the map.
  void Open(std::optional<int> tab_index = std::nullopt);
  void SaoDangOpen();

  static void SendMijingSweepReq(MIJING_OPERA_TYPE opera_type, int module_type = 0, int is_all = 0);
  // One module, or with is_all 1 every module at once.
  static void SendMijingSweep(int module_type, int is_all) {
    SendMijingSweepReq(MIJING_OPERA_TYPE_SWEEP, module_type, is_all);
  }
  static void SendMijingSweepBuy() { SendMijingSweepReq(MIJING_OPERA_TYPE_BUY, 0, 1); }

  int CheckMiJingRemind(std::string_view remind_id) const;
  // Takes the role where the module leads. False, after saying why, when it may not go.
  bool EnterModule(const MiJingSweepRow& row) const;

  // How many of the eight special rings the role has activated; the rings answer it.
  Seam<int()> special_rings_activated{"special_rings_activated"};

 private:
  void OnMijingSweepInfo();
  // Refused for the forbidden grove once it has been swept today.
  bool FlyToModule(const MiJingSweepRow& row) const;
  static bool HopToCrossServer(const MiJingSweepRow& row);

  MiJingData data_;
  std::unique_ptr<MiJingView> view_;
  std::unique_ptr<MiJingSaoDangView> saodang_view_;
};

}  // namespace corvanth
