/*
 * Checks how records are read from JSON and written back, then formatting, UTF-8 text,
 * whole-number maths and content lookup, each through literal inputs with known answers. The
 * record tests share `Sample`, which nests `Step` inside a map of lists, so one parse goes through
 * defaults, an optional, a secret and numbered columns. The division and saturation tests walk
 * tables of cases under SCOPED_TRACE, so a failure shows its operands. The tests keep no state
 * between them, and the one that needs files writes them to a temporary folder.
 */
#include <gmock/gmock.h>

#include "base/color.h"
#include "base/content.h"
#include "base/files.h"
#include "base/geometry.h"
#include "base/maths.h"
#include "base/text.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// `kColumns` gathers numbered keys into one list, counting from 1: `item_1_id` and `item_2_id`
// become elements 0 and 1 of `item_ids`. The number decides the place, not the order in the text.
struct Step {
  uint8_t level = 1;
  std::vector<int> item_ids;
  FIELDS(level, item_ids)
  static constexpr ColumnName kColumns[] = {{"item_ids", "item_%d_id", 1}};
};

// A field that the JSON leaves out keeps its initializer, which is how `name` stays "unnamed"
// below.
struct Sample {
  std::string name = "unnamed";
  std::optional<int64_t> role_id;
  Color color;
  Vec2 at;
  Secret key;
  std::map<int, std::vector<Step>> steps;
  FIELDS(name, role_id, color, at, key, steps)
};

TEST(Records, ReadFromJsonAndBackWithSecretsKeptOutOfTheLog) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the id comes back intact only if
  // it never passes through one. The two item keys stand in reverse order on purpose.
  const auto sample = ParseRecord<Sample>(R"({"role_id": 9007199254740993, "color": "#10203040",
      "at": [3, 4.5], "key": "hush", "steps": {"7": [{"item_2_id": 20, "item_1_id": 10}]}})");
  ASSERT_TRUE(sample) << sample.Message();

  EXPECT_EQ(sample->name, "unnamed");
  EXPECT_EQ(sample->role_id, 9007199254740993);
  EXPECT_EQ(sample->color, (Color{0x10, 0x20, 0x30, 0x40}));
  EXPECT_EQ(sample->at, Vec2(3, 4.5));
  EXPECT_THAT(sample->steps.at(7).at(0).item_ids, ElementsAre(10, 20));
  // The record is written, read and written again; a field lost or altered on the way would make
  // the two JSON forms differ.
  EXPECT_EQ(ToJson(*ParseRecord<Sample>(ToJson(*sample).Dump())), ToJson(*sample));
  EXPECT_THAT(LogForm(ValueRef::Of(*sample)), Not(HasSubstr("hush")));
}

TEST(Records, ErrorsNameThePlace) {
  // Pairs of input and the fragment its message must contain. List places count from 0, so `[1]`
  // is the second step. 256 is one past what the `uint8_t` level holds, and `item_0_id` is unknown
  // because the columns start at 1. The 10000 open brackets must end in an error, not in exhausted
  // stack.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"steps": {"7": [{}, {"level": 256}]}})", "steps.7[1].level: the number is out of range"},
      {R"({"steps": {"7": [{"item_0_id": 1}]}})", "steps.7[0].item_0_id: unknown key"},
      {R"({"steps": {"x": []}})", "steps.x: expected a whole number as the key"},
      {R"({"role_id": 1.5})", "role_id: expected a whole number"},
      {R"({"role_id": "15"})", "role_id: expected a whole number"},  // Only tables take texts.
      {R"({"color": "red"})", "color: \"red\" is not a valid value"},
      {"{\n\"name\" 3}", "line 2"},
      {std::string(10000, '['), "nested too deeply"},
      {R"({"steps": {"7": [], "8": [], "7": []}})", "\"7\" is defined twice"},
  };
  for (const auto& [text, error] : cases) {
    const auto sample = ParseRecord<Sample>(text);
    // The expected error is printed here because a successful parse would leave no message to tell
    // the cases apart.
    ASSERT_FALSE(sample) << error;
    EXPECT_THAT(sample.Message(), HasSubstr(error));
  }
}

TEST(Format, TakesAnyPatternWithAnyArguments) {
  // Arguments bend to the pattern: `%d` cuts 2.9 down to 2, and `%s` prints 3.50 without its
  // trailing zero.
  EXPECT_EQ(Format("%s has %d of %s", "Ann", 2.9, 3.50), "Ann has 2 of 3.5");
  EXPECT_EQ(Format("%02d:%.1f%% %x", 7, 2, 255), "07:2.0% ff");
  EXPECT_EQ(Format("%d", int64_t{1} << 40), "1099511627776");
  // A text given to `%d` is printed as it is, and a `%s` with no argument left gives nothing.
  // `%n`, the `% o` inside "50% of" and a lone `%` at the end stay as literal text.
  EXPECT_EQ(Format("%d|%s|%n|50% of|%", "text"), "text||%n|50% of|%");
  // A huge field width is left as text; honouring it would build a string of nearly a billion
  // characters.
  EXPECT_EQ(Format("%999999999d", 1), "%999999999d");
}

TEST(Text, CountsAndCutsByCharacter) {
  // The three characters take 1, 3 and 4 bytes, so counting or cutting by bytes would give other
  // answers.
  EXPECT_EQ(CharacterCount("a剑😀"), 3);
  EXPECT_EQ(FirstCharacters("a剑😀", 2), "a剑");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("é剑😀")), "é剑😀");
  // In turn: a three-byte character cut short, an overlong form, an encoded surrogate, and a
  // continuation byte with no lead.
  for (const char* malformed : {"\xE5\x89", "\xC0\x80", "\xED\xA0\x80", "\x80"}) {
    EXPECT_FALSE(IsValidUtf8(malformed));
  }
}

