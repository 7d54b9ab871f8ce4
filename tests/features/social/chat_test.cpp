/*
 * Runs the chat feature inside a started client and judges it by what is shown on screen, what the
 * client has sent and what its data model keeps. A test usually pushes a server message or acts as
 * the player through the fixture's helpers, lets time pass with Wait or Step, and then reads the
 * result, because windows and HUD parts need time to catch up. The ChatTest fixture gives its
 * tests a common start: a fixed level, two friends and an emptied record of sent messages. The
 * ChatPracticeTest cases run against a practice server instead, with bots in the part of the other
 * players. The small tree walkers in the middle serve the tests that check pictures and colours.
 */
#include "protocol/chat.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/input/input.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/hud/hud_api.h"
#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_filter.h"
#include "features/social/chat/chat_item.h"
#include "features/social/chat/chat_list.h"
#include "features/social/chat/chat_markup.h"
#include "features/social/chat/chat_seams.h"
#include "framework/constants/colors.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/login_seams.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "player/society/society_data.h"
#include "protocol/equip.h"
#include "protocol/system.h"
#include "support/practice_bot.h"
#include "support/scene_fixture.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/edit_box.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/party_seams.h"

namespace corvanth {
namespace {

using enum CHANNEL_TYPE;
using testing::Contains;
using testing::HasSubstr;

// The flood test and the two-client test write this id by hand inside "{i;26918;}", so a change
// here has to be made there too.
constexpr int kScroll = 26918;
// A well-formed voice name: "sound_", three parts joined by underscores, then ".amr". It contains
// an 8, which the filter test relies on to show that a voice name is sent unstarred while "8" is a
// listed word.
constexpr char kVoice[] = "sound_1800000000_71_35.amr";

ChatData& Data() { return ChatData::Instance(); }
ChatCtrl& Chat() { return ChatCtrl::Instance(); }
// Hands out a reference to the kept list, so a caller sees lines that are filed later. The
// channel's record is used without a null check: ask for a channel that has one, which the private
// channel does not.
const ChatLines& LinesOf(CHANNEL_TYPE channel) { return Data().GetChannel(channel)->msg_list; }

// Sex, VIP level and bubble keep their defaults, so a test that depends on one of them sets it
// afterwards. The layout tests measure the text "Wren", so the default name is part of their
// expected widths.
ChatSender Speaker(int64_t role_id, std::string name = "Wren") {
  return {.from_uid = role_id, .username = std::move(name), .prof = 2, .level = 90};
}

// By default the line comes from a friend of the player on the world channel. Passing kMainRoleId
// makes it the player's own line, which puts the head on the right and lets it through a muted
// channel.
SCChannelChatAck Said(std::string content, CHANNEL_TYPE channel = WORLD, int64_t role_id = 71) {
  return {.sender = Speaker(role_id), .channel_type = channel, .content = std::move(content)};
}

// Each test starts at level 250, in no guild and no team, with roles 71 and 72 as friends. Role 73
// is deliberately left out of the friend list: private lines from it are dropped, while its
// channel lines and horns are shown.
class ChatTest : public SceneTest {
 protected:
  void SetUp() override {
    StartClient();
    EnterScene();
    hud::Open();
    // 250 is above the writing level, which 199 does not reach, and below the 300 that the limit
    // tests set. It also sits exactly on the bound of a team call: "{team;1;2;250}" is shown and
    // "{team;1;2;251}" is not.
    SetLevel(250);
    Push(SCFriendInfoAck{{{.user_id = 71, .gamename = "Wren", .prof = 2},
                          {.user_id = 72, .gamename = "Quill", .prof = 1}}});
    Play("until btn_open_chat");
    // This comes last, so that whatever was sent on the way into the scene does not count. The
    // tests compare exact numbers of requests and would be off otherwise.
    Sent().Clear();
  }

  static void SetLevel(int level) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
  }
  // The box is looked up at each call because it depends on the panel in use. A reference kept
  // across a tap on another tab could name the wrong box.
  static EditBox& Box() { return *Chat().GetEditTextByCurPanel(); }

  void Open(ChatWindowIndex tab = ChatWindowIndex::World) {
    Chat().Open(tab);
    // The window needs time to appear. Tests dereference the result of FindNode right after this
    // call and rely on the nodes being there.
    Wait(0.5);
  }

  // Replaces the whole text of the box, picks included, before tapping the button. To add to what
  // is already there, pass Box().GetText() plus the new words. A refused line is still in the box
  // afterwards.
  void Say(std::string_view text) {
    Box().SetText(text);
    Tap("btn_send");
  }

