/*
 * Checks the guild's pop-ups and the rules behind them: applicants, mail, recruitment, joining
 * conditions, appointments, founding and merging. The rules are tested first as plain function
 * calls on tables of cases. The pop-up tests then play both sides of the exchange: they push what
 * the server would send, open the pop-up through GuildCtrl, tap it, and inspect the last request
 * in Sent(). Steps after each opening let it build its nodes first, and Sent() is cleared where an
 * exact count matters.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/node.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/popups/guild_pop_rules.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "player/unlock/route.h"
#include "protocol/guild.h"
#include "protocol/item_config.h"
#include "support/client_fixture.h"
#include "support/item_fixture.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_box.h"

namespace corvanth {
namespace {

constexpr int kOwnGuild = 7;
constexpr int kOtherGuild = 12;

// The member limit is fixed at 40, as the cases here turn on level, member count and camp.
GuildListEntry Listed(int id, std::string name, std::string leader, int level, int members,
                      int camp) {
  return {.guild_id = id,
          .guild_name = std::move(name),
          .tuanzhang_name = std::move(leader),
          .guild_level = level,
          .cur_member_count = members,
          .max_member_count = 40,
          .camp = camp};
}

GuildApplyForEntry Applicant(int64_t uid, std::string name) {
  return {.uid = uid, .role_name = std::move(name), .level = 50, .prof = 1, .capability = 9000};
}

// Keeps the rows' order, so one comparison checks both which guilds are listed and how they are
// sorted.
std::vector<int> IdsOf(const std::vector<CombineRow>& rows) {
  std::vector<int> ids;
  for (const CombineRow& row : rows) ids.push_back(row.guild_id);
  return ids;
}

// A leader of guild 7, with no server: the test answers for it.
class GuildPopupsTest : public ItemTest {
 protected:
  // Guild and post are written both to the role and to the guild data, so that code reading either
  // one finds the leader of guild 7.
  void SetUp() override {
    ItemTest::SetUp();
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::role_id, int64_t{1001});
    role.SetMainRoleVoValue(&RoleVo::level, 60);
    role.SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    role.SetMainRoleVoValue(&RoleVo::guild_post, GUILD_POST::TUANGZHANG);
    Ctrl().Data().GUILDVO.guild_id = kOwnGuild;
    Ctrl().Data().GUILDVO.guild_post = GUILD_POST::TUANGZHANG;
  }

  static GuildCtrl& Ctrl() { return GuildCtrl::Instance(); }

  // The count is read before the entries are moved away, and must match the length of the list
  // sent with it.
  void PushApplicants(std::vector<GuildApplyForEntry> entries) {
    const int count = static_cast<int>(entries.size());
    Push(SCGuildGetApplyForList{.count = count, .apply_list = std::move(entries)});
  }
};

// ---- Rules
// ----------------------------------------------------------------------------------------

TEST_F(GuildPopupsTest, TheMergeListPutsTheRolesCampFirstAndLeavesItsOwnGuildOut) {
  const std::vector<GuildListEntry> guilds{
      Listed(1, "Alpha", "Ann", 3, 10, 1), Listed(2, "Beta", "Bo", 5, 12, 2),
      Listed(3, "Gamma", "Cy", 5, 20, 3),  Listed(kOwnGuild, "Mine", "Me", 9, 30, 2),
      Listed(4, "Delta", "Di", 2, 5, 2),   Listed(5, "Eps", "Ed", 4, 8, 0)};
  struct Case {
    int camp;
    std::vector<int> order;
  };
  const Case cases[] = {
      {0, {3, 2, 5, 1, 4}},  // Level, then members, whatever the camps.
      {2, {2, 4, 5, 1, 3}},  // Camp 2 first, then the others by ascending camp.
      {1, {1, 5, 2, 4, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IdsOf(FilterCombineRows(guilds, kOwnGuild, "", "", c.camp)), c.order) << c.camp;
  }
}

// "(M" and "n.W" would mean something else in a pattern: the bracket would open a group and the
// dot would also match the X of "LinXWu". As plain text each finds guild 1 alone. Both fields must
// match, and an empty one matches everything. The role's own guild shares guild 1's name and
// leader, so its absence shows that it is dropped even when it fits.
TEST_F(GuildPopupsTest, MergeSearchesMatchPlainTextInBothFields) {
  const std::vector<GuildListEntry> guilds{
      Listed(1, "Red(Moon)", "Lin.Wu", 1, 1, 0), Listed(2, "RedMoon", "LinXWu", 1, 1, 0),
      Listed(3, "Red Moon", "Ann", 1, 1, 0), Listed(kOwnGuild, "Red(Moon)", "Lin.Wu", 1, 1, 0)};
  struct Case {
    std::string name;
    std::string leader;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"(M", "", {1}},     {"", "n.W", {1}},   {"Red", "Lin", {1, 2}},
      {"Red", "Ann", {3}}, {"Moon", "Bo", {}}, {"", "", {1, 2, 3}},
  };
  for (const Case& c : cases) {
    std::vector<int> ids = IdsOf(FilterCombineRows(guilds, kOwnGuild, c.name, c.leader, 0));
    // Sorted here because this test is about which guilds match; their order is checked in the
    // test before.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, c.ids) << c.name << " / " << c.leader;
  }
}

// The limit is six characters. The six Chinese ones take 18 bytes in UTF-8 and still pass, while a
// seventh character fails in either script.
TEST_F(GuildPopupsTest, GuildNamesAreCountedInCharacters) {
  struct Case {
    std::string name;
    GuildNameCheck check;
  };
  const Case cases[] = {{"", GuildNameCheck::kEmpty},
                        {"Azures", GuildNameCheck::kOk},
                        {"Azuresk", GuildNameCheck::kTooLong},
                        {"青龙白虎朱雀", GuildNameCheck::kOk},
                        {"青龙白虎朱雀玄", GuildNameCheck::kTooLong}};
  for (const Case& c : cases) EXPECT_EQ(CheckGuildName(c.name), c.check) << c.name;
}

// The sword meets every condition, and each other object is a copy of a good one with a single
// field changed, so a refusal can have only one cause. Ids 10100 to 10307 are refused with both
// ends included, which is why 10308 passes.
TEST_F(GuildPopupsTest, OnlyStarredUnboundEquipmentOfTheQualityMayBeDonated) {
  ItemConfig sword;
  sword.big_type = GameEnum::ITEM_BIGTYPE_EQUIPMENT;
  sword.color = 4;
  sword.order = 3;
  ItemConfig potion = sword;
  potion.big_type = GameEnum::ITEM_BIGTYPE_OTHER;
  ItemConfig low_order = sword;
  low_order.order = 2;
  ItemConfig dull = sword;
  dull.color = 3;
  const ItemDataWrapper starred{.item_id = 5000, .param = {.star_level = 1}};
  ItemDataWrapper bound = starred;
  bound.is_bind = 1;
  ItemDataWrapper no_stars = starred;
  no_stars.param.star_level = 0;
  struct Case {
    const char* what;
    ItemDataWrapper item;
    const ItemConfig* config;
    bool couple;
    bool donatable;
  };
  const Case cases[] = {
      {"starred sword", starred, &sword, false, true},
      {"bound", bound, &sword, false, false},
      {"without stars", no_stars, &sword, false, false},
      {"below grade 3", starred, &low_order, false, false},
      {"below the quality", starred, &dull, false, false},
      {"not equipment", starred, &potion, false, false},
      {"couple equipment", starred, &sword, true, false},
      {"unknown item", starred, nullptr, false, false},
      {"first reserved id", {.item_id = 10100, .param = {.star_level = 1}}, &sword, false, false},
      {"last reserved id", {.item_id = 10307, .param = {.star_level = 1}}, &sword, false, false},
      {"past the reserved ids",
       {.item_id = 10308, .param = {.star_level = 1}},
       &sword,
       false,
       true},
  };
  // The third argument is the least quality, 4, which the sword just reaches and the dull one
  // misses by one.
  for (const Case& c : cases) {
    EXPECT_EQ(IsDonatableEquipment(c.item, c.config, 4, c.couple), c.donatable) << c.what;
  }
}

// ---- Applicants
// -----------------------------------------------------------------------------------

TEST_F(GuildPopupsTest, ApplicantsShowNewestFirstAndARowAnswersOnlyItsRole) {
  PushApplicants({Applicant(11, "Ash"), Applicant(12, "Birch"), Applicant(13, "Cedar")});
  Ctrl().IOpenGuildApplyforView();
  Step(3);
  EXPECT_EQ(TextOf("GuildPopApplyfor/ph_list_1/lbl_name"), "Cedar");
  EXPECT_EQ(TextOf("GuildPopApplyfor/ph_list_3/lbl_name"), "Ash");
  std::optional<CSGetGuildInfo> asked = Sent().Last<CSGetGuildInfo>();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->guild_info_type, GuildDataConst::GUILD_INFO_TYPE::GUILD_APPLY_FOR_INFO);

  // Row 2 is Birch, so the answer must carry uid 12 alone with a count of 1, and the pop-up stays
  // open for the others.
  Tap("GuildPopApplyfor/ph_list_2/btn_refuse");
  std::optional<CSApplyForJoinGuildAck> answer = Sent().Last<CSApplyForJoinGuildAck>();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->result, opt_type::refuse);
  EXPECT_EQ(answer->count, 1);
  EXPECT_EQ(answer->list, std::vector<int64_t>{12});
  EXPECT_TRUE(IsShown("GuildPopApplyfor"));
}

// The pop-up closes on the list it still holds: the HUD tip waits for the server's next list.
TEST_F(GuildPopupsTest, AcceptingAllAnswersEveryoneAndLeavesTheTipToTheNextList) {
  PushApplicants({Applicant(11, "Ash"), Applicant(12, "Birch")});
  Ctrl().OpenApplyForView();
  Step(3);
  // Cleared after opening, so that a request for the list made on opening is not taken for one
  // made after the answer.
  Sent().Clear();
  Play("tap GuildPopApplyfor/btn_paseall");
  EXPECT_EQ(Sent().Count<CSApplyForJoinGuildAck>(), 0) << "it asks first";
  Play("tap Alert/btn_ok");
  std::optional<CSApplyForJoinGuildAck> answer = Sent().Last<CSApplyForJoinGuildAck>();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->guild_id, kOwnGuild);
  EXPECT_EQ(answer->result, opt_type::pass);
  EXPECT_EQ(answer->count, 2);
  // One message answers everybody, with the uids in the order they were pushed and not in the
  // reversed order on screen.
  EXPECT_EQ(answer->list, (std::vector<int64_t>{11, 12}));
  EXPECT_EQ(Sent().Count<CSGetGuildInfo>(), 0) << "the server's answer brings the list";
  EXPECT_FALSE(IsShown("GuildPopApplyfor"));
  EXPECT_EQ(Ctrl().Data().GUILD_APPLYFOR_LIST.count, 2) << "the tip stays up until then";
}

// With nobody on the list both buttons do nothing: no question appears and no answer with an empty
// list goes out.
TEST_F(GuildPopupsTest, AnswersToAllNeedApplicants) {
  PushApplicants({});
  Ctrl().OpenApplyForView();
  Step(3);
  Sent().Clear();
  Play("tap GuildPopApplyfor/btn_paseall\ntap GuildPopApplyfor/btn_refuseall");
  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_EQ(Sent().Count<CSApplyForJoinGuildAck>(), 0);
}

// ---- Administration
// -------------------------------------------------------------------------------

TEST_F(GuildPopupsTest, AMailCarriesTheByteLengthOfItsWords) {
  Ctrl().OpenMailView();
  Step(3);
  Play("tap GuildPopMail/btn_send_mail\ntap Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSGuildMailAll>(), 0) << "an empty mail is refused";
  const std::string words = "Raid at 八点";
  Play("tap GuildPopMail/edit_content_1\ntype " + words + "\ntap GuildPopMail/btn_send_mail");
  std::optional<CSGuildMailAll> mail = Sent().Last<CSGuildMailAll>();
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->guild_id, kOwnGuild);
  EXPECT_EQ(mail->contenttxt, words);
  EXPECT_EQ(mail->contenttxt_len, static_cast<int>(words.size()));
}

// The call counts down what is left of the guild's five, starts from the standing words and
// refuses an empty box.
TEST_F(GuildPopupsTest, ARecruitmentCallShowsTheCallsLeftAndNeedsWords) {
  // Three calls of five are used, which leaves the 2 in the label.
  Ctrl().Data().GUILDVO.guild_callin_times = 3;
  Ctrl().OpenEnlistView();
  Step(3);
  EXPECT_EQ(TextOf("GuildPopEnlist/ph_label2"), "Calls left: 2");
  EXPECT_EQ(TextOf("GuildPopEnlist/edit_content_1"), Lang("Guild", "CallInText"));
  EditBox& box = dynamic_cast<EditBox&>(*FindNode("GuildPopEnlist/edit_content_1"));
  // The box opens with the standing words in it, so it has to be emptied by hand to reach the
  // refusal.
  box.SetText("");
  Tap("GuildPopEnlist/btn_enlist");
  EXPECT_EQ(Sent().Count<CSGuildCallIn>(), 0);
  box.SetText("Come hunt with us");
  Tap("GuildPopEnlist/btn_enlist");
  const std::optional<CSGuildCallIn> call = Sent().Last<CSGuildCallIn>();
  ASSERT_TRUE(call);
  EXPECT_EQ(call->guild_id, kOwnGuild);
  EXPECT_EQ(call->content, "Come hunt with us");
}

// Stored values under the least ones are raised as soon as the pop-up shows them: level 0 becomes
// 20 and capability 500 becomes 1000. Saving sends the raised values, even though nobody touched
// the fields.
TEST_F(GuildPopupsTest, TheJoiningRuleShowsAndSavesItsLeastThresholds) {
  Ctrl().Data().GUILDVO.applyfor_setup = GuildDataConst::GUILD_SETTING_MODEL::AUTOPASS;
  Ctrl().Data().GUILDVO.applyfor_need_level = 0;
  Ctrl().Data().GUILDVO.applyfor_need_capability = 500;
  Ctrl().OpenSettingView();
  Step(3);
  EXPECT_EQ(TextOf("GuildPopSetting/btn_min_level"), "20");
  EXPECT_EQ(TextOf("GuildPopSetting/btn_min_zhanli"), "1000");
  Tap("GuildPopSetting/btn_save");
  std::optional<CSApplyforSetup> saved = Sent().Last<CSApplyforSetup>();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->applyfor_setup, GuildDataConst::GUILD_SETTING_MODEL::AUTOPASS);
  EXPECT_EQ(saved->need_level, 20);
  EXPECT_EQ(saved->need_capability, 1000);

  // The keypad puts the digits together into 30. That entry is not kept: the field goes to 44 and
  // the message about the least level appears.
  Play(
      "tap GuildPopSetting/btn_min_level\ntap NumKeypad/btn_num_3\ntap NumKeypad/btn_num_0\n"
      "tap NumKeypad/btn_ok");
  EXPECT_EQ(TextOf("GuildPopSetting/btn_min_level"), "44");
  EXPECT_TRUE(Shows(Lang("Guild", "MinLevel")));
  // 999 is one short of the least capability, so the field returns to 1000 with its own message.
  Play(
      "tap GuildPopSetting/btn_min_zhanli\ntap NumKeypad/btn_num_9\ntap NumKeypad/btn_num_9\n"
      "tap NumKeypad/btn_num_9\ntap NumKeypad/btn_ok");
  EXPECT_EQ(TextOf("GuildPopSetting/btn_min_zhanli"), "1000");
  EXPECT_TRUE(Shows(Lang("Guild", "MinCapability")));
  // The fields still hold 44 and 1000, but joining by approval saves both thresholds as 0.
  Play("tap GuildPopSetting/toggle_1_1\ntap GuildPopSetting/btn_save");
  saved = Sent().Last<CSApplyforSetup>();
  EXPECT_EQ(saved->applyfor_setup, GuildDataConst::GUILD_SETTING_MODEL::APPROVAL);
  EXPECT_EQ(saved->need_level, 0);
  EXPECT_EQ(saved->need_capability, 0);
}

// The post is chosen by its place in the menu, so a change in the menu's order shows up here as a
// different post in the request.
TEST_F(GuildPopupsTest, TheFirstPostOfTheMenuIsTheViceLeader) {
  Ctrl().OpenAppointView({.uid = 2002, .role_name = "Wren", .post = GUILD_POST::CHENG_YUAN});
  Step(3);
  Tap("GuildPopAppoint/btn_ok");
  EXPECT_EQ(Sent().Count<CSAppointGuild>(), 0) << "no post chosen yet";
  Play("tap GuildPopAppoint/btn_select_post\ntap PopupMenu/btn_menu_1\ntap GuildPopAppoint/btn_ok");
  std::optional<CSAppointGuild> appoint = Sent().Last<CSAppointGuild>();
  ASSERT_TRUE(appoint);
  EXPECT_EQ(appoint->beappoint_uid, 2002);
  EXPECT_EQ(appoint->post, GUILD_POST::FU_TUANGZHANG);
  EXPECT_TRUE(IsShown("GuildPopAppoint")) << "until the server answers";
}

// The typed name holds an ordinary space and a full-width one, and both go, which leaves "RedOak"
// with exactly six characters. Founding with coin uses no item from the bag, so its index is 0.
// "RedMoons" has eight characters and is stopped before anything is sent.
TEST_F(GuildPopupsTest, ANameLosesItsSpacesAndIsCheckedBeforeItIsSent) {
  Ctrl().OpenCreateGuildView(create_model::coin);
  Step(3);
  Play(
      "tap GuildPopCreate/edit_name_1\ntype Red 　Oak\nkey enter\ntap "
      "GuildPopCreate/btn_create_guild");
  std::optional<CSCreateGuild> created = Sent().Last<CSCreateGuild>();
  ASSERT_TRUE(created);
  EXPECT_EQ(created->guild_name, "RedOak");
  EXPECT_EQ(created->create_guild_type, create_model::coin);
  EXPECT_EQ(created->knapsack_index, 0);

  Sent().Clear();
  Tap("GuildPopCreate/btn_cancel");
  Ctrl().OpenCreateGuildView();
  Step(3);
  Play("tap GuildPopCreate/edit_name_1\ntype RedMoons\ntap GuildPopCreate/btn_create_guild");
  EXPECT_EQ(Sent().Count<CSCreateGuild>(), 0);
  EXPECT_TRUE(Shows("at most 6 characters"));
}

// Both the guild and the post matter: the leader of guild 7 may talk to the leader of guild 12,
// and a vice leader of guild 7 may talk to his own.
TEST_F(GuildPopupsTest, OnlyItsOwnLeaderHasNobodyToTalkToOnAGuildCard) {
  struct Case {
    int guild_id;
    int post;
    bool enabled;
  };
  const Case cases[] = {{kOwnGuild, GUILD_POST::TUANGZHANG, false},
                        {kOtherGuild, GUILD_POST::TUANGZHANG, true},
                        {kOwnGuild, GUILD_POST::FU_TUANGZHANG, true}};
  for (const Case& c : cases) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_post, c.post);
    Ctrl().OpenInfoGuildView(
        {.guild_id = c.guild_id, .guild_name = "Jade", .tuanzhang_name = "Lin"});
    Step(3);
    auto* talk = dynamic_cast<PushButton*>(FindNode("GuildPopInfo/btn_connect_mengzhu"));
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->IsEnabled(), c.enabled) << c.guild_id << " " << c.post;
    // The card is closed each time so that the next FindNode meets the button of the new card.
    Tap("GuildPopInfo/btn_close_window");
  }
}

// The guild window's creation link founds with the token in the bag; the list's button keeps the
// way chosen last.
TEST_F(GuildPopupsTest, TheCreationLinkFoundsWithTheTokenInTheBag) {
  constexpr int kToken = 28602;
  constexpr int kTokenIndex = 5;
  // The token's key in the bag and its index field must agree, because the index is what the
  // request hands to the server.
  Deal({{kTokenIndex, {.item_id = kToken, .num = 1, .index = kTokenIndex}}});
  // The role must belong to no guild, in both places that hold the id, before it can found one.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 0);
  Ctrl().Data().GUILDVO.guild_id = 0;
  const RouteParams create{.sub_view_name = std::string(SubViewName::CreateGuild)};
  Ctrl().Open({}, &create);
  Step(3);
  Play("tap GuildPopCreate/edit_name_1\ntype Oak\ntap GuildPopCreate/btn_create_guild");
  std::optional<CSCreateGuild> created = Sent().Last<CSCreateGuild>();
  ASSERT_TRUE(created);
  EXPECT_EQ(created->create_guild_type, create_model::jianmengling);
  EXPECT_EQ(created->knapsack_index, kTokenIndex);

  Tap("GuildPopCreate/btn_cancel");
  Ctrl().OpenCreateGuildView();
  Step(3);
  Play("tap GuildPopCreate/edit_name_1\ntype Elm\ntap GuildPopCreate/btn_create_guild");
  created = Sent().Last<CSCreateGuild>();
  ASSERT_TRUE(created);
  // Sent() still holds the first request, so the name Elm is what proves that this one is new.
  EXPECT_EQ(created->guild_name, "Elm");
  EXPECT_EQ(created->create_guild_type, create_model::jianmengling);
}

// ---- Merging
// --------------------------------------------------------------------------------------

TEST_F(GuildPopupsTest, TheMergeListShowsAnotherGuildsNoticeAsWritten) {
  Push(SCAllGuildBaseInfo{.count = 2,
                          .info_list = {Listed(kOtherGuild, "Jade", "Lin", 4, 9, 0),
                                        Listed(kOwnGuild, "Mine", "Me", 9, 30, 0)}});
  Ctrl().OpenGuildListHeBingView();
  Step(3);
  std::optional<CSGetGuildInfo> asked = Sent().Last<CSGetGuildInfo>();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->guild_id, kOtherGuild) << "the first row is selected and its details asked";
  const std::string notice = "{link;fly;Free gold}";
  Push(SCGuildBaseInfo{.guild_id = kOtherGuild,
                       .guild_name = "Jade",
                       .guild_max_exp = 0,
                       .tuanzhang_name = "Lin",
                       .guild_notice = notice});
  EXPECT_EQ(TextOf("GuildListHeBing/rich_guild_bulletin"), notice);
  EXPECT_EQ(TextOf("GuildListHeBing/rich_build_val"), "-/-");

  // With both boxes empty a search lists every other guild again and asks nothing.
  Tap("GuildListHeBing/btn_find_guild");
  EXPECT_FALSE(Shows(Lang("Guild", "NotFindGuild")));
  EXPECT_EQ(TextOf("GuildListHeBing/lbl_xianmeng_name"), "Jade");

  Sent().Clear();
  // Nothing locks the button after the first tap: each tap sends a request of its own.
  Play("tap GuildListHeBing/btn_combine\ntap GuildListHeBing/btn_combine");
  EXPECT_EQ(Sent().Count<CSGuildCombineReq>(), 2);
  EXPECT_EQ(Sent().Last<CSGuildCombineReq>()->target_guild_id, kOtherGuild);
}

// The other guild's details in the request read light brown at size 20.
TEST_F(GuildPopupsTest, AMergeRequestShowsTheOtherGuildInLightBrown) {
  Push(SCGuildCombineReq{.target_guild_id = kOtherGuild, .target_guild_name = "Jade"});
  Ctrl().OpenMergeView();
  Step(3);
  // A guild at its top level has no bar's end to show.
  Push(SCGuildBaseInfo{.guild_id = kOtherGuild,
                       .guild_name = "Jade",
                       .guild_exp = 70,
                       .guild_max_exp = 0,
                       .tuanzhang_name = "Lin",
                       .applyfor_need_capability = 9000,
                       .applyfor_need_level = 300});
  Step(2);
  EXPECT_EQ(TextOf("GuildHeBingShow/lbl_mengzhu_name"), "Lin");
  EXPECT_EQ(TextOf("GuildHeBingShow/rich_build_val"), "-/-");
  // The requirement is the asking guild's own.
  const std::string requirement = TextOf("GuildHeBingShow/rich_guild_requirement");
  EXPECT_NE(requirement.find("9000"), std::string::npos) << requirement;
  // These four are rich texts with a style of their own, so colour and size are checked on every
  // one of them.
  for (const char* name :
       {"rich_guild_requirement", "rich_build_val", "rich_member_val", "rich_guild_bulletin"}) {
    const auto* rich = dynamic_cast<const RichText*>(FindNode(Format("GuildHeBingShow/%s", name)));
    ASSERT_NE(rich, nullptr) << name;
    EXPECT_EQ(rich->Style().color, COLOR3B::LIGHT_BROWN) << name;
    EXPECT_EQ(rich->Style().size, 20) << name;
  }
}

// Opening with no request pending shows nothing and sends nothing. After that, each way out of the
// pop-up must send exactly one answer: yes sends 1, no sends 0, and closing the window counts as a
// no. Each round pushes a new request, since the one before has been used up.
TEST_F(GuildPopupsTest, AMergeRequestIsAnsweredOnceAndThenForgotten) {
  Ctrl().OpenMergeView();
  Step(3);
  EXPECT_FALSE(IsShown("GuildHeBingShow")) << "nothing is pending yet";
  EXPECT_EQ(Sent().Count<CSGuildCombineAck>(), 0) << "no answer without a request";

  struct Case {
    const char* answer;
    int agree;
  };
  const Case cases[] = {{"GuildHeBingShow/btn_guild_heping_show_yes", 1},
                        {"GuildHeBingShow/btn_guild_heping_show_no", 0},
                        {"GuildHeBingShow/btn_close_window", 0}};
  for (const Case& c : cases) {
    Push(SCGuildCombineReq{.target_guild_id = kOtherGuild, .target_guild_name = "Jade"});
    Ctrl().OpenMergeView();
    Step(3);
    ASSERT_TRUE(IsShown("GuildHeBingShow")) << c.answer;
    // Opening asks for the other guild's details, so this is read before Sent() is cleared for the
    // count of answers.
    EXPECT_EQ(Sent().Last<CSGetGuildInfo>()->guild_id, kOtherGuild);
    Sent().Clear();
    Tap(c.answer);
    Step(2);
    ASSERT_EQ(Sent().Count<CSGuildCombineAck>(), 1) << c.answer;
    EXPECT_EQ(Sent().Last<CSGuildCombineAck>()->target_guild_id, kOtherGuild);
    EXPECT_EQ(Sent().Last<CSGuildCombineAck>()->is_agree, c.agree);
    EXPECT_FALSE(IsShown("GuildHeBingShow"));

    // Opened again, the answered request is not offered a second time.
    Ctrl().OpenMergeView();
    Step(3);
    EXPECT_FALSE(IsShown("GuildHeBingShow")) << c.answer;
    // Sent() has not been cleared since the answer, so a count that is still 1 means that opening
    // again sent nothing more.
    EXPECT_EQ(Sent().Count<CSGuildCombineAck>(), 1) << c.answer << ": answered twice";
  }
}

}  // namespace
}  // namespace corvanth
