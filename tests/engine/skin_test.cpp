/*
 * Tests the skin, which draws pictures and animations from JSON rules, in two parts. The first
 * part writes small rule files to a temporary folder, loads them, and checks sizes, pixels, boxes
 * and error messages. The second loads the shipped skin and checks properties of its whole stock,
 * such as that each example draws something and that certain pictures differ. Rules name layers,
 * recipes, tables and art files, and a result carries either the picture or a message that says
 * where the rule went wrong.
 */
#include "engine/skin/skin.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <vector>

#include "base/content.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/graphics/compositing.h"
#include "support/expected_log.h"

namespace corvanth {
namespace {

using testing::HasSubstr;

constexpr Color kRed = Color::Rgb(0xff0000);
constexpr Color kGreen = Color::Rgb(0x00ff00);
constexpr Color kBlue = Color::Rgb(0x0000ff);

class SkinTest : public testing::Test {
 protected:
  // Gives each test a palette and one recipe. The null marks color as a parameter that must be
  // given, while side falls back to 4 and also sets the picture's size.
  SkinTest() {
    Write("base.json", R"({
      "palette": {"red": "#ff0000", "green": "#00ff00", "blue": "#0000ff"},
      "recipes": {"tile": {"params": {"color": null, "side": 4}, "size": "side", "slice": [1, 2],
                           "layers": [{"rect": 0, "fill": "color"}]}}})");
  }

  // The assertion ends just this helper, not the test that called it, so a failed write is
  // reported and the test goes on.
  void Write(const std::string& name, std::string_view text) {
    ASSERT_TRUE(WriteFileAtomically(folder_.Path() / "skin" / name, text));
  }

  // Replaces the skin of an earlier call, so a reference from that call must not be used any more.
  // Other files have to be written before this, since the folder is read here.
  const Skin& Load(std::string_view rules) {
    Write("test.json", rules);
    return skin_.emplace(ContentRoot({folder_.Path()}));
  }

  // Wraps the layers in a picture of 20x20 named p. The text goes inside a JSON array, so several
  // layers are separated by commas.
  Result<SkinPicture> DrawLayers(std::string_view layers, float density = 1) {
    return Load(Format(R"({"pictures": {"p": {"size": 20, "layers": [%s]}}})", layers))
        .Draw("p.png", density);
  }

  TemporaryFolder folder_;
  std::optional<Skin> skin_;
};

// The side of the tile tells which rule was chosen. A literal beats a range, a range beats a
// number, a number beats free text, and a longer pattern beats a shorter one that also matches. So
// a_7 gives 1, a_9 gives 2 and a_10, outside the range 5 to 9, gives 3.
TEST_F(SkinTest, TheMostSpecificRuleWinsAndNothingElseMatches) {
  const Skin& skin = Load(R"({"pictures": {"ui/": {
    "a_7": ["tile", "red", 1], "a_{n:5-9}": ["tile", "red", 2], "a_{n:#}": ["tile", "red", 3],
    "a_{any}": ["tile", "red", 4], "a_{any}_{state:on|off}": ["tile", "red", 5],
    "b_{n:#}.jpg": ["tile", "red", "n*2"], "c_{n:-2-2}.jpg": ["tile", "red", "n+3"]}}})");
  // In a_x_y_on the free part takes in x_y. In a_x_other the ending is neither on nor off, so the
  // plain free rule applies. A captured number can be used in a formula: 06 is read as 6 and
  // doubled to 12, and -2 + 3 is 1.
  const std::pair<const char*, float> cases[] = {
      {"ui/a_7.png", 1},   {"ui/a_9.png", 2},      {"ui/a_10.png", 3},
      {"ui/a_x.png", 4},   {"ui/a_x_y_on.png", 5}, {"ui/a_x_other.png", 4},
      {"ui/b_06.jpg", 12}, {"ui/c_-2.jpg", 1},     {"ui/c_2.jpg", 5}};
  for (const auto& [path, side] : cases) {
    const Result<SkinPicture> picture = skin.Measure(path);
    ASSERT_TRUE(picture) << picture.Message();
    EXPECT_EQ(picture->size.width, side) << path;
  }
  // Free text can neither be empty nor cross a folder, # takes no sign, and -3 is below its range.
  // The last path lacks the folder that the rules are listed under.
  for (const char* path : {"ui/a_.png", "ui/a_x/y.png", "ui/b_x.jpg", "ui/b_-1.jpg", "ui/c_-3.jpg",
                           "ui/a_{1}.png", "a_7.png"}) {
    EXPECT_FALSE(skin.HasRule(path)) << path;
    EXPECT_THAT(skin.Draw(path, 1).Message(), HasSubstr(path));
  }
}

