#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/json.h"

namespace corvanth {

using SkinValue = std::variant<double, Color, std::string>;
using SkinPalette = std::map<std::string, Json, std::less<>>;

class SkinTerm;
struct SkinBindings;

// The names visible at one place in a rule. A name sees only those bound before it, so no
// definition can go round in a circle. Cheap to copy.
class SkinNames {
 public:
  explicit SkinNames(SkinBindings& store) : store_(&store) {}

  [[nodiscard]] SkinNames With(std::string_view name, const SkinTerm& term) const;
  [[nodiscard]] SkinNames WithConstant(std::string_view name, Json value) const;
  // The innermost binding, or else the palette's.
  std::optional<SkinTerm> Find(std::string_view name) const;
  SkinTerm Get(std::string_view name) const;

 private:
  SkinBindings* store_;
  int newest_ = -1;
};

// A piece of a rule with the names that it sees, worked out only when it is read. The readers
// reject what does not fit.
class SkinTerm {
 public:
  SkinTerm(const Json& json, SkinNames names) : json_(&json), names_(names) {}

  // False for a member that was left out.
  explicit operator bool() const { return !json_->IsNull(); }
  const Json& Source() const { return *json_; }
  SkinNames Names() const { return names_; }
  SkinTerm SeenWith(SkinNames names) const { return {*json_, names}; }
  SkinTerm operator[](std::string_view key) const { return {(*json_)[key], names_}; }
  // What a term that is only a name, with or without braces, stands for.
  SkinTerm Followed() const;

  SkinValue Value() const;
  float Number() const;
  float Number(float fallback) const { return *this ? Number() : fallback; }
  Color Colour() const;
  // [x, y], or one number for both.
  Vec2 Pair(Vec2 fallback) const;
  // An array's elements; anything else is a list of one, and a missing member of none.
  std::vector<SkinTerm> List() const;
  // With each {name} replaced by its text and each {formula} by its result.
  std::string Text() const;

 private:
  const Json* json_;
  SkinNames names_;
};

// Holds every name bound during one drawing.
struct SkinBindings {
  struct Binding {
    std::string_view name;
    SkinTerm term;
    int outer;
  };

  const SkinPalette& palette;
  std::vector<Binding> bindings;
  std::deque<Json> constants;
};

// Replaces each {formula} in SVG source, where even a bare name is worked out.
std::string FillInDrawing(std::string_view source, SkinNames names);

}  // namespace corvanth
