/*
 * Checks the records kept of seams and message types. In a client that has entered as the veteran,
 * a second provider and a clashing message number are refused and leave the first ones in force,
 * and the ledger drops a seam once something provides it. A client made again must leave the seam
 * catalogue at the size it had.
 */
#include "app/console/seam_ledger.h"
#include "base/seam.h"
#include "framework/game_net.h"
#include "protocol/talent.h"
#include "support/client_fixture.h"
#include "world/logic/logic_seams.h"
#include "world/scene/place_seams.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using testing::Not;

// A message that takes the number of one that the client already knows.
struct SCTalentLookalike {
  // Borrowing the number of a message that is already registered is what makes the clash.
  static constexpr MessageType kType = SCRoleTelentInfo::kType;
  int talent_point = 0;
  FIELDS(talent_point)
};

TEST_F(PracticeTest, ASecondProviderAndAClashingNumberAreRefusedInTheRunningClient) {
  Play("enter veteran");
  Seam<bool()>& dialog_open = LogicSeams::Instance().is_npc_dialog_open;
  {
    const ExpectedLog provider("LogicSeams.is_npc_dialog_open refused a second provider");
    const ExpectedLog number("SCRoleTelentInfo and SCTalentLookalike are both type");
    EXPECT_FALSE(dialog_open.Provide([] { return true; }).Active());
    EXPECT_LT(GameNet::Instance().Pool().Register(kMessageInfo<SCTalentLookalike>), 0);
  }
  // The refused provider would have answered true, so false shows that it is not the one asked.
  EXPECT_FALSE(dialog_open());
  const std::vector<const MessageInfo*> known = GameNet::Instance().Pool().All();
  EXPECT_THAT(known, testing::Contains(&kMessageInfo<SCRoleTelentInfo>));
  EXPECT_THAT(known, Not(testing::Contains(&kMessageInfo<SCTalentLookalike>)));
}

TEST_F(PracticeTest, TheLedgerListsWhatNothingAnswersAfterEnteringAsTheVeteran) {
  Play("enter veteran");
  const std::string ledger = SeamLedger();
  EXPECT_THAT(ledger, HasSubstr("\nPlaceSeams\n"));
  EXPECT_THAT(ledger, HasSubstr("  seam      dungeon_day "));
  // Answered by features that are here: the HUD hears the frame-rate warning start and end.
  EXPECT_THAT(ledger, Not(HasSubstr("LOW_FPS_WARNING")));
  EXPECT_THAT(ledger, Not(HasSubstr("is_npc_dialog_open")));
  EXPECT_THAT(ledger, Not(HasSubstr("team_index")));

  // Answering nullopt is enough to leave the ledger, which goes by whether there is a provider.
  // The token is named so that it lives until the ledger is read again.
  const Token day = PlaceSeams::Instance().dungeon_day.Provide([] { return std::nullopt; });
  EXPECT_THAT(SeamLedger(), Not(HasSubstr("dungeon_day")));
}

TEST_F(ClientTest, AClientThatIsMadeAgainLeavesNoSeamBehind) {
  const size_t first = SeamCatalogue::Entries().size();
  // Keeps the comparison below from passing on an empty catalogue.
  EXPECT_GT(first, 100u);
  StartClient();
  StartClient();
  EXPECT_EQ(SeamCatalogue::Entries().size(), first);
}

}  // namespace
}  // namespace corvanth
