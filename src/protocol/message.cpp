#include "protocol/message.h"

#include <mutex>
#include <unordered_map>

#include "base/type_name.h"

namespace corvanth {

// Every message received is logged by name, and demangling a name each time showed in a crowded
// frame, so each is demangled once. Any thread may ask.
std::string MessageInfo::Name() const {
  static std::mutex mutex;
  static std::unordered_map<TypeGetter, std::string> names;
  const std::lock_guard lock(mutex);
  auto [entry, is_new] = names.try_emplace(fields);
  if (is_new) entry->second = TypeName(*fields().id);
  return entry->second;
}

}  // namespace corvanth
