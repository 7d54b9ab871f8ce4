/*
 * Finds layout records by table and by name or number. Both forms of FindLayout end in FindRecord,
 * which asks LayoutTables for the table and turns a failure into a log line and null.
 */
#include "ui/layout/layout_tables.h"

#include "base/content.h"
#include "base/log.h"
#include "base/maths.h"
#include "ui/layout/layout_reader.h"

namespace corvanth {
namespace {

template <typename Key>
LayoutRef FindRecord(std::string_view table_name, Key key) {
  const auto table = LayoutTables::Instance().GetUiConfig(table_name);
  if (!table) {
    ErrorLog("%s", table.Message());
    return nullptr;
  }
  LayoutRef record = (*table)->Record(key);
  if (!record) ErrorLog("%s: no record %s", LayoutFile(table_name), key);
  return record;
}

}  // namespace

LayoutRef FindLayout(std::string_view table, std::string_view record) {
  return FindRecord(table, record);
}

LayoutRef FindLayout(std::string_view table, int number) { return FindRecord(table, number); }

LayoutRef LayoutTable::Record(int number) const {
  // Widened before the subtraction, so that the lowest int doesn't overflow. Number 1 is index 0.
  const LayoutRef* record = At(records, int64_t{number} - 1);
  return record ? *record : nullptr;
}

LayoutRef LayoutTable::Record(std::string_view root_name) const {
  // Names are checked within a record, not between records, so of two roots with the same name the
  // first is found.
  const LayoutRef* record =
      FindIf(records, [&](const LayoutRef& root) { return root->name == root_name; });
  return record ? *record : nullptr;
}

Result<std::shared_ptr<const LayoutTable>> LayoutTables::GetUiConfig(std::string_view name) {
  if (const auto* known = Find(tables_, name)) return *known;
  Result<std::vector<LayoutRef>> records = ReadLayoutTable(name);
  // A failure is not kept, so the next request reads the file again.
  if (!records) return records.GetError();
  auto table = std::make_shared<const LayoutTable>(LayoutTable{std::move(*records)});
  return tables_[std::string(name)] = std::move(table);
}

std::vector<std::string> LayoutTables::Names() {
  std::vector<std::string> names;
  for (const std::string& path : Content::Instance().List(kLayoutFolder, ".json")) {
    // "shop.json" is listed as "shop", the form that GetUiConfig takes.
    names.push_back(std::filesystem::path(path).stem().string());
  }
  return names;
}

}  // namespace corvanth
