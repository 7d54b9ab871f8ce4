#include "platform/key_value_store.h"

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/maths.h"

namespace corvanth {

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
  RemoveDrafts(file_);
  std::error_code ignored;
  if (!std::filesystem::exists(file_, ignored)) return;
  const Result<std::string> text = ReadFile(file_);
  auto values = text ? ParseRecord<decltype(values_)>(*text) : text.GetError();
  if (values) {
    values_ = std::move(*values);
  } else {
    SetAside(values.Message());
  }
}

std::string KeyValueStore::Get(std::string_view key) const {
  const std::string* value = Find(values_, key);
  return value ? *value : "";
}

void KeyValueStore::Set(std::string_view key, std::string_view value) {
  const std::string* old = Find(values_, key);
  if (old && *old == value) return;
  values_[std::string(key)] = value;
  Save();
}

void KeyValueStore::Remove(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) Save();
}

void KeyValueStore::SetAside(std::string_view reason) {
  std::error_code error;
  std::string aside = file_.string() + ".damaged";
  for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
    aside = Format("%s.damaged%d", file_.string(), copy);
  }
  std::filesystem::rename(file_, aside, error);
  writable_ = !error;
  WarningLog("%s is damaged (%s); %s", file_.string(), reason,
             writable_ ? "it is kept as " + aside : "changes will not be saved");
}

void KeyValueStore::Save() const {
  if (!writable_) return;
  const Result<> written = WriteFileAtomically(file_, ToJson(values_).Dump(2));
  if (!written) WarningLog("Could not save: %s", written.Message());
}

}  // namespace corvanth
