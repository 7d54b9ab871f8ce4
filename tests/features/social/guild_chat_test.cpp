/*
 * Drives the guild chat panel with taps, script steps and pushed server messages, then checks what
 * it shows, what the guild channel holds and what is sent. Pushed lines land in ChatData's GUILD
 * channel, whose unread count the HUD button's badge reports. A tap on that button slides the
 * panel in, and the panel's own hide button slides it out. Outgoing requests are read back through
 * Sent(), which set-up leaves empty. Slides take time, so a test waits before it looks at
 * positions or visibility.
 */
#include "features/social/guild/chat/guild_chat.h"

#include <algorithm>
#include <string>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/hud/hud_api.h"
#include "features/login/main_prober.h"
#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/chat_data.h"
#include "features/social/guild/guild_ctrl.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "protocol/chat.h"
#include "protocol/guild.h"
#include "protocol/system.h"
#include "support/scene_fixture.h"
#include "ui/widgets/edit_box.h"

namespace corvanth {
namespace {

using enum CHANNEL_TYPE;

constexpr int kOwnGuild = 7;

ChatChannel& Channel() { return *ChatData::Instance().GetChannel(GUILD); }
GuildCtrl& Ctrl() { return GuildCtrl::Instance(); }
GuildChat& Panel() { return Ctrl().GetGuildChatView(); }

// The sender is uid 71 in every line, so lines made here differ in their content alone.
SCChannelChatAck Said(std::string content) {
  return {.sender = {.from_uid = 71, .username = "Wren", .prof = 2, .level = 90},
          .channel_type = GUILD,
          .content = std::move(content)};
}

// A level-250 member of guild 7 in the field, with the HUD up.
class GuildChatTest : public SceneTest {
 protected:
  // The guild id is held twice, in the main role's values and in the guild data, and both must
  // name guild 7 before the test acts. The script step then waits for the HUD's guild button,
  // which the tests tap first. Clearing Sent() comes last, so that requests made while entering
  // the scene do not upset the exact counts checked later.
  void SetUp() override {
    StartClient();
    EnterScene();
    hud::Open();
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::level, 250);
    role.SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    Ctrl().Data().GUILDVO.guild_id = kOwnGuild;
    Play("until btn_chat_guild");
    Sent().Clear();
  }

  void Say(int count) {
    for (int i = 0; i < count; ++i) Push(Said("line " + std::to_string(i)));
  }

  // The half second lets the slide run to its end; positions and visibility read earlier would
  // belong to a panel still on its way.
  void SlideWith(std::string_view hud_button) {
    Tap(hud_button);
    Wait(0.5);
  }

  static std::string BadgeCount() { return TextOf("btn_chat_guild/lbl_guild_count"); }

