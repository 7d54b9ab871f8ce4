/*
 * Tests the guild controller as the point where server messages, the guild data, the guild windows
 * and the main screen's icons meet. Most tests push a membership change or a notice, then check
 * three things: the stored record, the window or tip that appears, and the requests sent in reply.
 * The order of requests matters in several of them, so the sent record is cleared just before the
 * action under test and read back as a list. SetUp opens the main screen first, since tips and
 * icons live there.
 */
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/guild_api.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/sound/sound_device.h"
#include "features/hud/combat/combat_hud_seams.h"
#include "features/hud/hud_api.h"
#include "features/hud/hud_tip.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/mainui_icon_name.h"
#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/popups/guild_pop_create.h"
#include "features/social/guild/war/guild_rankings.h"
#include "features/social/guild/war/guild_wars.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/route.h"
#include "protocol/day_counter.h"
#include "protocol/guild.h"
#include "protocol/guild_activity.h"
#include "protocol/guild_red_pocket.h"
#include "protocol/guild_storage.h"
#include "protocol/guild_war.h"
#include "protocol/scene_view.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "world/scene/party_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using testing::HasSubstr;

constexpr int kOwnGuild = 31;
constexpr int kOtherGuild = 47;
constexpr int kIconEffect = 3115;  // Any effect that calls for attention.

class GuildCtrlTest : public SceneTest {
 protected:
  void SetUp() override {
    StartClient();
    EnterScene();
    hud::Open();
    // Waits until the main screen is really up. The clear that follows drops the requests sent on
    // the way, so a test sees only its own.
    Play("until btn_open_chat");
    Sent().Clear();
  }

  static GuildCtrl& Ctrl() { return GuildCtrl::Instance(); }
  static GuildData& Data() { return Ctrl().Data(); }
  static GuildView& View() { return Ctrl().GetGuildView(); }
  static const RoleVo& Me() { return RoleData::Vo(); }
  // Tip icons that were taken away stay hidden in the row.
  static int ShownTips(MAINUI_TIP_TYPE type) {
    return static_cast<int>(std::ranges::count_if(
        hud::GetTipIconList(type), [](MainUiIcon* icon) { return icon->IsVisible(); }));
  }

  // Builds the membership message for the main role unless obj_id is changed afterwards. A
  // guild_id of 0 means no guild and leaves the name empty; the total contribution is twice the
  // current one, so the two cannot be confused.
  static SCRoleGuildInfoChange Change(int guild_id, int post = 1, int64_t gongxian = 0) {
    return {.obj_id = kMainObjId,
            .guild_id = guild_id,
            .guild_post = post,
            .guild_name = guild_id ? "Oak" : "",
            .guild_gongxian = gongxian,
            .guild_total_gongxian = gongxian * 2,
            .guild_exp = 40,
            .guild_money = 900,
            .guild_level = 3};
  }
  static SCGuildBaseInfo Info(int guild_id, std::string name) {
    return {.guild_id = guild_id, .guild_name = std::move(name), .guild_notice = "hello"};
  }
  // The kinds of guild information asked since the last clear, in order.
  std::vector<int> AskedKinds() {
    std::vector<int> kinds;
    for (const CSGetGuildInfo& ask : Sent().All<CSGetGuildInfo>())
      kinds.push_back(ask.guild_info_type);
    return kinds;
  }
  // Joining sends requests of its own. They are cleared here so that a test's counts and orders
  // begin after them.
  void JoinOwnGuild() {
    Push(Change(kOwnGuild));
    Sent().Clear();
  }
};

TEST_F(GuildCtrlTest, AnInformationReplyGoesOnlyWhereItsOwnGuildWasAskedFor) {
  JoinOwnGuild();
  // Asking to view another guild raises a flag that waits for that guild's reply; the pushes below
  // show which reply uses it up.
  Ctrl().IOpenGuildInfoView(kOtherGuild);
  ASSERT_EQ(Sent().Last<CSGetGuildInfo>()->guild_id, kOtherGuild);

  // The own guild's update that comes first fills the own record and opens nothing.
  Push(Info(kOwnGuild, "Oak"));
  EXPECT_EQ(Data().GUILDVO.guild_name, "Oak");
  EXPECT_FALSE(IsShown("GuildPopInfo"));

  Push(Info(kOtherGuild, "Ember"));
  EXPECT_TRUE(IsShown("GuildPopInfo"));
  EXPECT_THAT(TextOf("GuildPopInfo"), HasSubstr("Ember"));
  // The other guild's details go to the pop-up alone and must not overwrite the player's own guild
  // record.
  EXPECT_EQ(Data().GUILDVO.guild_name, "Oak");
  EXPECT_FALSE(Data().GUILD_IOPEN.IsRaised(GuildIOpen::InfoView));
}

