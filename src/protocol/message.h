#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "base/fields.h"
#include "protocol/message_blocks.h"

// One declaration gives a message its encoder, its checked decoder and its log form:
//   struct SCLanternInfo {
//     static constexpr MessageType kType = MessageBlock::kLantern + 1;
//     int level = 0;
//     std::vector<int> lit_slots;
//     FIELDS(level, lit_slots)
//   };
// A message without fields says FIELDS(). See docs/protocol.md.

namespace corvanth {

// From 0 to 65535. A negative type marks a message that is not in use.
using MessageType = int;

template <typename T>
concept Message = Record<T> && requires {
  { T::kType } -> std::convertible_to<MessageType>;
};

// A message class, for code that handles any of them.
struct MessageInfo {
  MessageType type = 0;
  TypeGetter fields = nullptr;
  // Runs `use` on a blank message.
  void (*with_blank)(const std::function<void(void* message)>& use) = nullptr;

  std::string Name() const;
};

template <Message T>
inline constexpr MessageInfo kMessageInfo{T::kType, &TypeOf<T>,
                                          [](const std::function<void(void*)>& use) {
                                            T message{};
                                            use(&message);
                                          }};

// Borrows any message, so that those who send one need not be templates.
class MessageRef {
 public:
  template <Message T>
  MessageRef(const T& message) : MessageRef(kMessageInfo<T>, &message) {}
  MessageRef(const MessageInfo& info, const void* message) : info_(&info), message_(message) {}

  const MessageInfo& Info() const { return *info_; }
  ValueRef Value() const { return {const_cast<void*>(message_), &info_->fields()}; }

  // Null when it is another message.
  template <Message T>
  const T* As() const {
    return info_ == &kMessageInfo<T> ? static_cast<const T*>(message_) : nullptr;
  }

 private:
  const MessageInfo* info_;
  const void* message_;
};

}  // namespace corvanth
