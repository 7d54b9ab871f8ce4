#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/result.h"

namespace corvanth {

// One element of an XML file, with checked access to its attributes. A bad attribute gives a
// harmless value and is remembered, so that a reader takes all it needs and then asks Check once.
class XmlElement {
 public:
  struct Limits {
    float least = 0;
    float most = 0;
  };

  // The root, with its children. Deeper elements are ignored.
  static Result<XmlElement> Parse(std::string_view path, std::string_view text);

  const std::string& Name() const { return name_; }
  std::span<XmlElement> Children() { return children_; }
  bool Has(std::string_view name) const;

  // Without a fallback the attribute is required.
  std::string Text(std::string_view name);
  float Number(std::string_view name, Limits limits, std::optional<float> fallback = {});
  Color Colour(std::string_view name, std::optional<Color> fallback = {});
  bool Flag(std::string_view name);
  // Separated by spaces or commas. With a `count` there are always that many.
  std::vector<float> Numbers(std::string_view name, Limits limits, size_t count = 0);
  // The place of the attribute's word, or of each of its words, among `choices`. Never empty.
  int Choice(std::string_view name, std::span<const std::string> choices);
  std::vector<int> Choices(std::string_view name, std::span<const std::string> choices);

  void Refuse(std::string_view reason);
  // The first fault, with the file and line. An attribute that nobody asked for is one.
  Result<> Check();

 private:
  struct Attribute {
    std::string name;
    std::string value;
    bool used = false;
  };

  std::vector<std::string> Words(std::string_view name);

  std::string place_;
  std::string name_;
  std::vector<Attribute> attributes_;
  std::vector<XmlElement> children_;
  std::optional<Error> fault_;
};

}  // namespace corvanth
