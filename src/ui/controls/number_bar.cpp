/*
 * Draws a whole number as a row of pictures, one for each glyph. SetNumber stores the target in
 * number_ and shows it at once or rolls towards it; either way ShowNumber keeps the value on
 * screen in shown_ and redraws when it changes. Redraw takes its glyphs from ShownGlyphs, which
 * calls the virtual NumberToList and adds the unit, and the derived bars override that method for
 * clocks, experience and shortened numbers. Until a first number is written shown_ is empty, and
 * the setters change their fields without drawing.
 */
#include "ui/controls/number_bar.h"

#include <cmath>
#include <cstdlib>

#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "framework/util/english_sizes.h"

namespace corvanth {
namespace {

constexpr std::string_view kPictureSuffix = ".png";
constexpr double kRollSeconds = 0.6;
constexpr int kRollAction = 1;

// What each named glyph reads as.
std::string_view GlyphText(std::string_view glyph) {
  constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
      {"plus", "+"},  {"minus", "-"}, {"colon", ":"},  {"percent", "%"}, {"dot", "."},
      {"slash", "/"}, {"wan", "K"},   {"yi", "M"},     {"wanyi", "T"},   {"dian", "."},
      {"left", "("},  {"right", ")"}, {"exp", "EXP "}, {"jie", "Grade "}};
  for (const auto& [name, sign] : kSigns) {
    if (name == glyph) return sign;
  }
  // Digits, and names that the table lacks, read as themselves.
  return glyph;
}

// The glyphs that spell a shown text again: digits, the point and the signs.
NumberBar::Glyphs GlyphsOf(std::string_view text) {
  NumberBar::Glyphs glyphs;
  for (const char c : text) {
    if (c == '.') {
      glyphs.emplace_back("dot");
    } else if (c == '-') {
      glyphs.emplace_back("minus");
    } else if (c == '+') {
      glyphs.emplace_back("plus");
    } else {
      glyphs.emplace_back(1, c);
    }
  }
  return glyphs;
}

}  // namespace

// shown_ is still empty here, so the redraw inside SetRootPath returns before it could call the
// virtual NumberToList on a half-built object.
NumberBar::NumberBar(std::string_view root_path, NumberBarGravity gravity) : gravity_(gravity) {
  SetRootPath(root_path);
}

void NumberBar::SetRootPath(std::string_view root_path) {
  if (root_path.ends_with(kPictureSuffix)) root_path.remove_suffix(kPictureSuffix.size());
  root_path_ = root_path;
  Redraw();
}

void NumberBar::SetGravity(NumberBarGravity gravity) {
  gravity_ = gravity;
  Redraw();
}

void NumberBar::SetSpace(float space) {
  space_ = space;
  Redraw();
}

void NumberBar::SetHasPlus(bool has_plus) {
  has_plus_ = has_plus;
  Redraw();
}

void NumberBar::SetNumUnit(std::string_view unit) {
  unit_ = unit;
  Redraw();
}

void NumberBar::SetNumber(int64_t number) {
  // Compares with the target and not with shown_, so writing the same number during a roll lets
  // the roll go on.
  if (shown_ && number == number_) return;
  number_ = number;
  StopActionByTag(kRollAction);
  // The first number has nothing to roll from and appears at once.
  if (!rolls_ || !shown_) return ShowNumber(number);
  const auto roll = [this, from = static_cast<double>(*shown_)](double progress) {
    // Halfway from 10 to 15 this is 12.5, shown as 12. The last step takes number_ itself, because
    // a double cannot hold every 64-bit integer exactly.
    const double between = std::lerp(from, static_cast<double>(number_), progress);
    ShowNumber(progress < 1 ? FloorToInt64(between) : number_);
  };
  RunAction(actions::Tween(kRollSeconds, roll), kRollAction);
}

std::string NumberBar::ShownText() const {
  if (!shown_) return {};
  std::string text;
  for (const std::string& glyph : ShownGlyphs()) text += GlyphText(glyph);
  return text;
}

NumberBar::Glyphs NumberBar::NumberToList(int64_t number) const {
  Glyphs glyphs;
  if (number < 0) glyphs.emplace_back("minus");
  // Zero gets the plus as well.
  if (number >= 0 && has_plus_) glyphs.emplace_back("plus");
  // The sign is taken off in unsigned arithmetic, because the lowest int64_t has no positive
  // counterpart. For -5 the bits stand for 2^64 - 5, and 0 - bits wraps to 5.
  const auto bits = static_cast<uint64_t>(number);
  AppendDigits(glyphs, number < 0 ? 0 - bits : bits);
  return glyphs;
}

void NumberBar::AppendDigits(Glyphs& glyphs, uint64_t number, size_t least_digits) {
  const std::string digits = std::to_string(number);
  // Pads with zeros in front: 5 with two least digits becomes "0", "5".
  for (size_t count = digits.size(); count < least_digits; ++count) glyphs.emplace_back("0");
  for (const char digit : digits) glyphs.emplace_back(1, digit);
}

void NumberBar::ShowNumber(int64_t number) {
  // An empty shown_ differs from every number, so the first one is drawn even when it is 0.
  if (std::exchange(shown_, number) != number) Redraw();
}

