#pragma once

#include "protocol/message.h"

// Keeping and ending the two connections.

namespace corvanth {

// On the login connection.
struct CSLHeartBeat {
  static constexpr MessageType kType = MessageBlock::kConnection + 1;
  FIELDS()
};

struct SCLHeartBeat {
  static constexpr MessageType kType = MessageBlock::kConnection + 2;
  FIELDS()
};

// On the game connection; it has no answer.
struct CSHeartBeat {
  static constexpr MessageType kType = MessageBlock::kConnection + 3;
  FIELDS()
};

// Lets the server check that the client's clock runs true.
struct CSSpeedUpHello {
  static constexpr MessageType kType = MessageBlock::kConnection + 4;
  FIELDS()
};

// Asks the game server to end the connection.
struct CSDisconnectReq {
  static constexpr MessageType kType = MessageBlock::kConnection + 5;
  FIELDS()
};

struct SCServerBusy {
  static constexpr MessageType kType = MessageBlock::kConnection + 6;
  FIELDS()
};

// The role has logged in elsewhere.
struct SCChangeThread {
  static constexpr MessageType kType = MessageBlock::kConnection + 7;
  FIELDS()
};

}  // namespace corvanth
