#include "app/script/node_query.h"
#include "engine/nodes/label.h"
#include "engine/nodes/shapes.h"
#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/chat_data.h"
#include "framework/constants/colors.h"
#include "player/role/role_data.h"
#include "protocol/system.h"
#include "support/client_fixture.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

class BlockingTest : public PracticeTest {
 protected:
  void SetUp() override {
    StartClient();
    Play("enter veteran");
  }

  void Block(const std::string& name) {
    Play("tap edit_name\ntype " + name + "\ntap btn_addbl_ok\nwait 0.3");
  }

  // A typed line needs a level, and the world a pause between two lines of one speaker.
  bool IsHeard(PracticeBot& speaker) {
    const std::string words = "line " + std::string(++lines_, 'a');
    speaker.Send(CSGMCommand{"setrolelevel", std::to_string(kChatWritingLevel)});
    speaker.Wait(kWorldChatCoolDownSeconds);
    speaker.Send(CSChannelChatReq{.content = words});
    Wait(0.3);
    const ChatLines& lines = ChatData::Instance().GetChannel(CHANNEL_TYPE::WORLD)->msg_list;
    return !lines.empty() && lines.back()->content == words;
  }

  size_t lines_ = 0;
};

TEST_F(BlockingTest, ABlockedPlayerIsNotHeardUntilUnblocked) {
  PracticeBot wren(Server(), "Wren");
  PracticeBot rook(Server(), "Rook");
  EXPECT_TRUE(IsHeard(wren));

  ChatSeams::Instance().open_blacklist();
  // The list leaves the world in view; only the window that asks for a name dims it.
  const auto is_dimmed = [](std::string_view view) {
    return std::ranges::any_of(FindNode(view)->Children(), [](const std::unique_ptr<Node>& child) {
      return dynamic_cast<const ColorRect*>(child.get()) != nullptr;
    });
  };
  Play("until BlacklistView");
  EXPECT_FALSE(is_dimmed("BlacklistView"));
  // The veteran comes with three blocked strangers; the first and third rows are striped.
  ASSERT_EQ(ChatData::Instance().GetBlacklist().size(), 3U);
  Wait(0.1);
  EXPECT_EQ(FindShownNodes("BlacklistView/img9_bg").size(), 2U);
  Tap("btn_addblack");
  Play("until AddBlacklistView");
  EXPECT_TRUE(is_dimmed("AddBlacklistView"));
  const std::pair<std::string, const char*> refusals[] = {
      {"Wren", "blocked already"},
      {"Nobody", "no player of that name"},
      {RoleData::Vo().role_name, "cannot block yourself"}};
  Block("Wren");
  // A fourth row is not striped, and the profession is written in its own colour.
  EXPECT_EQ(FindShownNodes("BlacklistView/img9_bg").size(), 2U);
  const int prof = RoleData::GetRoleBaseProf(ChatData::Instance().GetBlacklist()[0].prof).base;
  EXPECT_EQ(dynamic_cast<const Label&>(*FindNode("BlacklistView/label_prof")).Style().color,
            PROF_COLOR3B[prof]);
  Block("Rook");
  for (const auto& [name, tip] : refusals) {
    Block(name);
    EXPECT_TRUE(Shows(tip)) << name;
  }
  EXPECT_EQ(Sent().Count<CSAddBlackReq>(), 2);
  EXPECT_FALSE(IsHeard(wren));

  Play("tap AddBlacklistView/btn_close_window\nwait 4\ntap btn_removeblack");
  EXPECT_EQ(Sent().Count<CSDeleteBlackReq>(), 0);
  EXPECT_FALSE(Shows("Tick the players to unblock first.")) << "nothing chosen, nothing done";
  Tap("ph_blacklist_4/btn_checkbg");  // Wren's row.
  EXPECT_TRUE(IsShown("BlacklistView/ph_blacklist_4/img_select"));
  SaveShot("blacklist");
  Play("tap btn_removeblack\nwait 0.3");
  EXPECT_NE(IsHeard(wren), IsHeard(rook));
}

TEST_F(BlockingTest, AMutedChannelDropsItsLines) {
  PracticeBot wren(Server(), "Wren");
  ChatSeams::Instance().open_settings();
  Tap("btn_maskworld");
  EXPECT_TRUE(IsShown("ChatSetting/img_hook_0"));
  EXPECT_FALSE(IsHeard(wren));
  SaveShot("chat_settings");

  // The window shows the mutes that it set, however long it was away.
  Play("tap ChatSetting/btn_close_window\nwait 61");
  ChatSeams::Instance().open_settings();
  Wait(0.5);
  EXPECT_TRUE(IsShown("ChatSetting/img_hook_0"));
  EXPECT_FALSE(IsShown("ChatSetting/img_hook_3"));
  Tap("btn_maskworld");
  EXPECT_FALSE(IsShown("ChatSetting/img_hook_0"));
  EXPECT_TRUE(IsHeard(wren));
}

}  // namespace
}  // namespace corvanth
