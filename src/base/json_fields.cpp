// Records to and from JSON, by their field lists.

#include <cmath>
#include <set>

#include "base/json.h"
#include "base/json_rows.h"
#include "base/maths.h"
#include "base/text.h"

namespace corvanth {
namespace {

using Kind = TypeInfo::Kind;

// Keeps a key with a huge number in it from growing a list without bound: positions 0 to 1023 are
// allowed.
constexpr size_t kMaxNumberedColumns = 1024;

// The number in `key` if it fits a pattern such as "item_%d_id".
std::optional<int> ColumnNumber(std::string_view pattern, std::string_view key) {
  // With "item_%d_id", the key "item_12_id" loses "item_" and "_id" and leaves "12". A pattern
  // without %d never matches here.
  const size_t place = pattern.find("%d");
  if (place == std::string_view::npos) return std::nullopt;
  const std::string_view before = pattern.substr(0, place);
  const std::string_view after = pattern.substr(place + 2);
  if (!key.starts_with(before)) return std::nullopt;
  // Cut off before the ending is tested, so that the two cannot share characters: the pattern
  // "a%da" does not match the key "a".
  key.remove_prefix(before.size());
  if (!key.ends_with(after)) return std::nullopt;
  return ParseInt(key.substr(0, key.size() - after.size()));
}

std::optional<ValueRef> FindField(ValueRef record, std::string_view name) {
  const FieldInfo* field = FindBy(record.type->fields, &FieldInfo::name, name);
  return field ? std::optional(record.Field(*field)) : std::nullopt;
}

// The place for one numbered column, made if it is missing. In a map the index becomes the key,
// without the limit that holds for lists; in a list it is the position, and the list grows to
// reach it.
std::optional<ValueRef> NumberedElement(ValueRef list, int64_t index) {
  if (list.type->kind == Kind::kMap) {
    const auto set_key = [&](void* key) {
      return ValueRef{key, &list.type->key()}.SetInteger(index);
    };
    void* value = list.type->insert(list.address, set_key);
    return value ? std::optional(ValueRef{value, &list.type->element()}) : std::nullopt;
  }
  const auto position = static_cast<size_t>(index);
  if (index < 0 || position >= kMaxNumberedColumns) return std::nullopt;
  if (position >= list.Count()) list.type->resize(list.address, position + 1);
  // Asks for the count again, as a container of limited size may not have grown.
  return position < list.Count() ? std::optional(list.Element(position)) : std::nullopt;
}

// A field's own name wins over the column names, which are then tried in the order of their
// declaration. With first_number 1, the column "item_1_id" fills element 0 of its list.
std::optional<ValueRef> FindColumn(ValueRef record, std::string_view key) {
  if (const auto field = FindField(record, key)) return field;
  for (const ColumnName& column : record.type->columns) {
    if (column.column == key) return FindField(record, column.field);
    const std::optional<int> number = ColumnNumber(column.column, key);
    if (const auto list = number ? FindField(record, column.field) : std::nullopt) {
      // Subtracts in 64 bits, since the difference of two ints may not fit an int.
      return NumberedElement(*list, int64_t{*number} - column.first_number);
    }
  }
  return std::nullopt;
}

// Keeps the way down to the first fault, so that the error can name the place.
class Reader {
 public:
  // With `table_notes` the reader works in table mode: it leaves out broken rows, accepts texts
  // for numbers and records both. The notes are borrowed and must outlive the reader. Without
  // them, the first fault ends the read.
  explicit Reader(UnknownKeys unknown, TableNotes* table_notes = nullptr)
      : unknown_(unknown), table_notes_(table_notes) {}

  // Each nested value passes through here, so `depth_` is 1 for the outermost value, 2 for its
  // fields and 3 for the rows of a sheet. After a false result the value may be partly
  // overwritten.
  bool Read(const Json& json, ValueRef value) {
    ++depth_;
    const bool read = ReadAny(json, value);
    --depth_;
    return read;
  }

  // Call after a failed Read. The place ".levels[3].cost" loses its leading dot; it is empty when
  // the outermost value itself was refused.
  Error TakeError() const {
    const std::string place = place_.starts_with('.') ? place_.substr(1) : place_;
    return {place.empty() ? fault_ : place + ": " + fault_};
  }

