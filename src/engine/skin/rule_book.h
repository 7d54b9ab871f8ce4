#pragma once

#include <map>
#include <unordered_map>

#include "base/content.h"
#include "engine/skin/path_pattern.h"
#include "engine/skin/term.h"

namespace corvanth {

// A recipe, table or rule, and where it was written.
struct SkinEntry {
  Json json;
  std::string place;
  std::string file;  // The skin file that wrote it, for telling an override from a collision.
};

// Finds the most specific rule for a path by looking up the path's own prefixes.
class SkinRuleIndex {
 public:
  struct Rule {
    PathPattern pattern;
    SkinEntry entry;
  };
  struct Match {
    const SkinEntry* entry;
    std::vector<PathPattern::Capture> captures;
  };

  Result<> Add(const std::string& pattern, SkinEntry entry);
  std::optional<Match> Find(std::string_view path) const;
  // For each rule, its "example" or else a path made from its pattern.
  std::vector<std::string> Examples() const;
  // Each rule whose example another file's rule also draws, where that hides what the other file
  // meant: a file may refine another's open family ("{name}", "{n:#}") with narrower rules, but
  // taking over a listed set of paths, or writing the same family again, is a collision.
  std::vector<std::string> Collisions() const;

 private:
  std::map<std::string, Rule> rules_;
  std::unordered_map<std::string_view, std::vector<const Rule*>> by_prefix_;
};

// All that content/skin/*.json says. What is broken is logged and left out.
class SkinRuleBook {
 public:
  using Entries = std::map<std::string, SkinEntry, std::less<>>;

  explicit SkinRuleBook(const ContentRoot& content);
  SkinRuleBook(const SkinRuleBook&) = delete;

  const SkinPalette& Palette() const { return palette_; }
  const Entries& Tables() const { return tables_; }
  const Entries& Recipes() const { return recipes_; }
  const SkinRuleIndex& Pictures() const { return pictures_; }
  const SkinRuleIndex& Animations() const { return animations_; }

 private:
  void AddFile(const std::string& file, const Json& sections);
  Result<> Add(const std::string& section, const std::string& name, SkinEntry entry);
  Result<> AddColour(const std::string& name, const Json& colour);

  SkinPalette palette_;
  Entries tables_;
  Entries recipes_;
  SkinRuleIndex pictures_;
  SkinRuleIndex animations_;
};

}  // namespace corvanth