TEST_F(GuildCtrlTest, JoiningAndLeavingMoveTheWindowAndAskForTheGuildAgain) {
  // The role starts without a guild, so the create window can open; joining must then close it.
  Ctrl().OpenCreateGuildView();
  ASSERT_TRUE(IsShown("GuildPopCreate"));

  Push(Change(kOwnGuild, 4));
  EXPECT_EQ(Me().guild_id, kOwnGuild);
  EXPECT_EQ(Data().GUILDVO.guild_id, kOwnGuild);
  EXPECT_EQ(Data().GUILDVO.guild_level, 3);
  EXPECT_FALSE(IsShown("GuildPopCreate"));
  ASSERT_TRUE(View().IsOpen());
  EXPECT_EQ(View().GetShowIndex(), GuildViewIndex::XX);
  using Kind = std::vector<int>;
  namespace Type = GuildDataConst::GUILD_INFO_TYPE;
  // Checked as a superset, because joining may ask for further kinds or ask for one of them twice.
  EXPECT_THAT(AskedKinds(),
              testing::IsSupersetOf(Kind{Type::GUILD_INFO, Type::GUILD_MEMBER_LIST,
                                         Type::ALL_GUILD_BASE_INFO, Type::GUILD_APPLY_FOR_INFO}));
  // The warehouse is asked once, after the full refresh and before the red packets.
  const std::vector<MessageType> sent = Sent().Types();
  // Gives the place of a type's first request. A type that was not sent gives the end of the list,
  // which is why the storage request is counted before the places are compared.
  const auto at = [&sent](MessageType type) {
    return std::ranges::find(sent, type) - sent.begin();
  };
  ASSERT_EQ(Sent().All<CSGuildStorgeOperate>().size(), 1U);
  EXPECT_GT(at(CSGuildStorgeOperate::kType), at(CSGongchengzhanOperate::kType));
  EXPECT_LT(at(CSGuildStorgeOperate::kType), at(CSGuildRedPocketOperate::kType));

  // Closed and stepped so that the window found open below must have been opened by leaving the
  // guild.
  View().Close();
  Step();
  Push(Change(0, 0));
  EXPECT_EQ(Me().guild_id, 0);
  ASSERT_TRUE(View().IsOpen());
  EXPECT_EQ(View().GetShowIndex(), GuildViewIndex::XM);
}

TEST_F(GuildCtrlTest, APostChangeNamesTheNewPostAndARiseInContributionFloats) {
  Push(Change(kOwnGuild, 1, 5));
  EXPECT_FALSE(Shows("Guild contribution"));  // A rise from 0 on joining floats nothing.
  Sent().Clear();
  // The contribution goes from 5 to 8, hence the +3, and the post changes from 1 to 2 in the same
  // message. Both notes must appear.
  Push(Change(kOwnGuild, 2, 8));
  Wait(0.1);
  EXPECT_TRUE(Shows("Guild contribution +3"));
  EXPECT_TRUE(Shows("You are now the guild's"));
  // Every later word on the role's membership asks for the warehouse again, once.
  ASSERT_EQ(Sent().All<CSGuildStorgeOperate>().size(), 1U);
  EXPECT_EQ(Sent().Last<CSGuildStorgeOperate>()->operate_type,
            GUILD_STORGE_OPERATE::GUILD_STORGE_OPERATE_REQ_INFO);
}

