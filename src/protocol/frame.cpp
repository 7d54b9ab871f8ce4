/*
 * Turns messages into length-prefixed bytes and cuts a received stream back into frames. Bytes go
 * in through Feed, and Next is then called until it gives nothing. position_ marks how much of the
 * buffer is consumed, while bytes_to_skip_ carries a body still to be passed over into later
 * calls.
 */
#include "protocol/frame.h"

#include "base/log.h"
#include "protocol/codec.h"

namespace corvanth {
namespace {

constexpr size_t kLengthBytes = 4;
constexpr size_t kVersionBytes = 1;
constexpr size_t kTypeBytes = 2;
static_assert(kLengthBytes + kVersionBytes + kTypeBytes == kFrameHeaderBytes);

}  // namespace

std::string EncodeFrame(MessageRef message) {
  std::string body;
  Result<> encoded = EncodeValue(message.Value(), body);
  // A longer body would break the receiving reader's stream for good, so it is refused before any
  // byte is produced.
  if (encoded && body.size() > kMaxBodyBytes) encoded = Fail("%d bytes are too many", body.size());
  if (!encoded) {
    ErrorLog("[Protocol] cannot send %s: %s", message.Info().Name(), encoded.Message());
    return {};
  }
  std::string frame;
  AppendLittleEndian(frame, body.size(), kLengthBytes);
  AppendLittleEndian(frame, kProtocolVersion, kVersionBytes);
  AppendLittleEndian(frame, message.Info().type, kTypeBytes);
  return frame + body;
}

void FrameReader::Feed(std::string_view bytes) {
  buffer_.erase(0, std::exchange(position_, 0));
  buffer_ += bytes;
}

std::optional<MessageFrame> FrameReader::Next() {
  if (!broken_.empty()) return std::nullopt;
  // Passes over the previous frame's body, across several calls if it has not all arrived.
  const size_t skipped = std::min(bytes_to_skip_, buffer_.size() - position_);
  position_ += skipped;
  bytes_to_skip_ -= skipped;

  const std::string_view rest = std::string_view(buffer_).substr(position_);
  if (rest.size() < kFrameHeaderBytes) return std::nullopt;
  const size_t length = ReadLittleEndian(rest.substr(0, kLengthBytes));
  const uint64_t version = ReadLittleEndian(rest.substr(kLengthBytes, kVersionBytes));
  const uint64_t type = ReadLittleEndian(rest.substr(kLengthBytes + kVersionBytes, kTypeBytes));

  // A stream that lies about a length cannot be cut into frames again.
  if (length > kMaxBodyBytes) {
    broken_ = Format("a frame of type %d claims %d bytes", type, length);
    return std::nullopt;
  }
  MessageFrame frame{.type = static_cast<MessageType>(type)};
  if (version != kProtocolVersion) frame.fault = Format("protocol version %d", version);
  if (frame.fault.empty()) {
    // Nothing of this frame is consumed yet, so a later call reads the same header again.
    if (rest.size() < kFrameHeaderBytes + length) return std::nullopt;
    frame.body = rest.substr(kFrameHeaderBytes, length);
  }
  position_ += kFrameHeaderBytes;
  // For a 10-byte body, position_ moves 7 now and 10 in the next call.
  bytes_to_skip_ = length;
  return frame;
}

}  // namespace corvanth
