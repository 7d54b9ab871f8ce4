/*
 * Turns table rows into Attribute records, does arithmetic on them, and turns attributes and
 * amounts into text. Key lookup goes through one spelling table built from AttributeFields(), and
 * the sums, differences, products and lists walk that same field list. GetAttrLines joins the two
 * halves: it takes the difference of two records and names each field, while AttrLine formats its
 * numbers only when asked. Shortened amounts and numerals depend on which entries the language
 * table has.
 */
#include "framework/util/common_data_manager.h"

#include <map>

#include "base/maths.h"
#include "base/text.h"
#include "framework/language.h"
#include "protocol/game_enum.h"

namespace corvanth {

std::string AttrLine::ValueText() const { return CommonDataManager::GetAttrValueText(key, value); }

std::string AttrLine::GainText() const { return CommonDataManager::GetAttrValueText(key, gain); }

namespace CommonDataManager {
namespace {

constexpr std::string_view kBasePrefix = "base_";

struct Spelling {
  const AttributeField* field = nullptr;
  bool is_total = true;  // False for a spelling that gives way to the total's own.
};

// Spellings are stored without underscores, and FindSpelling strips them from its key too, so
// "base_gong_ji" and "base_gongji" both meet at "basegongji".
std::map<std::string, Spelling, std::less<>> ListSpellings() {
  std::map<std::string, Spelling, std::less<>> spellings;
  for (const AttributeField& field : AttributeFields()) {
    const std::string joined = ReplaceAll(field.name, "_", "");
    spellings[joined] = {&field, true};
    spellings["base" + joined] = {&field, false};
  }
  // These borrow the pointers of the totals, so they must follow the loop. Were a total not
  // listed, operator[] would add it with a null field, which reads as an unknown key.
  spellings["hp"] = {spellings["maxhp"].field, false};
  spellings["attack"] = {spellings["gongji"].field, false};
  return spellings;
}

Spelling FindSpelling(std::string_view key) {
  // Built on the first lookup and then kept; the Spelling handed out is a copy.
  static const auto spellings = ListSpellings();
  const Spelling* spelling = Find(spellings, ReplaceAll(key, "_", ""));
  return spelling ? *spelling : Spelling{};
}

// Reals round down, so 2.9 gives 2 and -0.5 gives -1. A filled optional is unwrapped by recursion.
// An empty one, or any other kind, gives no value, which GetAttributteByClass counts as 0.
std::optional<int64_t> WholeValue(ValueRef value) {
  switch (value.type->kind) {
    case TypeInfo::Kind::kInteger:
      return value.GetInteger();
    case TypeInfo::Kind::kReal:
      return FloorToInt64(value.GetReal());
    case TypeInfo::Kind::kOptional:
      return value.Count() == 0 ? std::nullopt : WholeValue(value.Element(0));
    default:
      return std::nullopt;
  }
}

// Sums of numbers from the network wrap round rather than being undefined.
int64_t WrappingSum(int64_t first, uint64_t second) {
  return static_cast<int64_t>(static_cast<uint64_t>(first) + second);
}

}  // namespace

const AttributeField* FindAttribute(std::string_view key) { return FindSpelling(key).field; }

Attribute GetAttributteByClass(ValueRef record) {
  Attribute attribute;
  for (const FieldInfo& column : record.type->fields) {
    const Spelling spelling = FindSpelling(column.name);
    if (!spelling.field) continue;
    const int64_t value = WholeValue(record.Field(column)).value_or(0);
    int64_t& held = attribute.*spelling.field->member;
    if (held == 0 || (spelling.is_total && value != 0)) held = value;
  }
  return attribute;
}

Attribute AddAttributeAttr(const Attribute& first, const Attribute& second) {
  Attribute sum;
  for (const auto& [name, member] : AttributeFields()) {
    sum.*member = WrappingSum(first.*member, static_cast<uint64_t>(second.*member));
  }
  return sum;
}

Attribute LerpAttributeAttr(const Attribute& from, const Attribute& to) {
  Attribute gain;
  for (const auto& [name, member] : AttributeFields()) {
    // Negating the unsigned value subtracts modulo 2^64: from 5 to 3 adds 2^64 - 5 to 3, which
    // reads back as -2.
    gain.*member = WrappingSum(to.*member, -static_cast<uint64_t>(from.*member));
  }
  return gain;
}

Attribute MulAttribute(const Attribute& attribute, double factor) {
  // Keeps 100 * 1.15, which comes out a hair below 115, from losing a point.
  constexpr double kRoundingSlack = 1e-6;
  Attribute product;
  for (const auto& [name, member] : AttributeFields()) {
    // Rounding goes towards minus infinity, so -5 times 0.5 gives -3, not -2.
    product.*member =
        FloorToInt64(static_cast<double>(attribute.*member) * factor + kRoundingSlack);
  }
  return product;
}

int64_t GetCapability(const Attribute& attribute) { return CapabilityOf(attribute); }

std::vector<std::string_view> GetAttrKeyList() {
  std::vector<std::string_view> keys;
  for (const AttributeField& field : AttributeFields()) keys.push_back(field.name);
  return keys;
}

bool IsPerAttr(std::string_view key) {
  if (key.starts_with(kBasePrefix)) key.remove_prefix(kBasePrefix.size());
  return key.starts_with("per_");
}

std::string GetAttrName(std::string_view key) {
  const AttributeField* field = FindAttribute(key);
  // A known key is looked up by its field's name, so one language entry serves all its spellings;
  // an unknown key is looked up as given.
  return LangAt("Common", "AttrNameList", field ? field->name : key);
}

std::string GetAttrName(std::string_view key, int base_prof) {
  const AttributeField* field = FindAttribute(key);
  const bool uses_magic = base_prof == GameEnum::ROLE_PROF_3 || base_prof == GameEnum::ROLE_PROF_4;
  // Compares the field rather than the text of the key, so other spellings of plain attack switch
  // as well.
  const bool is_attack = field && field->member == &Attribute::gong_ji;
  return GetAttrName(uses_magic && is_attack ? "fa_gong_ji" : key);
}

std::string GetAttrValueText(std::string_view key, int64_t value) {
  constexpr double kRatePerPercent = 100;
  if (!IsPerAttr(key)) return std::to_string(value);
  // Rates are held in hundredths of a percent: 150 reads "1.5%".
  return NumberText(static_cast<double>(value) / kRatePerPercent) + "%";
}

std::vector<AttrLine> GetAttrLines(const Attribute& attribute) {
  // Passing one record as both sides makes each gain 0.
  return GetAttrLines(attribute, attribute);
}

std::vector<AttrLine> GetAttrLines(const Attribute& current, const Attribute& next) {
  const Attribute gain = LerpAttributeAttr(current, next);
  std::vector<AttrLine> lines;
  for (const auto& [key, member] : AttributeFields()) {
    // A field is left out only when both sides are 0. One that falls from 5 to 0 is still listed,
    // with a gain of -5.
    if (current.*member == 0 && next.*member == 0) continue;
    lines.push_back({key, GetAttrName(key), current.*member, gain.*member});
  }
  return lines;
}

std::string ConverMoney(int64_t amount) {
  constexpr int64_t kShortenedFrom = 100'000;
  constexpr int64_t kLargestUnit = 1'000'000'000'000;
  // Negative amounts also leave here, so they are written in full whatever their size.
  if (amount < kShortenedFrom) return std::to_string(amount);

  // The language says which powers of ten have a name.
  for (int64_t unit = kLargestUnit; unit >= 10; unit /= 10) {
    if (amount < unit) continue;
    const auto name = Language::Instance().Find("Common", Format("NumberUnits.%d", unit));
    if (!name) continue;
    // Whole division cuts off what lies below a tenth: with a name for 1000, 123,456 / 100 gives
    // 1234 tenths, shown as 123.4.
    const int64_t tenths = amount / (unit / 10);
    return NumberText(static_cast<double>(tenths) / 10) + *name;
  }
  return std::to_string(amount);
}

std::string GetDaXie(int number) {
  const auto numeral = Language::Instance().Find("Common", Format("Numerals.%d", number));
  return numeral.value_or(std::to_string(number));
}

}  // namespace CommonDataManager
}  // namespace corvanth
