/*
 * Reads whole files, replaces files in one step, clears away unfinished drafts and joins names to
 * a root folder. A write goes to a draft beside its target, is forced to disk, is renamed over the
 * target, and then the folder is synced; that order lets a crash leave either the old file or the
 * new one. The draft's name carries the writer's process id, which RemoveDrafts reads back to
 * decide whether the draft may go. Reading and writing report failures as an Error made from
 * errno, while the TemporaryFolder constructor throws.
 */
#include "base/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "base/format.h"

namespace corvanth {
namespace {

namespace fs = std::filesystem;

// A unique_ptr skips its deleter when it holds null, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Reads errno, so call it right after the failure, before another call can overwrite it.
Error SystemError(const fs::path& path) {
  return Fail("%s: %s", path.string(), std::strerror(errno));
}

// An empty text skips fwrite, which returns 0 for a size of zero and would look like a failure.
// fflush must come before fsync: the first hands the buffer to the system, the second sends it to
// the disk.
bool WriteDurably(const File& file, std::string_view bytes) {
  return (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

// A rename is only durable once the folder that holds the name has reached the disk.
bool SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  // EINVAL: a file system that keeps no folder to sync.
  const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
  close(descriptor);
  return synced;
}

// A bare name such as "a.json" has no parent, and an empty path cannot be opened, so "." stands
// in.
fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The writer's process id, from a draft's name: "<name>.draft-<pid>-XXXXXX". Zero for a draft
// named otherwise, whose writer cannot be told.
pid_t DraftWriter(std::string_view rest) {
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos) return 0;
  pid_t writer = 0;
  const auto [end, fault] = std::from_chars(rest.data(), rest.data() + dash, writer);
  // Text between the number and the dash voids the id: "412-a1B2c3" gives 412, "41x-a1B2c3" gives
  // 0.
  return fault == std::errc() && end == rest.data() + dash && writer > 0 ? writer : 0;
}

// Signal 0 delivers nothing and just checks that the process exists. EPERM means that it lives but
// belongs to another user, so ESRCH alone counts as gone.
bool IsGone(pid_t process) { return kill(process, 0) != 0 && errno == ESRCH; }

}  // namespace

Result<std::string> ReadFile(const fs::path& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return SystemError(path);
  std::string bytes;
  char chunk[1 << 14];
  // fread returns 0 both at the end and on an error; ferror below tells them apart.
  while (const size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) {
    bytes.append(chunk, count);
  }
  if (std::ferror(file.get())) return SystemError(path);
  return bytes;
}

Result<> WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;
  // A failure here is not reported by itself: without the folder mkstemp fails, and its errno is
  // returned.
  fs::create_directories(path.parent_path(), ignored);
  std::string draft = Format("%s%s%d-XXXXXX", path.string(), kDraftMark, getpid());
  // mkstemp writes the real name into `draft`, which the rename and the removal below rely on.
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return SystemError(path);
  const File file(fdopen(descriptor, "wb"));
  if (file && WriteDurably(file, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) {
    if (SyncFolder(FolderOf(path))) return {};
    // The new file is already in place here, but the rename may not outlast a power cut.
    return SystemError(FolderOf(path));
  }
  // Made before the draft is removed, as the removal may change errno.
  const Error error = SystemError(path);
  fs::remove(draft, ignored);
  return error;
}

void RemoveDrafts(const fs::path& path) {
  // The six letters that mkstemp puts in place of "XXXXXX".
  constexpr size_t kDraftLetters = 6;
  const std::string prefix = path.filename().string() + std::string(kDraftMark);
  // Collected first and deleted afterwards, so that the folder does not change while it is being
  // listed.
  std::vector<fs::path> drafts;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(path), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() < prefix.size() + kDraftLetters || !name.starts_with(prefix)) continue;
    const pid_t writer = DraftWriter(std::string_view(name).substr(prefix.size()));
    // A draft that carries no process id goes whoever wrote it.
    const bool is_unnamed = writer == 0 && name.size() == prefix.size() + kDraftLetters;
    if (is_unnamed || (writer != 0 && (writer == getpid() || IsGone(writer)))) {
      drafts.push_back(entry.path());
    }
  }
  for (const fs::path& draft : drafts) fs::remove(draft, error);
}

std::optional<fs::path> PathInside(const fs::path& root, std::string_view relative) {
  // A zero byte would end the path early once it is passed on as a C string.
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  const fs::path path(relative);
  if (path.is_absolute()) return std::nullopt;
  for (const fs::path& step : path) {
    // Compares whole steps, so a name like "a..b" is accepted.
    if (step == "..") return std::nullopt;
  }
  return root / path;
}

TemporaryFolder::TemporaryFolder() {
  std::string name = (fs::temp_directory_path() / "corvanth-XXXXXX").string();
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error_code form reports a failure without throwing, which a destructor must not do.
  fs::remove_all(path_, ignored);
}

}  // namespace corvanth
