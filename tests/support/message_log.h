#pragma once

#include <optional>
#include <vector>

#include "base/token.h"
#include "protocol/codec.h"
#include "protocol/frame.h"

namespace corvanth {

// Messages that have passed, to be asked for by type.
class MessageLog {
 public:
  template <Message T>
  std::vector<T> All() const {
    std::vector<T> messages;
    for (const MessageFrame& frame : frames_) {
      if (frame.type == T::kType) Decode(frame, ValueRef::Of(messages.emplace_back()));
    }
    return messages;
  }

  template <Message T>
  std::optional<T> Last() const {
    const std::vector<T> messages = All<T>();
    return messages.empty() ? std::nullopt : std::optional(messages.back());
  }

  template <Message T>
  int Count() const {
    return static_cast<int>(All<T>().size());
  }

  // The types of every message, in the order they passed.
  std::vector<MessageType> Types() const {
    std::vector<MessageType> types;
    for (const MessageFrame& frame : frames_) types.push_back(frame.type);
    return types;
  }

  void Clear() { frames_.clear(); }

 protected:
  void Record(std::string_view bytes);

 private:
  static void Decode(const MessageFrame& frame, ValueRef message);

  FrameReader reader_;
  std::vector<MessageFrame> frames_;
};

// What the client sends while this lives, connected or not.
class SentMessages : public MessageLog {
 public:
  SentMessages();
  SentMessages(const SentMessages&) = delete;

 private:
  Token watch_;
};

}  // namespace corvanth
