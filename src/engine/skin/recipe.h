#pragma once

#include "engine/skin/rule_book.h"

namespace corvanth {

// A rule or recipe with its parameters bound. One that only `use`s another is a chain of links,
// and the first link that gives a setting holds.
class SkinRecipe {
 public:
  static SkinRecipe OfRule(const SkinRuleBook& book, const SkinRuleIndex::Match& match,
                           SkinNames names);
  // `call` is "name" or ["name", arguments in order..., {arguments by name}].
  static SkinRecipe OfCall(const SkinRuleBook& book, const SkinTerm& call);

  SkinTerm Setting(std::string_view key) const;
  // The link that holds the layers.
  const SkinTerm& Body() const { return links_.back(); }
  // The places of all the links, for an error.
  const std::string& Place() const { return place_; }

 private:
  void Follow(const SkinRuleBook& book, const SkinEntry& entry, SkinNames names);
  void Call(const SkinRuleBook& book, const SkinTerm& call);

  std::vector<SkinTerm> links_;
  std::string place_;
};

// Adds the names that a recipe or layer takes `from` tables and defines with `let`.
SkinTerm WithOwnNames(const SkinRuleBook& book, const SkinTerm& owner);

}  // namespace corvanth