 private:
  // The record read first is a table, its lists and maps of records are its sheets.
  static constexpr int kSheetDepth = 2;
  // Beyond this, a whole number kept in a double may have lost digits.
  static constexpr double kLargestExactWhole = 9007199254740992.0;

  // One step of the way down to the value being read, kept only while a table is read, so that a
  // note on a value that is kept can name its place.
  struct Step {
    // A borrowed name, empty for a step into a list, where `index` counts instead.
    std::string_view key;
    size_t index = 0;
  };
  // Pushes a step for as long as it lives, so the early returns in the readers also leave `way_`
  // balanced. Without table notes it does nothing.
  class StepDown {
   public:
    StepDown(Reader& reader, Step step) : reader_(reader.table_notes_ ? &reader : nullptr) {
      if (reader_) reader_->way_.push_back(step);
    }
    ~StepDown() {
      if (reader_) reader_->way_.pop_back();
    }
    StepDown(const StepDown&) = delete;
    StepDown& operator=(const StepDown&) = delete;

   private:
    Reader* reader_;
  };

  bool ReadAny(const Json& json, ValueRef value) {
    switch (value.type->kind) {
      case Kind::kBool:
        return ReadBool(json, value);
      case Kind::kInteger:
        // Table mode takes the text as a number; otherwise ReadInteger refuses a text, even "5".
        if (IsTextInTable(json)) return ReadNumberText(json.AsString(), value);
        return ReadInteger(json, value);
      case Kind::kReal:
        if (IsTextInTable(json)) return ReadNumberText(json.AsString(), value);
        value.SetReal(json.AsNumber());
        return json.IsNumber() || Refuse("expected a number");
      case Kind::kString:
      case Kind::kSecret:
      case Kind::kText:
        return json.IsString() ? ReadText(json.AsString(), value) : Refuse("expected a text");
      case Kind::kJson:
        value.As<Json>() = json;
        return true;
      case Kind::kOptional:
        return ReadOptional(json, value);
      case Kind::kVector:
      case Kind::kArray:
        return ReadList(json, value);
      case Kind::kMap:
        return ReadMap(json, value);
      case Kind::kRecord:
        return ReadRecord(json, value);
    }
    return false;
  }

  // Whether a row of this container that cannot be read is left out instead of failing it all.
  bool SkipsRows(ValueRef container) const {
    // Asked while the container itself is being read, so `depth_` is 2 for a list or map directly
    // in the outermost record. Deeper lists fail as a whole, and take the row that holds them with
    // them.
    return table_notes_ && depth_ == kSheetDepth && container.type->element().kind == Kind::kRecord;
  }

  // Keeps the fault of the row at `place` within the sheet, and forgets it.
  void SkipRow(std::string_view place) {
    // Joins, for example, the sheet "levels", the row "[3]" and the inner place ".cost" to
    // "levels[3].cost", followed by the fault.
    table_notes_->skipped_rows.push_back(Format("%s%s%s: %s", sheet_, place, place_, fault_));
    // Without this, the place of the next fault would be built onto that of this row.
    place_.clear();
    fault_.clear();
  }

  // A spreadsheet exports a number that was left blank as the empty text.
  bool ReadOptional(const Json& json, ValueRef value) {
    // Makes the element first, because its kind decides how a text is treated. It is dropped again
    // below if there turns out to be no value.
    value.type->resize(value.address, 1);
    const bool is_number_column =
        Contains(std::array{Kind::kInteger, Kind::kReal}, value.Element(0).type->kind);
    const bool is_blank_number =
        is_number_column && json.IsString() && Trim(json.AsString()).empty();
    // Set in table mode alone; elsewhere such a text goes on to Read and is refused there. A blank
    // text, by contrast, empties an optional number in both modes.
    const bool is_not_a_number = is_number_column && !is_blank_number && IsTextInTable(json) &&
                                 !ParseNumber(Trim(json.AsString())).has_value();
    if (!json.IsNull() && !is_blank_number && !is_not_a_number) {
      return Read(json, value.Element(0));
    }
    value.type->resize(value.address, 0);
    // NoteNotANumber returns true, so the row is kept with an empty optional and a note.
    return !is_not_a_number || NoteNotANumber(json.AsString(), "is absent");
  }

