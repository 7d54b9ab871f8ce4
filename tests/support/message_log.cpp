/*
 * Keeps messages as undecoded frames and decodes them when a test asks for a type. SentMessages
 * encodes each message the client sends, so both logs are filled from bytes.
 */
#include "support/message_log.h"

#include <gtest/gtest.h>

#include "framework/game_net.h"

namespace corvanth {

void MessageLog::Record(std::string_view bytes) {
  // One feed may complete several frames or none.
  reader_.Feed(bytes);
  while (std::optional<MessageFrame> frame = reader_.Next()) frames_.push_back(std::move(*frame));
}

void MessageLog::Decode(const MessageFrame& frame, ValueRef message) {
  const Result<> decoded = DecodeValue(frame.body, message);
  EXPECT_TRUE(decoded) << decoded.Message();
}

SentMessages::SentMessages()
    : watch_(GameNet::Instance().sent.Connect(
          [this](MessageRef message, NetId) { Record(EncodeFrame(message)); })) {}

}  // namespace corvanth
