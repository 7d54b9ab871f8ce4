/*
 * Loads the skin files into a palette, tables, recipes and two rule indexes, and finds the rule
 * that draws a given path. The constructor reads the files, AddFile splits each into entries, and
 * Add puts an entry into the store for its section; one that fails is logged and the rest still
 * load. Once all files are in, the indexes are searched for overlapping rules from different
 * files, which are logged but kept.
 */
#include "engine/skin/rule_book.h"

#include <set>

#include "base/log.h"
#include "base/maths.h"

namespace corvanth {
namespace {

Result<> AddOnce(SkinRuleBook::Entries& entries, const std::string& name, SkinEntry entry) {
  // try_emplace leaves a present entry as it is, so the first definition stays and the error names
  // its place.
  const auto [earlier, added] = entries.try_emplace(name, std::move(entry));
  if (!added) return Fail("already defined at %s", earlier->second.place);
  return {};
}

// One rule narrows the other's family of any name or number: the usual way for a feature's skin
// to draw some members of a family that a shared skin draws alike.
bool RefinesAnOpenFamily(const PathPattern& one, const PathPattern& other) {
  // Of two equally specific rules neither is the narrower, so they cannot count as a refinement.
  if (one.Specificity() == other.Specificity()) return false;
  const PathPattern& broader = one.Specificity() < other.Specificity() ? one : other;
  return !broader.IsBounded();
}

bool IsColour(const Json& json) {
  return json.AsString().starts_with('#') && Color::FromText(json.AsString());
}

}  // namespace

Result<> SkinRuleIndex::Add(const std::string& pattern, SkinEntry entry) {
  Result<PathPattern> parsed = PathPattern::Parse(pattern);
  if (!parsed) return parsed.GetError();
  // Nodes of a std::map never move, so by_prefix_ can keep pointers to the rules, and views of
  // their prefixes, while more are added. A copy of the index would still point into the old map.
  // If the pattern is already present, `rule` below is the earlier one.
  const auto [at, added] = rules_.try_emplace(pattern, Rule{std::move(*parsed), std::move(entry)});
  const Rule& rule = at->second;
  if (!added) return Fail("already defined at %s", rule.entry.place);
  by_prefix_[rule.pattern.Prefix()].push_back(&rule);
  return {};
}

std::optional<SkinRuleIndex::Match> SkinRuleIndex::Find(std::string_view path) const {
  std::optional<Match> best;
  std::pair<int, int> best_specificity;
  // Every prefix is tried, from the empty one to the whole path: "ui/a" takes five lookups however
  // many rules there are, and a rule filed under "ui/" turns up at the fourth.
  for (size_t length = 0; length <= path.size(); ++length) {
    const auto* candidates = corvanth::Find(by_prefix_, path.substr(0, length));
    if (!candidates) continue;
    for (const Rule* rule : *candidates) {
      // Only a less specific rule is skipped, so of two equally specific matches the one tried
      // later wins: the one with the longer prefix or, under the same prefix, the one added later.
      if (best && rule->pattern.Specificity() < best_specificity) continue;
      if (auto captures = rule->pattern.Match(path)) {
        best = Match{&rule->entry, std::move(*captures)};
        best_specificity = rule->pattern.Specificity();
      }
    }
  }
  return best;
}

std::vector<std::string> SkinRuleIndex::Examples() const {
  std::vector<std::string> paths;
  for (const auto& [pattern, rule] : rules_) {
    const Json* example = rule.entry.json.Find("example");
    paths.push_back(example ? example->AsString() : rule.pattern.Example());
  }
  return paths;
}

std::vector<std::string> SkinRuleIndex::Collisions() const {
  std::set<std::pair<std::string_view, std::string_view>> pairs;  // Each pair once.
  for (const auto& [pattern, rule] : rules_) {
    // Made from the pattern even where the rule has its own "example". This one path stands for
    // the rule: an overlap counts when another rule matches it.
    const std::string example = rule.pattern.Example();
    for (size_t length = 0; length <= example.size(); ++length) {
      const auto* candidates =
          corvanth::Find(by_prefix_, std::string_view(example).substr(0, length));
      if (!candidates) continue;
      for (const Rule* other : *candidates) {
        // Rules of one file may overlap. The same test leaves out the rule itself, which its own
        // example finds again.
        if (other->entry.file == rule.entry.file || !other->pattern.Match(example)) continue;
        if (RefinesAnOpenFamily(rule.pattern, other->pattern)) continue;
        // Putting the two places in order makes a single pair of an overlap found from both sides.
        pairs.insert(std::minmax<std::string_view>(rule.entry.place, other->entry.place));
      }
    }
  }
  std::vector<std::string> found;
  for (const auto& [one, other] : pairs) found.push_back(Format("%s overlaps %s", one, other));
  return found;
}

SkinRuleBook::SkinRuleBook(const ContentRoot& content) {
  // Files in skin are added before those in skin/figures, and where two define the same name, the
  // one added first holds.
  std::vector<std::string> files = content.List("skin", ".json");
  std::ranges::copy(content.List("skin/figures", ".json"), std::back_inserter(files));
  for (const std::string& file : files) {
    if (const Result<Json> sections = content.ReadJson(file)) {
      AddFile(file, *sections);
    } else {
      ErrorLog("[Skin] %s", sections.Message());
    }
  }
  for (const SkinRuleIndex* rules : {&pictures_, &animations_}) {
    for (const std::string& collision : rules->Collisions()) ErrorLog("[Skin] %s", collision);
  }
}

void SkinRuleBook::AddFile(const std::string& file, const Json& sections) {
  const auto add = [&](const std::string& section, const std::string& name, const Json& json) {
    const std::string place = Format("%s: %s[\"%s\"]", file, section, name);
    const Result<> added = Add(section, name, {json, place, file});
    if (!added) ErrorLog("[Skin] %s: %s", place, added.Message());
  };
  if (!sections.IsObject()) ErrorLog("[Skin] %s: expected an object of sections", file);
  for (const auto& [section, entries] : sections.Members()) {
    if (!entries.IsObject()) ErrorLog("[Skin] %s: %s: expected an object", file, section);
    for (const auto& [name, json] : entries.Members()) {
      if (!name.ends_with('/')) {
        add(section, name, json);
        continue;
      }
      // A name that ends in a slash is a group: "ui/" with a member "gem" adds "ui/gem". This
      // works in every section, but one level deep, as the joined name is not split again.
      for (const auto& [leaf, rule] : json.Members()) add(section, name + leaf, rule);
    }
  }
}

Result<> SkinRuleBook::Add(const std::string& section, const std::string& name, SkinEntry entry) {
  if (section == "palette") return AddColour(name, entry.json);
  if (section == "tables") return AddOnce(tables_, name, std::move(entry));
  if (section == "recipes") return AddOnce(recipes_, name, std::move(entry));
  if (section == "animations") return animations_.Add(name, std::move(entry));
  if (section != "pictures") return Fail("unknown section");
  // A dot anywhere in the name counts as an extension. "ui/gem" is stored as "ui/gem.png", so
  // writing both is a duplicate.
  const bool has_extension = name.find('.') != std::string::npos;
  return pictures_.Add(has_extension ? name : name + ".png", std::move(entry));
}

Result<> SkinRuleBook::AddColour(const std::string& name, const Json& colour) {
  const bool sound =
      colour.IsArray() ? std::ranges::all_of(colour.Elements(), IsColour) : IsColour(colour);
  if (!sound) return Fail("expected \"#rrggbb\" or a list of them");
  if (!palette_.try_emplace(name, colour).second) return Fail("already in the palette");
  return {};
}

}  // namespace corvanth