TEST_F(GuildCtrlTest, AnotherRolesPushChangesOnlyThatRole) {
  JoinOwnGuild();
  Push(PlayerAt(5, {42, 32}));
  // The scene hands back a general object; the cast checks that it is a role before its guild
  // fields are read.
  auto* other = dynamic_cast<Role*>(GetScene().GetObjectByObjId(5));
  ASSERT_NE(other, nullptr);
  SCRoleGuildInfoChange change = Change(kOtherGuild, 3);
  change.obj_id = 5;
  Push(change);
  EXPECT_EQ(other->GetVo().guild_id, kOtherGuild);
  EXPECT_EQ(other->GetVo().guild_post, 3);
  EXPECT_EQ(Me().guild_id, kOwnGuild);
  EXPECT_EQ(Data().GUILDVO.guild_id, kOwnGuild);

  // Nor does anything change on a cross server.
  View().Close();
  Step();
  // With this set, a message addressed to the main role is ignored, so the role keeps its own
  // guild.
  GLOBAL_CONFIG().is_on_cross_server = true;
  Push(Change(kOtherGuild));
  EXPECT_EQ(Me().guild_id, kOwnGuild);
  // There the guild window opens only in the guilds' hunting ground.
  EXPECT_EQ(FunOpen::Instance().OpenViewByName(GuideModuleName::Guild), std::nullopt);
  EXPECT_FALSE(View().IsOpen());
  // The setting is global and put back by hand. A failed EXPECT above still lets this line run.
  GLOBAL_CONFIG().is_on_cross_server = false;
}

TEST_F(GuildCtrlTest, OpenGivesAGuildlessRoleTheListAndHonoursTheCreateSubView) {
  // The DY page is asked for, but a role without a guild is led to XM instead.
  Ctrl().Open(GuildViewIndex::DY);
  ASSERT_TRUE(View().IsOpen());
  EXPECT_EQ(View().GetShowIndex(), GuildViewIndex::XM);
  View().Close();
  Step();

  // A tutorial pointing at the list swallows one opening.
  Data().SetGuideGuild(true);
  Ctrl().Open();
  EXPECT_FALSE(View().IsOpen());
  EXPECT_FALSE(Data().GetGuideGuildFlag());

  RouteParams create{.sub_view_name = std::string(SubViewName::CreateGuild)};
  Ctrl().Open(std::nullopt, &create);
  ASSERT_TRUE(IsShown("GuildPopCreate"));
  Step();
  // Showing the create window does not create anything yet; the role's guild stays 0.
  EXPECT_EQ(Ctrl().Data().GUILDVO.guild_id, 0);

  JoinOwnGuild();
  // The same request as before, now made by a guild member: it ends in a message and no guild
  // window.
  Ctrl().Open(std::nullopt, &create);
  Wait(0.1);
  EXPECT_FALSE(View().IsOpen());
  EXPECT_TRUE(Shows("You are already in a guild."));
}

// Each opening asks for the war tab's pairings before anything else, even one that a tutorial
// swallows; the full refresh asks for the guild's parts in their own order.
TEST_F(GuildCtrlTest, OpeningAsksForThePairingsFirstAndTheFullRefreshKeepsItsOrder) {
  for (const bool guided : {false, true}) {
    SCOPED_TRACE(guided ? "guided" : "plain");
    Data().SetGuideGuild(guided);
    Sent().Clear();
    Ctrl().Open();
    const std::vector<MessageType> types = Sent().Types();
    ASSERT_FALSE(types.empty());
    // The first request of the whole list is checked, so even one sent ahead of the pairings would
    // fail this.
    EXPECT_EQ(types.front(), CSGuildBattleRankInfoReq::kType);
    EXPECT_EQ(Sent().Last<CSGuildBattleRankInfoReq>()->req_type, GUILD_BATTLE_INFO_REQ_TYPE_MATCH);
    EXPECT_EQ(Sent().Count<CSGuildBattleRankInfoReq>(), 1);
    // Closed each time round, so the guided round does not find a window left by the plain one.
    View().Close();
    Step();
  }

  JoinOwnGuild();
  Ctrl().GetAllGuildData();
  // Only these types are compared. Other requests sent in between are skipped, so they may come
  // and go without touching this test.
  const std::map<MessageType, std::string> names{{CSGetGuildInfo::kType, "info"},
                                                 {CSGuildBossOperate::kType, "boss"},
                                                 {CSXianshuOperate::kType, "emblem"},
                                                 {CSGongchengzhanOperate::kType, "siege"}};
  std::vector<std::string> asked;
  for (const MessageType type : Sent().Types()) {
    if (const auto name = names.find(type); name != names.end()) asked.push_back(name->second);
  }
  EXPECT_EQ(asked,
            (std::vector<std::string>{"info", "info", "info", "boss", "info", "emblem", "siege"}));
}