TEST_F(SkinTest, TablesAndArgumentsReachARecipeInAnotherFile) {
  // The id from the path picks a row of the table, and the row's color becomes a name the recipe
  // call can use. Row 1 is green, and the row * serves all other ids.
  const Skin& skin = Load(R"({
    "tables": {"kind": {"1": {"color": "green"}, "*": {"color": "blue"}}},
    "pictures": {"{id}": {"from": {"kind": "{id}"}, "use": ["tile", "color", {"side": 6}]}}})");
  const Result<SkinPicture> picture = skin.Draw("1.png", 2);
  ASSERT_TRUE(picture) << picture.Message();
  EXPECT_EQ(picture->size, Size(6, 6));
  // Density changes the pixels but not the size: 6 units at density 2 are 12 pixels. The slice
  // stays in units as well, with 1 for the sides and 2 for top and bottom.
  EXPECT_EQ(picture->bitmap.pixels, std::vector<Color>(12 * 12, kGreen));
  EXPECT_EQ(picture->slice->right, 1);
  EXPECT_EQ(picture->slice->bottom, 2);
  EXPECT_EQ(skin.Draw("2.png", 1)->bitmap.At(0, 0), kBlue);
}

TEST_F(SkinTest, LayersLandWhereTheyArePlaced) {
  struct Case {
    const char* layers;
    std::array<int, 4> box;
  };
  // Positions are measured from the centre of the 20x20 picture, with y downwards. In the first
  // case w/4 is 5, so the centre is (15, 7) and a 4x2 rectangle starts at (13, 6). In the third,
  // the group's scale doubles the inner offset and size: 10 + 4 + 2 is 16, less half of 4 is 14.
  // The mirrored one covers 4 to 6 and 14 to 16, which makes a box 12 wide.
  const Case cases[] = {
      {R"({"rect": 0, "size": [4, 2], "at": ["w/4", -3]})", {13, 6, 4, 2}},
      {R"({"rect": 0, "size": [8, 2], "pivot": [-4, 0], "rotate": 90})", {9, 10, 2, 8}},
      {R"({"at": [4, 0], "scale": 2, "layers": [{"rect": 0, "size": 2, "at": [1, 1]}]})",
       {14, 10, 4, 4}},
      {R"({"rect": 0, "size": 2, "at": [5, 0], "mirror": "x"})", {4, 9, 12, 2}},
      {R"({"rect": 0, "size": 2, "repeat": 4, "if": "i<3", "at": ["i*3", 0]})", {9, 9, 8, 2}},
      {R"({"rect": 0, "mask": {"rect": 0, "inset": [2, 8]}})", {2, 8, 16, 4}},
      {R"({"rect": 0, "size": 4, "outline": ["red", 2]})", {6, 6, 8, 8}},
      {R"({"path": "M0 0H{w/4}V3H0Z"})", {10, 10, 5, 3}},
      {R"({"layers": [{"rect": 0, "size": 2}, {"rect": 0, "blend": "atop"}]})", {9, 9, 2, 2}},
  };
  for (const Case& each : cases) {
    const Result<SkinPicture> picture = DrawLayers(each.layers);
    ASSERT_TRUE(picture) << picture.Message();
    // The box encloses all that was painted, so it also catches a stray mark outside the expected
    // place.
    const PixelBox box = VisibleBox(picture->bitmap);
    EXPECT_EQ((std::array{box.x, box.y, box.width, box.height}), each.box) << each.layers;
  }
}

