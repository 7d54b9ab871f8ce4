/*
 * Checks rich text first as data and then as a laid out node. The early cases turn markup into
 * runs or plain words without a node and compare the result as strings. The later ones put a
 * RichText on the headless screen and read its line count, its pieces and their bounds. There the
 * pieces are the children of the node's first child, in reading order, and the layout cases rely
 * on that shape.
 */
#include <gmock/gmock.h>

#include <random>

#include "ui/widget_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using RichTextTest = WidgetTest;

// Each run as words/colour/size, or as its picture.
std::string Describe(std::string_view markup, const RichOptions& options = {}) {
  std::string all;
  for (const RichRun& run : ParseMarkup(markup, {}, options)) {
    all += run.picture.empty()
               ? Format("[%s/%s/%d]", run.text, run.style.color.Hex(), run.style.size)
               : Format("[%s]", run.picture);
  }
  return all;
}

TEST_F(RichTextTest, ParsesBothMarkups) {
  // The last field of a tag may hold semicolons, so (1;2) stays whole. Values out of range fall
  // back: size 9999 becomes 72 and colour zz leaves ffffff. A closing font tag returns to the
  // style around it, so c is ffff00 again after b, and d is back at ffffff and 20.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a{wordcolor;1eff00;(1;2)}b", "[a/ffffff/20][(1;2)/1eff00/20][b/ffffff/20]"},
      {"{wordcolor;#ff0000;a{face;04}}", "[a/ff0000/20][res/xui/face/04.png]"},
      {"<font  size='22' font color='#ffff00'>a<font color=#00ff00>b</font>c</font>d",
       "[a/ffff00/22][b/00ff00/22][c/ffff00/22][d/ffffff/20]"},
      {"{showpos;2}{team;1;2;3}a&lt;b", "[a<b/ffffff/20]"},
      {"{face;77}", "[/77/ffffff/20]"},
      {"1 < 2 > {x} {wordcolor;ff", "[1 < 2 > {x} {wordcolor;ff/ffffff/20]"},
      {"</font><font size='9999' color='zz'>a", "[a/ffffff/72]"},
      // Tags that mark a value show nothing themselves; what is no tag stays words.
      {"<time_left>3d</time_left> <cur_value/>x <is a> <9>", "[3d x <is a> <9>/ffffff/20]"},
  };
  for (const auto& [markup, runs] : cases) EXPECT_EQ(Describe(markup), runs) << markup;
}

TEST_F(RichTextTest, OtherPlayersCannotInjectMarkup) {
  // The name could close a field, open a tag of either kind and spell an entity, so a part left
  // unescaped would change the plain text.
  const std::string name = "};{face;01}<b>&lt;";
  EXPECT_EQ(PlainTextOf(Format("{r;7;%s;0}", EscapeMarkup(name))), name);
  EXPECT_EQ(PlainTextOf(HtmlTool::GetHtml(Colored(EscapeMarkup(name), kBlack), kWhite, 24)), name);
  // As a player's text, the font tag stays words at size 20 and the image tag yields no picture.
  EXPECT_EQ(Describe("<font size='70'>a{image;../x}", {.from_player = true}),
            "[<font size='70'>a/ffffff/20]");
}

TEST_F(RichTextTest, AnyJumbleOfMarkupStaysInsideItsBox) {
  const std::string_view parts[] = {"{",         "}",        ";",  "{wordcolor;ff0000;",
                                    "{face;03}", "<b>",      "<",  "</font>",
                                    "\n",        "\xff\xe4", "龙", " ",
                                    "ab",        "{r;",      ".",  "{point;"};
  // The fixed seed gives the same 300 strings on each run, so a failure can be repeated.
  std::mt19937 random(1);
  RichText& rich = Screen().Add<RichText>();
  rich.SetBox({90, 0});
  rich.SetMaxLines(3);
  for (int round = 0; round < 300; ++round) {
    std::string markup;
    for (int i = 0; i < 30; ++i) markup += parts[random() % std::size(parts)];
    rich.Set(markup);
    // The box is 90 wide; one unit more is tolerated.
    ASSERT_LE(rich.TextSize().width, 91) << markup;
    ASSERT_LE(rich.LineCount(), 3);
  }
}

TEST_F(RichTextTest, WrapsAcrossRunsAlignsAndCuts) {
  RichText& rich = Screen().Add<RichText>("one {wordcolor;ff0000;two three} four five six");
  const auto words = [&] {
    std::vector<std::string> pieces;
    for (const auto& piece : rich.Children()[0]->Children()) pieces.push_back(piece->ShownText());
    return pieces;
  };
  EXPECT_EQ(rich.LineCount(), 1);
  // The lines become "one two", "three four" and "five six". The spaces at the two breaks belong
  // to no piece, and the height of 0 does not limit the lines.
  rich.SetBox({TextWidth("three four ", rich.Style()) + 2, 0});
  EXPECT_THAT(words(), ElementsAre("one ", "two", "three", " four", "five six"));
  EXPECT_FALSE(rich.WasCut());

  rich.SetMaxLines(2);
  rich.SetAlign(HAlign::kRight);
  EXPECT_TRUE(rich.WasCut());
  EXPECT_EQ(words().back(), "…");
  // Piece 1 is "two", the end of the first line, so right alignment puts its right edge at the
  // content's width.
  EXPECT_NEAR(rich.Children()[0]->Children()[1]->BoundsInParent().Right(), rich.ContentSize().width,
              1);
}

// A run whose last space hangs past the end of its line still starts where the run before ends.
TEST_F(RichTextTest, AHangingSpaceLeavesItsWordsWhereTheyStart) {
  RichText& rich =
      Screen().Add<RichText>("Spend {wordcolor;ffd86a;500} gold. Spent: {wordcolor;7cff6a;9000}");
  // There is room up to the colon but not for the space after it, so that space hangs and 9000
  // goes to the second line.
  rich.SetBox({TextWidth("Spend 500 gold. Spent:", rich.Style()) + 1, 0});
  ASSERT_EQ(rich.LineCount(), 2);
  const auto& pieces = rich.Children()[0]->Children();
  ASSERT_GE(pieces.size(), 3U);
  EXPECT_EQ(pieces[2]->ShownText(), " gold. Spent: ");
  EXPECT_NEAR(pieces[2]->BoundsInParent().x, pieces[1]->BoundsInParent().Right(), 0.5)
      << "the space before \"gold\" stays";
  EXPECT_NEAR(pieces[0]->BoundsInParent().x, 0, 0.5);
}

TEST_F(RichTextTest, LinksCallBack) {
  std::vector<std::string> heard;
  // The link's callback runs at a later tap, so it keeps its own copy of the field instead of the
  // item.
  const Token tag = RichTags::Instance().Register("i", [&](RichTag& item) {
    item.AddLink("[Sword]", kWhite, [&, id = item.Field(0)] { heard.push_back(id); });
  });
  Build(R"({"name": "rich_a", "w": 400})");
  Rich("rich_a").Set("Take {i;42;} or <a href='help'>ask</a>");
  Rich("rich_a").SetOnLink([&](const std::string& target) {
    heard.push_back(target);
    // Replaces the text, and with it the link, from inside that link's own callback.
    Rich("rich_a").Set("gone");
  });
  Tap("link");
  Tap("link_help");
  EXPECT_THAT(heard, ElementsAre("42", "help"));
}

}  // namespace
}  // namespace corvanth