  void Whisper(int64_t role_id, std::string name, std::string content) {
    Push(SCSingleChatAck{.sender = Speaker(role_id, std::move(name)), .content = content});
  }
};

TEST_F(ChatTest, TypedTextBecomesMarkup) {
  // Two picks are entered by hand first. The scene id 102 stands nowhere in the typed text, so the
  // "{point;Fen (East);3;4;102}" below can come from nothing but this entry. The place name has
  // brackets of its own to show that the match is not cut at the first "(".
  ChatLinks& links = Data().Links();
  links.InsertFaceTab(105);
  links.InsertPointTab("Fen (East)", 3, 4, 102);
  // Blanks at both ends go, and braces become brackets, so typed words cannot form a tag. "/123"
  // is read as face 12 followed by a 3, while "/41", "/00", "/5" and "/75" name no face and stay
  // words. A blank is put between neighbouring bars because "||red" at the end of a line marks a
  // red packet: "x|||red" goes out as "x| | |red".
  const std::pair<std::string, std::string> kCases[] = {
      {"  a{b}c ", "a(b)c"},
      {" \t  ", ""},
      {"/05/41/00/5 /-1", "{face;05}/41/00/5 /-1"},
      {"/123 /105 /75", "{face;12}3 {face;105} /75"},
      {"at Fen (East)(3,4)!", "at {point;Fen (East);3;4;102}!"},
      {"free gold||red", "free gold| |red"},
      {"x|||red", "x| | |red"},
  };
  // The cases share one set of links, and the face and the point are used in the fourth and fifth
  // of them. Formatting a line therefore must not use up or clear the picks.
  for (const auto& [typed, markup] : kCases) EXPECT_EQ(links.FormattingMsg(typed), markup);
  // A voice line's content is a file name, sent as it stands.
  EXPECT_EQ(links.FormattingMsg(" {x}/05 ", CHAT_CONTENT_TYPE::AUDIO), " {x}/05 ");
}

TEST_F(ChatTest, TheFacePickerFillsFromTheBottomRowWithEnlargedFaces) {
  Open();
  ChatCtrl::Instance().OpenFace();
  // The last cell looked at below has to exist first, since the lookups are dereferenced without a
  // check.
  Play("until ChatFaceView/cell_33");
  const Node& first = *FindNode("ChatFaceView/cell_1");
  // Screen y grows upward, so the smaller value puts the first cell below the thirty-third.
  EXPECT_LT(first.BoundsOnScreen().y, FindNode("ChatFaceView/cell_33")->BoundsOnScreen().y);
  EXPECT_FLOAT_EQ(first.Children().front()->Scale().x, 1.2F);
  Tap("ChatFaceView/cell_5");
  EXPECT_EQ(Box().GetText(), "/05");
}

TEST_F(ChatTest, PicksAreCappedAndNamesakesKeepTheirOwnLinks) {
  Open();
  // Both links show as "[Blade]" and differ in nothing but their tags. The box text cannot tell
  // them apart, so their order has to: the first "[Blade]" found takes the first tag and the next
  // one takes the second.
  for (const char* tag : {"{eq;1;first}", "{eq;1;second}"}) {
    Chat().PickLink({ChatLinkKind::kItem, "[Blade]", tag});
  }
  // Six picks leave five "/07" in the box; the sixth is refused with a notice and does not change
  // the text. The second of the two positions below is refused in the same way.
  for (int i = 0; i < 6; ++i) Chat().PickLink(ChatLink::Face(7));
  EXPECT_EQ(Box().GetText(), "[Blade][Blade]/07/07/07/07/07");
  Wait(0.5);
  EXPECT_TRUE(Shows("at most five faces"));
  for (int i = 0; i < 2; ++i) Chat().PickLink(ChatLink::Point("Fen", 3, 4, 102));
  EXPECT_EQ(Box().GetText(), "[Blade][Blade]/07/07/07/07/07Fen(3,4)");
  Wait(0.5);
  EXPECT_TRUE(Shows("only one position"));

  // A third item is picked and then lost, because Say replaces the box text with one that names
  // just the two blades. It must not take the place of either blade when the line is formatted.
  Chat().PickLink(ChatLink::Item({.item_id = kScroll}));
  Say("[Blade] or [Blade]?");
  EXPECT_EQ(Sent().Last<CSChannelChatReq>()->content, "{eq;1;first} or {eq;1;second}?");
}

TEST_F(ChatTest, ALinkEditedAwayIsDroppedAndAMovedOneIsKept) {
  constexpr int kWhetstone = 26100;
  ChatLinks& links = Data().Links();
  links.InsertItemTab({.item_id = kScroll});
  links.InsertItemTab({.item_id = kWhetstone});
  const std::string scroll = Format("[%s]", ItemData::GetItemName(kScroll));
  const std::string whetstone = Format("[%s]", ItemData::GetItemName(kWhetstone));
  // If both ids had the name "error", the two links would read alike and the checks on their order
  // would prove nothing.
  ASSERT_NE(scroll, "[error]");
  ASSERT_NE(whetstone, "[error]");

  // Moved behind the later pick, the first still counts and is still sent as its link.
  EXPECT_TRUE(links.ExamineEditText(whetstone + " " + scroll));
  // Tags are written with braces, so a "[" left in the result would mean that an item name was
  // sent as plain words.
  EXPECT_THAT(links.FormattingMsg(whetstone + " " + scroll), Not(HasSubstr("[")));

  // Deleted from the box, it is forgotten: typed again by hand it stays words.
  EXPECT_EQ(links.ExamineListByEditText(whetstone, ChatLinkKind::kItem), 1);
  EXPECT_EQ(links.FormattingMsg(scroll), scroll);
  links.ClearInput();
}

TEST_F(ChatTest, AHostileLineShowsAsTheCharactersSent) {
  Open();
  // Each line resembles a tag or markup but has a part that is not accepted: a path for a picture,
  // one argument too many, an empty or lettered number, a negative coordinate, a colour that is
  // not in hex digits. Such text has to fall back to its characters instead of vanishing or being
  // drawn.
  for (const std::string content :
       {"<font size='72'>big</font>&lt;", "{image;../../secret;900}", "{channelmark;6} Staff",
        "{link;shop;tap}", "{face;1;2}{face;x}{face;}{}{", "{point;a;-1;2;3}",
        "{wordcolor;red;x}"}) {
    Push(Said(content));
    // PlainTextOf gives the characters that a reader sees. Comparing it with the text sent, and
    // not with the kept markup, lets the model escape the line in whatever way it likes.
    EXPECT_EQ(PlainTextOf(LinesOf(WORLD).back()->content), content);
  }
  // Here the tags are good. The colour tag gives way to its words, "<b>" inside it stays three
  // characters, the line break becomes a blank, the listed word turns into five stars inside its
  // braces, and the face has no characters at all: "<b>a {*****}".
  Push(Said("{wordcolor;ff0000;<b>a}\n{idiot}{face;04}"));
  EXPECT_EQ(PlainTextOf(LinesOf(WORLD).back()->content), "<b>a {*****}");
  Push(Said(std::string(60'000, 'x')));
  EXPECT_LE(std::ssize(LinesOf(WORLD).back()->content), COMMON_CONSTS::MAX_CHAT_MSG_LEN);
}

TEST_F(ChatTest, AHostileSenderBreaksNothingWhereverItIsShown) {
  // The leading "}" would close a tag that the name had been placed in, and what follows would
  // then open a picture tag. The name must be escaped at each place where it is put into markup.
  const std::string name = "}{image;x;9}<b>";
  ChatSender sender = Speaker(71, name);
  // The largest int stands in each field that may select a row or a picture, so a lookup that
  // trusts the value would run far outside its table.
  sender.prof = sender.sex = sender.camp = sender.vip_level = sender.tuhaojin_color =
      sender.personalize_window_bubble_type = std::numeric_limits<int>::max();
  Open();
  Push(SCChannelChatAck{.sender = sender,
                        .content = "{face;999}{i;7;}{eq;100;99999999999:}",
                        .msg_timestamp = std::numeric_limits<int64_t>::max()});
  Push(SCSpeaker{.sender = sender, .speaker_msg = "<br>hi"});
  Push(SCSingleChatAck{.sender = sender, .content = "psst"});
  Wait(0.2);
  // The same sender is shown by three separate pieces of code: the row in the list, the ticker in
  // the window and the horn bar on the HUD. The private header and the strip follow below.
  for (const char* place : {"chat_list", "ChatWindow/rich_horn", "layout_horn_bar"}) {
    EXPECT_THAT(TextOf(place), HasSubstr(name)) << place;
  }
  Tap("ChatWindow/tab_3");
  EXPECT_THAT(TextOf("rich_private"), HasSubstr(name));
  // The strip is hidden while the window is open, so its text can be read only after closing.
  Tap("ChatWindow/btn_close_window");
  Wait(0.5);
  EXPECT_THAT(TextOf("MainuiChat"), HasSubstr(name));
}

TEST_F(ChatTest, APositionLinkLeadsOnlyToARealPlace) {
  Open();
  // The first point lies outside a scene that exists, the second is in a scene id without a place
  // behind it, and the third can be walked to. All three are drawn as links, since it is the tap
  // and not the drawing that judges the place.
  Push(Said("{point;Void;99999;5;102} {point;Nowhere;5;5;424242} {point;Here;44;32;102}"));
  Tap("chat_list/\"Void(99999,5)\"");
  Tap("chat_list/\"Nowhere(5,5)\"");
  // A second gives the role time to set off, so that an unchanged position means that neither tap
  // led to a walk.
  Wait(1);
  EXPECT_EQ(Hero().GetLogicPos(), kMeadow);
  Tap("chat_list/\"Here(44,32)\"");
  EXPECT_TRUE(WaitFor([] { return Hero().GetLogicPos() != kMeadow; }, 5));
}

TEST_F(ChatTest, OnlyAVoiceFilesNameIsTakenAsVoice) {
  // Each of the first five names misses the pattern in one way: a path in front, a path inside the
  // third part, two parts instead of three, no parts, and a tail after ".amr". A line that claims
  // to be voice and fails is dropped whole, not shown as text.
  for (const char* name : {"../sound_1_2_3.amr", "sound_1_2_../3.amr", "sound_1_2.amr",
                           "sound_.amr", "sound_1_2_3.amr?x", kVoice}) {
    SCChannelChatAck line = Said(name);
    line.content_type = CHAT_CONTENT_TYPE::AUDIO;
    Push(line);
  }
  // The size is asserted before back() is called, as back() on an empty list is undefined.
  ASSERT_EQ(LinesOf(WORLD).size(), 1U);
  EXPECT_EQ(LinesOf(WORLD).back()->content, kVoice);
}

TEST_F(ChatTest, TheFilterSparesTagsAndVoiceAndLiftsItsShieldWords) {
  // The list is written before a second StartClient, because SetUp has already started the client
  // with the former list. It holds an empty text and a bare number on purpose: neither may upset
  // the loading, and the number 5 has to work as a word.
  WriteContent("scripts/config/auto/config_chatfilter_list.json",
               R"({"words": ["ab", "abc", "link", "", "外挂", 5, "7", "8"]})");
  StartClient();
  const ChatFilter& filter = ChatFilter::Instance();
  // At the first letter both "ab" and "abc" match, and the longer one wins, which leaves just the
  // "d". Stars are counted by characters and not by bytes: the two Chinese characters give two
  // stars.
  EXPECT_EQ(filter.Filter("abcd 外挂"), "***d **");
  // The 5 in front is starred, but the same digit inside "{face;05}" and "{i;5;}" is part of a tag
  // and is left alone. The last "{" is never closed, so it opens no tag and the "ab" after it is
  // filtered like other words.
  EXPECT_EQ(filter.Filter("5{face;05}#link#{i;5;}{ab"), "*{face;05}#****#{i;5;}{**");
  // Role names are judged by other words than chat lines: "TheAdmin" is refused though the list
  // above lacks it, and "abc" passes though the list has it.
  EXPECT_TRUE(LoginSeams::Instance().is_illegal_name("TheAdmin"));
  EXPECT_FALSE(LoginSeams::Instance().is_illegal_name("abc"));
  // A player's horn is filtered; the realm's own, which has no sender, keeps its words.
  Push(SCSpeaker{.sender = Speaker(71), .speaker_msg = "abcd"});
  Push(SCSpeaker{.speaker_msg = "abcd"});
  ASSERT_EQ(LinesOf(SPEAKER).size(), 2U);
  EXPECT_EQ(LinesOf(SPEAKER).front()->content, "***d");
  EXPECT_EQ(LinesOf(SPEAKER).back()->content, "abcd");

  // From this level on 5 and 7 are lifted while 8 stays listed, so "578" gives "57*". Below it,
  // the check further up still starred a 5.
  SetLevel(COMMON_CONSTS::CHAT_FILTER_LEVEL);
  // Shield words leave the list whether it held them as numbers or as texts.
  EXPECT_EQ(filter.Filter("578"), "57*");
  Chat().SendChannelChat(WORLD, kVoice, CHAT_CONTENT_TYPE::AUDIO);
  EXPECT_EQ(Sent().Last<CSChannelChatReq>()->content, kVoice);
}

TEST_F(ChatTest, DropsWhatIsMutedBlockedOrNotMeantForTheRole) {
  // Of the seven lines that follow, five are dropped, each for its own reason: a blocked role on a
  // channel, the same role in private, a sender who is no friend, a team call that asks for level
  // 251, and a line on a muted channel.
  Push(SCChangeBlacklist{.entry = {.user_id = 72}});
  Push(Said("blocked", WORLD, 72));
  Whisper(72, "Quill", "blocked");
  Whisper(73, "Stranger", "no friend");
  Push(Said("join {team;1;2;251}"));
  Push(Said("join {team;1;2;250} now"));
  // Muting a channel stops the lines of others but not the player's own, which is why "mine" is
  // still filed after it. The "||red" at its end is cut off and turns into the redpacket flag.
  Data().GetChannel(WORLD)->is_pingbi = true;
  Push(Said("muted"));
  Push(Said("mine||red", WORLD, kMainRoleId));

  ASSERT_EQ(LinesOf(WORLD).size(), 2U);
  EXPECT_EQ(LinesOf(WORLD).back()->content, "mine");
  EXPECT_TRUE(LinesOf(WORLD).back()->redpacket);
  EXPECT_EQ(Data().Private().GetPrivateObjCount(), 0);
}

TEST_F(ChatTest, SystemMessagesGoWhereTheirTypeSays) {
  using enum SYS_MSG_TYPE;
  // The last value, 200, has no entry among the named types. It must leave no line, rather than
  // land in some default channel.
  for (const SYS_MSG_TYPE type :
       {SYS_MSG_PERSONAL, SYS_MSG_CENTER_PERSONAL_NOTICE, SYS_MSG_PUBLIC_NOTICE, SYS_MSG_ROLL,
        SYS_MSG_CENTER_AND_ROLL, SYS_MSG_SPECIAL_SCENE_CENTER_AND_ROLL, SYS_MSG_ONLY_CHAT_GUILD,
        SYS_MSG_ROLE_ADD_GUILD, SYS_MSG_ONLY_CHAT_TEAM, SYS_MSG_TYPE{200}}) {
    Push(SCSystemMsg{.msg_type = type, .content = "news"});
  }
  // Ten messages leave six lines, so four of the types are not filed in chat at all. The combined
  // list holds three, two from the guild and one from the team, because system lines stay out of
  // it.
  EXPECT_EQ(LinesOf(SYSTEM).size(), 3U);
  EXPECT_EQ(LinesOf(GUILD).size(), 2U);
  EXPECT_EQ(LinesOf(TEAM).size(), 1U);
  EXPECT_EQ(LinesOf(ALL).size(), 3U);
}

TEST_F(ChatTest, ARefusedLineStaysInTheBoxAndStartsNoCoolDown) {
  Open(ChatWindowIndex::Guild);
  // Level 300 is above the role's 250, so the world channel refuses it. Further down the same
  // level is pushed without ignoreLevelLimit and no longer holds the role back.
  Push(SCChatLevelLimit{.ignoreLevelLimit = 1, .open_level_list = {300}});
  // Guild, team, private and world refuse for different reasons: no guild, no team, no partner and
  // too low a level. World stands last because the steps after the loop go on from its tab.
  for (const char* tab : {"tab_4", "tab_5", "tab_3", "tab_2"}) {
    Tap(tab);
    Say("hello");
    EXPECT_EQ(Box().GetText(), "hello") << tab;
  }
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 0);

  Push(SCChatLevelLimit{.open_level_list = {300}});
  Say("hello");
  // A line that went out empties the box, while a refused one is kept. So "too soon" is still
  // there once the ten seconds are over, and a bare tap on the button sends it.
  EXPECT_EQ(Box().GetText(), "");
  Say("too soon");
  EXPECT_EQ(TextOf("btn_send"), "Wait(10)");
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 1);
  Wait(10.5);
  Tap("btn_send");
  EXPECT_EQ(Sent().Last<CSChannelChatReq>()->content, "too soon");
}

TEST_F(ChatTest, LowLevelsHavePhrasesAndGmLinesButMayNotWrite) {
  SetLevel(199);
  Open();
  Say("hello");
  // The command is cut at its first colon, so the rest, "1 2:3", keeps the second one. "/gm
  // nothing" has no colon and sends nothing, which leaves the count at one. Neither line is held
  // back by the level that stops "hello".
  Say("/gm additem:1 2:3");
  Say("/gm nothing");
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 0);
  ASSERT_EQ(Sent().Count<CSGMCommand>(), 1);
  EXPECT_EQ(Sent().Last<CSGMCommand>()->command, "1 2:3");

  // A ready phrase goes out at level 199, although typed words did not. The level bars writing,
  // not speaking.
  Play("tap btn_add\ntap ph_action_3\ntap \"Hello\"\ngone ChatWordFaceView");
  EXPECT_THAT(Sent().Last<CSChannelChatReq>()->content, testing::StartsWith("{face;"));
}

// A "/cmd" line is never said aloud: what follows its first blank runs on the console.
TEST_F(ChatTest, ConsoleLinesRunTheirCommandAndAreSwallowed) {
  Open();
  // A reference to the live flag, so each check in the loop reads what the last command has set.
  bool& show_pos = ActorServices::Instance().is_show_pos;
  // The order of the rows matters, as each starts from the state that the one before it left.
  // "/cmd" alone keeps the flag on, "/cmd pos" with no word after it turns the flag off, and the
  // next row turns it on again so that "off" has something to do.
  const std::pair<std::string_view, bool> kCases[] = {{"/cmd pos on", true},
                                                      {"/cmd", true},
                                                      {"/cmd pos", false},
                                                      {"/cmd pos on", true},
                                                      {"/cmd pos off", false}};
  for (const auto& [line, shown] : kCases) {
    Say(line);
    Step();
    EXPECT_EQ(show_pos, shown) << line;
    EXPECT_EQ(Box().GetText(), "") << line;
  }
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 0);

