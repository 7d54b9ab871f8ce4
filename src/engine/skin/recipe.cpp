/*
 * Turns a matched path or a call into a chain of links, outermost first, and answers settings from
 * it. Follow adds a link and, unless that link holds layers, hands on to Call, which binds the
 * arguments and comes back to Follow with the next recipe. Names are carried from link to link, so
 * a recipe sees its caller's names as well as its own parameters. Whatever is wrong in a rule is
 * thrown as a SkinRuleError.
 */
#include "engine/skin/recipe.h"

#include "base/maths.h"
#include "base/text.h"
#include "engine/skin/rule_error.h"

namespace corvanth {
namespace {

constexpr std::string_view kRecipeKeys[] = {"params",   "from",   "let",     "size",
                                            "slice",    "frames", "anchor",  "layers",
                                            "additive", "use",    "example", "sharpness"};
// Checked before a link is added: the 17th is rejected, which ends a recipe that uses itself,
// directly or through others.
constexpr size_t kMaxLinks = 16;

// A list is indexed round and round by a number; an object falls back on its "*" row.
const Json& RowOf(const SkinRuleBook& book, const std::string& name, const std::string& key) {
  const SkinEntry* table = Find(book.Tables(), name);
  if (!table) RejectRule("unknown table \"%s\"", name);
  const Json::Array& list = table->json.Elements();
  const std::optional<int> index = ParseInt(key);
  // In a list of three rows, "4" gives row 1 and "-1" gives row 2. An empty list is tested for
  // first, as there is nothing to divide by.
  if (index && !list.empty()) return list[FloorMod(*index, std::ssize(list))];
  const Json* row = table->json.Find(key);
  if (!row) row = table->json.Find("*");
  if (!row) RejectRule("%s has no row \"%s\"", table->place, key);
  return *row;
}

SkinNames WithMembers(SkinNames names, const Json& object) {
  // Each value is bound to the names gathered before it, so a member may use those that come
  // earlier in the object but not later ones.
  for (const auto& [name, value] : object.Members()) names = names.With(name, {value, names});
  return names;
}

// A parameter whose default is null must be given.
SkinNames WithArguments(const Json& params, std::span<const SkinTerm> arguments, SkinNames names) {
  std::optional<SkinTerm> by_name;
  // A last argument written as an object is taken as arguments by name, so one meant by position
  // needs another object after it.
  if (!arguments.empty() && arguments.back().Source().IsObject()) {
    by_name = arguments.back();
    arguments = arguments.first(arguments.size() - 1);
    for (const auto& [name, value] : by_name->Source().Members()) {
      if (!params.Find(name)) RejectRule("no parameter is called \"%s\"", name);
    }
  }
  if (arguments.size() > params.Members().size()) RejectRule("too many arguments");
  size_t index = 0;
  for (const auto& [name, fallback] : params.Members()) {
    // Later lines win: default, then position, then name. For parameters a and b, the arguments 5
    // and {"a": 7} make a 7, and b keeps its default. A default may use the parameters before it.
    SkinTerm value(fallback, names);
    if (index < arguments.size()) value = arguments[index++];
    if (by_name && (*by_name)[name]) value = (*by_name)[name];
    if (!value) RejectRule("the argument \"%s\" is missing", name);
    names = names.With(name, value);
  }
  return names;
}

}  // namespace

SkinRecipe SkinRecipe::OfRule(const SkinRuleBook& book, const SkinRuleIndex::Match& match,
                              SkinNames names) {
  for (const PathPattern::Capture& capture : match.captures) {
    names = names.WithConstant(capture.name, capture.text);
  }
  SkinRecipe recipe;
  recipe.Follow(book, *match.entry, names);
  return recipe;
}

SkinRecipe SkinRecipe::OfCall(const SkinRuleBook& book, const SkinTerm& call) {
  SkinRecipe recipe;
  recipe.Call(book, call);
  return recipe;
}

SkinTerm SkinRecipe::Setting(std::string_view key) const {
  // There is a link by now, as Follow either adds one or throws. If none gives the key, the last
  // link's missing member is returned, and the caller can ask it for a default.
  const SkinTerm* link = FindIf(links_, [&](const SkinTerm& each) { return bool(each[key]); });
  return (link ? *link : Body())[key];
}

void SkinRecipe::Follow(const SkinRuleBook& book, const SkinEntry& entry, SkinNames names) {
  place_ += (place_.empty() ? "" : ": ") + entry.place;
  AtRulePlace(entry.place, [&] {
    if (links_.size() == kMaxLinks) RejectRule("the recipe uses itself");
    for (const auto& [key, value] : entry.json.Members()) {
      if (!Contains(kRecipeKeys, key)) RejectRule("unknown key \"%s\"", key);
    }
    const SkinTerm link = WithOwnNames(book, {entry.json, names});
    // Added before the next link is followed, so the recipe that uses another comes first and its
    // settings win.
    links_.push_back(link);
    if (!entry.json.IsObject()) return Call(book, link);
    if (bool(link["use"]) == bool(link["layers"])) RejectRule("give either \"use\" or \"layers\"");
    if (link["use"]) Call(book, link["use"]);
  });
}

void SkinRecipe::Call(const SkinRuleBook& book, const SkinTerm& call) {
  // A bare name is a recipe's, even where the palette has the same word.
  const bool is_bare = call.Source().IsString() && !call.Source().AsString().starts_with('{');
  const std::vector<SkinTerm> words = is_bare ? std::vector{call} : call.List();
  if (words.empty()) RejectRule("expected a recipe's name");
  const std::string name = words[0].Text();
  const SkinEntry* entry = Find(book.Recipes(), name);
  if (!entry) RejectRule("unknown recipe \"%s\"", name);
  const SkinNames names = AtRulePlace(name, [&] {
    return WithArguments(entry->json["params"], std::span(words).subspan(1), call.Names());
  });
  Follow(book, *entry, names);
}

SkinTerm WithOwnNames(const SkinRuleBook& book, const SkinTerm& owner) {
  SkinNames names = owner.Names();
  for (const auto& [table, key] : owner["from"].Source().Members()) {
    // The key is read with the names gathered so far, so a name from one row can pick the row of a
    // later table. An object row gives its members as names; any other row goes under the table's
    // own name. "let" comes last and may use them all.
    const Json& row = RowOf(book, table, SkinTerm(key, names).Text());
    names = row.IsObject() ? WithMembers(names, row) : names.With(table, {row, names});
  }
  return owner.SeenWith(WithMembers(names, owner["let"].Source()));
}

}  // namespace corvanth