// A count of ten thousands or hundred millions is drawn as English reads it, in thousands or
// millions: the digits move and the unit's glyph reads K or M.
NumberBar::Glyphs NumberBar::ShownGlyphs() const {
  Glyphs glyphs = NumberToList(*shown_);
  if (unit_ == "wan" || unit_ == "yi") {
    // The glyphs become text for the conversion and are spelled as glyphs again afterwards, so a
    // point or sign gets its picture's name back.
    std::string digits;
    for (const std::string& glyph : glyphs) digits += GlyphText(glyph);
    glyphs = GlyphsOf(InEnglishSizes(std::move(digits), unit_));
  }
  if (!unit_.empty()) glyphs.push_back(unit_);
  return glyphs;
}

void NumberBar::Redraw() {
  if (!shown_) return;
  const Glyphs glyphs = ShownGlyphs();

  RemoveAllChildren();
  Node& row = Add();
  float x = 0;
  for (const std::string& glyph : glyphs) {
    Sprite& picture = row.Add<Sprite>(root_path_ + glyph + std::string(kPictureSuffix));
    picture.SetAnchor({0, 0.5});
    picture.SetPosition({x, 0});
    // The width leaves out the space after the last glyph: two pictures 10 wide with a space of 2
    // stand at 0 and 12 and measure 22.
    width_ = x + picture.ContentSize().width;
    x = width_ + space_;
  }
  // Negative when the digits are wider than the node: a centred row then overhangs both sides, and
  // a right-hand one the left side.
  const float spare = ContentSize().width - width_;
  const float left = gravity_ == NumberBarGravity::Left     ? 0
                     : gravity_ == NumberBarGravity::Center ? spare / 2
                                                            : spare;
  row.SetPosition({left, ContentSize().height / 2});
}

NumberBar::Glyphs FuBenTimeNumberBar::NumberToList(int64_t seconds) const {
  // A time below 0 reads as 00:00.
  const auto total = static_cast<uint64_t>(std::max<int64_t>(seconds, 0));
  Glyphs glyphs;
  // 3,725 seconds give 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, drawn as 01:02:05.
  if (total >= 3600) {
    AppendDigits(glyphs, total / 3600, 2);
    glyphs.emplace_back("colon");
  }
  AppendDigits(glyphs, total / 60 % 60, 2);
  glyphs.emplace_back("colon");
  AppendDigits(glyphs, total % 60, 2);
  return glyphs;
}

namespace {

// The whole part of a decimal text; 0 when it does not start with a number.
int64_t FlooredPart(std::string_view text) {
  // strtod needs a terminated text, which a view does not promise, hence the copy.
  const std::string part(text);
  char* end = nullptr;
  const double value = std::strtod(part.c_str(), &end);
  if (end == part.c_str() || !std::isfinite(value)) return 0;
  return FloorToInt64(value);
}

}  // namespace

void ExpNumberBar::SetNumber(std::string_view amount_and_bonus) {
  // The search starts at the second character, so a leading minus stays with the amount: "-5-20"
  // splits into -5 and 20.
  const size_t joint = amount_and_bonus.find('-', 1);
  const std::string_view amount = amount_and_bonus.substr(0, joint);
  bonus_ = joint == std::string_view::npos ? 0 : FlooredPart(amount_and_bonus.substr(joint + 1));
  NumberBar::SetNumber(FlooredPart(amount));
  // The base returns early when the amount is unchanged, so a new bonus alone needs this redraw.
  Redraw();
}

NumberBar::Glyphs ExpNumberBar::ExpToList(int64_t amount, int64_t bonus_percent) {
  Glyphs glyphs{"exp"};
  AppendDigits(glyphs, static_cast<uint64_t>(std::max<int64_t>(amount, 0)));
  if (bonus_percent <= 0) return glyphs;
  glyphs.insert(glyphs.end(), {"left", "+"});
  AppendDigits(glyphs, static_cast<uint64_t>(bonus_percent));
  glyphs.insert(glyphs.end(), {"%", "right"});
  return glyphs;
}

ExpNumberBarTwo::Shortened ExpNumberBarTwo::Shorten(int64_t number) {
  struct Unit {
    int64_t size;
    std::string_view name;
  };
  constexpr Unit kUnits[] = {{1'000'000'000'000, "wanyi"}, {100'000'000, "yi"}, {10'000, "wan"}};
  constexpr int64_t kHundredths = 100;
  const auto whole = static_cast<uint64_t>(std::max<int64_t>(number, 0));
  Shortened shortened;
  // The units run from the largest down, and the first that fits is taken.
  for (const Unit& unit : kUnits) {
    if (whole < static_cast<uint64_t>(unit.size)) continue;
    // Integers all the way: 11,300 is 113 hundredths of a wan, never 1.12 of one.
    const uint64_t hundredths = whole / (static_cast<uint64_t>(unit.size) / kHundredths);
    AppendDigits(shortened.glyphs, hundredths, 3);
    // At least one whole unit means at least 100 hundredths, so there are three digits or more and
    // the point goes before the last two. 12,345 / 100 = 123 becomes 1.23; the rest is cut off,
    // not rounded.
    shortened.glyphs.insert(shortened.glyphs.end() - 2, "dian");
    shortened.unit = unit.name;
    return shortened;
  }
  AppendDigits(shortened.glyphs, whole);
  return shortened;
}

// Call this through the derived type: the base's SetNumber is not virtual and leaves the unit as
// it was.
void ExpNumberBarTwo::SetNumber(int64_t number) {
  SetNumUnit(Shorten(number).unit);
  NumberBar::SetNumber(number);
}

}  // namespace corvanth
