/*
 * Finds and reads content files across an ordered list of roots. ReadJson builds on Read, and Read
 * on Locate, which tries the roots in turn.
 */
#include "base/content.h"

#include <set>

#include "base/files.h"

namespace corvanth {

namespace fs = std::filesystem;

ContentRoot::ContentRoot(std::vector<fs::path> roots) : roots_(std::move(roots)) {}

fs::path ContentRoot::ShippedFolder() {
  std::error_code error;
  fs::path folder = fs::read_symlink("/proc/self/exe", error);
  // Climbs one folder at a time until only the filesystem root is left. If the link can't be read,
  // the path is empty and the loop is skipped, which leaves "content" relative to the working
  // directory.
  while (folder.has_relative_path()) {
    folder = folder.parent_path();
    if (fs::is_directory(folder / "content", error)) return folder / "content";
  }
  return "content";
}

std::optional<fs::path> ContentRoot::Locate(std::string_view path) const {
  for (const fs::path& root : roots_) {
    std::error_code error;
    std::optional<fs::path> file = PathInside(root, path);
    if (file && fs::is_regular_file(*file, error)) return file;
  }
  return std::nullopt;
}

std::vector<std::string> ContentRoot::List(std::string_view folder, std::string_view suffix) const {
  // The set sorts the paths and lists a file once even when several roots hold it.
  std::set<std::string> paths;
  for (const fs::path& root : roots_) {
    std::error_code error;
    const fs::path on_disk = PathInside(root, folder).value_or(fs::path());
    // A folder that a root lacks sets `error` and yields no entries, so the other roots still
    // count.
    for (const fs::directory_entry& entry : fs::directory_iterator(on_disk, error)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(suffix)) paths.insert((fs::path(folder) / name).string());
    }
  }
  return {paths.begin(), paths.end()};
}

Result<std::string> ContentRoot::Read(std::string_view path) const {
  // Checked apart from Locate, which gives the same empty answer for a bad path as for an absent
  // file.
  if (!PathInside("", path)) return Fail("%s: not a path inside the content folder", path);
  const std::optional<fs::path> file = Locate(path);
  if (!file) return Fail("%s: no such file", path);
  return ReadFile(*file);
}

Result<Json> ContentRoot::ReadJson(std::string_view path) const {
  const Result<std::string> text = Read(path);
  if (!text) return text.GetError();
  Result<Json> json = Json::Parse(*text);
  if (!json) return Fail("%s: %s", path, json.Message());
  return json;
}

}  // namespace corvanth