  // Designers write some numbers of a table as texts. Such a row is kept: a text that holds a
  // number is that number, and any other text leaves the column as absent as a blank cell would
  // (its declared default, or an empty optional), for its reader's own fallback.
  bool IsTextInTable(const Json& json) const { return table_notes_ && json.IsString(); }

  bool ReadNumberText(const std::string& text, ValueRef value) {
    const std::string_view trimmed = Trim(text);
    const std::optional<double> number = ParseNumber(trimmed);
    // Both cases leave the value untouched and succeed: a blank text silently, any other text with
    // a note.
    if (!number) return trimmed.empty() || NoteNotANumber(text, "keeps its default");
    if (value.type->kind == Kind::kReal) {
      value.SetReal(*number);
      return true;
    }
    // Refuses "12.5" for an integer. It must stay ahead of the cast below, which is undefined for
    // infinity, NaN and anything beyond 64 bits; all of these fail one of the two tests.
    // SetInteger then checks the range of the field's own type.
    if (*number != std::floor(*number) || std::abs(*number) > kLargestExactWhole) {
      return Refuse("expected a whole number");
    }
    return value.SetInteger(static_cast<int64_t>(*number)) || Refuse("the number is out of range");
  }

  // Builds the place from `way_`, as `place_` is filled in only after a fault and here the read
  // goes on. The steps "levels", 3 and "cost" give "levels[3].cost". Returns true so that callers
  // can pass it on as a successful read.
  bool NoteNotANumber(std::string_view text, std::string_view outcome) {
    std::string place;
    for (const Step& step : way_) {
      place += step.key.empty() ? Format("[%d]", step.index) : Format(".%s", step.key);
    }
    if (place.starts_with('.')) place.erase(0, 1);
    table_notes_->texts_for_numbers.push_back(
        Format("%s: \"%s\" is not a number, so the column %s", place, text, outcome));
    return true;
  }

  // Stores just the fault; the callers add the place on the way up, through FailedIn and FailedAt.
  bool Refuse(std::string fault) {
    fault_ = std::move(fault);
    return false;
  }

  // Called on the way back up from a fault.
  bool FailedIn(std::string_view key) {
    // Puts the key in front, since the innermost step is reported first: ".cost" becomes
    // "[3].cost" and then ".levels[3].cost".
    place_ = Format(".%s%s", key, place_);
    return false;
  }

  bool FailedAt(size_t index) {
    place_ = Format("[%d]%s", index, place_);
    return false;
  }

  // Spreadsheets write flags as 0 and 1.
  bool ReadBool(const Json& json, ValueRef value) {
    const bool is_flag = json.IsInteger() && (json.AsInteger() == 0 || json.AsInteger() == 1);
    // A real flag is taken as it is. For anything else the fallback counts: 1 gives true and 0
    // false, while a value such as 2 is refused on the next line.
    value.As<bool>() = json.AsBool(json.AsInteger() == 1);
    return json.IsBool() || is_flag || Refuse("expected true or false");
  }

  bool ReadInteger(const Json& json, ValueRef value) {
    // Accepts 3.0 as 3 and refuses 3.5, which AsInteger rounds down to 3. The IsNumber test is
    // needed because AsInteger would also convert a text.
    if (!json.IsNumber() || json.AsNumber() != static_cast<double>(json.AsInteger())) {
      return Refuse("expected a whole number");
    }
    return value.SetInteger(json.AsInteger()) || Refuse("the number is out of range");
  }

  bool ReadText(std::string text, ValueRef value) {
    if (value.type->kind == Kind::kText) {
      // The type's own parser decides, and the refused text is quoted in the fault.
      return value.type->from_text(value.address, text) ||
             Refuse(Format("\"%s\" is not a valid value", text));
    }
    if (value.type->kind == Kind::kSecret) {
      value.As<Secret>() = Secret(std::move(text));
    } else {
      value.As<std::string>() = std::move(text);
    }
    return true;
  }

