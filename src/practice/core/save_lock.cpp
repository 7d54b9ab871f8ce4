#include "practice/core/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/files.h"

namespace corvanth::practice {
namespace {

namespace fs = std::filesystem;

// It holds the settings, keys included, so only the owner reads it, as with the other saves.
constexpr mode_t kLockMode = 0600;

fs::path LockFile(const fs::path& save_file) { return save_file.string() + ".lock"; }

int OpenLockFile(const fs::path& save_file) {
  std::error_code ignored;
  fs::create_directories(save_file.parent_path(), ignored);
  return open(LockFile(save_file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockMode);
}

}  // namespace

Result<SaveLock> SaveLock::Take(const fs::path& save_file) {
  const int descriptor = OpenLockFile(save_file);
  if (descriptor < 0) return Fail("%s: %s", LockFile(save_file).string(), std::strerror(errno));
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return SaveLock(descriptor);
  const int fault = errno;
  close(descriptor);
  if (fault == EWOULDBLOCK) {
    return Fail("%s is in use by another practice server", save_file.string());
  }
  return Fail("cannot lock %s: %s", save_file.string(), std::strerror(fault));
}

SaveLock::SaveLock(SaveLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

SaveLock::~SaveLock() {
  if (descriptor_ < 0) return;
  // What it published would lead nowhere once the server has gone.
  [[maybe_unused]] const int emptied = ftruncate(descriptor_, 0);
  close(descriptor_);
}

void SaveLock::Publish(std::string_view text) {
  if (ftruncate(descriptor_, 0) != 0) return;
  [[maybe_unused]] const ssize_t written = pwrite(descriptor_, text.data(), text.size(), 0);
}

std::optional<std::string> SaveLock::Published(const fs::path& save_file) {
  const int descriptor = open(LockFile(save_file).c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  // A lock that can be had is nobody's, and what it holds is left from a server that has gone.
  const bool is_held = flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(descriptor);
  if (!is_held) return std::nullopt;
  Result<std::string> text = ReadFile(LockFile(save_file));
  return text ? std::move(*text) : std::string();
}

}  // namespace corvanth::practice
