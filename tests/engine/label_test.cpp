/*
 * Checks how labels measure, break, fit and draw their text. Measuring is tested on the text
 * functions and on a label's reported sizes; drawing is tested on screenshots, in which Ink()
 * finds the pixels near a given colour and turns them into a box in points. As that box is in
 * points, the same numbers hold at each density.
 */
#include "engine/nodes/label.h"

#include "support/engine_fixture.h"

namespace corvanth {
namespace {

class LabelTest : public EngineTest {
 protected:
  // The box round the pixels of about that colour, in points.
  static Rect Ink(Color color) {
    const Bitmap shot = Stage::Instance().Screenshot();
    const float pixel = 1 / Stage::Instance().Density();
    std::optional<Rect> ink;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        const Color at = shot.At(x, y);
        // Blue is left out, so colours that differ in blue alone count as the same; white, red and
        // green are each at least 255 apart and can't be mixed up.
        if (std::abs(at.r - color.r) + std::abs(at.g - color.g) > 120) continue;
        // Bitmap rows run down from the top while points run up from the bottom, hence the flip.
        const Rect dot(x * pixel, (shot.height - 1 - y) * pixel, pixel, pixel);
        ink = ink.value_or(dot).Union(dot);
      }
    }
    return ink.value_or(Rect());
  }

  const TextStyle style_;
};

TEST_F(LabelTest, MeasuresChineseSquareAndKernsLatin) {
  EXPECT_NEAR(TextWidth("江湖", style_), 40, 0.01);
  // The pair must be narrower than its two letters apart by more than half a point, which only
  // kerning brings about.
  EXPECT_LT(TextWidth("To", style_), TextWidth("T", style_) + TextWidth("o", style_) - 0.5);
  EXPECT_GT(TextWidth("To", {.bold = true}), TextWidth("To", style_));
}

TEST_F(LabelTest, BreaksLinesWhereReadersExpect) {
  struct Case {
    // The room is given as a text whose width is the space allowed, and line is the part of the
    // text expected to fit.
    std::string_view text, room, line;
    bool may_split_word = false;
  };
  // A break falls after a space, which may itself hang over the edge. A word too long gives
  // nothing unless it may be split; then at least one character is taken, even with no room. A
  // full stop may not start a line, so it pulls the character before it down.
  for (const Case& each :
       {Case{"one two three", "one two th", "one two "},
        Case{"one two three", "one two", "one two "}, Case{"unbreakable", "unbr", ""},
        Case{"unbreakable", "unbr", "unbr", true}, Case{"江湖", "", "江", true},
        Case{"一二三四", "一二三", "一二三"}, Case{"一二三。四", "一二三", "一二"}}) {
    const size_t length =
        FitOnLine(each.text, style_, TextWidth(each.room, style_), each.may_split_word);
    EXPECT_EQ(each.text.substr(0, length), each.line);
  }
}

TEST_F(LabelTest, FitsItsBoxOrSaysThatItCannot) {
  auto& label = Screen().Add<Label>("一二三四五");
  EXPECT_EQ(label.ContentSize(), Size(100, 24));

  label.SetBox({80, 24});
  EXPECT_NEAR(label.TextSize().width, 80, 0.01);
  EXPECT_FALSE(label.TextOverflows());
  label.SetContentSize({40, 24});
  EXPECT_TRUE(label.TextOverflows());

  // Two characters of 20 points fit in 40, so five take three lines of 24, which is 72; a height
  // of 0 lets the box grow to that.
  label.SetBox({40, 0}, Label::Overflow::kWrap);
  EXPECT_EQ(label.ContentSize(), Size(40, 72));
  label.SetBox({40, 48}, Label::Overflow::kWrap);
  EXPECT_TRUE(label.TextOverflows());

  label.SetBox({70, 24}, Label::Overflow::kEllipsis);
  EXPECT_EQ(label.TextSize().width, TextWidth("一二…", style_));
}

TEST_F(LabelTest, DrawsAlignedAndOutlinedAlikeAtEveryDensity) {
  const Color red{255, 0, 0};
  auto& label = Screen().Add<Label>("国H", TextStyle{.outline = 2, .outline_color = red});
  label.SetFrame({100, 100, 200, 50});
  label.SetAlign(HAlign::kRight);
  for (const int height : {768, 1200}) {
    Stage::Instance().Resize(height * 3 / 2, height);
    const Rect letters = Ink(kWhite);
    // The frame ends at 300, and the outline takes up the last 2 points.
    EXPECT_NEAR(letters.Right(), 298, 2);
    EXPECT_NEAR(letters.Center().y, 125, 1.5);
    EXPECT_NEAR(Ink(red).width, letters.width + 4, 1.5);
  }
}

// A drawn text keeps a picture of its letters, which must follow its colours and alpha.
TEST_F(LabelTest, TakesNewColoursAndFadesAfterItWasDrawn) {
  const Color red{255, 0, 0};
  const Color green{0, 255, 0};
  const Color half_white{128, 128, 128};
  auto& label =
      Screen().Add<Label>("HHH", TextStyle{.size = 40, .outline = 2, .outline_color = red});
  label.SetPosition({200, 200});
  EXPECT_FALSE(Ink(kWhite).Empty());

  label.SetColor(green);
  EXPECT_TRUE(Ink(kWhite).Empty());
  EXPECT_FALSE(Ink(green).Empty());
  EXPECT_FALSE(Ink(red).Empty());

  label.SetColor(kWhite.WithAlpha(128));
  EXPECT_TRUE(Ink(green).Empty());
  // At half alpha the letters come out near 128, too far from full white to be counted as it.
  EXPECT_TRUE(Ink(kWhite).Empty());
  EXPECT_FALSE(Ink(half_white).Empty());
}

}  // namespace
}  // namespace corvanth
