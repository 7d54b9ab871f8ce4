#include "base/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace corvanth {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

Error SystemError(const fs::path& path) {
  return Fail("%s: %s", path.string(), std::strerror(errno));
}

bool WriteDurably(const File& file, std::string_view bytes) {
  return (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

Result<std::string> ReadFile(const fs::path& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return SystemError(path);
  std::string bytes;
  char chunk[1 << 14];
  while (const size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) {
    bytes.append(chunk, count);
  }
  if (std::ferror(file.get())) return SystemError(path);
  return bytes;
}

Result<> WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  std::string draft = path.string() + std::string(kDraftMark) + "XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return SystemError(path);
  const File file(fdopen(descriptor, "wb"));
  if (file && WriteDurably(file, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return {};
  const Error error = SystemError(path);
  fs::remove(draft, ignored);
  return error;
}

void RemoveDrafts(const fs::path& path) {
  // The six letters that mkstemp puts in place of "XXXXXX".
  constexpr size_t kDraftLetters = 6;
  const std::string prefix = path.filename().string() + std::string(kDraftMark);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::vector<fs::path> drafts;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + kDraftLetters && name.starts_with(prefix)) {
      drafts.push_back(entry.path());
    }
  }
  for (const fs::path& draft : drafts) fs::remove(draft, error);
}

std::optional<fs::path> PathInside(const fs::path& root, std::string_view relative) {
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  const fs::path path(relative);
  if (path.is_absolute()) return std::nullopt;
  for (const fs::path& step : path) {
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
  fs::remove_all(path_, ignored);
}

}  // namespace corvanth
