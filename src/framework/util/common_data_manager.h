#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "protocol/attribute.h"

namespace corvanth {

// One line of an attribute list.
struct AttrLine {
  std::string_view key;  // The name of its field in Attribute.
  std::string attr_name;
  int64_t value = 0;
  int64_t gain = 0;  // What the next level adds.

  // "120", or "1.5%" for a rate.
  std::string ValueText() const;
  std::string GainText() const;
};

// Attribute arithmetic, and the texts of attributes and large numbers.
//
// Tables and the server spell an attribute's key in several ways: "gong_ji", "gongji",
// "base_gongji". Whatever takes a key here takes them all.
namespace CommonDataManager {

// ---- Reading ----

// Null for a key that names no attribute.
const AttributeField* FindAttribute(std::string_view key);

Attribute GetAttributteByClass(ValueRef record);
// The attributes among the columns of any row. A total wins over its "base_" value or "hp".
template <Record Row>
Attribute GetAttributteByClass(const Row& row) {
  return GetAttributteByClass(ValueRef::Of(row));
}
// All zeros for a missing row.
template <Record Row>
Attribute GetAttributteByClass(const Row* row) {
  return row ? GetAttributteByClass(*row) : Attribute{};
}

// ---- Arithmetic ----

Attribute AddAttributeAttr(const Attribute& first, const Attribute& second);
// What going from one to the other adds.
Attribute LerpAttributeAttr(const Attribute& from, const Attribute& to);
// Each product is rounded down.
Attribute MulAttribute(const Attribute& attribute, double factor);
// Combat power.
int64_t GetCapability(const Attribute& attribute);

// ---- Display ----

// In the order in which windows list them.
std::vector<std::string_view> GetAttrKeyList();
bool IsPerAttr(std::string_view key);
std::string GetAttrName(std::string_view key);
// The same, but plain attack reads as magic attack for the professions that fight with magic.
std::string GetAttrName(std::string_view key, int base_prof);
// "120", or "1.5%" for a rate.
std::string GetAttrValueText(std::string_view key, int64_t value);

// The attributes that are not 0.
std::vector<AttrLine> GetAttrLines(const Attribute& attribute);
// The attributes that are not 0 now or at the next level, with their gains.
std::vector<AttrLine> GetAttrLines(const Attribute& current, const Attribute& next);
template <typename Row>
std::vector<AttrLine> GetAttrNameAndValueByClass(const Row& row) {
  return GetAttrLines(GetAttributteByClass(row));
}

// Up to five digits in full, then shortened and never rounded up: "99999", "123.4K", "2M".
std::string ConverMoney(int64_t amount);
inline std::string ConverExp(int64_t amount) { return ConverMoney(amount); }
// A grade or a line number as a numeral: "IV". Digits where the language has none.
std::string GetDaXie(int number);

}  // namespace CommonDataManager
}  // namespace corvanth
