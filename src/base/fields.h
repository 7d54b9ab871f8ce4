#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/result.h"

// Lists a record's fields, inherited ones included. That one line gives the record a binary
// encoding, a JSON form and a log form, and costs nothing to compile until one of them is used.
//
// A field is a bool, an integer, an enum, a float or double, a string, a Secret, a Json, another
// record, a type with FromText and ToText (Color), or a vector, array, map or optional of those.
// A record may also have:
//   static constexpr ColumnName kColumns[]   where a field's name in files differs from its own
//   Result<> AfterRead()                     checks or indexes it after it was read from a file
#define FIELDS(...)                                             \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
  template <typename Sink>                                      \
  void ListFields(Sink&& sink) {                                \
    sink(__VA_ARGS__);                                          \
  }

namespace corvanth {

class Json;

// {"is_default", "default"} renames a column. {"item_ids", "item_%d_id", 1} gathers the numbered
// columns item_1_id, item_2_id ... into item_ids: a vector, an array, or a map by number.
struct ColumnName {
  std::string_view field;
  std::string_view column;
  int first_number = 0;
};

// A text that must never reach a log: a session key, a token, a sign key.
class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string text) : text_(std::move(text)) {}

  const std::string& Reveal() const { return text_; }
  bool Empty() const { return text_.empty(); }
  bool operator==(const Secret&) const = default;

 private:
  std::string text_;
};

struct TypeInfo;
// Types are reached through a function so that a record can hold a list of itself.
using TypeGetter = const TypeInfo& (*)();

struct FieldInfo {
  std::string_view name;
  size_t offset = 0;
  TypeGetter type = nullptr;
};

// A type as the codec and the readers see it. Which members are set depends on `kind`.
struct TypeInfo {
  enum class Kind {
    kBool,
    kInteger,
    kReal,
    kString,
    kSecret,
    kText,
    kJson,
    kOptional,
    kVector,
    kArray,
    kMap,
    kRecord,
  };
  using EntryVisitor = std::function<void(const void* key, void* value)>;
  // Fills in a key that the caller does not know the type of.
  using KeyReader = std::function<bool(void* key)>;

  Kind kind = Kind::kRecord;
  size_t size = 0;
  bool is_signed = false;

  // kText
  bool (*from_text)(void* object, std::string_view text) = nullptr;
  std::string (*to_text)(const void* object) = nullptr;

  // Containers. An optional holds 0 or 1 elements, and an array ignores resize.
  TypeGetter element = nullptr;
  size_t (*count)(const void* object) = nullptr;
  void (*resize)(void* object, size_t count) = nullptr;
  void* (*at)(void* object, size_t index) = nullptr;

  // kMap. `insert` gives the value under the key, or null when the key could not be read.
  TypeGetter key = nullptr;
  void (*for_each)(void* object, const EntryVisitor& visit) = nullptr;
  void* (*insert)(void* object, const KeyReader& read_key) = nullptr;

  // kRecord
  const std::type_info* id = nullptr;
  std::vector<FieldInfo> fields;
  std::span<const ColumnName> columns;
  Result<> (*after_read)(void* object) = nullptr;
};

template <typename T>
concept Record = requires { T::kFieldNames; };

template <typename T>
const TypeInfo& TypeOf();

// Any value together with its type.
struct ValueRef {
  void* address = nullptr;
  const TypeInfo* type = nullptr;

  // Those who only read a value take it the same way, so constness is theirs to keep.
  template <typename T>
  static ValueRef Of(const T& value) {
    return {const_cast<T*>(&value), &TypeOf<T>()};
  }

  template <typename T>
  T& As() const {
    return *static_cast<T*>(address);
  }

  // kInteger. Setting fails when the number does not fit the type.
  int64_t GetInteger() const;
  bool SetInteger(int64_t number) const;
  // kReal
  double GetReal() const;
  void SetReal(double number) const;
  // kOptional, kVector, kArray
  size_t Count() const { return type->count(address); }
  ValueRef Element(size_t index) const { return {type->at(address, index), &type->element()}; }
  // kRecord
  ValueRef Field(const FieldInfo& field) const {
    return {static_cast<std::byte*>(address) + field.offset, &field.type()};
  }
};

