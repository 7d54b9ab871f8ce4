#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace corvanth {

Result<std::string> ReadFile(const std::filesystem::path& path);

// Makes missing folders. Whenever the process is killed, the file is either the old or the new.
// The new one is written as a draft beside it, "<name>.draft-<pid>-XXXXXX", and renamed when whole.
Result<> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
inline constexpr std::string_view kDraftMark = ".draft-";

// Deletes the drafts of `path` that a writer killed in mid-write left behind: this process's own
// and those of processes that have ended. Another process's drafts stay, as it may be writing.
void RemoveDrafts(const std::filesystem::path& path);

// `root / relative`, or nothing when `relative` is empty, absolute or climbs with "..".
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& root,
                                                std::string_view relative);

// A fresh folder that is removed, with all that it holds, when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace corvanth
