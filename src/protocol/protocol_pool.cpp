/*
 * Keeps a map from type numbers to message descriptions and uses it to turn frames into messages.
 * Register fills the map and TryDecode looks a frame's type up in it, so a class must be
 * registered before its frames can be decoded. Decode is TryDecode with the failure logged.
 */
#include "protocol/protocol_pool.h"

#include "base/log.h"
#include "protocol/codec.h"
#include "protocol/frame.h"

namespace corvanth {
namespace {

constexpr MessageType kUnused = -1;
constexpr MessageType kMaxType = 65535;

}  // namespace

MessageType ProtocolPool::Register(const MessageInfo& info) {
  if (info.type < 0) return kUnused;
  if (info.type > kMaxType) {
    ErrorLog("[ProtocolPool] the type number of %s is out of range", info.Name());
    return kUnused;
  }
  // try_emplace leaves an existing entry alone, so the first class to claim a number keeps it, and
  // registering the same object again succeeds. The map holds only the address, so info must
  // outlive the pool.
  const MessageInfo* owner = by_type_.try_emplace(info.type, &info).first->second;
  if (owner == &info) return info.type;
  ErrorLog("[ProtocolPool] %s and %s are both type %d", owner->Name(), info.Name(), info.type);
  return kUnused;
}

std::vector<const MessageInfo*> ProtocolPool::All() const {
  std::vector<const MessageInfo*> all;
  for (const auto& [type, info] : by_type_) all.push_back(info);
  return all;
}

void ProtocolPool::Decode(const MessageFrame& frame,
                          const std::function<void(MessageRef)>& receive) const {
  const Result<> decoded = TryDecode(frame, receive);
  if (!decoded) WarningLog("[ProtocolPool] %s", decoded.Message());
}

Result<> ProtocolPool::TryDecode(const MessageFrame& frame,
                                 const std::function<void(MessageRef)>& receive) const {
  const auto found = by_type_.find(frame.type);
  if (found == by_type_.end()) return Fail("skipped a message of unknown type %d", frame.type);
  const MessageInfo& info = *found->second;
  Result<> decoded;
  info.with_blank([&](void* blank) {
    const MessageRef message(info, blank);
    // A fault noted in the frame wins over its body, which is then not decoded.
    decoded = frame.fault.empty() ? DecodeValue(frame.body, message.Value()) : Error{frame.fault};
    if (decoded) receive(message);
  });
  if (!decoded) return Fail("dropped %s: %s", info.Name(), decoded.Message());
  return {};
}

}  // namespace corvanth