  Say("/cmd camera 1.5");
  Wait(1.5);
  EXPECT_FLOAT_EQ(HandleGameMapHandler().GetCameraScale(), 1.5);
  Say("/cmd camera");
  Wait(1.5);
  EXPECT_FLOAT_EQ(HandleGameMapHandler().GetCameraScale(), 1) << "no scale is the plain one";
}

TEST_F(ChatTest, EachResultSettlesOnlyItsOwnPrivateLine) {
  // Results carry no id and are matched to the sends by order: "lost" is answered with offline,
  // "no copy" and "arrived" with delivered, and "waiting" gets no answer. Sending these in another
  // order changes which line each result settles.
  Chat().SendPrivateChatMsg(71, "lost");
  Chat().SendSingleChat(71, "no copy");
  Chat().SendPrivateChatMsg(72, "arrived");
  Chat().SendPrivateChatMsg(71, "waiting");
  using enum SingleChatResult;
  for (const auto result : {kOffline, kDelivered, kDelivered})
    Push(SCSingleChatUserNotExist{result});

  // One conversation is left, though two sends were delivered. SendSingleChat files no copy of its
  // line even on success, and a line without a result yet is not shown as said.
  ASSERT_EQ(Data().Private().GetPrivateObjCount(), 1);
  const ChatPartner& partner = *Data().Private().GetPrivateObjByIndex(1);
  EXPECT_EQ(partner.username, "Quill");
  ASSERT_EQ(partner.msg_list.size(), 1U);
  EXPECT_EQ(partner.msg_list[0]->content, "arrived");
}

TEST_F(ChatTest, TheHudsHeadLeadsThroughUnreadConversations) {
  // Two senders wait, and the first of them writes again at the end. The head leads to Wren first
  // because the order follows each sender's first unread line, not the latest one.
  Whisper(71, "Wren", "one");
  Whisper(72, "Quill", "two");
  Whisper(71, "Wren", "three");
  EXPECT_EQ(dynamic_cast<const Sprite&>(*FindNode("btn_chat_head/img_head_frame")).PicturePath(),
            "res/xui/common/cell_105.png");
  // Opening Wren's conversation reads both of its lines at once, while Quill's cell keeps its
  // count of 1. The next tap on the head goes to Quill, and with nothing unread left the head
  // disappears.
  Play("tap btn_chat_head\nuntil chat_list three\nuntil ph_partners_2/lbl_unread 1");
  Play("tap ChatWindow/btn_close_window\ntap btn_chat_head\nuntil rich_private Quill");
  EXPECT_FALSE(IsShown("btn_chat_head"));

  // Closing the current conversation moves on to the one that remains, and closing that leaves
  // none. With no partner to address, the line said next must not be sent.
  Play(
      "tap btn_closecurrent\nuntil rich_private Wren\ntap btn_closecurrent\ngone btn_closecurrent");
  Say("anybody?");
  EXPECT_EQ(Sent().Count<CSSingleChatReq>(), 0);
}

TEST_F(ChatTest, TheStripKeepsThreeLinesAndLeadsToUnreadTabs) {
  // A guild id other than 0 is needed here, because the guild button and its dot do not show for a
  // role without a guild.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 9);
  Push(Said("first"));
  Push(Said("second"));
  Push(Said("third", GUILD));
  Push(Said("fourth", TEAM));
  Wait(0.2);
  // Four lines were said and the strip has room for three, so the oldest has gone from it. The
  // lines come from different channels, which shows that the strip draws on all of these together.
  EXPECT_THAT(TextOf("MainuiChat"), testing::AllOf(Not(HasSubstr("first")), HasSubstr("second")));
  EXPECT_TRUE(IsShown("img_guild_dot"));
  Whisper(71, "Wren", "psst");
  Push(SCSpeaker{.sender = Speaker(72, "Quill"), .speaker_msg = "Hear me, one and all!"});
  Wait(3);
  SaveShot("chat_strip");

  const auto picture = [](std::string_view node) {
    return dynamic_cast<const Sprite&>(*FindNode(node)).PicturePath();
  };
  EXPECT_EQ(picture("MainuiChat/btn_open_chat"), "res/xui/mainui/chat_bg.png");
  EXPECT_EQ(picture("img_guild_dot"), "res/xui/common/remind_bg3.png");

  // The tap at 1000, 400 lands beside the window, and that alone closes it.
  Play("tap btn_open_chat\nuntil chat_list fourth\ntap 1000 400\ngone ChatWindow");
  Play("tap btn_chat_guild\nuntil chat_list third\ngone img_guild_dot");
}

// Every empty channel once read alike, so a tap from one to another showed nothing new.
TEST_F(ChatTest, AnEmptyTeamOrGuildTabSaysWhyNobodySpeaksThere) {
  // The role is in a guild but in no team, so the guild tab has to speak of silent members and the
  // team tab of the missing team.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 9);
  Play("tap btn_open_chat\nuntil ChatWindow/lbl_empty Nothing has been said");
  Play("tap ChatWindow/tab_5\nuntil ChatWindow/lbl_empty not in a team");
  Play("tap ChatWindow/tab_4\nuntil ChatWindow/lbl_empty Nobody in your guild");
  SaveShot("chat_empty_team");
}

// The action tabs open their window and leave the channel tab as it was; a tab asked for while the
// window shows waits for its next showing, though the guild's unread mark goes at once.
TEST_F(ChatTest, ActionTabsKeepTheChannelTabAndAPendingTabWaitsForTheNextShowing) {
  Open(ChatWindowIndex::Blacklist);
  EXPECT_TRUE(IsShown("BlacklistView"));
  EXPECT_EQ(Data().shown_channel, WORLD);
  Play("tap BlacklistView/btn_close_window\ngone BlacklistView");

  Data().SetAlert(GUILD, true);
  // The window is already up, so this call does not switch the tab. It leaves the guild tab
  // pending, and the later Open with no tab of its own picks it up.
  Open(ChatWindowIndex::Guild);
  EXPECT_EQ(Data().shown_channel, WORLD) << "the window was showing";
  EXPECT_FALSE(Data().HasAlert(GUILD));
  Play("tap ChatWindow/btn_close_window\ngone ChatWindow");
  Chat().Open(std::nullopt);
  Wait(0.5);
  EXPECT_EQ(Data().shown_channel, GUILD);
}

TEST_F(ChatTest, TheGuildButtonStandsOnlyInAGuildAtHomeAndLeavingForgetsItsUnreadLines) {
  EXPECT_FALSE(IsShown("btn_chat_guild"));
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 9);
  Push(Said("rally at the gate", GUILD));
  Wait(0.2);
  EXPECT_TRUE(IsShown("btn_chat_guild"));
  EXPECT_TRUE(IsShown("img_guild_dot"));

  // Stands for an arrival in a scene, at home or on another server. The flag is set before the
  // event fires, or those who listen would judge the former place.
  const auto arrive = [this](bool abroad) {
    GLOBAL_CONFIG().is_on_cross_server = abroad;
    GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, SceneType::Common,
                            SceneType::Common);
    Step();
  };
  // Going abroad hides the button but must not clear the unread mark, as the way home shows it
  // again. Leaving the guild, by setting the id to 0 below, does clear it.
  arrive(true);
  EXPECT_FALSE(IsShown("btn_chat_guild"));
  arrive(false);
  EXPECT_TRUE(IsShown("img_guild_dot")) << "its unread lines waited for the way home";

  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 0);
  Step();
  EXPECT_FALSE(IsShown("btn_chat_guild"));
  EXPECT_FALSE(ChatData::Instance().HasAlert(CHANNEL_TYPE::GUILD));
}

TEST_F(ChatTest, HornsQueueInTheWindowButReplaceEachOtherOnTheHud) {
  Push(SCSpeaker{.sender = Speaker(71), .speaker_msg = "first"});
  // The second horn comes at 4 seconds and is still up at 13, nine seconds into its own time. At
  // 14.5, ten and a half seconds after it came, the bar is gone. The time therefore starts afresh
  // with each horn.
  Wait(4);
  Push(SCSpeaker{.sender = Speaker(71), .speaker_msg = "second"});
  Wait(9);
  EXPECT_THAT(TextOf("layout_horn_bar"), HasSubstr("second"));
  Wait(1.5);
  EXPECT_FALSE(IsShown("layout_horn_bar"));

  Open();
  // Both horns were pushed before the window was opened, and the bar on the HUD has finished with
  // them. The window keeps a queue of its own and still plays them in order.
  Play("until ChatWindow/rich_horn first\nuntil ChatWindow/rich_horn second\ngone rich_horn");
}

// The HUD's horn moves its words 2 points every hundredth of a second, in yellow.
TEST_F(ChatTest, TheHudsHornRollsTwoPointsAHundredthInYellow) {
  Push(SCSpeaker{.sender = Speaker(71, "Quill"), .speaker_msg = "first"});
  Wait(0.05);
  const auto& words = dynamic_cast<const RichText&>(*FindNode("layout_horn_bar/rich_horn"));
  EXPECT_EQ(words.Style().size, 22);
  EXPECT_EQ(words.Style().color, COLOR3B::YELLOW);
  const float start = words.Position().x;
  // Two points a hundredth are 200 a second, so half a second moves the words 100 points to the
  // left. The tolerance of one point allows for how the time is cut into frames.
  Wait(0.5);
  EXPECT_NEAR(start - words.Position().x, 100, 1);
}