// The wine pot is made by the first call that shows it, over the gather last asked for, and is
// then only shown, hidden and moved.
TEST_F(GuildCtrlTest, TheWinePotIsMadeToShowAndFollowsTheLastGatherAskedFor) {
  // Called before any pot exists: hiding must not build one just to hide it.
  Ctrl().ShowToastEffect(false);
  EXPECT_EQ(FindNode("GuildWinePot"), nullptr) << "hiding makes nothing";

  Push(SCVisibleObjEnterGather{.obj_id = 7, .pos_x = 42, .pos_y = 32, .gather_id = 102});
  // This makes object 7 the gather last asked for; the pot takes its place from there.
  Scene::SendStartGatherReq(7);
  Ctrl().ShowToastEffect(true);
  const Node* pot = FindNode("GuildWinePot");
  ASSERT_NE(pot, nullptr);
  const RenderUnit& stage = RenderUnit::Instance();
  // The gather's cell is turned into screen coordinates by the same conversions the stage uses,
  // and the pot must stand 90 to the side of it and 168 along the other axis.
  const Vec2 gather = stage.WorldToScreen(RenderUnit::LogicToWorld({42, 32}));
  EXPECT_FLOAT_EQ(pot->Position().x, gather.x + 90);
  EXPECT_FLOAT_EQ(pot->Position().y, gather.y + 168);

  Ctrl().ShowToastEffect(false);
  EXPECT_EQ(FindNode("GuildWinePot"), nullptr);
  Ctrl().ShowToastEffect(true);
  EXPECT_NE(FindNode("GuildWinePot"), nullptr);
  // FindNode returns a single node and would not give away a second pot, so the root's children
  // are counted by name.
  EXPECT_EQ(
      std::ranges::count_if(stage.UiRoot().Children(),
                            [](const auto& child) { return child->Name() == "GuildWinePot"; }),
      1);
}

// Opening answers a guild icon that calls for attention with the guild's sound, unless a tutorial
// speaks; the call for attention goes either way.
TEST_F(GuildCtrlTest, AnIconCallingForAttentionIsAnsweredWithTheGuildSound) {
  AudioManager::Instance().SetEffectOnOff(true);
  std::vector<std::string> played;
  // Records the path of each effect that reaches the sound device. The connection is declared
  // after the list it fills, so it is destroyed before it.
  const Token listening = SoundDevice::Instance().on_effect.Connect(
      [&](const std::string& path) { played.push_back(path); });
  const std::string guild_sound = ResPath::GetOtherAudioEffectResPath("guild");
  MainUiIcon* icon = hud::GetUiIcon(MainuiIconName::Guild);
  ASSERT_NE(icon, nullptr);
  // Only an icon that calls while no tutorial is running earns the sound. The second case has a
  // silent icon, the third a tutorial.
  const struct {
    bool calls;
    bool guided;
    bool sounds;
  } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("calls %d, guided %d", c.calls, c.guided));
    AudioManager::Instance().ClearAllEffect();  // Forgets the sound's last time.
    played.clear();
    if (c.calls) icon->PlayIconEffect(kIconEffect);
    Data().SetGuideGuild(c.guided);
    Ctrl().Open();
    EXPECT_EQ(std::ranges::count(played, guild_sound), c.sounds ? 1 : 0);
    // Holds in all three cases: opening ends the icon's effect even when the tutorial swallows the
    // window.
    EXPECT_FALSE(icon->IsPlayingIconEffect());
    View().Close();
    Step();
  }
}

