/*
 * Registers one "riding" command that drives the mount controller and shows the mount state. The
 * same state function feeds the on-screen readout and the printed answer, so the two use the same
 * words.
 */
#include <memory>

#include "app/console/client_cmd_ctrl.h"
#include "app/console/console_commands.h"
#include "app/console/readout.h"
#include "base/format.h"
#include "base/text.h"
#include "features/growth/riding/mount_ctrl.h"
#include "framework/util/game_math.h"

namespace corvanth {
namespace {

using namespace MountDataConst;

std::string RidingState() {
  switch (MountData::Instance().MountFlag()) {
    case Goon:
      return "riding mount";
    case FightGoon:
      return "fight mount";
    case UnGoon:
      // A flag other than the two above also ends as "on foot".
      break;
  }
  return "on foot";
}

}  // namespace

void AddRidingCommands(ClientCmdCtrl& console) {
  // Top edge of the screen, a little left of the middle.
  const auto readout = std::make_shared<Readout>("riding_state", Vec2{0.45, 1}, RidingState);
  console.RegCmdFunc("riding", "riding state [on/off]; up, down (a swipe), fly, land, alldown",
                     [readout](std::string_view argument) {
                       MountCtrl& riding = MountCtrl::Instance();
                       const std::string_view word = Trim(argument);
                       // Each match returns at once, so the print at the end is reached for an
                       // empty or unknown word.
                       if (word == "on" || word == "off") return readout->SetOn(word == "on");
                       // Up and down enter through the gesture handler, as a swipe would, so its
                       // rules decide what happens.
                       if (word == "up") return riding.OnLineGesture(GameMath::DirUp);
                       if (word == "down") return riding.OnLineGesture(GameMath::DirDown);
                       // 1 asks to fly and 0 to land.
                       if (word == "fly") return riding.SendFlyModelReq(1);
                       if (word == "land") return riding.SendFlyModelReq(0);
                       if (word == "alldown") return riding.AllDownMount();
                       ClientCmdCtrl::Print("%s", RidingState());
                     });
}

}  // namespace corvanth