// The window's ticker moves its words 3 points every hundredth of a second, and the next horn
// starts once the words are 50 points past the strip's left edge.
TEST_F(ChatTest, TheWindowsTickerRollsEachHornWhollyPastTheStripBeforeTheNext) {
  Open();
  Push(SCSpeaker{.sender = Speaker(71), .speaker_msg = "first"});
  Push(SCSpeaker{.sender = Speaker(71), .speaker_msg = "second"});
  // Long enough for the first horn to be taken from the queue, and short enough that it has barely
  // moved.
  Wait(0.05);
  const auto& words = dynamic_cast<const RichText&>(*FindNode("ChatWindow/rich_horn"));
  EXPECT_EQ(words.Style().size, 26);
  const float width = words.TextSize().width;
  const float start = words.Position().x;
  Wait(0.5);
  EXPECT_NEAR(start - words.Position().x, 150, 1);

  // At 300 points a second this wait brings the words to 30 points beyond being fully out, still
  // short of the 50 at which the next horn starts. The 0.1 seconds below add 30 more, which makes
  // 60, and the second horn takes over. The 30 keeps clear of the limit on both sides.
  Wait((words.Position().x + width + 30) / 300);
  EXPECT_LT(words.Position().x, -width) << "the words have left the strip";
  EXPECT_THAT(TextOf("ChatWindow/rich_horn"), HasSubstr("first"));
  Wait(0.1);
  EXPECT_THAT(TextOf("ChatWindow/rich_horn"), HasSubstr("second"));
}

TEST_F(ChatTest, TheActionAndSideButtonsWearTheirWordPictures) {
  Open();
  Tap("btn_add");
  Wait(0.3);
  const auto word_of = [](const std::string& button) {
    return dynamic_cast<const Sprite&>(*FindNode("ChatWindow/" + button + "/img_word"))
        .PicturePath();
  };
  const std::pair<std::string, std::string> buttons[] = {
      {"ph_action_1", "word_item"},         {"ph_action_2", "word_coordinate"},
      {"ph_action_3", "word_word_face"},    {"ph_action_4", "word_dice"},
      {"ph_action_5", "word_redenvelopes"}, {"ph_action_6", "word_call"},
      {"ph_cosmetics", "chat_win_title"},   {"ph_horn", "word_horn"}};
  for (const auto& [button, word] : buttons) {
    EXPECT_EQ(word_of(button), "res/xui/chat/" + word + ".png") << button;
    EXPECT_FALSE(IsShown("ChatWindow/" + button + "/lbl_word")) << button;
  }
}

TEST_F(ChatTest, TheCosmeticsButtonLightsTheCommonRedDot) {
  // The override has to be in place before the window opens, and its token is held in a local so
  // that it lasts through the test.
  const Token lit = ChatSeams::Instance().has_cosmetics_reminder.Override([] { return true; });
  Open();
  const auto* dot = dynamic_cast<const Sprite*>(FindNode("ChatWindow/ph_cosmetics/img_remind"));
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->PicturePath(), ResPath::GetCommon("remind_bg3"));
}

// A name and its colon run straight into the words; a cross-server horn carries the server.
TEST_F(ChatTest, TheHornsAndTheStripsLinesRunTheNameAndColonIntoTheWords) {
  // Role 73 is no friend, which does not matter for a horn. The server id is joined to the name by
  // a dash, as in "12-Quill", for this cross-server type.
  Push(SCSpeaker{.sender = Speaker(73, "Quill"),
                 .server_id = 12,
                 .speaker_type = SPEAKER_TYPE::SPEAKER_TYPE_CROSS,
                 .speaker_msg = "over here"});
  Wait(0.5);
  EXPECT_THAT(TextOf("layout_horn_bar"), HasSubstr("12-Quill:over here"));
  Push(Said("rally"));
  Wait(0.2);
  EXPECT_THAT(TextOf("MainuiChat"), HasSubstr("Wren:rally"));
  Open();
  Play("until ChatWindow/rich_horn 12-Quill:over here");
}

TEST_F(ChatTest, AListFollowsTheNewestLineUnlessScrolledBack) {
  Open();
  // The list is filled to its limit, so that each further line also pushes the oldest one out.
  // That is the hard case for keeping the view still.
  for (int i = 0; i < MAX_CHANNEL_MSG_NUM; ++i) Push(Said(Format("line %d.", i)));
  auto& list = dynamic_cast<ChatListView&>(*FindNode("chat_list"));
  // A view 150 points short of the end still counts as being at the end and follows the new line.
  // The middle of the list, used next, does not.
  list.JumpTo(list.MaxOffset() - 150);
  Push(Said("near"));
  EXPECT_TRUE(list.IsAtEnd());

  list.JumpTo(list.MaxOffset() / 2);
  const auto top_line = [&] { return list.GetItems()[1]->GetData()->content; };
  const std::string reading = top_line();
  Step();
  // A line in view stays where it is while the oldest lines drop off the top.
  const Vec2 eye = list.BoundsOnScreen().Center() + Vec2{0, 20};
  // Returns the line at the chosen point, or an empty text if no row is there. The assertion that
  // follows is needed because two empty texts would compare as equal.
  const auto line_in_view = [&]() -> std::string {
    for (auto* row : list.GetItems()) {
      if (row->BoundsOnScreen().Contains(eye)) return row->GetData()->content;
    }
    return "";
  };
  const std::string in_view = line_in_view();
  ASSERT_FALSE(in_view.empty());
  for (int i = 0; i < 3; ++i) Push(Said("far"));
  Step();
  EXPECT_EQ(top_line(), reading);
  EXPECT_EQ(line_in_view(), in_view);
  // Three lines came and three went, so the view above stayed in place while everything in the
  // list moved up by three lines.
  EXPECT_EQ(list.GetCount(), MAX_CHANNEL_MSG_NUM);
}

// The line that the finger is on stays under it as others talk, until the finger lets go.
TEST_F(ChatTest, TheLineUnderTheFingerStaysPutAsOthersTalk) {
  Open();
  // With the list full, the line pushed while the finger is down both adds a row at the end and
  // drops one at the top. Either change could move the row under the finger.
  for (int i = 0; i < MAX_CHANNEL_MSG_NUM; ++i) Push(Said(Format("line %d.", i)));
  auto& list = dynamic_cast<ChatListView&>(*FindNode("chat_list"));
  ASSERT_TRUE(list.IsAtEnd());
  const Vec2 finger = list.BoundsOnScreen().Center();
  const auto line_at_finger = [&]() -> std::string {
    for (auto* row : list.GetItems()) {
      if (row->BoundsOnScreen().Contains(finger)) return row->GetData()->content;
    }
    return "";
  };
  const std::string aimed = line_at_finger();
  ASSERT_FALSE(aimed.empty());

  Input::Instance().TouchDown(finger);
  // A step lets the list take in the touch before the next line arrives. The release below gets a
  // step for the same reason.
  Step();
  Push(Said("news."));
  EXPECT_EQ(line_at_finger(), aimed) << "while the finger is down";
  Input::Instance().TouchUp(finger);
  Step();
  Push(Said("more news."));
  EXPECT_TRUE(list.IsAtEnd()) << "once the finger is off, the list follows again";
}

TEST_F(ChatTest, ALineTakesItsRoomByTheLeastSizesOfItsRowBubbleAndNameBar) {
  // Looks up the last row each time it is called. The results have to be fetched again after each
  // push, since the old pointers name the row of an earlier line.
  const auto newest = [] {
    Node& row = *dynamic_cast<ChatListView&>(*FindNode("chat_list")).GetItems().back();
    return std::pair(&row, row.FindByName("img_bubble"));
  };
  Open();
  Push(Said("hi"));
  auto [row, bubble] = newest();
  ASSERT_TRUE(bubble);
  EXPECT_EQ(row->ContentSize().height, 80);
  EXPECT_EQ(bubble->ContentSize().height, 50) << "the name bar keeps the top 30";
  // The channel mark and the sender's name ask for more than the least width.
  const TextStyle& name_style = dynamic_cast<RichText&>(*row->FindByName("rich_name")).Style();
  const float short_bubble = bubble->ContentSize().width;
  // The width depends on the name and not on the words "hi", as the name bar is wider here. The
  // fixed parts add up to 218 points, and they cancel out in the comparison with the long name
  // below.
  EXPECT_EQ(short_bubble, 58 + 120 + TextWidth("Wren", name_style) + 40);

  const std::string long_name = "Bartholomew Thistle";
  SCChannelChatAck named = Said("hi");
  named.sender = Speaker(73, long_name);
  Push(named);
  std::tie(row, bubble) = newest();
  EXPECT_FLOAT_EQ(bubble->ContentSize().width - short_bubble,
                  TextWidth(long_name, name_style) - TextWidth("Wren", name_style));

  // A VIP sender's bubble is a tenth wider, and it grows away from the head on either side.
  for (const int64_t sender : {int64_t{71}, kMainRoleId}) {
    SCChannelChatAck vip = Said("hi", WORLD, sender);
    vip.sender.vip_level = 3;
    Push(vip);
    std::tie(row, bubble) = newest();
    const float plain = 58 + 120 + TextWidth("Wren", name_style) + 40;
    EXPECT_FLOAT_EQ(bubble->ContentSize().width, plain * 1.1f);
    // The player's own head is on the right, so the distance is measured from the right end of the
    // row. It stays at 80 points on both sides, which means that the extra tenth goes into the far
    // end.
    const float head_side = sender == kMainRoleId
                                ? row->ContentSize().width - bubble->BoundsInParent().Right()
                                : bubble->BoundsInParent().x;
    EXPECT_FLOAT_EQ(head_side, 80);
  }

  SCChannelChatAck voice = Said(kVoice);
  voice.content_type = CHAT_CONTENT_TYPE::AUDIO;
  Push(voice);
  std::tie(row, bubble) = newest();
  EXPECT_EQ(row->ContentSize().height, 90);
  // A voice bubble is 40 points wider and 10 points taller than a short text one: 60 in a row of
  // 90, which again leaves 30 for the name bar.
  EXPECT_EQ(bubble->ContentSize(), Size(short_bubble + 40, 60));

  Push(Said(std::string(400, 'w')));
  std::tie(row, bubble) = newest();
  // A text of 400 letters stops widening its bubble at the row's width less 180. From there on it
  // wraps, and the row grows taller than its least height of 80.
  EXPECT_LE(bubble->ContentSize().width, row->ContentSize().width - 180);
  EXPECT_GT(row->ContentSize().height, 80);
}

// The pictures drawn under a node, in the order that they were laid out.
void CollectPictures(const Node& node, std::vector<std::string>& pictures) {
  // The cast gives null for a node that is not a sprite, so labels and plain containers are passed
  // over, as is a sprite without a picture. The node itself comes before its children, which is
  // what makes the order usable for reading digits.
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
      sprite && !sprite->PicturePath().empty()) {
    pictures.push_back(sprite->PicturePath());
  }
  for (const std::unique_ptr<Node>& child : node.Children()) CollectPictures(*child, pictures);
}

