#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/json.h"
#include "base/singleton.h"

namespace corvanth {

// Every text that players read: content/language/<Module>.json, loaded on first use. An entry is a
// text, a list or a map. A key reaches inside with dots ("TimeList.h", "SexName.0"). Lists are
// counted from 1; entries that start elsewhere are written as a map.
class Language : public Singleton<Language> {
 public:
  // A missing text is logged as an error, once, and reads as its key.
  std::string Text(std::string_view module, std::string_view key);
  // The index may come from outside, so a missing entry is only a warning and reads as empty.
  std::string Entry(std::string_view module, std::string_view key, FormatArg index);
  // The texts of a list or a map, in the order of the file.
  std::vector<std::string> List(std::string_view module, std::string_view key);
  // For texts that need not exist.
  std::optional<std::string> Find(std::string_view module, std::string_view key);
  // The texts of a map with their names, in the order of the file; none when there is no map.
  using NamedTexts = std::vector<std::pair<std::string, std::string>>;
  std::optional<NamedTexts> FindNamed(std::string_view module, std::string_view key);

  void Reload();

 private:
  const Json* FindValue(std::string_view module, std::string_view key);
  const Json& Module(std::string_view module);
  void ReportMissing(std::string_view module, std::string_view key);

  std::map<std::string, Json, std::less<>> modules_;
  std::set<std::string> reported_;
};

// Lang("Lantern", "Level", 3). Without arguments the text comes as it stands, places and all.
template <typename... Args>
std::string Lang(std::string_view module, std::string_view key, const Args&... args) {
  const std::string text = Language::Instance().Text(module, key);
  return sizeof...(Args) == 0 ? text : Format(text, args...);
}

// LangAt("Common", "ProfName", prof): the entry under a number, an enum or a name.
template <typename... Args>
std::string LangAt(std::string_view module, std::string_view key, FormatArg index,
                   const Args&... args) {
  const std::string text = Language::Instance().Entry(module, key, index);
  return sizeof...(Args) == 0 ? text : Format(text, args...);
}

inline std::vector<std::string> LangList(std::string_view module, std::string_view key) {
  return Language::Instance().List(module, key);
}

}  // namespace corvanth
