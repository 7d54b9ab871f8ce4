#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvanth {

// The pieces between separators, empty ones included. An empty text has no pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The pieces that are whole numbers.
std::vector<int> SplitInts(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// ASCII letters only.
std::string ToLower(std::string_view text);

// These take the whole text or nothing: "12x" is not a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// UTF-8. A malformed byte counts as one character, U+FFFD.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
// Takes the first character off a text that is not empty.
char32_t PopCharacter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
bool IsValidUtf8(std::string_view text);
int CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, int count);
// Without ASCII white space and the ideographic space (U+3000).
std::string WithoutWhiteSpace(std::string_view text);

}  // namespace corvanth
