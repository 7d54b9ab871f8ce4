/*
 * Checks the pop-up that presents a top player: a pushed rank notice stores an id and a place,
 * opens the window for a role of sufficient level and sends a lookup, and the record that answers
 * it fills in the name. The tests step through this chain and break it at different points: a low
 * level, a second notice while the window is open, an id of 0, and a record that arrives after
 * closing.
 */
#include "protocol/god_online.h"
#include "features/social/god_online/god_online_data.h"
#include "player/role/role_data.h"
#include "protocol/browse.h"
#include "support/client_fixture.h"
#include "support/pictures.h"

namespace corvanth {
namespace {

class GodOnlineTest : public ClientTest {
 protected:
  static void SetLevel(int level) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
  }
  // Plays the server's answer to a lookup. The wait lets an open window take the record in before
  // the caller reads it.
  void PushRecord(int64_t role_id, std::string name) {
    SCGetRoleBaseInfoAck ack;
    ack.role_info.role_id = role_id;
    ack.role_info.role_name = std::move(name);
    Push(ack);
    Wait(0.3);
  }
};

TEST_F(GodOnlineTest, OnlyARoleOfLevelHundredSeesTheTopPlayerWhoseRecordComesAfter) {
  SetLevel(99);
  Push(SCCapabilityRankTopInfo{42, 2});
  Wait(0.5);
  EXPECT_FALSE(IsShown("GodOnlineView"));
  EXPECT_EQ(GodOnlineData::Instance().GetPlayerUID(), 42) << "kept all the same";
  EXPECT_EQ(GodOnlineData::Instance().GetPlayerRank(), 2);
  EXPECT_EQ(Sent().Count<CSQueryRoleInfo>(), 0);

  SetLevel(100);
  // The same notice as before: only the level has changed, from 99 to 100, so the level alone
  // decides whether the window opens.
  Push(SCCapabilityRankTopInfo{42, 2});
  Wait(0.5);
  ASSERT_TRUE(IsShown("GodOnlineView"));
  EXPECT_EQ(Sent().Last<CSQueryRoleInfo>()->target_uid, 42);
  PushRecord(42, "Varen");
  EXPECT_EQ(TextOf("GodOnlineView/lbl_player_name"), "Varen");
  Play("tap 5 5");
  Wait(0.5);
  EXPECT_FALSE(IsShown("GodOnlineView")) << "a tap anywhere closes it";
}

// The badge names the place; a place of 0 keeps the layout's badge. A notice while the pop-up is
// on show changes the record but starts no new lookup: the pop-up keeps its player.
TEST_F(GodOnlineTest, TheBadgeNamesThePlaceAndANoticeWhileOpenKeepsThePlayerShown) {
  SetLevel(120);
  // Looks the node up on each call, because the window is closed and opened again between uses.
  const auto badge = [] { return PicturesUnder(FindNode("GodOnlineView/img_rank_1")); };
  Push(SCCapabilityRankTopInfo{42, 3});
  Wait(0.5);
  PushRecord(42, "Varen");
  EXPECT_THAT(badge(), testing::ElementsAre("res/xui/god_online/rank_3.png"));
  Push(SCCapabilityRankTopInfo{43, 2});
  Wait(0.5);
  EXPECT_EQ(Sent().Count<CSQueryRoleInfo>(), 1);
  EXPECT_EQ(TextOf("GodOnlineView/lbl_player_name"), "Varen");
  // The stored record moves on to 43 while the window still shows 42's name, so the two may differ
  // as long as the window is open.
  EXPECT_EQ(GodOnlineData::Instance().GetPlayerUID(), 43);
  Play("tap 5 5");
  Wait(0.5);

  Push(SCCapabilityRankTopInfo{44, 0});
  Wait(0.5);
  ASSERT_TRUE(IsShown("GodOnlineView"));
  EXPECT_EQ(Sent().Last<CSQueryRoleInfo>()->target_uid, 44);
  PushRecord(44, "Oska");
  EXPECT_EQ(TextOf("GodOnlineView/lbl_player_name"), "Oska");
  // The layout's own badge is the same picture as that of place 3, which is why the expected file
  // is unchanged here.
  EXPECT_THAT(badge(), testing::ElementsAre("res/xui/god_online/rank_3.png"))
      << "a place of 0 loads no badge";
}

TEST_F(GodOnlineTest, ARecordThatComesAfterClosingDrawsNothingAndNoIdIsLookedUp) {
  SetLevel(150);
  Push(SCCapabilityRankTopInfo{0, 1});
  Wait(0.5);
  ASSERT_TRUE(IsShown("GodOnlineView"));
  // An id of 0 still opens the window but sends no lookup.
  EXPECT_EQ(Sent().Count<CSQueryRoleInfo>(), 0);
  Play("tap 5 5");
  Push(SCCapabilityRankTopInfo{43, 1});
  Wait(0.5);
  Play("tap 5 5");
  Wait(0.5);
  // The window for 43 is already closed, so the record must neither draw into it nor bring it
  // back.
  PushRecord(43, "Late");
  EXPECT_FALSE(IsShown("GodOnlineView"));
}

}  // namespace
}  // namespace corvanth