TEST_F(GuildCtrlTest, InvitationsShowOneTipPerInviterAndAcceptingOneClearsThemAll) {
  const SCInviteNotify first{.guild_id = 8,
                             .invite_uid = 71,
                             .invite_name = "{wordcolor;ff0000;Wren}",
                             .guild_name = "<b>Oak</b>"};
  Push(first);
  // The same inviter again. Invitations are kept by inviter, so three messages give two tips.
  Push(first);
  Push(
      SCInviteNotify{.guild_id = 9, .invite_uid = 72, .invite_name = "Quill", .guild_name = "Elm"});
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::TEAM_INVITE), 2);

  Ctrl().OpenInvitePanle(Data().invitation_list.at(71));
  Wait(0.3);
  // The names are drawn as they were chosen, never read as markup.
  EXPECT_TRUE(Shows("{wordcolor;ff0000;Wren}"));
  EXPECT_TRUE(Shows("<b>Oak</b>"));

  // A result of 1 turns this one down: its tip goes and the one from 71 stays.
  Ctrl().InviteHandler(Data().invitation_list.at(72), 1);
  EXPECT_EQ(Sent().Last<CSInviteGuildAck>()->result, 1);
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::TEAM_INVITE), 1);
  // A result of 0 accepts. The reply names guild 8 and inviter 71, and the whole list is emptied
  // along with the remaining tip.
  Ctrl().InviteHandler(Data().invitation_list.at(71), 0);
  const CSInviteGuildAck accepted = Sent().Last<CSInviteGuildAck>().value();
  EXPECT_EQ(accepted.guild_id, 8);
  EXPECT_EQ(accepted.invite_uid, 71);
  EXPECT_EQ(accepted.result, 0);
  EXPECT_TRUE(Data().invitation_list.empty());
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::TEAM_INVITE), 0);
}

TEST_F(GuildCtrlTest, ARefusalNamesTheGuildAsItsLeaderWroteIt) {
  // A result of 1 is the refusal. The guild's name is written like a tag and has to be shown as
  // plain characters.
  Push(SCApplyForJoinGuildAck{.result = 1, .guild_name = "{wordcolor;ff0000;Oak}"});
  Wait(0.1);
  EXPECT_TRUE(Shows("{wordcolor;ff0000;Oak}"));
}

TEST_F(GuildCtrlTest, TheApplicantTipLeadsToTheListAndGoesWithTheLastApplicant) {
  JoinOwnGuild();
  Push(SCNotifyGuildSuper{GuildDataConst::GUILD_NOTIFY_TYPE::APPLYFOR});
  ASSERT_EQ(ShownTips(MAINUI_TIP_TYPE::GUILD), 1);
  // Cleared after the notice, so the request read below can only come from opening the list.
  Sent().Clear();
  Ctrl().IOpenGuildApplyforView();
  EXPECT_TRUE(IsShown("GuildPopApplyfor"));
  const CSGetGuildInfo asked = Sent().Last<CSGetGuildInfo>().value();
  EXPECT_EQ(asked.guild_info_type, GuildDataConst::GUILD_INFO_TYPE::GUILD_APPLY_FOR_INFO);
  EXPECT_EQ(asked.guild_id, kOwnGuild);
  // An empty list means that nobody is waiting any more, and that takes the tip down.
  Push(SCGuildGetApplyForList{});
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::GUILD), 0);
}

TEST_F(GuildCtrlTest, RequestsCarryWhatTheServerReadsThemBy) {
  GuildCtrl::SendGuildMailReq(kOwnGuild, "", "déjà vu");
  const CSGuildMailAll mail = Sent().Last<CSGuildMailAll>().value();
  // The text has 7 characters, but é and à take two bytes each in UTF-8, which makes 9. A length
  // counted in characters would cut the text short.
  EXPECT_EQ(mail.contenttxt_len, 9);  // Bytes, not characters.
  EXPECT_EQ(mail.contenttxt, "déjà vu");

  // A null list must send nothing at all, not a request with a count of 0.
  GuildCtrl::SendKickoutGuildReq(kOwnGuild, nullptr);
  GuildCtrl::SendGuildApplyforJoinReq(kOwnGuild, 0, nullptr);
  EXPECT_EQ(Sent().Count<CSKickoutGuild>(), 0);
  EXPECT_EQ(Sent().Count<CSApplyForJoinGuildAck>(), 0);
  const std::vector<int64_t> list{71, 72};
  GuildCtrl::SendKickoutGuildReq(kOwnGuild, &list);
  // The count is taken from the list's own size, 2 here.
  EXPECT_EQ(Sent().Last<CSKickoutGuild>()->bekicker_count, 2);
}