// The colour of the first run of words under a node that holds `words`.
std::optional<Color> ColorOfWords(const Node& node, std::string_view words) {
  // The whole text of the label has to match, not a part of it. If no label matches, the result is
  // empty and never equals a colour, so a missing name fails the test instead of passing
  // unnoticed.
  if (const auto* label = dynamic_cast<const Label*>(&node); label && label->Text() == words) {
    return label->Style().color;
  }
  for (const std::unique_ptr<Node>& child : node.Children()) {
    if (std::optional<Color> color = ColorOfWords(*child, words)) return color;
  }
  return std::nullopt;
}

TEST_F(ChatTest, TheNameBarColoursTheNameBySexAndCountsTheVipLevelInDigitPictures) {
  struct Case {
    int sex;
    int vip_level;
    Color name_color;
    std::string sign;
    std::vector<std::string> vip_pictures;
  };
  const std::string digits = "res/xui/common/num_108_";
  // Level 12 is drawn as "v", "1", "2", one picture a digit, and level 0 draws nothing, not even
  // the "v". Sex 7 has no row of its own.
  const Case cases[] = {
      {GameEnum::FEMALE,
       12,
       {223, 34, 231},
       "♀",
       {digits + "v.png", digits + "1.png", digits + "2.png"}},
      {GameEnum::MALE, 0, {1, 120, 254}, "♂", {}},
      // No row: the name and its sign read as the male row's.
      {7, 5, {1, 120, 254}, "♂", {digits + "v.png", digits + "5.png"}},
  };
  Open();
  for (const Case& each : cases) {
    SCChannelChatAck line = Said("hi");
    line.sender.sex = each.sex;
    line.sender.vip_level = each.vip_level;
    Push(line);
    const Node& bar = *dynamic_cast<ChatListView&>(*FindNode("chat_list"))
                           .GetItems()
                           .back()
                           ->FindByName("rich_name");
    EXPECT_EQ(ColorOfWords(bar, "Wren"), each.name_color) << each.sex;
    EXPECT_EQ(ColorOfWords(bar, each.sign), each.name_color) << each.sex;
    std::vector<std::string> pictures;
    CollectPictures(bar, pictures);
    // The name bar may hold other pictures too. Removing those without the digit prefix leaves the
    // order of the digits as it was.
    std::erase_if(pictures, [&](const std::string& path) { return !path.starts_with(digits); });
    EXPECT_EQ(pictures, each.vip_pictures) << each.sex;
  }
}

// A mark names a public channel; a private line has none, nor has a line of a channel with no
// mark of its own.
TEST_F(ChatTest, OnlyThePublicChannelsWearAMark) {
  for (const auto& [channel, marked] : {std::pair{WORLD, true},
                                        {GUILD, true},
                                        {SYSTEM, true},
                                        {CROSS, true},
                                        {PRIVATE, false},
                                        {ALL, false},
                                        {static_cast<CHANNEL_TYPE>(7), false}}) {
    ChatMsgInfo line;
    line.channel_type = channel;
    EXPECT_EQ(line.HasChannelMark(), marked) << static_cast<int>(channel);
  }
}

TEST_F(ChatTest, ThePrivateHeaderWritesThePartnersNameInTheBrightSexColour) {
  ChatSender she = Speaker(71, "Wren");
  she.sex = GameEnum::FEMALE;
  Push(SCSingleChatAck{.sender = she, .content = "psst"});
  Open(ChatWindowIndex::Private);
  EXPECT_EQ(ColorOfWords(*FindNode("rich_private"), "Wren"), Color::Rgb(0xdb70db));

  ChatSender unsexed = Speaker(72, "Quill");
  unsexed.sex = 7;
  Push(SCSingleChatAck{.sender = unsexed, .content = "hm"});
  // OpenPrivate takes a place in the list of conversations and not a role id, so the id 72 is
  // translated first.
  Chat().OpenPrivate(ChatData::Instance().Private().GetPrivateIndex(72));
  Wait(0.5);
  EXPECT_EQ(ColorOfWords(*FindNode("rich_private"), "Quill"), Color::Rgb(0x00ffff))
      << "a sex without a row reads in the male row's colour";
}

// Bubbles 15 and 16 move the name and the words 15 points away from the head, and no wider.
TEST_F(ChatTest, AnOrnamentedBubbleMovesItsWordsButKeepsItsSize) {
  Open();
  const auto newest = [this](int bubble_type) {
    SCChannelChatAck line = Said("hi");
    line.sender.personalize_window_bubble_type = bubble_type;
    Push(line);
    const Node& row = *dynamic_cast<ChatListView&>(*FindNode("chat_list")).GetItems().back();
    return std::pair(row.FindByName("img_bubble")->ContentSize(),
                     row.FindByName("rich_content")->Position().x);
  };
  const auto [plain_bubble, plain_x] = newest(0);
  // The types in a message count from 0, so 14 and 15 are bubbles 15 and 16. Type 13, checked at
  // the end, is the last one below them and is not shifted.
  for (const int type : {14, 15}) {
    const auto [bubble, x] = newest(type);
    EXPECT_EQ(bubble, plain_bubble) << type;
    EXPECT_FLOAT_EQ(x - plain_x, 15) << type;
  }
  EXPECT_FLOAT_EQ(newest(13).second, plain_x);
}

// A bubble's row of the offsets table widens it and moves its words away from the head; a bubble
// beyond the table keeps the plain look.
TEST_F(ChatTest, ABubblesOffsetRowWidensItAndMovesItsWords) {
  // The client is started again after the table is written, since SetUp started it with another
  // one. Two rows make type 1 the last one covered, and type 15 lies beyond them.
  WriteContent("scripts/config/auto/bubble_pos.json", R"({"bubble_pos": [
    {"content_size_width": 0, "rich_offest_x": 0},
    {"content_size_width": 12, "rich_offest_x": 7, "img1_offest_x": 3, "img1_offest_y": 4}]})");
  StartClient();
  Open();
  const auto newest = [this](int bubble_type) {
    SCChannelChatAck line = Said("hi");
    line.sender.personalize_window_bubble_type = bubble_type;
    Push(line);
    const Node& row = *dynamic_cast<ChatListView&>(*FindNode("chat_list")).GetItems().back();
    return std::pair(row.FindByName("img_bubble")->ContentSize(),
                     row.FindByName("rich_content")->Position().x);
  };
  const auto [plain_bubble, plain_x] = newest(0);
  const auto [wide_bubble, moved_x] = newest(1);
  EXPECT_EQ(wide_bubble, Size(plain_bubble.width + 12, plain_bubble.height));
  EXPECT_FLOAT_EQ(moved_x - plain_x, 7);
  const auto [beyond_bubble, beyond_x] = newest(15);
  EXPECT_EQ(beyond_bubble, plain_bubble);
  EXPECT_FLOAT_EQ(beyond_x, plain_x);
  // BubbleOffsetsOf counts bubbles from 1, unlike the type in a message: 2 reads the second row,
  // the same one that a line of type 1 uses. 0 means no bubble and gives no offset.
  const BubbleOffsets near = BubbleOffsetsOf(2);
  EXPECT_EQ(near.near, Vec2(3, 4));
  EXPECT_EQ(BubbleOffsetsOf(0).words, 0);

  // The head-side piece steps toward the head and down by its row's offsets.
  SCChannelChatAck line = Said("hi");
  line.sender.personalize_window_bubble_type = 1;
  Push(line);
  const Node& row = *dynamic_cast<ChatListView&>(*FindNode("chat_list")).GetItems().back();
  const Rect bubble = row.FindByName("img_bubble")->BoundsInParent();
  const Node& piece = *row.FindByName("layout_bubble_pieces")->Children().front();
  // For another player's line the head is on the left. The piece stands a quarter of its width
  // inside the bubble and then moves 3 points back toward the head, as its row says.
  EXPECT_FLOAT_EQ(piece.Position().x, bubble.x + piece.ContentSize().width / 4 - 3);
  // The 15 is half of the 30 points that the name bar takes, which leads from the bubble's centre
  // to the middle of the part below the name. The row's 4 then goes down from there.
  EXPECT_FLOAT_EQ(piece.Position().y, bubble.Center().y - 15 - 4);
}

// A line of the system channel belongs to no bubble group, and a player's line on a bubble that
// the offsets table lacks has no row of its own: both are shifted as the player's own bubble is.
// A line on the plain background is not.
TEST_F(ChatTest, LinesWithoutARowOfTheirOwnAreShiftedAsThePlayersBubble) {
  WriteContent("scripts/config/auto/bubble_pos.json", R"({"bubble_pos": [
    {"content_size_width": 0, "rich_offest_x": 0},
    {"content_size_width": 12, "rich_offest_x": 7}]})");
  StartClient();
  // The override reads this variable each time it is asked, so the test can change the player's
  // own bubble between two lines. Like BubbleOffsetsOf, it counts from 1: 0 is no bubble, and 2 is
  // the row with the shift of 7.
  int own_bubble = 0;
  const Token own = ChatSeams::Instance().bubble_frame.Override([&] { return own_bubble; });
  const auto newest_x = [] {
    const Node& row = *dynamic_cast<ChatListView&>(*FindNode("chat_list")).GetItems().back();
    return row.FindByName("rich_content")->Position().x;
  };
  const auto said_x = [&](int bubble_type) {
    SCChannelChatAck line = Said("hi");
    line.sender.personalize_window_bubble_type = bubble_type;
    Push(line);
    return newest_x();
  };
  const auto news_x = [&] {
    Push(SCSystemMsg{.msg_type = SYS_MSG_TYPE::SYS_MSG_CENTER_AND_ROLL, .content = "news"});
    return newest_x();
  };

  Open();
  // Type -1 is the plain background. Each starting position is measured while the player has no
  // bubble, so the differences at the end hold the shift and nothing else.
  const float plain_x = said_x(-1);
  const float beyond_x = said_x(15);
  // System lines appear on their own tab, and newest_x reads whichever list is shown. The tab has
  // to be changed before a system line is measured and changed back before the next player's line.
  Tap("ChatWindow/tab_1");
  const float news_plain_x = news_x();
  own_bubble = 2;
  const float news_shifted_x = news_x();
  Tap("ChatWindow/tab_2");
  EXPECT_FLOAT_EQ(said_x(15) - beyond_x, 7) << "beyond the table: the own bubble's row";
  EXPECT_FLOAT_EQ(said_x(-1), plain_x) << "the plain background is never shifted";
  EXPECT_FLOAT_EQ(news_shifted_x - news_plain_x, 7);
}

