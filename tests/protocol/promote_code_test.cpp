#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/agent_promote.h"

namespace corvanth {
namespace {

constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
constexpr char kOtherKey[] = "ffffffffffffffffffffffffffffffff";

// The digests were worked out apart from the code, from the signed text "dev1100011" + key and so
// on; a role id past 32 bits keeps all its digits.
TEST(PromoteCodeTest, JoinsTheIdsAndTheDigestsFirstThreeCharacters) {
  struct Case {
    std::string_view channel;
    int server;
    int64_t role;
    std::string_view key;
    std::string_view code;
  };
  for (const Case& each : {Case{"dev", 1, 10001, kKey, "dev#1#10001#ecd"},
                           Case{"dev", 1, 10001, kOtherKey, "dev#1#10001#dee"},
                           Case{"ios_cn", 305, 4294967301, kKey, "ios_cn#305#4294967301#536"},
                           Case{"dev", 0, 7, kOtherKey, "dev#0#7#95f"}}) {
    const std::string code = PromoteCode::Make(each.channel, each.server, each.role, each.key);
    EXPECT_EQ(code, each.code);
    EXPECT_EQ(std::ranges::count(code, '#'), 3) << code;
    EXPECT_EQ(code.substr(code.rfind('#') + 1).size(), 3u) << code;
    EXPECT_TRUE(PromoteCode::IsSigned(code, each.key)) << code;
  }
}

// Only the code as its maker wrote it, under the same key, passes.
TEST(PromoteCodeTest, AForgedOrMalformedCodeIsNotSigned) {
  for (std::string_view code :
       {"dev#1#10001#dee", "dev#1#10002#ecd", "dev#1#10001#ECD", "dev#1#10001", "dev#1#10001#ecd#1",
        "dev#01#10001#ecd", "dev#one#10001#ecd", "#1#10001#ecd", "dev#1#10001#ecdf", ""}) {
    EXPECT_FALSE(PromoteCode::IsSigned(code, kKey)) << code;
  }
  EXPECT_TRUE(PromoteCode::IsSigned("dev#1#10001#ecd", kKey));
}

}  // namespace
}  // namespace corvanth
