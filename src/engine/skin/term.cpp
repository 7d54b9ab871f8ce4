/*
 * Turns the names, formulas and braces written in a skin rule into numbers, colours, pairs and
 * text. A term carries its JSON together with the names visible where it was written, and a lookup
 * walks the chain of bindings outwards before it turns to the palette. Scopes grown from one
 * another share one SkinBindings, which has to outlive them and their terms.
 */
#include "engine/skin/term.h"

#include "base/maths.h"
#include "engine/skin/formula.h"
#include "engine/skin/rule_error.h"

namespace corvanth {
namespace {

std::string_view WithoutBraces(std::string_view text) {
  // The first } has to be the last character: "{a}" gives "a", while "{a}+{b}" keeps its braces
  // and is left for ReplaceBraces.
  const bool braced = text.starts_with('{') && text.find('}') == text.size() - 1;
  return braced ? text.substr(1, text.size() - 2) : text;
}

template <typename Replace>
std::string ReplaceBraces(std::string_view text, Replace replace) {
  std::string result;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) RejectRule("a { is not closed");
    result += text.substr(0, open);
    result += replace(text.substr(open + 1, close - open - 1));
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace

SkinNames SkinNames::With(std::string_view name, const SkinTerm& term) const {
  SkinNames inner = *this;
  inner.newest_ = static_cast<int>(store_->bindings.size());
  // The link to newest_ makes a chain, not a stack: two scopes opened from one parent both point
  // back to it and do not see each other. The name is only a view, so its characters must outlive
  // the binding.
  store_->bindings.push_back({name, term, newest_});
  return inner;
}

SkinNames SkinNames::WithConstant(std::string_view name, Json value) const {
  // A term points at its JSON, and a deque leaves its elements in place when it grows at the end,
  // so terms for earlier constants stay valid.
  return With(name, {store_->constants.emplace_back(std::move(value)), SkinNames(*store_)});
}

std::optional<SkinTerm> SkinNames::Find(std::string_view name) const {
  for (int at = newest_; at >= 0; at = store_->bindings[at].outer) {
    if (store_->bindings[at].name == name) return store_->bindings[at].term;
  }
  const Json* colour = corvanth::Find(store_->palette, name);
  return colour ? std::optional(SkinTerm(*colour, SkinNames(*store_))) : std::nullopt;
}

SkinTerm SkinNames::Get(std::string_view name) const {
  const std::optional<SkinTerm> term = Find(name);
  if (!term) RejectRule("unknown name \"%s\"", name);
  return *term;
}

SkinTerm SkinTerm::Followed() const {
  if (!json_->IsString()) return *this;
  const std::optional<SkinTerm> named = names_.Find(WithoutBraces(json_->AsString()));
  return named ? named->Followed() : *this;
}

SkinValue SkinTerm::Value() const {
  if (json_->IsNumber()) return json_->AsNumber();
  if (json_->IsBool()) return json_->AsBool() ? 1.0 : 0.0;
  if (!json_->IsString()) RejectRule("expected one value, found %s", json_->Dump());
  const std::string formula = json_->AsString();
  const std::string_view bare = WithoutBraces(formula);
  // Braces inside a longer formula are filled in first: with n at 2, "{n}+1" becomes "2+1" and is
  // then evaluated.
  if (bare.find('{') != std::string_view::npos) return EvaluateFormula(Text(), names_);
  return EvaluateFormula(bare, names_);
}

float SkinTerm::Number() const {
  constexpr double kLimit = 1e9;
  const double number = FormulaNumber(Value());
  // Written as a negated test so that NaN, which fails the comparison, is rejected too.
  if (!(std::abs(number) < kLimit)) RejectRule("%s is out of range", json_->Dump());
  return static_cast<float>(number);
}

Color SkinTerm::Colour() const { return FormulaColour(Value()); }

Vec2 SkinTerm::Pair(Vec2 fallback) const {
  const std::vector<SkinTerm> both = List();
  if (both.empty()) return fallback;
  if (both.size() > 2) RejectRule("expected [x, y], found %s", json_->Dump());
  return {both.front().Number(), both.back().Number()};
}

std::vector<SkinTerm> SkinTerm::List() const {
  const SkinTerm term = Followed();
  if (!term) return {};
  if (!term.json_->IsArray()) return {term};
  std::vector<SkinTerm> list;
  // Elements see the names from where the array was written, which Followed may have found
  // elsewhere.
  for (const Json& element : term.json_->Elements()) list.emplace_back(element, term.names_);
  return list;
}

std::string SkinTerm::Text() const {
  if (!json_->IsString() && !json_->IsNumber()) {
    RejectRule("expected a text, found %s", json_->Dump());
  }
  return ReplaceBraces(json_->AsString(), [this](std::string_view inside) {
    // A name is tried before a formula, so a named text is inserted with its own braces filled in,
    // not evaluated.
    const std::optional<SkinTerm> named = names_.Find(inside);
    return named ? named->Text() : FormulaText(EvaluateFormula(inside, names_));
  });
}

std::string FillInDrawing(std::string_view source, SkinNames names) {
  return ReplaceBraces(source, [&](std::string_view inside) {
    const SkinValue value = EvaluateFormula(inside, names);
    const Color* colour = std::get_if<Color>(&value);
    return colour ? "#" + colour->Hex() : FormulaText(value);
  });
}

}  // namespace corvanth
