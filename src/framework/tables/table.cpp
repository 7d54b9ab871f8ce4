#include "framework/tables/table.h"

#include "base/content.h"
#include "base/json_rows.h"
#include "base/log.h"
#include "base/maths.h"

namespace corvanth {
namespace {

constexpr std::string_view kTableDefaults = "default_table";
constexpr std::string_view kSheetDefaultsSuffix = "_default_table";
constexpr std::string_view kWholeFileField = "rows";

// A column that a row leaves out is the default row's; what the row holds, false and 0 included,
// is its own.
Json FillRow(const Json& row, const Json& defaults) {
  if (!row.IsObject()) return row;
  Json::Object columns(row.Members().begin(), row.Members().end());
  for (const auto& column : defaults.Members()) {
    if (!row.Find(column.first)) columns.push_back(column);
  }
  return columns;
}

Json FillSheet(const Json& sheet, const Json& defaults) {
  if (sheet.IsArray()) {
    Json::Array rows;
    for (const Json& row : sheet.Elements()) rows.push_back(FillRow(row, defaults));
    return rows;
  }
  if (!sheet.IsObject()) return sheet;
  Json::Object rows;
  for (const auto& [key, row] : sheet.Members()) rows.emplace_back(key, FillRow(row, defaults));
  return rows;
}

bool IsSheetDefaults(const Json& table, std::string_view key) {
  return key.ends_with(kSheetDefaultsSuffix) &&
         table.Find(key.substr(0, key.size() - kSheetDefaultsSuffix.size()));
}

bool TakesOneRow(const TypeInfo& table, std::string_view sheet) {
  const FieldInfo* field = FindBy(table.fields, &FieldInfo::name, sheet);
  return field && field->type().kind == TypeInfo::Kind::kRecord;
}

// A list of plain values is a record written in short, as [10, 20] for a point.
const Json& FirstRow(const Json& sheet) {
  static const Json kNoRow = Json::Object();
  if (!sheet.IsArray()) return sheet;
  if (sheet.Elements().empty()) return kNoRow;
  return sheet.Elements().front().IsObject() ? sheet.Elements().front() : sheet;
}

// A table without default rows (`with_defaults` false) still has its one-row sheets taken whole.
Json ApplyDefaultRows(const Json& table, const TypeInfo& type, bool with_defaults) {
  static const Json kNoDefaults = Json::Object();
  if (const Json* defaults = with_defaults ? table.Find(kTableDefaults) : nullptr) {
    Json rows = FillSheet(table, *defaults);
    rows.Erase(kTableDefaults);
    return rows;
  }
  if (!table.IsObject() || type.kind != TypeInfo::Kind::kRecord) return table;
  Json::Object sheets;
  for (const auto& [name, sheet] : table.Members()) {
    if (with_defaults && IsSheetDefaults(table, name)) continue;
    const Json& defaults =
        with_defaults ? table[name + std::string(kSheetDefaultsSuffix)] : kNoDefaults;
    sheets.emplace_back(name, TakesOneRow(type, name) ? FillRow(FirstRow(sheet), defaults)
                                                      : FillSheet(sheet, defaults));
  }
  return sheets;
}

// Scene tables and the older tables are written whole: they have no default rows, so a field named
// like one is an ordinary field there.
bool HasDefaultRows(std::string_view folder) {
  return folder != TableFolder::kScenes && folder != TableFolder::kOlder;
}

// Rows that cannot be read are left out and logged under `where`.
Result<> ReadSheets(const Json& json, ValueRef table, UnknownKeys unknown, std::string_view where,
                    bool with_defaults = true) {
  const TypeInfo& type = *table.type;
  TableNotes notes;
  Result<> read;
  if (type.fields.size() != 1 || type.fields[0].name != kWholeFileField) {
    read = ReadJsonSkippingRows(ApplyDefaultRows(json, type, with_defaults), table, unknown, notes);
  } else {
    Json wrapped;
    wrapped.Set(kWholeFileField, ApplyDefaultRows(json, type.fields[0].type(), with_defaults));
    read = ReadJsonSkippingRows(wrapped, table, unknown, notes);
  }
  for (const std::string& fault : notes.skipped_rows) {
    WarningLog("%s: %s: the row is left out", where, fault);
  }
  for (const std::string& note : notes.texts_for_numbers) WarningLog("%s: %s", where, note);
  return read;
}

}  // namespace

Result<> ReadTable(const Json& json, ValueRef table, UnknownKeys unknown) {
  return ReadSheets(json, table, unknown, "table");
}

Result<> ReadTable(const ContentRoot& content, const TableName& name, ValueRef table) {
  const std::string path = name.Location() + ".json";
  const Result<Json> json = content.ReadJson(path);
  if (!json) return json.GetError();
  const UnknownKeys unknown = name.partial ? UnknownKeys::kIgnore : UnknownKeys::kReject;
  const Result<> read = ReadSheets(*json, table, unknown, path, HasDefaultRows(name.folder));
  if (!read) return Fail("%s: %s", path, read.Message());
  return {};
}

}  // namespace corvanth