  // A null node and a node that is no sprite both give an empty string, because dynamic_cast
  // yields null for either. That lets a caller pass any node of a tree without checking its type
  // first.
  static std::string PictureOf(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite ? sprite->PicturePath() : std::string();
  }
  static std::string PictureOf(std::string_view path) { return PictureOf(FindNode(path)); }
};

// The seven lines arrive while the panel is out, and sliding it in marks them read. Once it is out
// again the count starts from 0: two lines and one notice make 3, so the notice counts as a line
// of its own.
TEST_F(GuildChatTest, SlidingInReadsTheUnreadLinesAndSlidingOutCountsNewOnesAfterANotice) {
  Say(7);
  SlideWith("btn_chat_guild");
  ASSERT_TRUE(Panel().GetIsShow());
  EXPECT_EQ(Channel().unread_num, 0);
  EXPECT_TRUE(Shows("line 6"));
  EXPECT_FALSE(IsShown("btn_chat_guild/img_guild_dot"));

  SlideWith("GuildChat/btn_guild_chat_hide");
  ASSERT_FALSE(Panel().GetIsShow());
  Say(2);
  // An ordinary line waits for the next refresh; a guild notice brings one.
  Push(SCSystemMsg{.msg_type = SYS_MSG_TYPE::SYS_MSG_ONLY_CHAT_GUILD, .content = "A notice"});
  EXPECT_EQ(BadgeCount(), "3");
  EXPECT_EQ(Channel().unread_num, 3);
}

// Closed by code while slid in, the panel comes back in with one tap of the HUD's button, and
// its slots work again, the red packet's among them.
TEST_F(GuildChatTest, ClosedWhileInItSlidesInAgainWithOneTap) {
  SlideWith("btn_chat_guild");
  ASSERT_TRUE(Panel().GetIsShow());
  Panel().Close(CloseReason::kSystem);
  Wait(0.5);
  SlideWith("btn_chat_guild");
  EXPECT_TRUE(Panel().GetIsShow());
  // Being shown is not enough: the root must also have come to rest at ShownX, or the panel would
  // count as open while standing off its place.
  EXPECT_EQ(Panel().GetRootNode()->Position().x, GuildChat::ShownX());
  Tap("GuildChat/ph_slot_redenvelopes");
  EXPECT_TRUE(IsShown("RedenvelopesPatternView"));
}

// The three drags cover both ends and the middle. One 500 past the hidden place is held at it, one
// to 0 is held at the shown place, and one 100 right of the shown place stays where it was put.
TEST_F(GuildChatTest, ADragStaysBetweenTheShownAndTheHiddenPlace) {
  Ctrl().OpenGuildChatView();
  Wait(0.5);
  const float shown = GuildChat::ShownX();
  const float hidden = GuildChat::HiddenX();
  // The third case relies on this width: shown + 100 lies inside the range only because the range
  // is wider than 100.
  ASSERT_EQ(hidden - shown, 650);
  const std::pair<float, float> kCases[] = {
      {hidden + 500, hidden}, {0, shown}, {shown + 100, shown + 100}};
  for (const auto& [dragged, placed] : kCases) {
    Ctrl().OpenGuildChatSetViewX(dragged);
    EXPECT_EQ(Panel().GetRootNode()->Position().x, placed) << dragged;
  }
}

// The typed "  meet {here} " loses its outer spaces and has its braces turned into parentheses
// before it is sent, and the box is emptied afterwards.
TEST_F(GuildChatTest, ItSendsToTheGuildWithBracesTurnedAndOnePositionAtMost) {
  SlideWith("btn_chat_guild");
  EditBox& box = *Ctrl().GetEditText();
  // The chat controller must already regard the panel's box as the current one, since that is
  // where slots and pickers write.
  ASSERT_EQ(ChatCtrl::Instance().GetEditTextByCurPanel(), &box);
  box.SetText("  meet {here} ");
  // The line is reported as typed, and once more as sent.
  std::vector<std::string> reports;
  // The callback holds reports by reference. watch is declared after it and is therefore destroyed
  // first, so the vector outlives the token. Other steps are reported on the same signal, hence
  // the filter on "Step3".
  const Token watch = MainProber::Instance().on_report.Connect([&reports](const std::string& r) {
    if (r.starts_with("Step3")) reports.push_back(r);
  });
  Tap("GuildChat/btn_send");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_THAT(reports[0], testing::HasSubstr("  meet {here} "));
  EXPECT_THAT(reports[1], testing::HasSubstr("meet (here)"));
  ASSERT_EQ(Sent().Count<CSChannelChatReq>(), 1);
  EXPECT_EQ(Sent().Last<CSChannelChatReq>()->content, "meet (here)");
  EXPECT_EQ(Sent().Last<CSChannelChatReq>()->channel_type, GUILD);
  EXPECT_EQ(box.GetText(), "");

  // The box is empty after the send, so whatever it holds now came from the slot. The second tap
  // must leave that text unchanged instead of adding the position again.
  Tap("GuildChat/ph_slot_coordinate");
  const std::string once = box.GetText();
  EXPECT_FALSE(once.empty());
  Tap("GuildChat/ph_slot_coordinate");
  EXPECT_EQ(box.GetText(), once);
}

// Each slot stands on its plate with its icon and the chat folder's word picture under it.
TEST_F(GuildChatTest, TheSlotsWearTheirIconsAndWordPictures) {
  SlideWith("btn_chat_guild");
  const struct {
    const char* slot;
    const char* icon;
    const char* word;
  } kSlots[] = {{"ph_slot_face", "img_chat_face", "word_face"},
                {"ph_slot_item", "img_chat_item", "word_item"},
                {"ph_slot_coordinate", "img_coordinate", "word_coordinate"},
                {"ph_slot_redenvelopes", "btn_redenvelopes", "word_redenvelopes"},
                {"ph_slot_model", "img_input0", "word_model"}};
  for (const auto& slot : kSlots) {
    // The path ends in a slash so that child names can be added to it directly. The plate check
    // below cuts the slash off again, turning "GuildChat/ph_slot_face/" into the slot's own path,
    // and looks at the slot's parent.
    const std::string at = Format("GuildChat/%s/", slot.slot);
    EXPECT_EQ(PictureOf(at + "img_icon"), ResPath::GetChat(slot.icon)) << slot.slot;
    EXPECT_EQ(PictureOf(at + "img_word"), ResPath::GetChat(slot.word)) << slot.slot;
    EXPECT_TRUE(IsShown(at + "img_word")) << slot.slot;
    // The picture stands in place of the text label, so exactly one of the two may be visible.
    EXPECT_FALSE(IsShown(at + "lbl_word")) << slot.slot;
    EXPECT_EQ(PictureOf(FindNode(at.substr(0, at.size() - 1))->Parent()),
              ResPath::GetCommon("title_bg_1"))
        << slot.slot;
  }
}

// The panel's pickers open over it, 300 right of and 10 above where they open from the chat
// window, and write into its box.
TEST_F(GuildChatTest, ThePanelsPickersOpenBesideTheMiddleAndWriteIntoItsBox) {
  const auto centre_of = [](std::string_view window) {
    return FindNode(Format("%s/layout_commmon_panel", window))->BoundsOnScreen().Center();
  };
  const struct {
    const char* slot;
    const char* window;
    void (ChatCtrl::*open)(Vec2);
  } kPickers[] = {{"ph_slot_face", "ChatFaceView", &ChatCtrl::OpenFace},
                  {"ph_slot_item", "ChatItemView", &ChatCtrl::OpenItem}};
  for (const auto& picker : kPickers) {
    (ChatCtrl::Instance().*picker.open)({});
    Wait(0.5);
    const Vec2 middle = centre_of(picker.window);
    // The picker has to be closed before the panel's slot opens it again, or the second
    // measurement could read the first window.
    Play("key back");
    SlideWith("btn_chat_guild");
    Tap(Format("GuildChat/%s", picker.slot));
    Wait(0.5);
    EXPECT_NEAR(centre_of(picker.window).x, middle.x + 300, 1) << picker.slot;
    EXPECT_NEAR(centre_of(picker.window).y, middle.y + 10, 1) << picker.slot;
    // Only the face picker has a cell tapped. Its "/07" must still be in the box after the item
    // picker has opened and closed and the panel has slid out twice.
    if (picker.open == &ChatCtrl::OpenFace) Tap("ChatFaceView/cell_7");
    Play("key back");
    // The HUD button is tapped again in the next round, which expects to find the panel out.
    SlideWith("GuildChat/btn_guild_chat_hide");
  }
  EXPECT_EQ(Ctrl().GetEditText()->GetText(), "/07");
}

// The panel's own send button keeps its picture and its caption through the channel's wait.
TEST_F(GuildChatTest, TheSendButtonWearsThePanelsPictureAndCaption) {
  SlideWith("btn_chat_guild");
  // The picture may sit on the button or on any node beneath it, so the search walks the whole
  // subtree. A lambda cannot name itself, which is why it receives itself as the argument self.
  const auto wears = [](const Node& button, std::string_view picture) {
    const auto below = [picture](const auto& self, const Node& node) -> bool {
      if (PictureOf(&node) == picture) return true;
      return std::ranges::any_of(node.Children(),
                                 [&](const auto& child) { return self(self, *child); });
    };
    return below(below, button);
  };
  EXPECT_TRUE(wears(*FindNode("GuildChat/btn_send"), ResPath::GetCommon("btn_116")));
  EXPECT_EQ(TextOf("GuildChat/btn_send"), Lang("Guild", "Send"));
  Ctrl().GetEditText()->SetText("hello");
  Tap("GuildChat/btn_send");
  ASSERT_EQ(Sent().Count<CSChannelChatReq>(), 1);
  // The wait is started by hand, as no server answers the send here. The frame after it gives the
  // button a chance to redraw before its caption is read.
  ChatData::Instance().SetChannelCdEndTime(GUILD);
  Step();
  // Without a wait actually running, the caption check that follows would prove nothing.
  ASSERT_GT(ChatData::Instance().CoolDownLeft(GUILD), 0) << "the guild channel makes one wait";
  EXPECT_EQ(TextOf("GuildChat/btn_send"), Lang("Guild", "Send"));
}

// Switching modes discards the draft: "half a thought" is gone once typing is back. The slot's
// icon follows the mode, img_input1 for voice and img_input0 for typing, and the call button is
// hidden while voice is on.
TEST_F(GuildChatTest, TheModeSlotTogglesVoiceAndBackWithAnEmptyBox) {
  SlideWith("btn_chat_guild");
  Ctrl().GetEditText()->SetText("half a thought");
  Tap("GuildChat/ph_slot_model");
  EXPECT_EQ(Panel().GetImportType(), GuildChat::kVoice);
  EXPECT_EQ(PictureOf("GuildChat/ph_slot_model/img_icon"), ResPath::GetChat("img_input1"));
  EXPECT_FALSE(IsShown("GuildChat/btn_guild_call"));
  Tap("GuildChat/ph_slot_model");
  EXPECT_EQ(Panel().GetImportType(), GuildChat::kTyping);
  EXPECT_EQ(PictureOf("GuildChat/ph_slot_model/img_icon"), ResPath::GetChat("img_input0"));
  EXPECT_EQ(Ctrl().GetEditText()->GetText(), "");
  EXPECT_TRUE(IsShown("GuildChat/btn_guild_call"));
}

TEST_F(GuildChatTest, TheCallButtonCallsTheGuildAndLeavingEmptiesTheChannel) {
  SlideWith("btn_chat_guild");
  Tap("GuildChat/btn_guild_call");
  ASSERT_EQ(Sent().Count<CSGuildCallOperate>(), 1);
  EXPECT_EQ(Sent().Last<CSGuildCallOperate>()->operate, GUILD_CALL_OPERA_TYPE::GUILD_CALL_CALL);

  // The three lines give the channel something to lose. A guild id of 0 for the main role's object
  // means it has left, which must close the panel and clear both the messages and the reminder
  // count.
  Say(3);
  Push(SCRoleGuildInfoChange{.obj_id = kMainObjId, .guild_id = 0});
  EXPECT_FALSE(Panel().GetIsShow());
  EXPECT_TRUE(Channel().msg_list.empty());
  EXPECT_EQ(ChatData::Instance().GuildChatRemindNum(), 0);
}

}  // namespace
}  // namespace corvanth
