#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/fields.h"
#include "base/result.h"

namespace corvanth {

// A JSON value. Most code never sees one: it declares a record and calls ParseRecord.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;  // In the order of the file.

  Json() = default;
  Json(bool flag) : value_(flag) {}
  Json(std::integral auto number) : value_(static_cast<int64_t>(number)) {}
  Json(double number) : value_(number) {}
  Json(const char* text) : value_(std::string(text)) {}
  Json(std::string text) : value_(std::move(text)) {}
  Json(Array elements);
  Json(Object members);

  // Comments are allowed. An error names the line and column.
  static Result<Json> Parse(std::string_view text);
  // On one line, or indented by that many spaces.
  std::string Dump(int indent = -1) const;

  bool IsNull() const { return value_.index() == 0; }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }

  // The readers are lenient: a value of another type gives the fallback or nothing, except that
  // numbers and texts convert into each other.
  bool AsBool(bool fallback = false) const;
  int64_t AsInteger(int64_t fallback = 0) const;
  double AsNumber(double fallback = 0) const;
  std::string AsString() const;
  const Array& Elements() const;
  const Object& Members() const;

  const Json* Find(std::string_view key) const;
  // A null value when there is no such member.
  const Json& operator[](std::string_view key) const;
  // These turn the value into an object or an array if it is not one.
  Json& Set(std::string_view key, Json member);
  void Append(Json element);
  void Erase(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

enum class UnknownKeys { kReject, kIgnore };

// Reads `json` over `value`: what it leaves out keeps its value. A record may also be written as
// an array of its fields in order ([10, 20] for a Vec2). An error names the place, as in
// `levels[3].cost: expected a whole number`.
Result<> ReadJson(const Json& json, ValueRef value, UnknownKeys unknown = UnknownKeys::kReject);
Json WriteJson(ValueRef value);
// One line for the log, with secrets masked.
std::string LogForm(ValueRef value);

template <typename T>
Result<T> FromJson(const Json& json, UnknownKeys unknown = UnknownKeys::kReject) {
  T value{};
  if (Result<> read = ReadJson(json, ValueRef::Of(value), unknown); !read) return read.GetError();
  return value;
}

template <typename T>
Result<T> ParseRecord(std::string_view text, UnknownKeys unknown = UnknownKeys::kReject) {
  const Result<Json> json = Json::Parse(text);
  if (!json) return json.GetError();
  return FromJson<T>(*json, unknown);
}

template <typename T>
Json ToJson(const T& value) {
  return WriteJson(ValueRef::Of(value));
}

}  // namespace corvanth
