/*
 * Looks up texts by walking dotted keys through one JSON tree per module, read on first use and
 * kept in `modules_`. All lookups go through FindValue; the public methods differ in what they
 * accept and in how they treat a miss. `reported_` remembers the misses already logged, so each is
 * logged once until Reload.
 */
#include "framework/language.h"

#include "base/content.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"

namespace corvanth {
namespace {

// In a list the name is a position counted from 1: "3" reads element 2. "0" and a name that is not
// a number both give -1, which is no element.
const Json* FindChild(const Json& parent, std::string_view name) {
  if (!parent.IsArray()) return parent.Find(name);
  return At(parent.Elements(), int64_t{ParseInt(name).value_or(0)} - 1);
}

}  // namespace

std::string Language::Text(std::string_view module, std::string_view key) {
  if (std::optional<std::string> text = Find(module, key)) return std::move(*text);
  ReportMissing(module, key);
  return std::string(key);
}

std::string Language::Entry(std::string_view module, std::string_view key, FormatArg index) {
  const std::string entry_key = Format("%s.%s", key, index);
  if (std::optional<std::string> text = Find(module, entry_key)) return std::move(*text);
  // Tells two misses apart. If the whole list or map is absent, Text logs an error and returns the
  // key; if only this index is absent, the result is a warning and an empty text.
  if (!FindValue(module, key)) return Text(module, key);
  const std::string name = Format("%s.%s", module, entry_key);
  if (reported_.insert(name).second) WarningLog("[Language] no entry %s", name);
  return {};
}

std::vector<std::string> Language::List(std::string_view module, std::string_view key) {
  const Json* list = FindValue(module, key);
  if (!list || !(list->IsArray() || list->IsObject())) {
    ReportMissing(module, key);
    return {};
  }
  std::vector<std::string> texts;
  // A value is a list or a map, never both, so only one of the two loops adds texts.
  for (const Json& element : list->Elements()) texts.push_back(element.AsString());
  for (const auto& [name, member] : list->Members()) texts.push_back(member.AsString());
  return texts;
}

std::optional<std::string> Language::Find(std::string_view module, std::string_view key) {
  const Json* value = FindValue(module, key);
  // A key that stops at a list or a map counts as missing here.
  return value && value->IsString() ? std::optional(value->AsString()) : std::nullopt;
}

std::optional<Language::NamedTexts> Language::FindNamed(std::string_view module,
                                                        std::string_view key) {
  const Json* map = FindValue(module, key);
  if (!map || !map->IsObject()) return std::nullopt;
  NamedTexts texts;
  for (const auto& [name, member] : map->Members()) texts.emplace_back(name, member.AsString());
  return texts;
}

// Destroys the trees, so no pointer from FindValue may be kept across this call. Misses are logged
// afresh afterwards.
void Language::Reload() {
  modules_.clear();
  reported_.clear();
}

const Json* Language::FindValue(std::string_view module, std::string_view key) {
  const Json* value = &Module(module);
  // Each pass steps into the part before the next dot. "TimeList.h" enters "TimeList" and leaves
  // "h" for the return below; a missing part ends the walk with null.
  for (size_t dot; value && (dot = key.find('.')) != key.npos; key.remove_prefix(dot + 1)) {
    value = FindChild(*value, key.substr(0, dot));
  }
  return value ? FindChild(*value, key) : nullptr;
}

const Json& Language::Module(std::string_view module) {
  // Qualified because the member Find hides the free function.
  if (const Json* loaded = corvanth::Find(modules_, module)) return *loaded;
  // The entry is made before the file is read, so a missing or unreadable file leaves an empty
  // tree that is not tried again until Reload. Map nodes do not move, so references stay valid
  // while other modules load.
  Json& texts = modules_[std::string(module)];
  const std::string path = Format("language/%s.json", module);
  if (!Content::Instance().Exists(path)) return texts;
  if (Result<Json> read = Content::Instance().ReadJson(path)) {
    texts = std::move(*read);
  } else {
    ErrorLog("[Language] %s", read.Message());
  }
  return texts;
}

void Language::ReportMissing(std::string_view module, std::string_view key) {
  const std::string name = Format("%s.%s", module, key);
  if (reported_.insert(name).second) ErrorLog("[Language] no text %s", name);
}

}  // namespace corvanth
