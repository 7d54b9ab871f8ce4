/*
 * Checks the 32-entry flag lists that `bit::d2b` makes from a number, and the replacing of text
 * between tags. Both tests compare literal inputs with literal results, so they need no fixture or
 * set-up.
 */
#include <gtest/gtest.h>

#include "base/bit.h"
#include "base/xml_util.h"

namespace corvanth {
namespace {

TEST(FlagWordTest, EntriesRunFromTheHighestBitAndReadBitNAt32LessN) {
  // Bits 0, 1 and 3 are set. Bit n is entry 32 - n, so bit 3 is read at entry 29. Entries outside
  // 1 to 32 read as 0.
  const bit::FlagList flags = bit::d2b(0b1011);
  EXPECT_EQ(bit::Entry(flags, 32), 1) << "bit 0";
  EXPECT_EQ(bit::Entry(flags, 31), 1) << "bit 1";
  EXPECT_EQ(bit::Entry(flags, 30), 0) << "bit 2";
  EXPECT_EQ(bit::Entry(flags, 29), 1) << "bit 3";
  EXPECT_EQ(bit::Entry(bit::d2b(int64_t{1} << 31), 1), 1) << "the highest flag is entry 1";
  for (const int64_t outside : {0, -1, 33, 1000}) {
    EXPECT_EQ(bit::Entry(bit::d2b(-1), outside), 0) << outside;
  }
  EXPECT_TRUE(bit::Flag(0b100, 2));
  EXPECT_FALSE(bit::Flag(0b100, 1));
  EXPECT_FALSE(bit::Flag(-1, 32)) << "no 33rd flag";
  EXPECT_FALSE(bit::Flag(-1, -1));
  EXPECT_EQ(bit::d2b1n(0b1011), 3);
  EXPECT_EQ(bit::d2b1n(-1), 32) << "only the word's 32 flags count";
  EXPECT_EQ(bit::d2b1n(int64_t{1} << 40), 0);
}

TEST(TagContentTest, ReplacesWhatStandsBetweenTheTagsAndKeepsTheRest) {
  struct Case {
    std::string_view text, tag, value, result;
  };
  // A self-closing tag opens up to take the value. An absent or unclosed tag leaves the text
  // unchanged, and `a` must not match `<ab>`.
  const Case cases[] = {
      {"Left: <time_left>soon</time_left>!", "time_left", "2d", "Left: <time_left>2d</time_left>!"},
      {"<a>1</a> and <a>2</a>", "a", "x", "<a>x</a> and <a>x</a>"},
      {"Lv <cur_value/>", "cur_value", "88", "Lv <cur_value>88</cur_value>"},
      {"<cur_value>1</cur_value>", "time_left", "9", "<cur_value>1</cur_value>"},
      {"open <a>never closed", "a", "x", "open <a>never closed"},
      {"<ab>1</ab>", "a", "x", "<ab>1</ab>"},
      {"", "a", "x", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XmlUtil::RelaceTagContent(c.text, c.tag, c.value), c.result) << c.text;
  }
}

}  // namespace
}  // namespace corvanth