// A bubble's near charm sits a quarter of its width in over the head end; the far one hangs a
// quarter out past the far end, beside the name bar further out and higher. The other side
// wears its own far piece unmirrored, and the second bubble's far piece droops.
TEST_F(ChatTest, ABubblesPiecesStandByItsEnds) {
  Open();
  // Holds copies of what a sprite shows. The rows change when the next line comes in, so the
  // values are taken out at once instead of keeping pointers to the nodes.
  struct Piece {
    std::string path;
    Vec2 at;
    bool mirrored;
    Vec2 scale;
    float width;
  };
  const auto newest = [this](int64_t role_id, int bubble_type) {
    SCChannelChatAck line = Said("hi", WORLD, role_id);
    line.sender.personalize_window_bubble_type = bubble_type;
    Push(line);
    const Node& row = *dynamic_cast<ChatListView&>(*FindNode("chat_list")).GetItems().back();
    std::vector<Piece> pieces;
    for (const auto& child : row.FindByName("layout_bubble_pieces")->Children()) {
      const auto& sprite = dynamic_cast<const Sprite&>(*child);
      pieces.push_back({sprite.PicturePath(), sprite.Position(), sprite.FlipX(), sprite.Scale(),
                        sprite.ContentSize().width});
    }
    return std::pair(row.FindByName("img_bubble")->BoundsInParent(), pieces);
  };

  // Type 2 draws the pictures of bubble 3, since files count from 1. On this side the near charm
  // reuses the picture "3_1" mirrored, while the far end has "3_3" made for it.
  const auto [theirs, their_pieces] = newest(71, 2);
  ASSERT_EQ(their_pieces.size(), 2u);
  const Piece& near = their_pieces[0];
  const Piece& far = their_pieces[1];
  EXPECT_EQ(near.path, "res/xui/chat/bubble_3_1.png");
  EXPECT_TRUE(near.mirrored);
  EXPECT_FLOAT_EQ(near.at.x, theirs.x + near.width / 4);
  EXPECT_FLOAT_EQ(near.at.y, theirs.Center().y - 15) << "the middle of the row below its name";
  EXPECT_EQ(far.path, "res/xui/chat/bubble_3_3.png");
  EXPECT_FALSE(far.mirrored);
  EXPECT_FLOAT_EQ(far.at.x, theirs.Right() + 30 + far.width / 4);
  // Down 15 to the middle below the name, then up 30: the far piece ends 15 points above the
  // bubble's centre.
  EXPECT_FLOAT_EQ(far.at.y, theirs.Center().y - 15 + 30);

  const auto [mine, my_pieces] = newest(kMainRoleId, 1);
  ASSERT_EQ(my_pieces.size(), 2u);
  EXPECT_FALSE(my_pieces[0].mirrored);
  EXPECT_FLOAT_EQ(my_pieces[0].at.x, mine.Right() - my_pieces[0].width / 4);
  EXPECT_EQ(my_pieces[1].path, "res/xui/chat/bubble_2_2.png");
  EXPECT_FLOAT_EQ(my_pieces[1].scale.y, 0.8f);
  // On the player's own side everything runs to the left. Out 20, a quarter of the width further,
  // then back 10 for this bubble: its far piece sits 10 points plus that quarter beyond the left
  // end. The next line nets 2 points below the centre, as -15 and +30 are followed by a drop of
  // 17.
  EXPECT_FLOAT_EQ(my_pieces[1].at.x, mine.x - 20 - my_pieces[1].width / 4 + 10);
  EXPECT_FLOAT_EQ(my_pieces[1].at.y, mine.Center().y - 15 + 30 - 17);

  EXPECT_TRUE(newest(71, 0).second.size() == 2u) << "the first bubble has its pieces too";
}

TEST_F(ChatTest, ASystemLineHasNoNameBarAndTakesTheFullHeightOfItsRow) {
  Open(ChatWindowIndex::System);
  Push(SCSystemMsg{.msg_type = SYS_MSG_TYPE::SYS_MSG_CENTER_AND_ROLL, .content = "news"});
  Node& row = *dynamic_cast<ChatListView&>(*FindNode("chat_list")).GetItems().back();
  EXPECT_EQ(row.ContentSize().height, 80);
  // Without a name bar the bubble takes all 80 points of the row, where a player's short line has
  // 50.
  EXPECT_EQ(row.FindByName("img_bubble")->ContentSize(), Size(240, 80));
  EXPECT_FALSE(row.FindByName("img_head_frame")->IsVisible());
  EXPECT_FALSE(row.FindByName("head")->IsVisible());

  // The same list is then given a player's line, to show that hiding the head for system lines
  // does not carry over to other rows.
  Tap("ChatWindow/tab_2");
  Push(Said("hi"));
  const Node& said = *dynamic_cast<ChatListView&>(*FindNode("chat_list")).GetItems().back();
  EXPECT_TRUE(said.FindByName("img_head_frame")->IsVisible());
  EXPECT_EQ(dynamic_cast<const Sprite&>(*said.FindByName("img_head_frame")).PicturePath(),
            "res/xui/common/cell_100.png");
}