TEST_F(SkinTest, ArtFilesTakeParametersAndZDecidesWhatIsOnTop) {
  Write("art/dot.svg", R"(<svg viewBox="0 0 2 2"><path d="M0 0H1V2H0Z" fill="{color}"/></svg>)");
  // The art's left half is stretched to 10 columns, so column 9 is the last red one. It is listed
  // first and would be covered by the tile, but its z of 1 lifts it to the top.
  const Result<SkinPicture> picture =
      DrawLayers(R"({"svg": "dot", "let": {"color": "red"}, "z": 1}, ["tile", "blue"])");
  ASSERT_TRUE(picture) << picture.Message();
  EXPECT_EQ(picture->bitmap.At(9, 19), kRed);
  EXPECT_EQ(picture->bitmap.At(10, 0), kBlue);
}

TEST_F(SkinTest, APictureCountsTheColourFontGlyphsItDraws) {
  Write("glyphs.json", R"({"recipes": {"sign": {"layers": [{"emoji": "\u2b50"}]}}})");
  const struct {
    const char* layers;
    int glyphs;
  } cases[] = {
      {R"({"rect": 0}, {"text": "A"}, {"path": "M0 0H5V5Z"})", 0},
      {R"({"emoji": "\u2b50"}, {"emoji": "\u2b50", "if": 0})", 1},
      {R"({"use": "sign"}, {"use": "sign", "repeat": 2})", 3},
  };
  for (const auto& [layers, glyphs] : cases) {
    const Result<SkinPicture> picture = DrawLayers(layers);
    ASSERT_TRUE(picture) << picture.Message();
    EXPECT_EQ(picture->glyphs, glyphs) << layers;
  }
}

TEST_F(SkinTest, PenMarksKeepTheirPlaceAmongOtherLayers) {
  // The green rectangle covers the right half of the red ground, and the marks after it must lie
  // on top. The blue spot is turned first, from (5, 0) to (0, 5), and then moved by 5 to the
  // right, which puts it at pixel (15, 15). The white spot comes out green through the fill of the
  // group around it.
  const Result<SkinPicture> picture = DrawLayers(R"(
      ["flat", "red", "M-10-10H10V10H-10Z"],
      {"rect": 0, "size": [10, 20], "at": [5, 0], "fill": "green"},
      {"use": ["spot", "blue", 5, 0, 3], "rotate": 90, "at": [5, 0]},
      {"fill": "green", "layers": [["spot", "#ffffff", -5, -5, 3]]})");
  ASSERT_TRUE(picture) << picture.Message();
  EXPECT_EQ(picture->bitmap.At(5, 15), kRed);
  EXPECT_EQ(picture->bitmap.At(15, 5), kGreen);
  EXPECT_EQ(picture->bitmap.At(15, 15), kBlue);
  EXPECT_EQ(picture->bitmap.At(5, 5), kGreen);
  // A recipe call that lacks an argument names the one it misses.
  EXPECT_THAT(DrawLayers(R"(["ball", "red", 1])").Message(), HasSubstr("a radius"));
}

