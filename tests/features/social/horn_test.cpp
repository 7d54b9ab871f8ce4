/*
 * Exercises the horn window by driving a practice client as a player would, with scripted taps and
 * typing and, for the face button, raw touches. The fixture enters the game and opens the window
 * before a test body runs, so the bodies start with the edit box in place. Checks read the
 * requests the client has sent, the nodes on screen and, in one test, what a second player
 * received.
 */
#include "engine/input/input.h"
#include "features/login/channels/agent_adapter.h"
#include "features/social/chat/chat_ctrl.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"
#include "support/practice_bot.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/edit_box.h"

namespace corvanth {
namespace {

class HornTest : public PracticeTest {
 protected:
  void SetUp() override {
    StartClient();
    Play("enter veteran");
    ChatSeams::Instance().open_horn();
    Play("until edit_contentbg_0");
  }

  // Dereferences the current panel's edit box without a check, so call it while the horn window is
  // open; the wait in SetUp makes that hold from the start.
  static EditBox& Box() { return *ChatCtrl::Instance().GetEditTextByCurPanel(); }
  static void SetGold(int64_t gold) {
    RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::gold, gold);
  }
};

TEST_F(HornTest, TheFaceButtonGrowsUnderTheFingerAndOpensTheFaces) {
  const Node& button = *FindNode("ChatTransmitPopView/layout_chat_pop_face");
  const Node& picture = *button.Children().front();
  const Vec2 middle = button.BoundsOnScreen().Center();
  Input::Instance().TouchDown(middle);
  Step();
  EXPECT_GT(picture.Scale().x, 1);
  Input::Instance().TouchUp(middle);
  Step();
  EXPECT_EQ(picture.Scale().x, 1);
  Play("until ChatBigFaceView");
  SaveShot("horn_faces");
}

TEST_F(HornTest, AHornFromTheBagReachesEveryoneAndRolls) {
  const auto& desc = dynamic_cast<const RichText&>(*FindNode("ChatTransmitPopView/rich_desc"));
  EXPECT_FLOAT_EQ(desc.Style().size, 20);
  PracticeBot other(Server(), "Wren");
  Play("tap edit_contentbg_0\ntype Hunt at dusk {now}\ntap ChatTransmitPopView/btn_send\nwait 1");
  EXPECT_EQ(Sent().Last<CSSpeaker>()->is_auto_buy, 0);
  EXPECT_FALSE(IsShown("ChatTransmitPopView"));
  other.Wait();
  // The braces typed above arrive as round brackets: {now} becomes (now).
  EXPECT_EQ(other.Last<SCSpeaker>()->speaker_msg, "Hunt at dusk (now)");

  ChatCtrl::Instance().Open(ChatWindowIndex::World);
  Play("wait 1.5\nuntil ChatWindow dusk");
  SaveShot("horn_rolling");
}

TEST_F(HornTest, TheFaceButtonOpensTheBigFacePicker) {
  Play("tap ChatTransmitPopView/layout_chat_pop_face\nuntil ChatBigFaceView");
}

TEST_F(HornTest, AChannelCanHideTheCrossServerHorn) {
  EXPECT_TRUE(IsShown("ph_tabs/tab_2"));
  // The row names the running client's own spid, and the config is written before the second
  // StartClient so that the new session picks it up.
  WriteContent("scripts/config/auto_new/agent_adapt_auto.json",
               Format(R"({"agent_adapt": [{"spid": "%s", "is_pingbi": 1}]})",
                      AgentAdapter::Instance().GetSpid()));
  StartClient();
  Play("enter veteran");
  ChatSeams::Instance().open_horn();
  Play("until ph_tabs/tab_1");
  EXPECT_FALSE(IsShown("ph_tabs/tab_2"));
}

TEST_F(HornTest, BlanksAreNeverPaidFor) {
  // Empty, plain spaces, and a mix of ideographic, no-break and plain space: trimming plain spaces
  // alone would let the last one through.
  for (const char* text : {"", "    ", "\u3000\u00a0 "}) {
    Box().SetText(text);
    Tap("ChatTransmitPopView/btn_send");
    EXPECT_EQ(Sent().Count<CSSpeaker>(), 0);
    EXPECT_FALSE(IsShown("Alert"));
  }
}

TEST_F(HornTest, WithoutTheItemGoldPaysIfThereIsEnough) {
  Box().SetText("Hello");
  // One short of the 30000 price: confirming sends nothing and the typed text is kept.
  SetGold(29999);
  Play("tap ph_tabs/tab_2\ntap ChatTransmitPopView/btn_send\nuntil Alert 30000\ntap Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSSpeaker>(), 0);
  EXPECT_EQ(Box().GetText(), "Hello");

  SetGold(30000);
  Play("wait 0.5\ntap btn_cancel\ntap ChatTransmitPopView/btn_send\ntap Alert/btn_ok");
  const CSSpeaker horn = Sent().Last<CSSpeaker>().value();
  EXPECT_EQ(horn.is_auto_buy, 1);
  EXPECT_EQ(horn.speaker_type, SPEAKER_TYPE::SPEAKER_TYPE_CROSS);

  ChatSeams::Instance().open_horn();
  Play("until rich_desc 30000");
  EXPECT_EQ(Box().GetText(), "");
}

}  // namespace
}  // namespace corvanth
