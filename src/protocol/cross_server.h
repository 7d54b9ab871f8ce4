#pragma once

#include <string>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The hop between the home server and a cross server. The home server answers a start request with
// the cross server's login details; the cross server sends the player home again.

namespace corvanth {

struct CSCrossStartReq {
  static constexpr MessageType kType = MessageBlock::kCrossServer + 1;
  int cross_activity_type = 0;
  int param = 0;  // Its meaning depends on the activity: a layer, a zone, a scene.
  FIELDS(cross_activity_type, param)
};

struct SCCrossEnterServer {
  static constexpr MessageType kType = MessageBlock::kCrossServer + 2;
  int server = 0;     // The cross server's id.
  std::string pname;  // The account name to log in under there.
  std::string login_server_ip;
  int login_server_port = 0;
  FIELDS(server, pname, login_server_ip, login_server_port)
};

struct SCCrossHonorChange {
  static constexpr MessageType kType = MessageBlock::kCrossServer + 3;
  int64_t honor = 0;  // The new total.
  int64_t delta_honor = 0;
  FIELDS(honor, delta_honor)
};

struct SCReturnOriginalServer {
  static constexpr MessageType kType = MessageBlock::kCrossServer + 4;
  FIELDS()
};

struct CSCrossRandActivityRequest {
  static constexpr MessageType kType = MessageBlock::kCrossServer + 5;
  int activity_type = 0;
  int opera_type = 0;
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  FIELDS(activity_type, opera_type, param_1, param_2, param_3)
};

}  // namespace corvanth