namespace fields_detail {

using Kind = TypeInfo::Kind;

std::vector<FieldInfo> NameFields(std::string_view names, std::vector<FieldInfo> fields);

template <typename T>
T& Cast(const void* object) {
  return *static_cast<T*>(const_cast<void*>(object));
}

template <typename T>
TypeInfo DescribeRecord() {
  TypeInfo info{.kind = Kind::kRecord, .size = sizeof(T), .id = &typeid(T)};
  T sample{};
  sample.ListFields([&]<typename... Field>(Field&... field) {
    [[maybe_unused]] const auto offset = [&](const void* address) {
      return static_cast<size_t>(static_cast<const char*>(address) -
                                 reinterpret_cast<const char*>(&sample));
    };
    info.fields = NameFields(T::kFieldNames, {FieldInfo{{}, offset(&field), &TypeOf<Field>}...});
  });
  if constexpr (requires { T::kColumns; }) info.columns = T::kColumns;
  if constexpr (requires { sample.AfterRead(); }) {
    info.after_read = [](void* object) -> Result<> { return Cast<T>(object).AfterRead(); };
  }
  return info;
}

template <typename T>
TypeInfo Describe(T*) {
  if constexpr (std::is_same_v<T, Json>) {
    return {.kind = Kind::kJson};
  } else if constexpr (std::is_same_v<T, bool>) {
    return {.kind = Kind::kBool, .size = 1};
  } else if constexpr (std::is_enum_v<T>) {
    return TypeOf<std::underlying_type_t<T>>();
  } else if constexpr (std::is_integral_v<T>) {
    return {.kind = Kind::kInteger, .size = sizeof(T), .is_signed = std::is_signed_v<T>};
  } else if constexpr (std::is_floating_point_v<T>) {
    return {.kind = Kind::kReal, .size = sizeof(T)};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {.kind = Kind::kString};
  } else if constexpr (std::is_same_v<T, Secret>) {
    return {.kind = Kind::kSecret};
  } else if constexpr (Record<T>) {
    return DescribeRecord<T>();
  } else {
    const auto from_text = [](void* object, std::string_view text) {
      std::optional<T> parsed = T::FromText(text);
      if (parsed) Cast<T>(object) = std::move(*parsed);
      return parsed.has_value();
    };
    return {.kind = Kind::kText,
            .from_text = from_text,
            .to_text = [](const void* object) -> std::string { return Cast<T>(object).ToText(); }};
  }
}

template <typename E>
TypeInfo Describe(std::vector<E>*) {
  static_assert(!std::is_same_v<E, bool>, "vector<bool> has no elements to point at");
  using T = std::vector<E>;
  return {.kind = Kind::kVector,
          .element = &TypeOf<E>,
          .count = [](const void* object) { return Cast<T>(object).size(); },
          .resize = [](void* object, size_t count) { Cast<T>(object).resize(count); },
          .at = [](void* object, size_t index) -> void* { return &Cast<T>(object)[index]; }};
}

template <typename E, size_t N>
TypeInfo Describe(std::array<E, N>*) {
  using T = std::array<E, N>;
  return {.kind = Kind::kArray,
          .element = &TypeOf<E>,
          .count = [](const void*) { return N; },
          .resize = [](void*, size_t) {},
          .at = [](void* object, size_t index) -> void* { return &Cast<T>(object)[index]; }};
}

template <typename E>
TypeInfo Describe(std::optional<E>*) {
  using T = std::optional<E>;
  const auto resize = [](void* object, size_t count) {
    T& held = Cast<T>(object);
    if (count == 0) held.reset();
    if (count != 0 && !held) held = E{};
  };
  return {.kind = Kind::kOptional,
          .element = &TypeOf<E>,
          .count = [](const void* object) -> size_t { return Cast<T>(object) ? 1 : 0; },
          .resize = resize,
          .at = [](void* object, size_t) -> void* { return &*Cast<T>(object); }};
}

template <typename K, typename V, typename Less>
TypeInfo Describe(std::map<K, V, Less>*) {
  using T = std::map<K, V, Less>;
  const auto for_each = [](void* object, const TypeInfo::EntryVisitor& visit) {
    for (auto& [key, value] : Cast<T>(object)) visit(&key, &value);
  };
  const auto insert = [](void* object, const TypeInfo::KeyReader& read_key) -> void* {
    K key{};
    return read_key(&key) ? &Cast<T>(object)[key] : nullptr;
  };
  return {.kind = Kind::kMap,
          .element = &TypeOf<V>,
          .count = [](const void* object) { return Cast<T>(object).size(); },
          .resize = [](void* object, size_t) { Cast<T>(object).clear(); },
          .key = &TypeOf<K>,
          .for_each = for_each,
          .insert = insert};
}

}  // namespace fields_detail

template <typename T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = fields_detail::Describe(static_cast<T*>(nullptr));
  return info;
}

}  // namespace corvanth
