/*
 * Turns chat text from other clients into markup that can be shown, keeping a short list of tags
 * and escaping the rest. SanitizeChatContent first cuts the text to one bounded line, then walks
 * it from the front; LeadingTag decides at each step whether a permitted tag starts there. The
 * same number check also serves voice file names.
 */
#include "features/social/chat/chat_markup.h"

#include <algorithm>
#include <span>

#include "base/text.h"
#include "protocol/chat.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr int kLongestName = 32;
// Eighteen digits always fit in an int64_t, whose largest value has nineteen.
constexpr size_t kLongestNumber = 18;
constexpr size_t kLongestFaceNumber = 3;
constexpr size_t kColorDigits = 6;

using Fields = std::span<const std::string>;

bool HasOnly(std::string_view text, std::string_view characters) {
  return text.find_first_not_of(characters) == kNone;
}

bool IsNumber(std::string_view text) {
  // The empty check is needed because HasOnly is true for an empty text.
  return !text.empty() && text.size() <= kLongestNumber && HasOnly(text, "0123456789");
}

bool IsName(std::string_view text) { return CharacterCount(text) <= kLongestName; }

bool IsPlayersTag(std::string_view name, Fields fields) {
  const size_t count = fields.size();
  if (name == "face") {
    return count == 1 && IsNumber(fields[0]) && fields[0].size() <= kLongestFaceNumber;
  }
  if (name == "i") return (count == 1 || (count == 2 && fields[1].empty())) && IsNumber(fields[0]);
  if (name == "eq") return count == 2 && IsNumber(fields[0]) && HasOnly(fields[1], "0123456789-:");
  if (name == "point") {
    return count == 4 && IsName(fields[0]) && std::ranges::all_of(fields.subspan(1), IsNumber);
  }
  if (name == "r") return count == 3 && IsNumber(fields[0]) && IsName(fields[1]);
  if (name == "team") return count >= 3 && std::ranges::all_of(fields, IsName);
  return name == "wordcolor" && count == 2 && fields[0].size() == kColorDigits &&
         HasOnly(fields[0], "0123456789abcdefABCDEF");
}

// The tag that `text` begins with, if a player may send it. No tag holds another.
std::string_view LeadingTag(std::string_view text) {
  // The search starts behind the opening brace, and the first brace it meets must close the tag.
  // In "{face;{i;1}}" it meets a second opening brace, so no tag is found at the start.
  const size_t end = text.find_first_of("{}", 1);
  if (!text.starts_with('{') || end == kNone || text[end] != '}') return {};
  const std::string_view tag = text.substr(0, end + 1);
  const std::vector<std::string> parts = GetSplitData(tag);
  return !parts.empty() && IsPlayersTag(parts[0], Fields(parts).subspan(1)) ? tag : "";
}

std::string WithEscapedFields(std::string_view tag) {
  std::vector<std::string> parts = GetSplitData(tag);
  // Each part is escaped by itself, so the braces and semicolons added below are the ones that
  // give the tag its shape.
  for (std::string& part : parts) part = EscapeMarkup(part);
  return "{" + Join(parts, ";") + "}";
}

std::string OneLine(std::string_view text, int most_characters) {
  std::u32string characters = DecodeUtf8(FirstCharacters(text, most_characters));
  std::ranges::replace_if(
      characters, [](char32_t character) { return character < U' '; }, U' ');
  return EncodeUtf8(characters);
}

}  // namespace

std::vector<std::string> GetSplitData(std::string_view tag) {
  return Split(ReplaceAll(ReplaceAll(tag, "{", ""), "}", ""), ";");
}

std::string SanitizeChatContent(std::string_view content) {
  // Cut before the tags are read: a tag that the limit splits has lost its closing brace and ends
  // up as plain words.
  const std::string line = OneLine(content, COMMON_CONSTS::MAX_CHAT_MSG_LEN);
  std::string safe;
  for (std::string_view rest = line; !rest.empty();) {
    const std::string_view tag = LeadingTag(rest);
    // Looking for the next brace from position 1 makes every piece at least one character long, so
    // the loop moves on even when a refused tag's brace comes first. "hi {face;5}{b}" is taken as
    // "hi ", "{face;5}" and "{b}", and only the middle piece stays a tag.
    const std::string_view piece = tag.empty() ? rest.substr(0, rest.find('{', 1)) : tag;
    safe += tag.empty() ? EscapeMarkup(piece) : WithEscapedFields(tag);
    rest.remove_prefix(piece.size());
  }
  return safe;
}

std::string SanitizeChatName(std::string_view name) { return OneLine(name, kLongestName); }

bool IsVoiceFileName(std::string_view name) {
  constexpr std::string_view kPrefix = "sound_";
  constexpr std::string_view kSuffix = ".amr";
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kSuffix.size());
  const std::vector<std::string> numbers = Split(name, "_");
  // "sound_1700000000_42_35.amr" leaves three numbers. As they may hold digits alone, no path
  // separator gets through.
  return numbers.size() == 3 && std::ranges::all_of(numbers, IsNumber);
}

}  // namespace corvanth
