#include "framework/game_net.h"
#include "fuzz_target.h"
#include "protocol/frame.h"

namespace corvanth {

// Whatever decodes must encode to a frame that decodes again.
static void Decode(const MessageFrame& frame) {
  const ProtocolPool& pool = GameNet::Instance().Pool();
  pool.Decode(frame, [&](MessageRef message) {
    FrameReader reader;
    reader.Feed(EncodeFrame(message));
    bool decoded = false;
    pool.Decode(reader.Next().value(), [&](MessageRef) { decoded = true; });
    if (!decoded) std::abort();
  });
}

void Fuzz(std::string_view input) {
  if (input.size() < 2) return;
  // As a stream, in two pieces.
  FrameReader reader;
  for (const std::string_view piece :
       {input.substr(0, input.size() / 3), input.substr(input.size() / 3)}) {
    reader.Feed(piece);
    while (const std::optional<MessageFrame> frame = reader.Next()) Decode(*frame);
  }
  // As the body of the message that its first two bytes pick.
  static const std::vector<const MessageInfo*> messages = GameNet::Instance().Pool().All();
  const size_t pick = static_cast<uint8_t>(input[0]) * 256U + static_cast<uint8_t>(input[1]);
  Decode({messages[pick % messages.size()]->type, std::string(input.substr(2))});
}

}  // namespace corvanth
