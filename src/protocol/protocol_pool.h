#pragma once

#include <functional>
#include <map>
#include <vector>

#include "protocol/message.h"

namespace corvanth {

struct MessageFrame;

// The message classes that one end of a connection knows, by type number.
class ProtocolPool {
 public:
  // The message's type. Negative for a message that is not in use, and for one whose number
  // another class has taken, which is logged as an error.
  MessageType Register(const MessageInfo& info);
  // In the order of their numbers.
  std::vector<const MessageInfo*> All() const;

  // Hands over the whole, checked message, or logs why the frame is dropped.
  void Decode(const MessageFrame& frame, const std::function<void(MessageRef)>& receive) const;
  // The same, but says why instead of logging it.
  Result<> TryDecode(const MessageFrame& frame,
                     const std::function<void(MessageRef)>& receive) const;

 private:
  std::map<MessageType, const MessageInfo*> by_type_;
};

}  // namespace corvanth