// The guild's world-ready requests by name, in the order they went, with the ranking asked of the
// ranking feature in its place.
class WorldReady {
 public:
  // Takes over the ranking request and notes how many messages had been sent when it came. The
  // handler holds a pointer to this object, so the override is kept in a member and ends with it.
  explicit WorldReady(SentMessages& sent) : sent_(sent) {
    scope_ += LookupSeams::Instance().send_guild_rank_list_req.Override(
        [this](int rank_type) { ranking_asked_.emplace_back(sent_.Types().size(), rank_type); });
  }

  // Fires the event once and gives back what followed as one list of names. Both records are
  // emptied first, so a second call does not repeat the first one's requests.
  std::vector<std::string> Fire() {
    sent_.Clear();
    ranking_asked_.clear();
    GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
    const std::vector<MessageType> types = sent_.Types();
    std::vector<std::string> asked;
    // Runs one past the last message so that a ranking asked after all of them is still listed.
    // One noted at 3 was asked after three messages and therefore goes in before types[3].
    for (size_t k = 0; k <= types.size(); ++k) {
      for (const auto& [at, rank_type] : ranking_asked_) {
        if (at == k) asked.push_back(Format("ranking %d", rank_type));
      }
      // Leaves before types[k] is read past its end.
      if (k == types.size()) break;
      const auto name = kNames.find(types[k]);
      if (name != kNames.end()) asked.push_back(name->second);
    }
    return asked;
  }

 private:
  inline static const std::map<MessageType, std::string> kNames{
      {CSGetGuildInfo::kType, "info"},
      {CSGuildBossOperate::kType, "boss"},
      {CSXianshuOperate::kType, "emblem"},
      {CSGuildStorgeOperate::kType, "storage"},
      {CSGetAllGuildMemberLuckyInfo::kType, "lucky"},
      {CSGuildRedPocketOperate::kType, "red packets"}};
  SentMessages& sent_;
  // Pairs of the number of messages sent by then and the rank type asked for.
  std::vector<std::pair<size_t, int>> ranking_asked_;
  // Declared last, so it is destroyed first and the list its handler writes to is still there.
  Scope scope_;
};

TEST_F(GuildCtrlTest, TheWorldReadyRequestsGoInTheirOrderAndAskForTheGuildWarRanking) {
  WorldReady ready(Sent());
  using V = std::vector<std::string>;
  // Without a guild, the storage, the member list and the lucky records are not asked for.
  EXPECT_EQ(ready.Fire(), (V{"info", "boss", "emblem", "ranking 1", "red packets"}));

  JoinOwnGuild();
  EXPECT_EQ(ready.Fire(), (V{"info", "boss", "emblem", "storage", "info", "lucky", "info", "info",
                             "info", "lucky", "ranking 1", "red packets"}));
  namespace Type = GuildDataConst::GUILD_INFO_TYPE;
  // Fire cleared the record, so these are the kinds of the last event alone: five, one for each
  // "info" in the list above.
  const std::vector<int> once = AskedKinds();
  EXPECT_EQ(once, (std::vector<int>{Type::GUILD_INFO, Type::GUILD_APPLY_FOR_INFO, Type::GUILD_INFO,
                                    Type::ALL_GUILD_BASE_INFO, Type::GUILD_APPLY_FOR_INFO}));

  // A client made again has one guild controller listening, not two.
  StartClient();
  EnterScene();
  hud::Open();
  // The guild is set directly, without a membership message, so no join requests are set off.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
  WorldReady again(Sent());
  again.Fire();
  // A second controller still listening would double the list to ten.
  EXPECT_EQ(AskedKinds(), once);
}

