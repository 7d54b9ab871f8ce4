#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "base/singleton.h"

namespace corvanth {

// The files that an operator may replace. A path is relative to the root and cannot leave it.
// With several roots, the first that holds a file wins. Safe to read from any thread.
class ContentRoot {
 public:
  explicit ContentRoot(std::vector<std::filesystem::path> roots = {ShippedFolder()});

  // The content/ folder found by walking up from the running program.
  static std::filesystem::path ShippedFolder();

  // The file on disk, if there is one.
  std::optional<std::filesystem::path> Locate(std::string_view path) const;
  bool Exists(std::string_view path) const { return Locate(path).has_value(); }
  // The content paths of the files in a folder that end in `suffix`, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view suffix) const;

  // Errors begin with the path.
  Result<std::string> Read(std::string_view path) const;
  Result<Json> ReadJson(std::string_view path) const;

  template <typename T>
  Result<T> ReadRecord(std::string_view path) const {
    const Result<Json> json = ReadJson(path);
    if (!json) return json.GetError();
    Result<T> record = FromJson<T>(*json);
    if (!record) return Fail("%s: %s", path, record.Message());
    return record;
  }

 private:
  std::vector<std::filesystem::path> roots_;
};

// The running client's content.
class Content : public ContentRoot, public Singleton<Content> {
 public:
  using ContentRoot::ContentRoot;
};

}  // namespace corvanth