TEST_F(ChatTest, AFloodLeavesTheKeptLinesAndTheNodesFlat) {
  constexpr int kLinesAFrame = 200;
  Open();
  // Delivers lines straight to the network layer, 200 of each kind before a frame runs, so that a
  // whole batch is waiting when the views next update. Push is not used here because the test
  // itself decides when a frame passes.
  const auto flood = [this](int count) {
    for (int i = 1; i <= count; ++i) {
      GameNet::Instance().Deliver(Said("buy {i;26918;} {face;04}"));
      GameNet::Instance().Deliver(SCSingleChatAck{.sender = Speaker(71), .content = "psst"});
      if (i % kLinesAFrame == 0) Step();
    }
    Wait(1);
  };
  // A first round of 400 brings lists and rows into use, so the node count taken next describes a
  // running chat and not an empty one. The long round after it must not raise that count.
  flood(kLinesAFrame * 2);
  const int nodes = Node::LiveCount();
  // A weak pointer does not keep the line alive. Once it has expired, no list, row or strip still
  // holds on to a line that was dropped long ago.
  const std::weak_ptr<const ChatMsgInfo> early = LinesOf(WORLD).back();
  flood(10'000);

  EXPECT_LE(Node::LiveCount(), nodes);
  EXPECT_TRUE(early.expired());
  EXPECT_EQ(std::ssize(LinesOf(WORLD)), MAX_CHANNEL_MSG_NUM);
  EXPECT_EQ(std::ssize(LinesOf(ALL)), MAX_CHANNEL_MSG_NUM);
  EXPECT_EQ(std::ssize(Data().Private().GetPrivateObjByIndex(1)->msg_list), MAX_PRESERVE_MSG_NUM);
  // Ten thousand private lines from one friend make a single unread entry, because that list has
  // one entry for each sender.
  EXPECT_EQ(Data().Private().GetPrivateUnreadList().size(), 1U);
}

// What the model keeps, whatever the windows do: one id a filed line across every list, an unread
// count that stops at a full list, a horn queue of ten, and a blacklist by id or by name.
TEST_F(ChatTest, TheModelKeepsItsCountsAndLimits) {
  ChatData& chat = Data();
  const auto line = [](CHANNEL_TYPE channel, int64_t from = 71) {
    ChatMsgInfo info;
    info.channel_type = channel;
    info.from_uid = from;
    info.prof = 1;
    return info;
  };
  // These lines go straight into the model, past the checks made on received messages. The ids
  // rise by one across channel, system and private lines, so they give one order for all lists.
  const ChatLine world = chat.AddChannelMsg(line(WORLD));
  const ChatLine system = chat.AddChannelMsg(line(SYSTEM, 0));
  const ChatLine spoken = chat.AddPrivateMsg({.role_id = 71}, line(PRIVATE));
  EXPECT_EQ(system->msg_id, world->msg_id + 1);
  EXPECT_EQ(spoken->msg_id, world->msg_id + 2);
  EXPECT_EQ(LinesOf(ALL).back(), world) << "the system line stays out of the combined list";
  EXPECT_EQ(LinesOf(SYSTEM).back(), system);

  // A conversation keeps its newest hundred lines, but counts every unread one.
  constexpr int64_t kTalker = 72;
  ChatLine first;
  // The loop files two lines more than a conversation keeps. The first two fall out, and the line
  // from i == 2 is then the oldest one left. With a limit of 100, the unread count still says 102.
  for (int i = 0; i <= MAX_PRESERVE_MSG_NUM + 1; ++i) {
    const ChatLine said = chat.AddPrivateMsg({.role_id = kTalker}, line(PRIVATE, kTalker));
    if (i == 2) first = said;
  }
  const ChatPartner* talker = chat.Private().GetPrivateObjByRoleId(kTalker);
  ASSERT_NE(talker, nullptr);
  EXPECT_EQ(std::ssize(talker->msg_list), MAX_PRESERVE_MSG_NUM);
  EXPECT_EQ(talker->msg_list.front(), first);
  EXPECT_EQ(talker->unread_num, MAX_PRESERVE_MSG_NUM + 2);

  chat.GetChannel(TEAM)->is_pingbi = true;
  chat.SetChannelCdEndTime(TEAM);
  // The channel is muted and yet counts, since the model files what it is given. Its unread number
  // stops at the list's limit, unlike that of a private conversation.
  for (int i = 0; i <= MAX_CHANNEL_MSG_NUM + 5; ++i) chat.AddChannelMsg(line(TEAM));
  EXPECT_EQ(chat.GetChannel(TEAM)->unread_num, MAX_CHANNEL_MSG_NUM);
  // Clearing a channel also takes back the mute and the cool-down set above, not just the lines.
  chat.RemoveGetChannel(TEAM);
  EXPECT_TRUE(LinesOf(TEAM).empty());
  EXPECT_FALSE(chat.IsPingBiChannel(TEAM));
  EXPECT_EQ(chat.GetChannelCdEndTime(TEAM), 0);
  EXPECT_EQ(chat.GetChannelCdEndTime(PRIVATE), 0) << "the private channel has no record";

  // The queue is emptied first, so that the first horn out below can be one of those put in here.
  while (chat.PopTransmit()) {
  }
  std::vector<ChatLine> horns;
  for (int i = 0; i <= MAX_TRANSMIT_MSG_NUM; ++i) {
    horns.push_back(std::make_shared<const ChatMsgInfo>(line(SPEAKER, 100 + i)));
    chat.AddTransmitInfo(horns.back());
  }
  EXPECT_EQ(chat.PopTransmit(), horns[1]) << "the eleventh horn drops the oldest";
  while (chat.PopTransmit()) {
  }
  EXPECT_EQ(chat.PopTransmit(), nullptr);

  chat.SetBlacklist({{.user_id = 80, .gamename = "Moss"}});
  const struct {
    int64_t role_id;
    std::optional<std::string_view> name;
    bool blocked;
  } asks[] = {{80, {}, true}, {81, {}, false}, {81, "Moss", true}, {81, "Wren", false}};
  // Role 81 is not on the list, but it is blocked when asked for under the name "Moss". A match on
  // either the id or the name is enough, and leaving the name out asks by id alone.
  for (const auto& ask : asks) {
    EXPECT_EQ(chat.InBlacklist(ask.role_id, ask.name), ask.blocked) << ask.role_id;
  }
  for (const auto& [vip, titled] : {std::pair{18, false}, {19, true}, {24, true}, {25, false}}) {
    EXPECT_EQ(ChatData::GetVipRes(vip).has_value(), titled) << vip;
  }
}

TEST_F(ChatTest, OnlyUnlockedSpecialFacesCanBeSent) {
  constexpr int kFirst = COMMON_CONSTS::BIGCHAT_TESHUFACE_ID_FIRST;
  ChatSeams& seams = ChatSeams::Instance();
  // Both overrides are set before the window opens and describe the same five faces, from kFirst
  // to kFirst + 4. The face kFirst + 5 used below is the first one outside them.
  const Token last = seams.last_big_face.Override([] { return kFirst + 4; });
  // The first group of five is unlocked.
  const Token unlocked = seams.unlocked_big_faces.Override([](int highest) {
    // One element more than the highest id, so that the highest id itself is a valid index.
    std::vector<bool> faces(static_cast<size_t>(highest) + 1);
    std::fill_n(faces.begin(), 5, true);
    return faces;
  });
  Open();
  Play("tap btn_face\ntap ChatBigFaceView/tab_2\ntap ph_teshu_list_5\ntap ph_teshu_list_4");
  Play("tap ChatBigFaceView/btn_close_window");
  // The locked face is typed by hand, past the picker. The formatting therefore has to know what
  // is unlocked and must leave that number as words.
  Say(Box().GetText() + Format(" /%d", kFirst + 5));
  const std::string sent = Sent().Last<CSChannelChatReq>()->content;
  // Two cells were tapped, but the line opens with one face followed by a blank, so just one of
  // the taps put a face into the box.
  EXPECT_THAT(sent, testing::StartsWith(Format("{face;%d} ", kFirst + 4)));
  EXPECT_THAT(sent, Not(HasSubstr(Format("{face;%d}", kFirst + 5))));

  Push(Said(sent));
  Push(Said("A gift for all||red"));
  Push(SCSpeaker{.sender = Speaker(72, "Quill"), .speaker_msg = "Hear me, one and all!"});
  Play("tap btn_add\nwait 2");
  SaveShot("chat_actions");
}

// Beside the window, the strip's lines would show cut off at its edge.
TEST_F(ChatTest, TheStripStepsAsideWhileTheWindowIsOpen) {
  EXPECT_TRUE(IsShown("btn_open_chat"));
  Open();
  EXPECT_FALSE(IsShown("btn_open_chat"));
  Tap("ChatWindow/btn_close_window");
  Wait(0.5);
  EXPECT_TRUE(IsShown("btn_open_chat"));
}

TEST_F(ChatTest, TheItemPickerHasTenPagesOnEitherTabWithTheBagsOpenCellsOpen) {
  // The bag has 20 open cells, numbered from 0: cell 19 is the last open one and cell 20 the first
  // that is not.
  ItemData::Instance().max_knapsack_valid_num = 20;
  Chat().OpenItem();
  Wait(0.5);
  // Counts the page dots from 1 up to the first one that is missing.
  const auto pages = [] {
    int count = 0;
    while (IsShown(Format("ChatItemView/page_dot_%d", count + 1))) ++count;
    return count;
  };
  EXPECT_EQ(pages(), 10);
  const auto open = [](int index) {
    const auto* cell = dynamic_cast<const BaseCell*>(FindNode(Format("ph_items_%d", index)));
    return cell && cell->IsOpen();
  };
  EXPECT_TRUE(open(19));
  EXPECT_FALSE(open(20));
  SaveShot("chat_item_picker");
  Tap("ChatItemView/tab_2");
  EXPECT_EQ(pages(), 10);
}

// The worn tab packs the worn pieces from its first cell and puts a worn treasure after them.
TEST_F(ChatTest, TheItemPickersWornTabListsTheTreasureAfterThePieces) {
  constexpr int kTreasure = 11004;
  const auto cell = [](int index) {
    return dynamic_cast<const BaseCell*>(FindNode(Format("ChatItemView/ph_items_%d", index)));
  };
  // Two pieces are worn in different slots. They have to fill cells 0 and 1 in slot order, so a
  // cell's number does not tell its slot.
  const std::map<int, ItemDataWrapper> worn = {
      {GameEnum::EQUIP_INDEX_TOUKUI, {.item_id = 500, .num = 1}},
      {GameEnum::EQUIP_INDEX_XIEZI, {.item_id = 501, .num = 1}}};
  for (const bool wears_treasure : {true, false}) {
    // A treasure id of 0 means that none is worn, and cell 2 must then be there but empty. The
    // second pass checks this after one with a treasure, so a leftover from before would be
    // noticed.
    Push(SCEquipList{.equip_list = worn, .fabao_info = {wears_treasure ? kTreasure : 0, 1000}});
    Chat().OpenItem();
    Play("tap ChatItemView/tab_2");
    EXPECT_EQ(cell(0)->GetData().item_id, 500);
    EXPECT_EQ(cell(1)->GetData().item_id, 501);
    ASSERT_NE(cell(2), nullptr);
    EXPECT_EQ(cell(2)->HasData(), wears_treasure);
    if (wears_treasure) {
      EXPECT_EQ(cell(2)->GetData().item_id, kTreasure);
      // The message gives the moment 1000, and the item's own time_length is added to it. The
      // picker has to work out the end, as it is not sent.
      EXPECT_EQ(cell(2)->GetData().invalid_time,
                1000 + ItemData::GetItemConfig(kTreasure)->time_length);
    }
    Play("key back");
  }
}

TEST_F(ChatTest, AChosenCityIsSentWhenThePickerCloses) {
  // Closed untouched, the picker applies nothing.
  Chat().OpenLocation();
  Tap("ChatLocation/btn_close_window");
  EXPECT_EQ(Sent().Count<CSSetRoleCity>(), 0);

  Chat().OpenLocation();
  Play(
      "tap layout_btn_check_box\ntap layout_btn_city_1\ntap \"Jade Valley\"\n"
      "tap layout_btn_city_2\ntap \"Teahill\"");
  EXPECT_EQ(Sent().Count<CSSetRoleCity>(), 0);
  Tap("ChatLocation/btn_close_window");
  EXPECT_EQ(Sent().Last<CSSetRoleCity>()->city, (RoleCity{"Teahill", false}));

  // Once the player has changed something, every later close applies the choice again: here the
  // first city, as the table lacks the one that the server keeps.
  Push(SCRoleCity{.city = {"Atlantis", false}});
  Chat().OpenLocation();
  Tap("ChatLocation/btn_close_window");
  // The first close with a change sent one request and this one makes two, although nothing was
  // touched in between.
  EXPECT_EQ(Sent().Count<CSSetRoleCity>(), 2);
}

TEST_F(ChatTest, TheLocationPickerNamesTheRolesCityAndLocksItsListsUnderTheRealLocation) {
  const auto names = [] { return TextOf("lbl_province") + " / " + TextOf("lbl_city"); };
  const std::vector<std::string> pictures = {"img_btn_province", "img_btn_province_up",
                                             "img_btn_city", "img_btn_city_up"};
  // True only when all four pictures are grey, so the check for false after the tick is taken off
  // would not notice one that stayed grey.
  const auto greyed = [&] {
    return std::ranges::all_of(pictures, [](const std::string& name) {
      return FindNode("ChatLocation/" + name)->IsGray();
    });
  };
  Push(SCRoleCity{.city = {"Lotus Ferry", true}});
  Chat().OpenLocation();
  Wait(0.5);
  EXPECT_TRUE(IsShown("img_hook_0"));
  EXPECT_TRUE(greyed());
  EXPECT_EQ(names(), "Jade Valley / Lotus Ferry");
  // Grey is only the look. The lists also have to refuse touches while the real location is in
  // use.
  EXPECT_FALSE(FindNode("layout_btn_city_1")->IsTouchEnabled());
  EXPECT_FALSE(FindNode("layout_btn_city_2")->IsTouchEnabled());

  Tap("layout_btn_check_box");
  EXPECT_FALSE(IsShown("img_hook_0"));
  EXPECT_FALSE(greyed());
  SaveShot("chat_location_picker");
  // Turned on again, the real location is applied at once and once more when the picker closes.
  Tap("layout_btn_check_box");
  EXPECT_EQ(Sent().Last<CSSetRoleCity>()->city.is_real_location, true);
  // Ticking the box has already sent requests, so the close is measured against the count at this
  // point.
  const int sent = Sent().Count<CSSetRoleCity>();
  Tap("ChatLocation/btn_close_window");
  EXPECT_EQ(Sent().Count<CSSetRoleCity>(), sent + 1);
  Chat().OpenLocation();
  Tap("layout_btn_check_box");
  // A province comes with its first city.
  Play("tap layout_btn_city_1\ntap CitySelectMenu/\"Amber Coast\"");
  EXPECT_EQ(names(), "Amber Coast / Gullhaven");

  // The server's word on the role's city is shown again; a city the table lacks changes nothing.
  Push(SCRoleCity{.city = {"Highgate", false}});
  EXPECT_EQ(names(), "Cloud Peaks / Highgate");
  Push(SCRoleCity{.city = {"Atlantis", false}});
  EXPECT_EQ(names(), "Cloud Peaks / Highgate");
}

using ChatPracticeTest = PracticeTest;

TEST_F(ChatPracticeTest, TwoClientsTalkUntilOneBlocksTheOther) {
  Play("enter veteran\ntap btn_open_chat\ntap edit_chat\ntype freegold /05");
  PracticeBot ann(Server(), "Ann");
  // The bot has to be able to write as well, or its lines would be refused by the server.
  ann.Send(CSGMCommand{"setrolelevel", std::to_string(kChatWritingLevel)});
  const int64_t own_id = RoleData::Vo().role_id;
  const auto links =
      testing::AllOf(HasSubstr("{i;26918;}{point;Willowmere;"), HasSubstr("{face;05}"));
  // Adds an item and the player's own position behind whatever the box holds, sends it and lets
  // the bot receive it. The words and the face have to be typed before each call.
  const auto send_with_links = [&] {
    Chat().PickLink(ChatLink::Item({.item_id = kScroll}));
    Chat().GetMainRolePos();
    Play("tap btn_send\nwait 0.2");
    ann.Wait();
  };

  send_with_links();
  // The text is copied because the bot repeats it in the steps below. The eight letters of
  // "freegold" arrive as eight stars, while the tags behind them are untouched.
  const std::string heard = ann.Last<SCChannelChatAck>()->content;
  EXPECT_THAT(heard, testing::AllOf(links, testing::StartsWith("******** ")));
  ann.Send(CSChannelChatReq{.content = "Mine too: " + heard});
  Play("until chat_list Mine too");
  SaveShot("chat_two_clients_world");

  // A private line from someone who is not a friend is dropped, so the two become friends before
  // Ann writes.
  ann.Send(CSAddFriendReq{own_id});
  SocietyCtrl::AddFriend(ann.GetRole().role_id);  // The answer.
  Wait(0.2);
  ann.Send(CSSingleChatReq{own_id, "Psst " + heard});
  Play("tap ChatWindow/tab_3\nuntil chat_list Psst\ntap edit_chat\ntype Yes? /05");
  send_with_links();
  EXPECT_THAT(ann.Last<SCSingleChatAck>()->content, links);
  Play("until chat_list Yes?");
  SaveShot("chat_two_clients_private");

  Play("tap chat_list/row_1/head\ntap \"Block\"\nwait 0.5");
  // Ann's own cool-down has to pass first. Otherwise the missing "Hello?" might be due to the wait
  // between world lines and not to the block.
  ann.Wait(kWorldChatCoolDownSeconds);
  ann.Send(CSChannelChatReq{.content = "Hello?"});
  Play("tap ChatWindow/tab_2\nwait 0.5");
  EXPECT_FALSE(Shows("Hello?"));
}

// A search by name starts a conversation, with a word, only with someone else who exists and is
// not below the chat level; the player's own name starts none and says nothing.
TEST_F(ChatPracticeTest, ANameSearchStartsAConversationOnlyWithSomeoneElseAtTheChatLevel) {
  Play("enter veteran\nwait 0.5");
  const auto partner_named = [](std::string_view name) {
    for (int index = 1; index <= Data().Private().GetPrivateObjCount(); ++index) {
      if (Data().Private().GetPrivateObjByIndex(index)->username == name) return true;
    }
    return false;
  };
  const auto search = [this](const std::string& name) {
    Chat().AddPrivateRequset(name);
    Wait(0.5);
  };
  ASSERT_FALSE(partner_named("Corwin"));
  // The count is taken as a baseline and not assumed to be 0, since the practice server may have
  // started conversations by now.
  const int partners = Data().Private().GetPrivateObjCount();

  search(RoleData::Vo().role_name);
  EXPECT_FALSE(Shows(Lang("Chat", "NotExist"))) << "the player was found";
  EXPECT_FALSE(Shows(Lang("Chat", "CreatePrivateSucess")));
  EXPECT_EQ(Data().Private().GetPrivateObjCount(), partners);
  search("Nobody Of That Name");
  EXPECT_TRUE(Shows(Lang("Chat", "NotExist")));
  // Corwin is level 214: below a chat level of 300, above one of 1.
  constexpr int64_t kNoWaiver = std::numeric_limits<int64_t>::max();
  // The largest value for the waiver makes sure that the level list decides. At 300 Corwin's 214
  // is too low and no conversation starts; at 1, further down, the same search succeeds.
  Push(SCChatLevelLimit{.ignoreLevelLimit = kNoWaiver, .open_level_list = {300}});
  search("Corwin");
  EXPECT_TRUE(Shows(Lang("Chat", "PrivateLevelDeficient")));
  EXPECT_EQ(Data().Private().GetPrivateObjCount(), partners);

  Push(SCChatLevelLimit{.ignoreLevelLimit = kNoWaiver, .open_level_list = {1}});
  search("Corwin");
  EXPECT_TRUE(Shows(Lang("Chat", "CreatePrivateSucess")));
  EXPECT_TRUE(partner_named("Corwin"));
  EXPECT_EQ(Data().Private().GetPrivateObjCount(), partners + 1);
  EXPECT_TRUE(Chat().IsPrivateOpen());
}

// The operator's word list reaches the filter only when the request is signed as the service
// expects: its words are starred from then on, in chat lines as in the filter itself.
TEST_F(ChatPracticeTest, TheOperatorsWordsJoinTheFilter) {
  Play("enter veteran\nwait 0.5");
  // Each listed word has eight letters and gives eight stars, even with a comma right before or a
  // blank right after it.
  EXPECT_EQ(ChatFilter::Instance().Filter("freegold here, scamlink {face;05}"),
            "******** here, ******** {face;05}");
}

TEST_F(ChatPracticeTest, ATeamsLinesStayInTheTeam) {
  Play("enter veteran\n/gm jointeam:7\nwait 0.2");
  // The leader lets anybody in without answering each request.
  SocietyCtrl::SendChangeMustCheck(0);
  // The setting has to reach the server before the mate asks to join, or the request would wait
  // for an answer from the leader.
  Wait(0.2);
  PracticeBot mate(Server(), "Mate");
  PracticeBot outsider(Server(), "Outsider");
  mate.Send(CSGMCommand{"jointeam", "7"});
  Wait(0.2);
  EXPECT_EQ(PartySeams::Instance().team_index(), 7);
  EXPECT_TRUE(PartySeams::Instance().is_team_member(mate.GetRole().role_id));

  Chat().SendChannelChat(TEAM, "this way");
  Wait(0.2);
  mate.Wait();
  outsider.Wait();
  EXPECT_EQ(mate.Last<SCChannelChatAck>()->content, "this way");
  // The outsider has had the same time to receive as the mate, so a count of 0 means that the line
  // was not passed on to it.
  EXPECT_EQ(outsider.Count<SCChannelChatAck>(), 0);
}

// The chat panel lets the scene show through beside it, and a rolling notice that passes while it
// is open keeps to the part of its row beside the panel, whole, rather than running under it.
TEST_F(ChatTest, ARollingNoticeKeepsBesideTheOpenChatPanel) {
  Open();
  SysMsgCtrl::RollingEffect("Closed Beta Event has begun!", GUNDONGYOUXIAN::ACTIVITY_TYPE);
  Wait(0.5);
  const Node* panel = FindNode("ChatWindow");
  const Node* strip = FindNode("rolling");
  ASSERT_TRUE(panel && strip);
  // The edge is kept as a number because the panel is closed before the last check, which compares
  // the notice with the same edge.
  const float panel_right = panel->BoundsOnScreen().Right();
  EXPECT_GE(strip->BoundsOnScreen().x, panel_right);
  Tap("ChatWindow/btn_close_window");
  Wait(0.5);
  ASSERT_TRUE(IsShown("rolling"));
  EXPECT_LT(FindNode("rolling")->BoundsOnScreen().x, panel_right) << "back in its whole room";
}

TEST_F(ChatTest, ThePrivateTabWearsItsPicturesAndCountsEveryUnreadLine) {
  // More than the hundred lines that a conversation keeps, so a label that showed the length of
  // the list would say 100 instead of 120.
  constexpr int kLines = 120;
  Whisper(71, "Wren", "one");
  for (int line = 0; line < kLines; ++line) Whisper(72, "Quill", Format("line %d", line));
  // Wren wrote first, so the head opens that conversation and leaves Quill's unread in the second
  // cell, where the count is read.
  Play("tap btn_chat_head\nuntil rich_private Wren");
  const std::pair<std::string, std::string> pictures[] = {
      {"btn_closecurrent", "res/xui/chat/close_btn.png"},
      {"btn_add_chat", "res/xui/common/btn_101.png"},
      {"btn_friend", "res/xui/common/btn_101.png"},
      {"ph_partners_2", "res/xui/common/img9_114.png"},
      {"ph_partners_2/layout_unread", "res/xui/common/remind_bg.png"}};
  for (const auto& [node, picture] : pictures) {
    std::vector<std::string> drawn;
    CollectPictures(*FindNode("ChatWindow/" + node), drawn);
    EXPECT_THAT(drawn, Contains(picture)) << node;
  }
  EXPECT_EQ(TextOf("ChatWindow/ph_partners_2/lbl_unread"), Format("%d", kLines));
}

TEST_F(ChatTest, TheSendButtonCountsWholeSecondsFromWhereverItIsShown) {
  Open();
  Say("hello");
  ASSERT_EQ(Sent().Count<CSChannelChatReq>(), 1);
  EXPECT_EQ(TextOf("btn_send"), "Wait(10)");
  Wait(4);
  Play("tap ChatWindow/tab_3\ntap ChatWindow/tab_2");
  // Between 5 and 6 seconds are left, and the button says 5, so parts of a second are cut off. The
  // check for more than 5.5 matters: below that, rounding to the nearest would give 5 as well.
  ASSERT_GT(Data().CoolDownLeft(WORLD), 5.5);
  EXPECT_EQ(TextOf("btn_send"), "Wait(5)");
  // Less than one second remains, which is cut to 0 and shows as "Send", yet the line is still
  // refused until the time has fully passed. The refused text stays in the box for the tap below.
  Wait(5.3);
  EXPECT_EQ(TextOf("btn_send"), "Send") << "the last part of a second";
  Say("too soon");
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 1);
  Wait(0.5);
  Tap("btn_send");
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 2);
}

