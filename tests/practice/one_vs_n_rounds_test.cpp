/*
 * Counts the result messages that two bots hear of a contest's rounds on a practice server. The
 * first bot starts the contest by GM command and asks for the next round twice, during a round and
 * after it; the second asks without having joined.
 */
#include <memory>

#include "protocol/fuben.h"
#include "protocol/kuafu_1vn.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

constexpr double kRoundSeconds = 21;  // The fight's wait and the practice fight, and a second.

TEST(OneVsNRoundsTest, TheResultsNextStartsAnotherRoundOnlyOnceTheLastIsOver) {
  const std::unique_ptr<practice::Server> server = StartPracticeServer();
  PracticeBot ann(*server, "ann");
  ann.Send(CSGMCommand{"onevsn", "fight"});
  ann.Wait(1);
  ann.Send(CSFBReqNextLevel{});
  ann.Wait(kRoundSeconds);
  EXPECT_EQ(ann.Count<SCCross1vNFightingResultToRole>(), 1) << "a round under way keeps its own";

  // The count runs on from the first round, so one more result makes 2.
  ann.Send(CSFBReqNextLevel{});
  ann.Wait(kRoundSeconds);
  EXPECT_EQ(ann.Count<SCCross1vNFightingResultToRole>(), 2) << "the next round has its result";

  PracticeBot bo(*server, "bo");
  bo.Send(CSFBReqNextLevel{});
  bo.Wait(kRoundSeconds);
  EXPECT_EQ(bo.Count<SCCross1vNFightingResultToRole>(), 0) << "no round away from the contest";
}

}  // namespace
}  // namespace corvanth
