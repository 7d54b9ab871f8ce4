#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/message.h"

namespace corvanth {

inline constexpr int kProtocolVersion = 1;
inline constexpr size_t kFrameHeaderBytes = 7;
inline constexpr size_t kMaxBodyBytes = 1 << 20;

// One message as it came off the wire, not yet decoded.
struct MessageFrame {
  MessageType type = 0;
  std::string body;
  // Why the frame cannot be used at all; its body was skipped.
  std::string fault;
};

// The header and the body. A message that breaks the protocol's rules is logged and gives no bytes.
std::string EncodeFrame(MessageRef message);

// Cuts a stream into frames, however its bytes were split on the way.
class FrameReader {
 public:
  void Feed(std::string_view bytes);
  // Nothing until a whole frame has arrived, and nothing ever again once the stream is broken.
  std::optional<MessageFrame> Next();
  // Why no frame can be trusted any more: a length past the cap. Empty while the stream is sound.
  const std::string& Broken() const { return broken_; }
  // Bytes that have arrived and are not yet cut off as frames.
  size_t Buffered() const { return buffer_.size() - position_; }

 private:
  std::string buffer_;
  size_t position_ = 0;
  size_t bytes_to_skip_ = 0;
  std::string broken_;
};

}  // namespace corvanth