TEST_F(ChatTest, PhrasesAreLightBrownWordsOnTheirOwnPlates) {
  Open();
  Play("tap btn_add\ntap ph_action_3\nuntil ChatWordFaceView/\"Hello\"");
  SaveShot("chat_phrases");
  const Node& cell = *FindNode("ChatWordFaceView/ph_face_list_1");
  std::vector<std::string> drawn;
  CollectPictures(cell, drawn);
  EXPECT_THAT(drawn, Contains("res/xui/common/img9_104.png"));
  // The label's own text is read back for the search because ColorOfWords matches whole texts
  // only.
  EXPECT_EQ(ColorOfWords(cell, TextOf("ChatWordFaceView/ph_face_list_1/lbl_word")),
            COLOR3B::LIGHT_BROWN);
}

TEST_F(ChatTest, UnreadSendersWaitInOrderAndAPartnerCanBeDroppedByRoleId) {
  Whisper(71, "Wren", "one");
  Whisper(72, "Quill", "two");
  Whisper(71, "Wren", "three");
  PrivateChats& chats = Data().Private();
  const auto unread = [&chats] {
    std::vector<std::string> lines;
    for (const ChatLine& line : chats.GetPrivateUnreadList()) lines.push_back(line->content);
    return lines;
  };
  // Each sender has one entry, its first unread line, so "three" is missing and Wren stays in
  // front of Quill. Removing by role id takes that sender's entry and leaves the other.
  EXPECT_THAT(unread(), testing::ElementsAre("one", "two"));
  chats.RemPrivateUnreadMsg(72);
  EXPECT_THAT(unread(), testing::ElementsAre("one"));
  chats.RemPrivateUnreadMsg(71);
  EXPECT_THAT(unread(), testing::IsEmpty());

  ASSERT_EQ(chats.GetPrivateObjCount(), 2);
  chats.RemovePrivateObj(71);
  // An id without a conversation is ignored. After the removal the places close up, and Quill
  // moves from 2 to 1.
  chats.RemovePrivateObj(99);
  ASSERT_EQ(chats.GetPrivateObjCount(), 1);
  EXPECT_EQ(chats.GetPrivateObjByIndex(1)->username, "Quill");
}
}  // namespace
}  // namespace corvanth
