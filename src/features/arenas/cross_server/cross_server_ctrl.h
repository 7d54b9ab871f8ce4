#pragma once

#include <memory>
#include <string>

#include "base/signal.h"
#include "features/arenas/cross_server/cross_server_data.h"
#include "framework/base_controller.h"
#include "protocol/cross_server.h"

namespace corvanth {

class CrossPastureRun;
class FarmHuntingCtrl;
class FunnyFarmCtrl;

// The hop to a cross server and back. Going out, the cross server's login is written where the
// login road looks on its next replay and the home server is asked to drop us; coming back, the
// home server's id is put back and we are dropped again. The login road does the rest.
class CrossServerCtrl : public BaseController, public Singleton<CrossServerCtrl> {
 public:
  CrossServerCtrl();
  ~CrossServerCtrl() override;

  CrossServerData& Data() { return data_; }
  const CrossPastureRun& Pasture() const { return *pasture_; }

  // No gate here: each caller checks its own conditions first. `param` depends on the activity.
  static void SendCrossStartReq(int activity_type, int param = 0);
  // Does nothing on the home server, so callers need not check where they are.
  static void ConnectBack();
  // Before both drops: windows close, pending work and the team go, a flying role lands.
  static void CrossBeforePrepare();

  // Connects the login connection to that address, unless either connection is in use. The
  // replayed login connects through the login window instead.
  static void DoLogin(const std::string& ip, int port);

  static void SendCrossRandActivityOperaReq(const CSCrossRandActivityRequest& request) {
    Send(request);
  }

  // Heard at every hop, before the drop: the in-scene panels of the cross modes close on it.
  Signal<> preparing;

 private:
  void OnCrossEnterServer(const SCCrossEnterServer& message);
  void OnCrossHonorChange(const SCCrossHonorChange& message);
  void OnReturnOriginalServer(const SCReturnOriginalServer&);
  void PlugIntoSeams();

  CrossServerData data_;
  std::unique_ptr<CrossPastureRun> pasture_;
  std::unique_ptr<FarmHuntingCtrl> farm_hunting_;
  std::unique_ptr<FunnyFarmCtrl> funny_farm_;
};

}  // namespace corvanth