TEST_F(SkinTest, KeysMoveALayerOverTheFrames) {
  // The name walk_8 sets far to 8. Evenly spaced keys run from 0 to 8 and back over the whole
  // cycle, and the four frames sit at 0, 1/4, 1/2 and 3/4 of it, so x moves by 0, 4, 8 and 4. The
  // timed value stays at 0 until 1/4 and reaches 4 at 3/4, so y moves by 0, 0, 2 and 4.
  const Skin& skin = Load(R"json({"animations": {"walk_{far:#}": {
    "size": [40, 10], "frames": 4, "anchor": [0.5, 0], "additive": true,
    "layers": [{"rect": 0, "size": 2, "at": ["keys(0,far,0)", "timed(0.25,0,0.75,4)"]}]}}})json");
  const Result<SkinAnimation> animation = skin.Describe("sheet.png", "walk_8");
  ASSERT_TRUE(animation) << animation.Message();
  EXPECT_EQ(animation->frame_count, 4);
  EXPECT_EQ(animation->anchor, Vec2(0.5, 0));
  EXPECT_TRUE(animation->additive);
  std::vector<Vec2> corners;
  for (int frame = 0; frame < 4; ++frame) {
    const PixelBox box = VisibleBox(*skin.DrawFrame("sheet.png", "walk_8", frame, 1));
    corners.emplace_back(box.x, box.y);
  }
  // The 2x2 mark rests with its corner at (19, 4), one short of the centre of the 40x10 frame, and
  // the offsets are added to that.
  EXPECT_EQ(corners, (std::vector<Vec2>{{19, 4}, {23, 4}, {27, 6}, {23, 8}}));
  // Frames count from 0, so with four of them number 4 is past the end and gives an error, not a
  // wrapped frame.
  EXPECT_FALSE(skin.DrawFrame("sheet.png", "walk_8", 4, 1));
  EXPECT_THAT(skin.Describe("sheet.png", "run_8").Message(), HasSubstr("sheet.png: run_8"));
}

TEST_F(SkinTest, ABrokenLayerNamesItsFileAndPlace) {
  // Each layer breaks one rule. Two are less plain: a let value cannot refer to the name it is
  // defining, and an error inside a recipe names the recipe's own file as well as the place that
  // called it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"rect": 0, "colour": "red"})", "unknown key \"colour\""},
      {R"({"rect": 0, "oval": true})", "exactly one thing"},
      {R"({"rect": 0, "fill": "rde"})", "unknown name \"rde\""},
      {R"({"rect": 0, "fill": 3})", "expected a colour"},
      {R"({"rect": "1+"})", "cannot read the formula"},
      {R"({"rect": "1/0"})", "divides by zero"},
      {R"({"rect": "a", "let": {"a": "a"}})", "unknown name \"a\""},
      {R"({"rect": 0, "size": 99999})", "larger than"},
      {R"({"svg": "../../secret"})", "secret.svg"},
      {R"({"picture": "p.png"})", "uses itself"},
      {R"({"painter": "nobody"})", "unknown painter"},
      {R"(["tiel"])", "unknown recipe \"tiel\""},
      {R"(["tile"])", "\"color\" is missing"},
      {R"(["tile", "red", {"sid": 2}])", "no parameter is called \"sid\""},
      {R"(["tile", "nope"])", "skin/base.json: recipes[\"tile\"]: layers[0]"},
  };
  for (const auto& [layer, complaint] : cases) {
    // A valid layer goes first, so the broken one has index 1 and the message must point at it
    // rather than at the first.
    const Result<SkinPicture> picture = DrawLayers(Format(R"({"rect": 0}, %s)", layer));
    ASSERT_FALSE(picture) << layer;
    EXPECT_THAT(picture.Message(), HasSubstr("skin/test.json: pictures[\"p\"]: layers[1]"));
    EXPECT_THAT(picture.Message(), HasSubstr(complaint));
  }
}

TEST_F(SkinTest, WhatCannotBeLoadedIsLoggedAndTheRestStillDraws) {
  // The expectations are set up before the skin is loaded, as the complaints are logged during the
  // load.
  const ExpectedLog syntax("skin/broken.json");
  const ExpectedLog twice("already defined at skin/base.json");
  Write("broken.json", "{");
  // The second definition of tile is refused and the one in base.json stays in force, so the
  // picture still draws.
  const Skin& skin = Load(R"({"recipes": {"tile": "x"}, "pictures": {"p": ["tile", "red"]}})");
  EXPECT_TRUE(skin.Draw("p.png", 1));
}