template <typename T>
struct DivisionCase {
  T dividend = 0;
  T divisor = 0;
  T quotient = 0;
  T remainder = 0;
};

// Callers must name `T`, since it cannot be deduced from nested braces.
template <typename T>
void ExpectFloorDivision(std::initializer_list<DivisionCase<T>> cases) {
  for (const auto& [dividend, divisor, quotient, remainder] : cases) {
    SCOPED_TRACE(testing::Message() << dividend << " / " << divisor);
    EXPECT_EQ(FloorDiv(dividend, divisor), quotient);
    EXPECT_EQ(FloorMod(dividend, divisor), remainder);
  }
}

// Under UBSan an overflow on the way fails the test, even where the answer comes out right.
TEST(Maths, FloorDivisionRoundsDownAndNeverOverflows) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  // The remainder takes the divisor's sign: -7 / 2 is -4 with 1 left, as -4 * 2 + 1 = -7. A zero
  // divisor gives 0 and 0. `kMin / -1` would be one more than `kMax`, so the quotient stops at
  // `kMax` and the remainder is 0.
  ExpectFloorDivision<int>({{7, 2, 3, 1},
                            {-7, 2, -4, 1},
                            {7, -2, -4, -1},
                            {-7, -2, 3, -1},
                            {-1, 30, -1, 29},
                            {6, -3, -2, 0},
                            {5, 0, 0, 0},
                            {kMin, 0, 0, 0},
                            {kMin, 30, -71582789, 22},
                            {kMin, 7, -306783379, 5},
                            {kMin, -7, 306783378, -2},
                            {kMax, -30, -71582789, -23},
                            {kMin, kMax, -2, kMax - 1},
                            {kMax, kMin, -1, -1},
                            {kMin, kMin, 1, 0},
                            {kMin, 1, kMin, 0},
                            {kMin, -1, kMax, 0},
                            {kMax, -1, -kMax, 0}});

  // The same edges at 64 bits, where widening to `int64_t` for the calculation gives no extra
  // room.
  constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
  ExpectFloorDivision<int64_t>({{kMin64, 3, -3074457345618258603, 1},
                                {kMin64, -2, int64_t{1} << 62, 0},
                                {kMin64, kMax64, -2, kMax64 - 1},
                                {kMax64, kMin64, -1, -1},
                                {kMin64, -1, kMax64, 0}});
}

TEST(Maths, ASaturatingDifferenceStopsAtTheEndsOfItsType) {
  constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
  const struct {
    // 210 - `kMin64` passes the top and stops at `kMax64`; -2 - `kMax64` falls one below the
    // bottom and stops at `kMin64`. The last case, -1 - `kMax64`, lands exactly on `kMin64` with
    // no clamping.
    int64_t a, b, difference;
  } cases[] = {{440, 30, 410},      {210, kMin64, kMax64}, {-2, kMax64, kMin64},
               {kMin64, 1, kMin64}, {kMax64, -1, kMax64},  {-1, kMax64, kMin64}};
  for (const auto& [a, b, difference] : cases) {
    SCOPED_TRACE(testing::Message() << a << " - " << b);
    EXPECT_EQ(SaturatingSub(a, b), difference);
  }
}

TEST(Maths, ASaturatingSumStopsAtTheEndsOfItsType) {
  constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
  const struct {
    // Opposite ends cancel to -1 without clamping. The last two cases reach an end exactly, so a
    // check that clamps one step early or late shows here.
    int64_t a, b, sum;
  } cases[] = {{440, 30, 470},       {4, kMax64, kMax64},     {-4, kMin64, kMin64},
               {kMax64, kMin64, -1}, {kMax64 - 1, 1, kMax64}, {-1, kMin64 + 1, kMin64}};
  for (const auto& [a, b, sum] : cases) {
    SCOPED_TRACE(testing::Message() << a << " + " << b);
    EXPECT_EQ(SaturatingAdd(a, b), sum);
  }
}

TEST(Maths, RoundsDownForNegativeNumbersToo) {
  // A plain cast would cut -0.5 to 0, and casting 1e30 to `int` is undefined, so the result stops
  // at the largest `int`.
  EXPECT_EQ(FloorToInt(-0.5), -1);
  EXPECT_EQ(FloorToInt(1e30), std::numeric_limits<int>::max());
}

TEST(Content, StaysInsideItsRootsAndNamesBrokenFiles) {
  const TemporaryFolder folder;
  // This file really exists beside the two roots, so the refusals below come from the boundary and
  // not from a missing file.
  ASSERT_TRUE(WriteFileAtomically(folder.Path() / "outside.json", "{}"));
  ASSERT_TRUE(WriteFileAtomically(folder.Path() / "over/a.json", R"({"x": "wide"})"));
  ASSERT_TRUE(WriteFileAtomically(folder.Path() / "under/a.json", "{}"));
  const ContentRoot content({folder.Path() / "over", folder.Path() / "under"});

  EXPECT_FALSE(content.Read("../outside.json"));
  EXPECT_FALSE(content.Read((folder.Path() / "outside.json").string()));
  // Both roots hold `a.json`, but only the one under `over` has a text for `x`, so this message
  // also proves that the first root listed wins.
  EXPECT_EQ(content.ReadRecord<Vec2>("a.json").Message(), "a.json: x: expected a number");
}

}  // namespace
}  // namespace corvanth