// The guild war's first five places light the tax red dot until today's reward is taken.
TEST_F(GuildCtrlTest, TheGuildWarRankingTellsWhetherTheTaxWaits) {
  JoinOwnGuild();
  // A guild's place is its position in the list, so the calls below choose the place by where the
  // own guild stands.
  const auto answer = [](std::vector<int> guild_ids) {
    std::vector<GuildWarRankRow> rows;
    for (const int id : guild_ids) rows.push_back({.guild_id = id});
    Ctrl().Wars().AckGuildWarRanking(rows);
  };
  // Sixth place, one too low for the tax. The next answer moves the guild up to fifth, the last
  // place that earns it.
  answer({1, 2, 3, 4, 5, kOwnGuild});
  EXPECT_FALSE(Ctrl().Rankings().IsCanGetTax());
  answer({1, 2, 3, 4, kOwnGuild});
  EXPECT_TRUE(Ctrl().Rankings().IsCanGetTax());

  // Taking today's reward asks the ranking again, and the same places no longer leave a tax.
  std::vector<int> asked;
  Scope seam;
  // Catches the ranking request here; the test gives the answer itself further down.
  seam += LookupSeams::Instance().send_guild_rank_list_req.Override(
      [&asked](int rank_type) { asked.push_back(rank_type); });
  Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_XIANMENGZHAN_RANK_REWARD_TIMES,
                            .day_counter_value = 1});
  EXPECT_EQ(asked, std::vector<int>{1});
  answer({1, 2, 3, 4, kOwnGuild});
  EXPECT_FALSE(Ctrl().Rankings().IsCanGetTax());
  // Taking the reward puts out the tax but not the fact that the place earns one, so the two
  // questions answer differently.
  EXPECT_TRUE(Ctrl().Rankings().HasGuildReward());
}

TEST_F(GuildCtrlTest, TheHuntingGroundsBossesAnswerForTheGuildThatHoldsTheirDrops) {
  JoinOwnGuild();
  Push(SCAllGuildBaseInfo{.count = 1,
                          .info_list = {{.guild_id = kOtherGuild, .guild_name = "Ember"}}});
  CrossLieKunInfo info;
  // The two lists go together by position: boss 9001 belongs to the own guild and 9002 to the
  // other.
  info.boss_id = {9001, 9002};
  info.guild_id = {kOwnGuild, kOtherGuild};
  Data().SetCrossLieKunFBSceneInfo(info);
  EXPECT_TRUE(PartySeams::Instance().owns_boss_drop(9001));
  EXPECT_FALSE(PartySeams::Instance().owns_boss_drop(9002));
  // A boss missing from the lists belongs to nobody: it is not owned, and its guild name is empty.
  EXPECT_FALSE(PartySeams::Instance().owns_boss_drop(9003));
  EXPECT_EQ(CombatHudSeams::Instance().loot_guild(9002), "Ember");
  EXPECT_EQ(CombatHudSeams::Instance().loot_guild(9003), "");
}

TEST_F(GuildCtrlTest, ThePartyCountDownOpensItsPageOnceAndEndsWhenTheGuildIsLeft) {
  JoinOwnGuild();
  // Joining may leave the window open; it is closed so that the countdown has to be what opens it.
  View().Close();
  Step();
  guild::StartParty(static_cast<int64_t>(TimeCtrl::GetServerTime()) + 60);
  EXPECT_TRUE(ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::JIUHUI));
  Wait(1.5);
  ASSERT_TRUE(View().IsOpen());
  View().Close();
  // Long enough for more than one further tick. A countdown that opened the page on each tick
  // would bring the window back here.
  Wait(2.5);
  EXPECT_FALSE(View().IsOpen());

  // The scene's guard view hears once that the party is over.
  int guard_redraws = 0;
  const Token heard =
      Ctrl().Activities().guard_view_state_changed.Connect([&] { ++guard_redraws; });
  // Only the stored guild id changes and no message is pushed, so the running countdown has to
  // notice it by itself.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 0);
  Wait(1.5);
  EXPECT_FALSE(ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::JIUHUI));
  EXPECT_FALSE(CountDownManager::HasCountDown("guildparty_activity"));
  // Exactly one call: the end of the party is told once, even though the wait is longer than a
  // second.
  EXPECT_EQ(guard_redraws, 1);
}

}  // namespace
}  // namespace corvanth