// A feature's file may draw some members of a shared open family, but never take over paths that
// another file lists, or write the same family again.
TEST_F(SkinTest, AFileThatTakesOverAnothersPathsIsAnError) {
  // The range 0 to 3 lists its members, and effect_20000 is the one with n = 0, so it is already
  // taken.
  const ExpectedLog literal(
      R"(skin/other.json: animations["effect_20000"] overlaps skin/test.json: animations["effect_2000{n:0-3}"])");
  // The two families differ just in the name of their number and match the same paths.
  const ExpectedLog family(
      R"(skin/other.json: pictures["boss_{id:#}"] overlaps skin/test.json: pictures["boss_{n:#}"])");
  Write("other.json", R"({"pictures": {"boss_{id:#}": ["tile", "red"], "icon_7": ["tile", "red"]},
                          "animations": {"effect_20000": "spin"}})");
  const Skin& skin =
      Load(R"({"pictures": {"boss_{n:#}": ["tile", "red"], "icon_{n:#}": ["tile", "red"]},
                              "animations": {"effect_2000{n:0-3}": "spin"}})");
  // The family icon_{n:#} is open, so another file may give icon_7 a rule of its own without a
  // complaint.
  EXPECT_TRUE(skin.Draw("icon_7.png", 1));
}

TEST(ShippedSkinTest, EveryRuleDrawsSomething) {
  constexpr float kDensity = 0.25F;
  const Skin skin{ContentRoot()};
  // Without this check an empty list would let the loop below pass with nothing tested.
  ASSERT_FALSE(skin.ExamplePictures().empty());
  for (const std::string& path : skin.ExamplePictures()) {
    const Result<SkinPicture> picture = skin.Draw(path, kDensity);
    EXPECT_TRUE(picture) << picture.Message();
    // The result is tested before its bitmap is read, so a failed drawing is reported once by the
    // line above and is not opened here.
    EXPECT_FALSE(picture && VisibleBox(picture->bitmap).Empty()) << path;
  }
  for (const std::string& name : skin.ExampleAnimations()) {
    const Result<SkinAnimation> animation = skin.Describe("sheet", name);
    ASSERT_TRUE(animation) << animation.Message();
    // Takes the frame in the middle; for an animation of a single frame the division gives 0,
    // which is valid too.
    const Result<Bitmap> frame =
        skin.DrawFrame("sheet", name, animation->frame_count / 2, kDensity);
    EXPECT_TRUE(frame) << frame.Message();
    EXPECT_FALSE(frame && VisibleBox(*frame).Empty()) << name;
  }
}

// Icons are drawn in the skin's own hand, never typed from the colour emoji font: every picture
// of the windows, items included, but the chat's faces.
TEST(ShippedSkinTest, WindowIconsAreDrawnSigns) {
  constexpr float kDensity = 0.25F;
  constexpr std::string_view kWindows = "res/xui/";
  const std::string_view typed_by_design[] = {"res/xui/face/", "res/xui/chat/"};
  const Skin skin{ContentRoot()};
  int icons = 0;
  for (const std::string& path : skin.ExamplePictures()) {
    if (!path.starts_with(kWindows) ||
        std::ranges::any_of(typed_by_design,
                            [&](std::string_view folder) { return path.starts_with(folder); })) {
      continue;
    }
    const Result<SkinPicture> picture = skin.Draw(path, kDensity);
    ASSERT_TRUE(picture) << picture.Message();
    ++icons;
    EXPECT_EQ(picture->glyphs, 0) << path << " types from the colour emoji font";
  }
  // Guards against a changed folder name or filter that would skip nearly all pictures and leave
  // the test passing.
  EXPECT_GT(icons, 1000);
}

// Pictographs of the colour font: the blocks of symbols, dingbats, faces and pictures.
bool IsPictograph(char32_t c) {
  return (c >= 0x2300 && c <= 0x23ff) || (c >= 0x2600 && c <= 0x27bf) ||
         (c >= 0x2b00 && c <= 0x2bff) || (c >= 0x1f000 && c <= 0x1faff);
}

// Colour emoji belong to chat. Outside its files a few are left in effects and scenery; a thing
// that a player owns or buys is a drawn glyph.
TEST(ShippedSkinTest, EmojiStayInChat) {
  // An upper limit on the total over all files. Removing emoji always keeps the test passing;
  // adding some may break it.
  constexpr std::ptrdiff_t kMostOutsideChat = 50;
  std::ptrdiff_t outside_chat = 0;
  std::string counts;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(ContentRoot::ShippedFolder() / "skin")) {
    const std::filesystem::path& path = entry.path();
    // Chat files are known by the start of their file name, in whichever subfolder they lie.
    if (path.extension() != ".json" || path.filename().string().starts_with("chat")) continue;
    const Result<std::string> text = ReadFile(path);
    ASSERT_TRUE(text) << text.Message();
    const std::ptrdiff_t emoji = std::ranges::count_if(DecodeUtf8(*text), IsPictograph);
    // Collects a count for each file, so that a failure says where the emoji are.
    if (emoji > 0) counts += Format(" %s %d", path.filename().string(), static_cast<int>(emoji));
    outside_chat += emoji;
  }
  EXPECT_LE(outside_chat, kMostOutsideChat) << "emoji by file:" << counts;
}

// The seals that awaken the special looks each show the look they awaken, not one picture per line.
TEST(ShippedSkinTest, EachLookSealShowsItsOwnLook) {
  constexpr float kDensity = 0.5F;
  const Skin skin{ContentRoot()};
  std::vector<std::vector<Color>> seen;
  for (const int line : {2360, 2361, 2362, 2363, 2364}) {
    for (int look = 0; look < 4; ++look) {
      const std::string path = Format("res/xui/item/%d%d.png", line, look);
      const Result<SkinPicture> picture = skin.Draw(path, kDensity);
      ASSERT_TRUE(picture) << picture.Message();
      EXPECT_EQ(picture->glyphs, 0) << path;
      // Compares with all pictures drawn before, across lines too. The comparison is exact, so a
      // difference in one pixel is enough to pass.
      EXPECT_THAT(seen, testing::Not(testing::Contains(picture->bitmap.pixels))) << path;
      seen.push_back(picture->bitmap.pixels);
    }
  }
}

// Each of the couple's babies has a portrait of its own face, as its figure wears it, not one
// figure for all.
TEST(ShippedSkinTest, EachBabyHasAPortraitOfItsOwn) {
  constexpr float kDensity = 0.5F;
  const Skin skin{ContentRoot()};
  std::vector<std::vector<Color>> seen;
  // Pairs of a line and its number of babies: baby_0_0 to baby_0_5 and baby_1_0 to baby_1_2, nine
  // portraits in all.
  for (const auto& [line, babies] : {std::pair{0, 6}, {1, 3}}) {
    for (int baby = 0; baby < babies; ++baby) {
      const std::string path = Format("res/xui/baby/baby_%d_%d.png", line, baby);
      const Result<SkinPicture> picture = skin.Draw(path, kDensity);
      ASSERT_TRUE(picture) << picture.Message();
      EXPECT_THAT(seen, testing::Not(testing::Contains(picture->bitmap.pixels))) << path;
      seen.push_back(picture->bitmap.pixels);
    }
  }
}

TEST(ShippedSkinTest, ThreadsDrawTheSamePixels) {
  // A single skin is shared by all threads. It is declared before the futures and so outlives
  // them, which matters because the drawing refers to it.
  const Skin skin{ContentRoot()};
  const auto draw = [&] { return skin.Draw("res/samples/item_icon.png", 1)->bitmap.pixels; };
  std::vector<std::future<std::vector<Color>>> drawings;
  // The async policy forces real threads; the default could put the work off until get and run it
  // one after another.
  for (int i = 0; i < 4; ++i) drawings.push_back(std::async(std::launch::async, draw));
  // Drawn on this thread while the others may still be at work, so five drawings can overlap.
  const std::vector<Color> expected = draw();
  // Compared inside EXPECT_TRUE so that a failure does not print two whole lists of pixels.
  for (auto& drawing : drawings) EXPECT_TRUE(drawing.get() == expected);
}

}  // namespace
}  // namespace corvanth
