/*
 * Registers every listed message in one pool, where a type number already taken by another message
 * makes the registration fail.
 */
#include <gtest/gtest.h>

#include "protocol/all_messages.h"
#include "protocol/protocol_pool.h"
#include "support/expected_log.h"

namespace corvanth {
namespace {

TEST(AllMessages, EachTypeNumberHasOneMessage) {
  ProtocolPool pool;
  size_t in_use = 0;
  for (const MessageInfo* info : AllMessages()) {
    // Messages with a negative number are left out of the count too, so it can match the pool's
    // size.
    if (info->type < 0) continue;
    ++in_use;
    EXPECT_EQ(pool.Register(*info), info->type) << info->Name();
  }
  EXPECT_GT(in_use, 200u) << "the build lists the messages of protocol/";
  EXPECT_EQ(pool.All().size(), in_use);
}

}  // namespace
}  // namespace corvanth
