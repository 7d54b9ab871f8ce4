/*
 * Parses JSON text into a Json tree, writes it back and gives lenient access to its values. Parse
 * feeds the library's events to a Builder, which keeps a stack of open containers and puts each
 * finished value into the innermost one. Dump goes the other way, by copying the tree into the
 * library's ordered form. The accessors return a fallback or a shared empty value when the type
 * does not fit, so lookups can be chained without checks.
 */
#include "base/json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/maths.h"
#include "base/text.h"

namespace corvanth {
namespace {

// Deeper nesting than any of our files needs; it keeps hostile input off the stack.
constexpr size_t kMaxDepth = 64;

// Builds a Json from the library's parser events.
class Builder {
 public:
  bool null() { return Put(Json()); }
  bool boolean(bool flag) { return Put(flag); }
  bool number_integer(int64_t number) { return Put(number); }
  bool number_unsigned(uint64_t number) { return Put(number); }
  bool number_float(double number, const std::string&) { return Put(number); }
  bool string(std::string& text) { return Put(std::move(text)); }
  // JSON text has no binary values, so there is nothing to build from one.
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(true); }
  bool start_array(size_t) { return Open(false); }

  bool key(std::string& name) {
    // Adds the member with a null value; the next Put fills it in.
    open_.back().members.emplace_back(std::move(name), Json());
    return true;
  }

  bool end_object() {
    // Checked once when the object closes, by sorting, which costs less than searching all the
    // members at each new key.
    if (const std::string* twice = RepeatedName(open_.back().members)) {
      error_ = "\"" + *twice + "\" is defined twice";
      return false;
    }
    return Close(std::move(open_.back().members));
  }
  bool end_array() { return Close(std::move(open_.back().elements)); }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) {
    // The library's text starts with its own error code and may end by quoting the input.
    const std::string_view text = error.what();
    const std::string_view detail = text.substr(text.find("] ") + 2);
    error_ = detail.substr(0, detail.find("; last read"));
    return false;
  }

  // An empty `error_` means success, so every refusal that should reach the caller has to set it.
  Result<Json> Take() { return error_.empty() ? Result<Json>(std::move(root_)) : Error{error_}; }

 private:
  struct Container {
    bool is_object = false;
    Json::Object members;
    Json::Array elements;
  };

  // A key written twice would let one silently override the other.
  static const std::string* RepeatedName(const Json::Object& members) {
    // Sorts pointers to the names, so the members themselves keep the order of the file.
    std::vector<const std::string*> names;
    names.reserve(members.size());
    for (const auto& member : members) names.push_back(&member.first);
    std::ranges::sort(names, {},
                      [](const std::string* name) -> const std::string& { return *name; });
    const auto twice = std::ranges::adjacent_find(
        names, {}, [](const std::string* name) -> const std::string& { return *name; });
    return twice == names.end() ? nullptr : *twice;
  }

  bool Open(bool is_object) {
    // The check comes before the push: 64 containers may be open at once, and the 65th stops the
    // parse.
    if (open_.size() == kMaxDepth) error_ = "nested too deeply";
    open_.push_back({is_object});
    return error_.empty();
  }

  // Takes `finished` by value, so its contents have left the container before pop_back destroys
  // it. The pop comes first, so that Put sees the parent.
  bool Close(Json finished) {
    open_.pop_back();
    return Put(std::move(finished));
  }

  bool Put(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (open_.back().is_object) {
      // key() has already added the member that this value belongs to.
      open_.back().members.back().second = std::move(value);
    } else {
      open_.back().elements.push_back(std::move(value));
    }
    return true;
  }

  // The outermost container comes first; empty before and after the root value.
  std::vector<Container> open_;
  Json root_;
  std::string error_;
};

nlohmann::ordered_json ToLibrary(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  // Must come before IsNumber, which is also true for integers and would write 3 as 3.0.
  if (json.IsInteger()) return json.AsInteger();
  if (json.IsNumber()) return json.AsNumber();
  if (json.IsString()) return json.AsString();
  if (json.IsNull()) return nullptr;
  auto result = json.IsArray() ? nlohmann::ordered_json::array() : nlohmann::ordered_json::object();
  // An array has no Members and an object has no Elements, so just one of the two loops does any
  // work.
  for (const Json& element : json.Elements()) result.push_back(ToLibrary(element));
  for (const auto& [key, member] : json.Members()) result[key] = ToLibrary(member);
  return result;
}

template <typename T, typename Variant>
const T& GetOrEmpty(const Variant& value) {
  // Static, so the returned reference stays valid after the call.
  static const T kEmpty;
  const T* held = std::get_if<T>(&value);
  return held ? *held : kEmpty;
}

}  // namespace

Json::Json(Array elements) : value_(std::move(elements)) {}
Json::Json(Object members) : value_(std::move(members)) {}

Result<Json> Json::Parse(std::string_view text) {
  Builder builder;
  nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json,
                            /*strict=*/true, /*ignore_comments=*/true);
  return builder.Take();
}

std::string Json::Dump(int indent) const {
  // Bytes that are not valid UTF-8 are replaced; the library's default would throw.
  return ToLibrary(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(value_) : fallback; }

int64_t Json::AsInteger(int64_t fallback) const {
  if (IsInteger()) return std::get<int64_t>(value_);
  // Rounds down, so 2.7 gives 2. A text goes through ParseInt64 and gives the fallback if that
  // fails.
  if (IsNumber()) return FloorToInt64(std::get<double>(value_));
  return IsString() ? ParseInt64(std::get<std::string>(value_)).value_or(fallback) : fallback;
}

double Json::AsNumber(double fallback) const {
  if (IsInteger()) return static_cast<double>(std::get<int64_t>(value_));
  if (IsNumber()) return std::get<double>(value_);
  return IsString() ? ParseNumber(std::get<std::string>(value_)).value_or(fallback) : fallback;
}

// A flag, a null, an array or an object gives the empty text.
std::string Json::AsString() const {
  if (IsInteger()) return std::to_string(AsInteger());
  return IsNumber() ? NumberText(AsNumber()) : GetOrEmpty<std::string>(value_);
}

const Json::Array& Json::Elements() const { return GetOrEmpty<Array>(value_); }
const Json::Object& Json::Members() const { return GetOrEmpty<Object>(value_); }

const Json* Json::Find(std::string_view key) const {
  for (const auto& [name, member] : Members()) {
    if (name == key) return &member;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  // One shared null lets json["a"]["b"] work even when "a" is missing.
  static const Json kNull;
  const Json* member = Find(key);
  return member ? *member : kNull;
}

// Replaces a member in its place or adds it at the end. The returned reference holds until members
// are next added or erased, as they live in a vector. A value that was no object is lost.
Json& Json::Set(std::string_view key, Json member) {
  if (!IsObject()) value_ = Object();
  for (auto& [name, held] : std::get<Object>(value_)) {
    if (name == key) return held = std::move(member);
  }
  return std::get<Object>(value_).emplace_back(key, std::move(member)).second;
}

void Json::Append(Json element) {
  if (!IsArray()) value_ = Array();
  std::get<Array>(value_).push_back(std::move(element));
}

// Unlike Set and Append, leaves a value of another type as it is.
void Json::Erase(std::string_view key) {
  if (auto* members = std::get_if<Object>(&value_)) {
    std::erase_if(*members, [&](const auto& member) { return member.first == key; });
  }
}

// Types count, so 1 and 1.0 differ, and so does the order of an object's members.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace corvanth