  bool ReadList(const Json& json, ValueRef value) {
    if (!json.IsArray()) return Refuse("expected a list");
    const Json::Array& elements = json.Elements();
    // Emptied first, so that the list is replaced and no old element shows through where the JSON
    // leaves fields out.
    value.type->resize(value.address, 0);
    value.type->resize(value.address, elements.size());
    // The container could not take that many, so the count it did reach is its limit.
    if (elements.size() > value.Count()) {
      return Refuse(Format("expected at most %d entries", value.Count()));
    }
    // A kArray fails on a broken row even in a table.
    const bool skips = value.type->kind == Kind::kVector && SkipsRows(value);
    size_t kept = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
      const StepDown step(*this, {.index = i});
      // Reads into slot `kept`, not `i`, which closes the gaps. If row 1 of three is broken, row 2
      // lands in slot 1 and the list ends with two rows.
      if (Read(elements[i], value.Element(kept))) {
        ++kept;
        continue;
      }
      if (!skips) return FailedAt(i);
      // Names the row by its position in the JSON, not by the slot it would have had.
      SkipRow(Format("[%d]", i));
      value.type->resize(value.address, kept);  // A fresh row in the place of the broken one.
      value.type->resize(value.address, elements.size());
    }
    // Cuts off the spare slots that skipped rows left at the end.
    value.type->resize(value.address, kept);
    return true;
  }

  // JSON keys are texts, so an integer key has to be parsed here. Other kinds are read like a text
  // value.
  bool ReadKey(const std::string& text, ValueRef key) {
    if (key.type->kind != Kind::kInteger) return Read(text, key);
    const std::optional<int64_t> number = ParseInt64(text);
    return (number && key.SetInteger(*number)) || Refuse("expected a whole number as the key");
  }

  bool ReadMap(const Json& json, ValueRef value) {
    if (!json.IsObject()) return Refuse("expected an object");
    const TypeInfo& type = *value.type;
    const bool skips = SkipsRows(value);
    std::set<std::string> broken;
    // A second pass is needed just when the first one found broken rows.
    for (int pass = 0; pass < 2; ++pass) {
      // Replaces the old entries, and before a second pass drops those that the broken rows left
      // behind.
      type.resize(value.address, 0);
      for (const auto& member : json.Members()) {
        // Passes over rows that were already noted, so each is reported once.
        if (broken.contains(member.first)) continue;
        const StepDown step(*this, {.key = member.first});
        void* slot = type.insert(value.address, [&](void* key) {
          return ReadKey(member.first, {key, &type.key()});
        });
        // Without a slot the entry is handled like one whose value could not be read.
        if (slot && Read(member.second, {slot, &type.element()})) continue;
        if (!skips) return FailedIn(member.first);
        SkipRow("." + member.first);
        broken.insert(member.first);
      }
      // A map cannot drop one entry, so a sheet with broken rows is read again without them.
      if (broken.empty()) break;
    }
    return true;
  }

  bool ReadRecord(const Json& json, ValueRef value) {
    const std::vector<FieldInfo>& fields = value.type->fields;
    const Json::Array& in_order = json.Elements();
    // An array may be shorter than the field list, and the remaining fields then keep their
    // values: [10] sets just x of a Vec2. A longer one is refused, which also keeps fields[i]
    // below in range.
    if (!json.IsObject() && (!json.IsArray() || in_order.size() > fields.size())) {
      return Refuse("expected an object");
    }
    // Does nothing for an object, just as the loop over Members does nothing for an array.
    for (size_t i = 0; i < in_order.size(); ++i) {
      const StepDown step(*this, {.key = fields[i].name});
      if (!Read(in_order[i], value.Field(fields[i]))) return FailedIn(fields[i].name);
    }
    for (const auto& [key, member] : json.Members()) {
      const StepDown step(*this, {.key = key});
      // The keys of the outermost record name the sheets; SkipRow puts this name in front of its
      // notes.
      if (depth_ == 1) sheet_ = key;
      const std::optional<ValueRef> column = FindColumn(value, key);
      // In this mode unknown keys are passed over; a known key with a bad value still fails.
      if (!column && unknown_ == UnknownKeys::kIgnore) continue;
      if (!(column ? Read(member, *column) : Refuse("unknown key"))) return FailedIn(key);
    }
    if (!value.type->after_read) return true;
    // Runs once all the fields are in, so it can compare them with each other. Inner records have
    // been checked by then, and a fault found here names the record, not a field.
    const Result<> checked = value.type->after_read(value.address);
    return checked || Refuse(checked.Message());
  }

