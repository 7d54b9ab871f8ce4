/*
 * Turns saved JSON into typed records and back: Get asks FindLive first, then Adopt, which keeps
 * the record live even when reading fails.
 */
#include "practice/core/record_store.h"

#include <cstdlib>

#include "base/log.h"
#include "base/maths.h"

namespace corvanth::practice {

void RecordStore::Sync() {
  for (const auto& [name, live] : live_) saved[name] = WriteJson({live.record.get(), live.type});
}

void* RecordStore::FindLive(std::string_view name, const TypeInfo& type) const {
  const Live* live = Find(live_, name);
  // Get casts the result to its own type, so a mismatch must not be returned.
  if (live && live->type != &type) {
    ErrorLog("[Practice] two records are saved as \"%s\"", name);
    std::abort();
  }
  return live ? live->record.get() : nullptr;
}

bool RecordStore::Adopt(std::string_view name, std::shared_ptr<void> record, const TypeInfo& type) {
  // Taken before the move below, which leaves `record` null.
  const ValueRef value{record.get(), &type};
  live_[std::string(name)] = {std::move(record), &type};
  const Json* json = Find(saved, name);
  if (!json) return false;
  const Result<> read = ReadJson(*json, value, UnknownKeys::kIgnore);
  if (!read) unreadable_.push_back({std::string(name), *json, read.Message()});
  return static_cast<bool>(read);
}

}  // namespace corvanth::practice
