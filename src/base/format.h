#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace corvanth {

// One argument of Format. It only borrows a text, so it must not outlive the call.
struct FormatArg {
  FormatArg(const char* text) : value(std::string_view(text)) {}
  FormatArg(std::string_view text) : value(text) {}
  FormatArg(const std::string& text) : value(std::string_view(text)) {}
  FormatArg(double number) : value(number) {}
  template <typename T>
    requires std::integral<T> || std::is_enum_v<T>
  FormatArg(T number) : value(static_cast<int64_t>(number)) {}

  std::variant<int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

// printf's notation (%s %d %02d %.1f %x %%), safe with any pattern and any arguments, because most
// patterns come from data. An argument is converted to what its place asks for: %s prints numbers
// and %d rounds down. A place without an argument stays empty, and a stray % stays as it is.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list{FormatArg(args)...};
  return FormatList(pattern, {list.begin(), list.size()});
}

// A number as players read it: no exponent, no trailing zeros ("3", "2.5").
std::string NumberText(double number);

}  // namespace corvanth
