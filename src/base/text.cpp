/*
 * Splits, trims, parses and decodes text without regard to locale. The number parsers share
 * ParseWhole, and the functions that read UTF-8 all go through DecodeFirst, so they agree on what
 * is malformed. PopCharacter turns a failed decode into one replacement character and one byte of
 * progress, which keeps the loops built on it finite.
 */
#include "base/text.h"

#include <charconv>
#include <cmath>

namespace corvanth {
namespace {

// The last is the ideographic space.
constexpr std::u32string_view kWhiteSpace = U" \t\n\v\f\r\u3000";

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
  text = Trim(text);
  T value{};
  const char* end = text.data() + text.size();
  // Overflow comes back as an error, and parsing stops at the first character that does not fit: "
  // 42 " gives 42, while "4 2" stops at the space and gives nothing.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

struct Decoded {
  char32_t character;
  size_t length;
};

// `text` must not be empty. Gives nothing for a stray continuation byte, a sequence cut short or
// longer than its character needs, a surrogate, or a value past U+10FFFF.
std::optional<Decoded> DecodeFirst(std::string_view text) {
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return Decoded{lead, 1};
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC0 || lead > 0xF4 || text.size() < length) return std::nullopt;
  // The mask keeps the lead byte's payload. For E3 81 82 it is 0x0F, so `character` goes from 3 to
  // 0xC1 to 0x3042.
  char32_t character = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80) return std::nullopt;
    character = (character << 6) | (text[i] & 0x3F);
  }
  const bool is_surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kSmallestOfLength[length] || character > 0x10FFFF || is_surrogate) {
    return std::nullopt;
  }
  return Decoded{character, length};
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  // An empty separator would be found at 0 forever, so it skips the loop and leaves the text as
  // one piece.
  for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<int> SplitInts(std::string_view text, std::string_view separator) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, separator)) {
    if (const auto number = ParseInt(piece)) numbers.push_back(*number);
  }
  return numbers;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Replacements are not searched again: "aaa" with "aa" replaced by "b" gives "ba". An empty `from`
// changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

// from_chars also accepts "inf" and "nan", which are refused here.
std::optional<double> ParseNumber(std::string_view text) {
  const std::optional<double> number = ParseWhole<double>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

char32_t PopCharacter(std::string_view& text) {
  const Decoded first = DecodeFirst(text).value_or(Decoded{kReplacementCharacter, 1});
  text.remove_prefix(first.length);
  return first.character;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += PopCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t c : characters) {
    const int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // For 0x3042, `trailing` is 2: the lead byte is 0xE0 | 3, and the loop adds 0x81 and 0x82.
    text += static_cast<char>(kLeadBits[trailing] | (c >> (6 * trailing)));
    for (int i = trailing - 1; i >= 0; --i)
      text += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
  }
  return text;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    // PopCharacter would not do here: its result cannot tell a malformed byte from a genuine
    // U+FFFD.
    const std::optional<Decoded> first = DecodeFirst(text);
    if (!first) return false;
    text.remove_prefix(first->length);
  }
  return true;
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) PopCharacter(text);
  return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  std::string_view rest = text;
  for (int i = 0; i < count && !rest.empty(); ++i) PopCharacter(rest);
  // Cutting by the bytes consumed never splits a well-formed character. A count of 0 or less gives
  // an empty view.
  return text.substr(0, text.size() - rest.size());
}

// Malformed bytes come back as encoded U+FFFD, so the result can be longer than the text.
std::string WithoutWhiteSpace(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t c) { return kWhiteSpace.find(c) != kWhiteSpace.npos; });
  return EncodeUtf8(characters);
}

}  // namespace corvanth
