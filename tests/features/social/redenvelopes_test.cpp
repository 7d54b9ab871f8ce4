/*
 * Tests red packets from both sides: making one through the pattern and input windows, and
 * grabbing one from a HUD tip, the world boss window or the guild's channel. RedPacketTest pushes
 * server messages by hand and sets the clock, so time-outs can be worked out. The practice test
 * runs against a practice server where a second player signs in as a bot, so packets pass between
 * two members of one guild.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "features/social/chat/chat_seams.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/redenvelopes/redenvelopes_ctrl.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "practice/features/character/roles.h"
#include "practice/features/social/guild/guild.h"
#include "protocol/chat.h"
#include "protocol/common_struct.h"
#include "protocol/guild.h"
#include "protocol/red_envelope.h"
#include "support/practice_bot.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

constexpr double kNow = 1'800'000'000;

class RedPacketTest : public SceneTest {
 protected:
  // The HUD is opened before any packet comes, as the tips are its icons. Sent() is cleared last,
  // so the messages of entering the scene do not count in a test.
  void SetUp() override {
    StartClient();
    EnterScene();
    hud::Open();
    Play("until btn_open_chat");
    TimeCtrl::SetServerTime(kNow);
    Sent().Clear();
  }
  // The HUD's list can hold hidden icons, so they are taken out before counting. The vector is a
  // snapshot: after a grab a test has to ask again to see the new count.
  static std::vector<MainUiIcon*> ShownTips(MAINUI_TIP_TYPE type) {
    std::vector<MainUiIcon*> shown = hud::GetTipIconList(type);
    std::erase_if(shown, [](MainUiIcon* icon) { return !icon->IsVisible(); });
    return shown;
  }
  // The id also serves as the number of shares. The time-out is five seconds after kNow, whatever
  // the time of the call.
  void PushPacket(int id, int type = RED_PAPER_TYPE::RED_PAPER_TYPE_RAND, int64_t gold = 50) {
    Push(SCRedPaperDetailInfo{.id = id,
                              .type = type,
                              .total_gold_num = gold,
                              .can_fetch_times = id,
                              .timeount_timestamp = static_cast<int64_t>(kNow) + 5,
                              .creater_uid = 77,
                              .creater_name = "Vex"});
    Step(2);
  }
};

TEST_F(RedPacketTest, HandingOutAsksOnceAndSendsTheKindTheGoldAndTheShares) {
  ChatSeams::Instance().send_red_packet();
  Wait(0.5);
  Tap("RedenvelopesPatternView/btn_spellluck");
  Wait(0.5);
  EXPECT_EQ(TextOf("RedenvelopesInputView/label_typt"), "Total amount");
  // No figure is typed, so the packet goes out with the 1 gold and 1 share that the window opens
  // with.
  Tap("RedenvelopesInputView/btn_determine");
  Wait(0.3);
  EXPECT_EQ(Sent().Count<CSRedPaperCreateReq>(), 0) << "not before the answer";
  Tap("Alert/btn_ok");
  const std::optional<CSRedPaperCreateReq> sent = Sent().Last<CSRedPaperCreateReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(std::tuple(sent->type, sent->gold_num, sent->can_fetch_times),
            std::tuple(RED_PAPER_TYPE::RED_PAPER_TYPE_RAND, int64_t{1}, 1));
}

// The keypads cap the gold at 1000 and the shares at 100; an equal packet asks for the gold of
// every share, and a lucky one needs a gold for each share.
TEST_F(RedPacketTest, TheKeypadsCapTheFiguresAndEachKindReckonsItsGold) {
  struct Case {
    const char* kind_button;
    const char* gold;
    const char* shares;
    std::optional<std::pair<int64_t, int>> sent;  // Gold and shares; none when refused.
  };
  // The keypads cut 1500 to 1000 and 250 to 100, and the ordinary kind multiplies them: 1000 x 100
  // = 100,000 gold. For the lucky kind the gold typed is the total, so 5 for 6 shares is refused,
  // while 6 for 6 is sent as 6.
  for (const Case& each : {Case{"btn_ordinary", "1500", "250", std::pair{int64_t{100'000}, 100}},
                           Case{"btn_spellluck", "5", "6", std::nullopt},
                           Case{"btn_spellluck", "6", "6", std::pair{int64_t{6}, 6}}}) {
    SCOPED_TRACE(Format("%s %s %s", each.kind_button, each.gold, each.shares));
    Sent().Clear();
    ChatSeams::Instance().send_red_packet();
    Wait(0.5);
    Tap(Format("RedenvelopesPatternView/%s", each.kind_button));
    Wait(0.5);
    Play(
        Format("tap RedenvelopesInputView/btn_money\nwait 0.3\ntype %s\ntap NumKeypad/btn_ok\n"
               "wait 0.2\ntap RedenvelopesInputView/btn_num\nwait 0.3\ntype %s\n"
               "tap NumKeypad/btn_ok\nwait 0.2",
               each.gold, each.shares));
    Tap("RedenvelopesInputView/btn_determine");
    Wait(0.3);
    if (!each.sent) {
      // The refusal comes before the question, so no Alert opens.
      EXPECT_FALSE(IsShown("Alert"));
      EXPECT_TRUE(Shows("A lucky packet needs at least one gold for each share."));
      Tap("RedenvelopesInputView/btn_cancel");
      Wait(4);
      continue;
    }
    Tap("Alert/btn_ok");
    const std::optional<CSRedPaperCreateReq> sent = Sent().Last<CSRedPaperCreateReq>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(std::pair(sent->gold_num, sent->can_fetch_times), *each.sent);
    Wait(0.5);
  }
}

// Either kind's caption of the gold figure stands on one line beside its box.
TEST_F(RedPacketTest, TheGoldCaptionOfEitherKindKeepsToOneLine) {
  for (const std::string_view kind : {"btn_ordinary", "btn_spellluck"}) {
    ChatSeams::Instance().send_red_packet();
    Wait(0.5);
    Tap(Format("RedenvelopesPatternView/%s", kind));
    Wait(0.5);
    const auto* caption = dynamic_cast<const Label*>(FindNode("RedenvelopesInputView/label_typt"));
    ASSERT_NE(caption, nullptr) << kind;
    // A label with one short word in the caption's own style gives the height of one line. The
    // limit of 1.5 lines lies between one line and two.
    const float one_line = Label("Ag", caption->Style()).TextSize().height;
    EXPECT_LT(caption->TextSize().height, 1.5F * one_line) << caption->Text();
    Tap("RedenvelopesInputView/btn_cancel");
    Wait(0.3);
  }
}

TEST_F(RedPacketTest, FivePacketsShowTipsAndAGrabShowsOnlyWhatTheServerPaid) {
  for (int id = 1; id <= 6; ++id) PushPacket(id);
  std::vector<MainUiIcon*> tips = ShownTips(MAINUI_TIP_TYPE::REDENVELOPES);
  ASSERT_EQ(tips.size(), 5U);
  // Each tip plays the packet's glow a little off the icon's centre.
  const std::function<const Node*(const Node&)> glow = [&glow](const Node& node) -> const Node* {
    for (const auto& child : node.Children()) {
      if (dynamic_cast<const AnimateSprite*>(child.get())) return child.get();
      if (const Node* found = glow(*child)) return found;
    }
    return nullptr;
  };
  for (const MainUiIcon* tip : tips) {
    ASSERT_TRUE(tip->IsPlayingIconEffect());
    const Node* effect = glow(*tip);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Position(), RedenvelopesCtrl::kTipEffectPlace);
  }
  // The click sends the request and takes its tip away at once: five shown become four, and the
  // sixth packet does not fill the gap.
  tips[0]->Click();
  Step(2);
  EXPECT_EQ(Sent().Count<CSRedPaperFetchReq>(), 1);
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::REDENVELOPES).size(), 4U);
  EXPECT_FALSE(IsShown("RedenvelopesTipsView")) << "nothing is won before the server says";

  Push(SCRedPaperFetchResult{.fetch_gold = 12, .creater_name = "<b>Vex{"});
  Wait(0.5);
  const std::string line = TextOf("RedenvelopesTipsView/rich_content");
  EXPECT_NE(line.find("<b>Vex{"), std::string::npos) << "the name shows as it is: " << line;
  EXPECT_NE(line.find(LangList("RedEnvelopes", "HongbaoType")[3]), std::string::npos);
  EXPECT_EQ(TextOf("RedenvelopesTipsView/label_gold"),
            "12 " + ItemCatalogue::GetItemConfig(COMMON_CONSTS::VIRTUAL_ITEM_GOLD)->name);
  Play("key escape");
  Push(SCRedPaperFetchResult{.fetch_gold = 7, .type = RED_PAPER_TYPE::RED_PAPER_TYPE_GLOBAL});
  Wait(0.5);
  EXPECT_EQ(TextOf("RedenvelopesTipsView/label_gold"),
            "7 " + ItemCatalogue::GetItemConfig(COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL)->name)
      << "the server's own packet pays bound gold";
  Play("key escape");
  // With notify_reason set and no gold paid, the window shows the HandSlow line, even for a type
  // of 99.
  Push(SCRedPaperFetchResult{.notify_reason = 1, .type = 99});
  Wait(0.5);
  EXPECT_EQ(TextOf("RedenvelopesTipsView/label_content"), Lang("RedEnvelopes", "HandSlow"));
}

TEST_F(RedPacketTest, EachWorldBossPacketKeepsItsOwnRecordAndCountsDownPastItsTimeOut) {
  PushPacket(1, RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS, 300);
  PushPacket(2, RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS, 700);
  Wait(0.3);
  // The time-out is about 5 seconds off and 10 more follow it, nearly 15 in all, yet the figure
  // already reads 10.
  EXPECT_EQ(TextOf("RedenvelopesBossView/lbl_time_num"), "10");
  std::vector<MainUiIcon*> tips = ShownTips(MAINUI_TIP_TYPE::BOSS_RED);
  ASSERT_EQ(tips.size(), 2U);
  // The window is closed first, so the click on the first tip is what opens it again, this time on
  // packet 1.
  RedenvelopesCtrl::Instance().BossViewClose();
  Wait(0.3);
  tips[0]->Click();
  Wait(0.3);
  Tap("RedenvelopesBossView/btn_kaiqiang");
  EXPECT_EQ(Sent().Last<CSWorldBossRedPaperFetchReq>()->red_paper_id, 1);
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::BOSS_RED).size(), 2U) << "the icon waits for the result";
  // The result names the gold and the kind but no packet id. It closes the window and takes one
  // icon away, leaving the other packet's.
  Push(SCRedPaperFetchResult{.fetch_gold = 30, .type = RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS});
  Wait(0.3);
  EXPECT_FALSE(IsShown("RedenvelopesBossView"));
  EXPECT_FALSE(IsShown("RedenvelopesTipsView")) << "a boss packet's result opens no window";
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::BOSS_RED).size(), 1U);

  // Packet 2 is still on record after the first packet's result, so it can be opened by its id.
  RedenvelopesCtrl::Instance().BossViewOpen(2);
  Wait(0.5);
  ASSERT_TRUE(IsShown("RedenvelopesBossView"));
  EXPECT_EQ(TextOf("RedenvelopesBossView/lbl_time_num"), "10");
  // Less than 15 seconds are left until the time-out plus ten, so this wait runs past the end.
  Wait(15);
  EXPECT_FALSE(IsShown("RedenvelopesBossView")) << "closed at its time-out and ten seconds";
}

TEST_F(RedPacketTest, AWorldBossPacketWithoutATimeOutHasNoCountDown) {
  Push(SCRedPaperDetailInfo{
      .id = 3, .type = RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS, .can_fetch_times = 4});
  // A wait of the same length closes the timed window in the test before, so a window still
  // standing here shows that no count ran.
  Wait(15);
  ASSERT_TRUE(IsShown("RedenvelopesBossView")) << "nothing counts it down";
  EXPECT_EQ(TextOf("RedenvelopesBossView/lbl_time_num"), "");
}

using RedPacketPracticeTest = PracticeTest;

// The veteran's packet shows in the guild's channel for a member who was away when it was made,
// who grabs it there; a tap on a member's packet line opens the guild's red packets and grabs
// nothing, while the packet's HUD tip grabs it.
TEST_F(RedPacketPracticeTest, APacketShowsInTheGuildsChannelAndIsGrabbedThere) {
  constexpr int kLotus = practice::Guild::kVeteranGuild;
  Play("enter veteran");
  int64_t bo_id = 0;
  {
    // Bo signs in to apply and be let into the guild. The bot ends with this block, so he is away
    // when the packet is made; his id is kept outside for the gift of gold further down.
    PracticeBot bo(Server(), "Bo");
    bo_id = bo.GetRole().role_id;
    bo.Send(CSApplyForJoinGuild{kLotus});
    const std::vector<int64_t> applicants{bo_id};
    GuildCtrl::Instance().SendGuildApplyforJoinReq(kLotus, 0, &applicants);
    Wait(0.2);
  }
  Wait(0.2);
  RedenvelopesCtrl::SendRedPaperCreateReq(RED_PAPER_TYPE::RED_PAPER_TYPE_RAND, 100, 5);
  Play("tap btn_open_chat\ntap ChatWindow/tab_4\nuntil chat_list 100 gold in 5 shares");

  // The same name brings back the same player, now a member. The channel line and the packet's
  // details reach him at this sign-in, without a request from him.
  PracticeBot back(Server(), "Bo");
  const auto line = back.Last<SCChannelChatAck>();
  ASSERT_TRUE(line) << "shown to a member who was away";
  EXPECT_EQ(line->channel_type, CHANNEL_TYPE::GUILD);
  EXPECT_THAT(line->content, testing::EndsWith("||red"));
  EXPECT_EQ(line->sender.from_uid, RoleData::Vo().role_id);
  // Last is the veteran's packet at this point. Once Bo makes his own, the same call returns that
  // one, which the final comparison relies on.
  back.Send(CSRedPaperFetchReq{back.Last<SCRedPaperDetailInfo>()->id});
  ASSERT_TRUE(back.Last<SCRedPaperFetchResult>());
  EXPECT_EQ(back.Last<SCRedPaperFetchResult>()->notify_reason, 0);

  Server().Use<practice::Roles>().Give(*Server().FindPlayer(bo_id), practice::Money::kGold, 500);
  // The gold in this message is the total, not the gold of one share: 30 in 2 equal shares pays 15
  // each, the figure awaited after the tip is tapped.
  back.Send(CSRedPaperCreateReq{RED_PAPER_TYPE::RED_PAPER_TYPE_COMMON, 30, 2});
  Play("until chat_list 30 gold in 2 equal shares");
  // The cleared record makes the check after the tap speak for that tap alone.
  Sent().Clear();
  Play("tap chat_list/\"30 gold in 2 equal shares\"\nuntil GuildView");
  EXPECT_FALSE(Sent().Last<CSRedPaperFetchReq>());
  EXPECT_TRUE(IsShown("GuildView/btn_red_tips")) << "on its red-packet tab";
  Play("key back\ngone GuildView\nkey back\ngone ChatWindow");
  Play("tap tip_2\nuntil RedenvelopesTipsView/label_gold 15");
  ASSERT_TRUE(Sent().Last<CSRedPaperFetchReq>());
  EXPECT_EQ(Sent().Last<CSRedPaperFetchReq>()->red_paper_id, back.Last<SCRedPaperDetailInfo>()->id);
  SaveShot("red_packet_grabbed_in_channel");
}

}  // namespace
}  // namespace corvanth
