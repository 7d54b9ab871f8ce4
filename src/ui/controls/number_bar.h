#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/node.h"

namespace corvanth {

enum class NumberBarGravity { Left = 1, Center = 2, Right = 3 };

// A whole number in digit pictures, each the root path followed by its glyph. The digits are
// centred in the node's height and stand against the side that the gravity names.
class NumberBar : public Node {
 public:
  static constexpr bool kFillsPlaceholder = true;
  using Glyphs = std::vector<std::string>;

  explicit NumberBar(std::string_view root_path = "res/xui/common/num_gold_",
                     NumberBarGravity gravity = NumberBarGravity::Left);

  // "res/xui/common/num_107_", with or without ".png" after it.
  void SetRootPath(std::string_view root_path);
  const std::string& GetRootPath() const { return root_path_; }
  void SetGravity(NumberBarGravity gravity);
  void SetSpace(float space);
  void SetHasPlus(bool has_plus);
  // A glyph after the digits; empty for none.
  void SetNumUnit(std::string_view unit);
  // Later numbers count up or down to their value.
  void SetNumRoll(bool rolls) { rolls_ = rolls; }

  void SetNumber(int64_t number);
  int64_t GetNumber() const { return number_; }
  float GetNumberWidth() const { return width_; }

  std::string ShownText() const override;

 protected:
  // The glyphs from left to right: digits, or words such as "colon" and "percent".
  virtual Glyphs NumberToList(int64_t number) const;
  // What is drawn: the number's glyphs, then the unit's.
  Glyphs ShownGlyphs() const;
  bool HasPlus() const { return has_plus_; }
  // Appends the digits of a number that is not negative.
  static void AppendDigits(Glyphs& glyphs, uint64_t number, size_t least_digits = 1);

  void OnResize() override { Redraw(); }
  // Draws the shown number again, for a bar whose glyphs depend on more than the number.
  void Redraw();

 private:
  void ShowNumber(int64_t number);

  std::string root_path_;
  std::string unit_;
  NumberBarGravity gravity_;
  float space_ = 0;
  float width_ = 0;
  bool has_plus_ = false;
  bool rolls_ = false;
  int64_t number_ = 0;
  std::optional<int64_t> shown_;
};

// Seconds as "05:09", with the hours in front when there are any: the dungeon count-down's
// clock, which other windows use with digit sets of their own.
class FuBenTimeNumberBar : public NumberBar {
 public:
  using NumberBar::NumberBar;

 protected:
  Glyphs NumberToList(int64_t seconds) const override;
};

// Experience with a bonus: "exp" and the amount, then "(+50%)" when the bonus is above 0.
class ExpNumberBar : public NumberBar {
 public:
  using NumberBar::NumberBar;

  // The amount and the bonus percentage as one text joined by "-", such as "1234-50"; each part
  // is floored, and a part that is not a number counts as 0.
  void SetNumber(std::string_view amount_and_bonus);
  static Glyphs ExpToList(int64_t amount, int64_t bonus_percent);

 protected:
  Glyphs NumberToList(int64_t amount) const override { return ExpToList(amount, bonus_); }

 private:
  int64_t bonus_ = 0;
};

// A large number cut to two decimals of its unit: 12,345 as "1.23" with the unit "wan", below
// 10,000 the whole number with no unit.
class ExpNumberBarTwo : public NumberBar {
 public:
  using NumberBar::NumberBar;

  struct Shortened {
    Glyphs glyphs;
    std::string unit;  // "wan", "yi", "wanyi" or empty.
  };
  static Shortened Shorten(int64_t number);

  // Sets the unit of the number as well.
  void SetNumber(int64_t number);

 protected:
  Glyphs NumberToList(int64_t number) const override { return Shorten(number).glyphs; }
};

}  // namespace corvanth
