/*
 * Registers console commands that talk to the game server. Most of them end in a GM command, a
 * type with a text, which is sent through SysMsgCtrl. Prepared lists are kept as "type:text"
 * strings and go through the same splitter as a line typed by hand, so both follow one format.
 */
#include "app/console/client_cmd_ctrl.h"
#include "app/console/console_commands.h"
#include "base/maths.h"
#include "player/activity/activity_data.h"
#include "player/role/role_ctrl.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

// The random and cross-server activities lie in this range of types.
constexpr int kCloseActFirst = 2000;
constexpr int kCloseActLast = 3000;

// Walks the whole range, both ends included, and sends a command just for the types that the local
// activity data holds as open.
void CloseActivities() {
  const ActivityData& registry = ActivityData::Instance();
  for (int type = kCloseActFirst; type <= kCloseActLast; ++type) {
    if (registry.GetActivityIsOpen(type)) {
      SysMsgCtrl::SendGmCommand("activitynextstate", Format("%d", type));
    }
  }
}

// "type:text"; without the colon it sends nothing.
void SendGm(std::string_view command) {
  // Splits at the first colon, so later ones stay in the text: "additem:26710 1 1" sends type
  // "additem" with text "26710 1 1".
  const size_t colon = command.find(':');
  if (colon == std::string_view::npos) return;
  SysMsgCtrl::SendGmCommand(std::string(command.substr(0, colon)),
                            std::string(command.substr(colon + 1)));
}

// Makes 124 commands: the bag expansion, then 24 items from the first loop, 3 stacks of 99, 60
// from the next loop and 36 from the last. The expansion stays at the front, ahead of the items
// that need the room.
std::vector<std::string> GiveItemCommands() {
  constexpr int kRounds = 3;
  std::vector<std::string> commands = {"expandbag:200"};
  const auto add = [&](int item_id, int count, int is_bind) {
    // The order is id, count, bind flag; add(26958, 99, 0) becomes "additem:26958 99 0".
    commands.push_back(Format("additem:%d %d %d", item_id, count, is_bind));
  };
  for (int round = 0; round < kRounds; ++round) {
    for (const int id : {26710, 26720, 26740, 26750, 26770, 26780, 26800, 26810}) add(id, 1, 1);
  }
  for (int round = 0; round < kRounds; ++round) add(26958, 99, 0);
  for (int round = 0; round < kRounds; ++round) {
    for (int id = 26320; id <= 26339; ++id) add(id, 1, 0);
  }
  for (int id = 26340; id <= 26375; ++id) add(id, 1, 0);
  return commands;
}

// Sends the commands of one list in the order written. The first three lists set the level both
// before and after "jumptotrunk", so the repeated entry is a second command and not dropped. The
// lists are built anew on each call, and their keys are literals, which keeps the views valid.
void SendGmList(std::string_view key) {
  const std::map<std::string_view, std::vector<std::string>> lists = {
      {"1",
       {"changegongji:1435", "changemaxhp:30249", "changefangyu:690", "changemingzhong:551",
        "changeshanbi:327", "changebaoji:1321", "changejianren:2647", "setrolelevel:40",
        "jumptotrunk:840", "setrolelevel:40"}},
      {"2",
       {"changegongji:2061", "changemaxhp:43000", "changefangyu:1082", "changemingzhong:870",
        "changeshanbi:517", "changebaoji:1850", "changejianren:3772", "setrolelevel:42",
        "jumptotrunk:890", "setrolelevel:42"}},
      {"3",
       {"changegongji:4123", "changemaxhp:86121", "changefangyu:2623", "changemingzhong:2001",
        "changeshanbi:1196", "changebaoji:3159", "changejianren:7264", "setrolelevel:55",
        "jumptotrunk:1230", "setrolelevel:55"}},
      {"4",
       {"changegongji:15400", "changemaxhp:30023400", "changefangyu:1148800", "setrolelevel:1000",
        "jumptotrunk:3240"}},
      {"giveitem", GiveItemCommands()},
  };
  // An unknown or empty key finds no list, and nothing is sent.
  if (const auto* commands = Find(lists, key)) {
    for (const std::string& command : *commands) SendGm(command);
  }
}

}  // namespace

void AddServerCommands(ClientCmdCtrl& console) {
  console.RegCmdFunc("disconnect", "disconnect game server",
                     [] { GameNet::Instance().DisconnectGameServer(); });
  console.RegCmdFunc("/gm", "gm command format \"/gm [type:text]\"", SendGm);
  console.RegCmdFunc("closeact", "all close act", CloseActivities);
  console.RegCmdFunc("test", "test", [] {
    constexpr int kAvatarKey = 100;
    ClientCmdCtrl::Print("-0-----------Test");
    // The same number serves as both arguments.
    RoleCtrl::SendSetAvatarTimeStamp(kAvatarKey, kAvatarKey);
  });
  console.RegCmdFunc("gmlist", "gmlist [cmd_list_level]", SendGmList);
}

}  // namespace corvanth