  UnknownKeys unknown_;
  TableNotes* table_notes_;
  // The steps to the current value, outermost first; stays empty outside table mode.
  std::vector<Step> way_;
  int depth_ = 0;
  std::string sheet_;
  // Together with `fault_`, empty unless a fault is on its way up or has ended the read.
  std::string place_;
  std::string fault_;
};

enum class Secrets { kReveal, kMask };

Json Write(ValueRef value, Secrets secrets);

Json WriteList(ValueRef value, Secrets secrets) {
  Json::Array elements;
  for (size_t i = 0; i < value.Count(); ++i) elements.push_back(Write(value.Element(i), secrets));
  return elements;
}

Json WriteMap(ValueRef value, Secrets secrets) {
  const TypeInfo& type = *value.type;
  Json::Object members;
  type.for_each(value.address, [&](const void* key, void* element) {
    // A JSON key must be a text, so the key is written as a value and then converted: 7 becomes
    // "7", which ReadKey turns back into 7. The cast fits the key to ValueRef, and writing just
    // reads it.
    members.emplace_back(Write({const_cast<void*>(key), &type.key()}, secrets).AsString(),
                         Write({element, &type.element()}, secrets));
  });
  return members;
}

Json WriteRecord(ValueRef value, Secrets secrets) {
  Json::Object members;
  for (const FieldInfo& field : value.type->fields) {
    Json member = Write(value.Field(field), secrets);
    // Leaves out empty optionals and null Json values. When the record is read again, a missing
    // member keeps the value that the field already has.
    if (!member.IsNull()) members.emplace_back(field.name, std::move(member));
  }
  return members;
}

// Hands `secrets` down to each nested value, so masking also reaches secrets inside lists, maps
// and records.
Json Write(ValueRef value, Secrets secrets) {
  switch (value.type->kind) {
    case Kind::kBool:
      return value.As<bool>();
    case Kind::kInteger:
      return value.GetInteger();
    case Kind::kReal:
      return value.GetReal();
    case Kind::kString:
      return value.As<std::string>();
    case Kind::kSecret:
      // The mask is the same for all secrets, so it gives away neither the length nor whether one
      // is set.
      return secrets == Secrets::kMask ? "***" : value.As<Secret>().Reveal();
    case Kind::kText:
      return value.type->to_text(value.address);
    case Kind::kJson:
      return value.As<Json>();
    case Kind::kOptional:
      return value.Count() == 0 ? Json() : Write(value.Element(0), secrets);
    case Kind::kVector:
    case Kind::kArray:
      return WriteList(value, secrets);
    case Kind::kMap:
      return WriteMap(value, secrets);
    case Kind::kRecord:
      return WriteRecord(value, secrets);
  }
  return {};
}

}  // namespace

Result<> ReadJson(const Json& json, ValueRef value, UnknownKeys unknown) {
  Reader reader(unknown);
  if (reader.Read(json, value)) return {};
  return reader.TakeError();
}

// Succeeds even when rows were left out, so the caller has to look at `notes`. An error still
// comes back for faults outside the rows of a sheet, such as an unknown sheet or a sheet of the
// wrong type.
Result<> ReadJsonSkippingRows(const Json& json, ValueRef value, UnknownKeys unknown,
                              TableNotes& notes) {
  Reader reader(unknown, &notes);
  if (reader.Read(json, value)) return {};
  return reader.TakeError();
}

// Writes secrets in plain text, so that they survive a write and a read; use LogForm for anything
// that is logged.
Json WriteJson(ValueRef value) { return Write(value, Secrets::kReveal); }

std::string LogForm(ValueRef value) { return Write(value, Secrets::kMask).Dump(); }

}  // namespace corvanth
