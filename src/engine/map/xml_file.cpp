/*
 * Copies the root element and its direct children out of the parsed XML, then serves typed values
 * from the copies. Values are read through Text, which also marks the attribute as used, so that
 * Check can report those left over. Has marks nothing. Each element keeps a fault of its own, so
 * Check has to be called on the children as well as on the root, after everything has been read.
 */
#include "engine/map/xml_file.h"

#include <charconv>
#include <pugixml.hpp>

#include "base/maths.h"

namespace corvanth {

Result<XmlElement> XmlElement::Parse(std::string_view path, std::string_view text) {
  size_t counted = 0;
  int line = 1;
  const auto place = [&](ptrdiff_t offset) {
    for (; counted < text.size() && std::cmp_less(counted, offset); ++counted) {
      line += text[counted] == '\n';
    }
    return Format("%s:%d", path, line);
  };
  const auto convert = [&](pugi::xml_node node) {
    XmlElement element;
    element.place_ = place(node.offset_debug());
    element.name_ = node.name();
    for (const pugi::xml_attribute attribute : node.attributes()) {
      element.attributes_.push_back({attribute.name(), attribute.value()});
    }
    return element;
  };

  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) return Fail("%s: %s", place(parsed.offset), parsed.description());
  XmlElement root = convert(document.document_element());
  for (const pugi::xml_node child : document.document_element().children()) {
    // Text between the elements is a child node too, and is passed over.
    if (child.type() == pugi::node_element) root.children_.push_back(convert(child));
  }
  return root;
}

bool XmlElement::Has(std::string_view name) const {
  return FindBy(attributes_, &Attribute::name, name) != nullptr;
}

std::string XmlElement::Text(std::string_view name) {
  Attribute* attribute = FindBy(attributes_, &Attribute::name, name);
  if (!attribute) {
    Refuse(Format("%s is missing", name));
    return {};
  }
  attribute->used = true;
  return attribute->value;
}

std::vector<std::string> XmlElement::Words(std::string_view name) {
  // Starting with one empty word keeps the result from ever being empty, which Number and Choice
  // rely on when they call front(). A run of separators opens one new word only, and one left
  // empty at the end is dropped: "a, b " gives "a" and "b".
  std::vector<std::string> words(1);
  for (const char letter : Text(name)) {
    if (letter != ' ' && letter != ',') {
      words.back() += letter;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.size() > 1 && words.back().empty()) words.pop_back();
  return words;
}

std::vector<float> XmlElement::Numbers(std::string_view name, Limits limits, size_t count) {
  std::vector<float> numbers;
  for (const std::string& word : Words(name)) {
    float number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The range test is negated so that NaN, which from_chars accepts, fails it as well. The test
    // on `stop` turns away trailing letters, as in "5px".
    if (error != std::errc() || stop != end || !(number >= limits.least && number <= limits.most)) {
      Refuse(Format("%s: \"%s\" is not a number from %s to %s", name, word,
                    NumberText(limits.least), NumberText(limits.most)));
      number = limits.least;
    }
    numbers.push_back(number);
  }
  if (count != 0 && numbers.size() != count) {
    Refuse(Format("%s needs %d numbers", name, count));
    // Cuts a list that is too long and fills up a short one: "1 2" with a count of 3 and a least
    // of 0 becomes 1, 2, 0.
    numbers.resize(count, limits.least);
  }
  return numbers;
}

float XmlElement::Number(std::string_view name, Limits limits, std::optional<float> fallback) {
  // The fallback is for a missing attribute only. One that is present but bad gives limits.least
  // and a fault.
  return fallback && !Has(name) ? *fallback : Numbers(name, limits, 1).front();
}

Color XmlElement::Colour(std::string_view name, std::optional<Color> fallback) {
  if (fallback && !Has(name)) return *fallback;
  const std::optional<Color> colour = Color::FromText(Text(name));
  if (!colour) Refuse(Format("%s is not a colour", name));
  return colour.value_or(kWhite);
}

bool XmlElement::Flag(std::string_view name) {
  const std::string choices[] = {"no", "yes"};
  // Asking Has first makes a missing flag mean no, without a fault.
  return Has(name) && Choice(name, choices) == 1;
}

std::vector<int> XmlElement::Choices(std::string_view name, std::span<const std::string> choices) {
  std::vector<int> places;
  for (const std::string& word : Words(name)) {
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) Refuse(Format("%s: unknown \"%s\"", name, word));
    // An unknown word counts as place 0, a valid index as long as `choices` is not empty.
    places.push_back(found == choices.end() ? 0 : static_cast<int>(found - choices.begin()));
  }
  return places;
}

int XmlElement::Choice(std::string_view name, std::span<const std::string> choices) {
  const std::vector<int> places = Choices(name, choices);
  if (places.size() > 1) Refuse(Format("%s takes one word", name));
  return places.front();
}

void XmlElement::Refuse(std::string_view reason) {
  // Only the first fault is kept. A missing number is refused by Text and then again as an empty
  // word, and the report names the real cause.
  if (!fault_) fault_ = Fail("%s: <%s> %s", place_, name_, reason);
}

Result<> XmlElement::Check() {
  if (const Attribute* unused = FindBy(attributes_, &Attribute::used, false)) {
    Refuse(Format("has no use for %s", unused->name));
  }
  if (fault_) return *fault_;
  return {};
}

}  // namespace corvanth
