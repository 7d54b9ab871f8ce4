/*
 * Plays the promotion window against the practice server: the code it shows, copying that code,
 * redeeming codes, and the cells of the gift's rewards. The fixture enters as the veteran and
 * leaves the window open, so tests about opening it close it first. Expected codes are made by the
 * test itself with the server's own key and then compared with the label or redeemed through /gm
 * promote. A derived fixture replaces the gift's content before the client starts.
 */
#include "protocol/agent_promote.h"
#include "features/login/login_api.h"
#include "framework/values/vo_store.h"
#include "platform/device_bridge.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"
#include "support/hall_page_fixture.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

// The replaced row in gift_auto.json below is keyed by the same id, so the two must change
// together.
constexpr int kPromotionGift = 29902;
constexpr char kCodeLabel[] = "AgentPromoteView/label_wx_code";

class AgentPromoteTest : public PracticeTest {
 protected:
  void SetUp() override {
    StartClient();
    Play("enter veteran\nwait 1\ntap btn_agentpromote\nwait 0.5");
  }
};

// The window signs the role's code itself and sends nothing for it; the practice server's
// redemption recomputes the signature, so a forged or malformed code is refused and another role's
// real code brings the gift once.
TEST_F(AgentPromoteTest, AnotherRolesSignedCodeBringsTheGiftOnce) {
  const std::string key = Server().Settings().sign_keys.at("agent_promote").Reveal();
  ASSERT_EQ(key.size(), 32u);
  const std::string own = TextOf(kCodeLabel);
  EXPECT_EQ(own, PromoteCode::Make(login::GetSpid(), VoStore::Account().plat_server_id,
                                   RoleData::Vo().role_id, key));
  SaveShot("agent_promote");
  EXPECT_THAT(PicturesUnder(FindNode("AgentPromoteView/ph_2d_code")),
              testing::ElementsAre("res/painting/2d_code.jpg"));
  Play("tap AgentPromoteView/btn_close_window\nwait 0.2");
  // SetUp already opened the window once, amid the messages of entering. Closing it, clearing the
  // record and opening it again leaves only what the opening itself sends.
  Sent().Clear();
  Play("tap btn_agentpromote");
  EXPECT_THAT(Sent().Types(), testing::IsEmpty());
  EXPECT_EQ(TextOf(kCodeLabel), own);

  // A second role is needed because a role's own code is refused; the bot supplies a real role id
  // to sign.
  PracticeBot other(Server(), "follower");
  const std::string theirs = PromoteCode::Make(login::GetSpid(), VoStore::Account().plat_server_id,
                                               other.GetRole().role_id, key);
  std::string forged = theirs;
  // Changes the last character and keeps the length: '0' becomes '1' and anything else becomes
  // '0', so the result differs from the real code whatever it ended with.
  forged.back() = forged.back() == '0' ? '1' : '0';

  struct Case {
    std::string code;
    std::string answer;
    // Total gained since the first case, not the gain of this one: the accepted code and its
    // repeat both expect 1.
    int64_t gifts;
  };
  const int64_t before = ItemData::Instance().GetItemNumInBagById(kPromotionGift);
  // The order counts: the refused codes come before the real one, which must be accepted once
  // before its repeat can be answered as used.
  for (const Case& each : {Case{"0123456789abcdef", "That reward code does not exist.", 0},
                           Case{forged, "That reward code does not exist.", 0},
                           Case{own, "Your own reward code brings you nothing.", 0},
                           Case{theirs, "Reward code accepted: the gift is in your bag.", 1},
                           Case{theirs, "That reward code has already been used.", 1}}) {
    Play("/gm promote:" + each.code + "\nwait 0.5");
    EXPECT_TRUE(Shows(each.answer)) << each.code;
    EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(kPromotionGift) - before, each.gifts)
        << each.code;
  }
}

// The follower's gift shows all seven of its rewards side by side within the window's frame.
TEST_F(AgentPromoteTest, TheGiftsSevenRewardsStandInsideTheFrame) {
  const Node* frame = FindNode("AgentPromoteView/wx_promotion_ui");
  ASSERT_NE(frame, nullptr);
  const Rect inside = frame->BoundsOnScreen();
  for (int cell = 1; cell <= 7; ++cell) {
    const Node* reward = FindNode(Format("AgentPromoteView/ph_reward%d", cell));
    ASSERT_NE(reward, nullptr) << cell;
    const Rect bounds = reward->BoundsOnScreen();
    // Only the left and right edges are compared; a cell's height in the frame is not checked.
    EXPECT_GE(bounds.x, inside.x) << cell;
    EXPECT_LE(bounds.Right(), inside.Right()) << cell;
  }
}

// The router, made after the controller, still reaches the window by its module.
TEST_F(AgentPromoteTest, TheRouteOpensTheWindow) {
  Play("tap AgentPromoteView/btn_close_window\nwait 0.2");
  // Without this, a window that had never closed would pass for one that the route opened.
  ASSERT_FALSE(IsShown("AgentPromoteView"));
  Play("route agent_promote\nwait 0.5");
  EXPECT_TRUE(IsShown("AgentPromoteView/label_wx_code"));
}

// "Copied" is said only once the clipboard holds the code.
TEST_F(AgentPromoteTest, CopiedShowsOnlyWhenTheClipboardTookTheCode) {
  bool takes = false;
  std::string copied;
  // Stands in for the device's clipboard. Both variables are captured by reference, so the test
  // can turn refusal into acceptance between two taps and then read what was copied.
  const Token clipboard =
      DeviceBridge::Instance().CopyToClipboard.Override([&](std::string_view text) {
        if (takes) copied = text;
        return takes;
      });
  // The refusal is tried first, since a "Copied." still on screen from a success would spoil the
  // check that it is absent.
  Play("tap AgentPromoteView/btn_copy_code\nwait 0.2");
  EXPECT_TRUE(Shows("The text could not be copied."));
  EXPECT_FALSE(Shows("Copied."));

  takes = true;
  Play("tap AgentPromoteView/btn_copy_code\nwait 0.2");
  EXPECT_TRUE(Shows("Copied."));
  EXPECT_EQ(copied, TextOf(kCodeLabel));
}

class AgentPromoteSmallGiftTest : public AgentPromoteTest {
 protected:
  void SetUp() override {
    // Must be written before the base SetUp, which starts the client, so that the client runs with
    // this five-item gift from the beginning.
    WriteContent("scripts/config/auto_new/item/gift_auto.json",
                 R"({"29902": {"name": "Small", "icon_id": 28000, "search_type": 202,
                     "item_num": 5, "item_1_id": 22901, "item_1_num": 1, "item_2_id": 22000,
                     "item_2_num": 1, "item_3_id": 27582, "item_3_num": 1, "item_4_id": 26300,
                     "item_4_num": 1, "item_5_id": 23292, "item_5_num": 1}})");
    AgentPromoteTest::SetUp();
  }
};

// A gift of five items shows five cells and hides the last two.
TEST_F(AgentPromoteSmallGiftTest, CellsPastTheGiftsItemsAreHidden) {
  for (int cell = 1; cell <= 7; ++cell) {
    EXPECT_EQ(IsShown("AgentPromoteView/ph_reward" + std::to_string(cell)), cell <= 5) << cell;
  }
}

}  // namespace
}  // namespace corvanth
