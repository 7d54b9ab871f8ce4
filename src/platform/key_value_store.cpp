/*
 * Keeps a map of texts in memory and mirrors it in a JSON file. Get reads memory alone, so another
 * program's write shows only after a Set or Remove here has loaded the file again. Both of those
 * go through Change, which locks, reloads, compares, edits and saves, in that order.
 */
#include "platform/key_value_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/maths.h"

namespace corvanth {

namespace {

// Holds the store's lock file for one change; other programs that change the store wait.
class StoreLock {
 public:
  // The lock is on a file of its own, because the store file gets renamed and replaced, and a lock
  // on it would stay with the old one. A second StoreLock for the same store waits even within one
  // program, so they must not be nested.
  explicit StoreLock(const std::filesystem::path& file)
      : fd_(open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  ~StoreLock() {
    if (fd_ >= 0) close(fd_);  // Releases the lock.
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  int fd_;
};

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
  RemoveDrafts(file_);
  if (std::optional<Values> values = Load()) values_ = std::move(*values);
}

std::optional<KeyValueStore::Values> KeyValueStore::Load() {
  std::error_code ignored;
  if (!std::filesystem::exists(file_, ignored)) return std::nullopt;
  const Result<std::string> text = ReadFile(file_);
  auto values = text ? ParseRecord<Values>(*text) : text.GetError();
  if (values) return std::move(*values);
  // Once the file is moved away, later loads find none, and the next change writes a new one from
  // memory.
  SetAside(values.Message());
  return std::nullopt;
}

std::string KeyValueStore::Get(std::string_view key) const {
  const std::string* value = Find(values_, key);
  return value ? *value : "";
}

void KeyValueStore::Set(std::string_view key, std::string_view value) {
  const std::string text(value);
  Change(key, &text);
}

void KeyValueStore::Remove(std::string_view key) { Change(key, nullptr); }

void KeyValueStore::Change(std::string_view key, const std::string* value) {
  std::optional<StoreLock> lock;
  // What another program wrote since is kept; without a file, what this one knows stands.
  if (writable_) {
    lock.emplace(file_);
    if (std::optional<Values> on_disk = Load()) values_ = std::move(*on_disk);
  }
  // Must follow the reload, which replaces the map that this pointer looks into.
  const std::string* old = Find(values_, key);
  // Skips the write when nothing would change: setting "a" over "a", or removing an absent key.
  // Setting an absent key to "" does write.
  if (value ? old && *old == *value : !old) return;
  if (value) {
    values_[std::string(key)] = *value;
  } else {
    values_.erase(std::string(key));
  }
  Save();
}

// Takes the first free name, so earlier damaged copies survive: "device.json.damaged", then
// "device.json.damaged2", then "device.json.damaged3".
void KeyValueStore::SetAside(std::string_view reason) {
  std::error_code error;
  std::string aside = file_.string() + ".damaged";
  for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
    aside = Format("%s.damaged%d", file_.string(), copy);
  }
  std::filesystem::rename(file_, aside, error);
  // If the file could not be moved, saving stops for the life of this object, since a save would
  // overwrite it. Changes then live in memory only.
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
