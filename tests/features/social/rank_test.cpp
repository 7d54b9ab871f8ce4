/*
 * Tests the rankings on three levels. The RankData tests fill a bare model and read back places,
 * pages and the top three. The RankCtrlTest tests push server messages through the controller and
 * follow them to callbacks, events and the model, where the order of announcing and storing
 * matters. The RankViewTest tests open the page, answer its requests and read the nodes on screen.
 * Numbered and People build lists whose order gives the places.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/nodes/sprite.h"
#include "features/social/chat/chat_api.h"
#include "features/social/guild/guild_api.h"
#include "features/social/rank/rank_ctrl.h"
#include "features/social/rank/rank_view.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "protocol/rank.h"
#include "support/client_fixture.h"
#include "world/fight/fight_data.h"

namespace corvanth {
namespace {

namespace T = PersonRankType;

// Ids run in sequence and camps go round 1, 2, 3, so both follow from the index: with first_id
// 100, index 54 is id 154 in camp 1. No place is set here, since the model numbers the rows
// itself.
RankLines Numbered(int count, int64_t first_id = 100) {
  RankLines lines(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    lines[static_cast<size_t>(k)].user_id = first_id + k;
    lines[static_cast<size_t>(k)].camp = 1 + k % 3;
  }
  return lines;
}

// Numbered's ids and camps in the form the server sends. Names count from 1, so "Player 5" is the
// fifth row, and the values fall from 1000, which keeps the list in descending order.
std::vector<PersonRankItem> People(int count, int64_t first_id = 100) {
  std::vector<PersonRankItem> people(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    people[static_cast<size_t>(k)] = {.user_id = first_id + k,
                                      .user_name = "Player " + std::to_string(k + 1),
                                      .camp = 1 + k % 3,
                                      .rank_value = 1000 - k};
  }
  return people;
}

// One list size and reading mode, with the page and the top three expected of them.
struct PageCase {
  int list_size;
  bool from_top;
  int page_size;
  int first_place;  // 0 for an empty page.
  int top_size;
};

TEST(RankDataTest, APageHoldsFortySevenPlacesAndTheTopThreeStandApart) {
  // Without from_top a page starts at place 4: 60 rows give places 4 to 50, which is 47 rows, and
  // 49 rows give 4 to 49, which is 46. From the top, the 47 rows cover places 1 to 47. A list of
  // two has nothing below the top three, so its page is empty while the top holds 2.
  const PageCase cases[] = {
      {2, true, 2, 1, 2},    {2, false, 0, 0, 2},  {49, false, 46, 4, 3},
      {60, false, 47, 4, 3}, {60, true, 47, 1, 3}, {0, false, 0, 0, 0},
  };
  for (const PageCase& c : cases) {
    // Each case gets a new model, because the top three outlive the call that set them.
    RankData data;
    data.SetPersonRankData(T::Level, Numbered(c.list_size), {.role_id = 1});
    // This call also sets what GetDaLaoData returns, so the page has to be read before the top
    // three are.
    const RankLines page = data.GetRankPageData(RankKind::Person, T::Level, c.from_top);
    SCOPED_TRACE(testing::Message() << c.list_size << (c.from_top ? " from the top" : ""));
    ASSERT_EQ(static_cast<int>(page.size()), c.page_size);
    if (c.first_place > 0) EXPECT_EQ(page.front().place, c.first_place);
    EXPECT_EQ(static_cast<int>(data.GetDaLaoData().size()), c.top_size);
  }
}

// A list not yet arrived pages nothing and keeps the top three of the list paged before it.
TEST(RankDataTest, AnUncachedListKeepsTheTopThreeOfTheLastList) {
  RankData data;
  data.SetPersonRankData(T::Level, Numbered(10), {});
  data.GetRankPageData(RankKind::Person, T::Level);
  EXPECT_TRUE(data.GetRankPageData(RankKind::Person, T::MeiLi).empty());
  ASSERT_EQ(data.GetDaLaoData().size(), 3U);
  EXPECT_EQ(data.GetDaLaoData().front().place, 1);
}

TEST(RankDataTest, TheMainRolesPlaceFollowsEachNewListAndIsFoundPastFifty) {
  RankData data;
  // Id 154 is index 54 of the 60 rows, thus place 55, and 54 % 3 = 0 puts it in camp 1.
  const RankSelf me{.role_id = 154, .camp = 1};
  data.SetPersonRankData(T::ZhanLi, Numbered(60), me);
  EXPECT_EQ(data.GetMyRank(RankKind::Person, T::ZhanLi), 55);
  EXPECT_EQ(data.GetMyRankData(RankKind::Person, T::ZhanLi)->user_id, 154);
  // The camp list counts only camp 1, from 1.
  const RankLines& camp = data.GetRankData(RankKind::Person, T::CampZhanLi);
  // Camp 1 holds the indexes 0, 3, 6 and so on up to 57, which is 20 rows. The second is index 3
  // with id 103, and the main role at index 54 is number 54 / 3 + 1 = 19.
  ASSERT_EQ(camp.size(), 20U);
  EXPECT_EQ(camp[1].user_id, 103);
  EXPECT_EQ(camp[1].place, 2);
  EXPECT_EQ(data.GetMyRank(RankKind::Person, T::CampZhanLi), 19);
  // Ids 100 to 119 no longer include 154, so the place found in the former list must go and not
  // linger.
  data.SetPersonRankData(T::ZhanLi, Numbered(20), me);
  EXPECT_EQ(data.GetMyRank(RankKind::Person, T::ZhanLi), std::nullopt);
  EXPECT_EQ(data.GetMyRankData(RankKind::Person, T::ZhanLi), std::nullopt);
}

TEST(RankDataTest, GuildPlacesGoByGuildAndARoleWithoutAGuildHasNone) {
  RankData data;
  RankLines guilds = Numbered(3);
  // The guild ids become 0, 1 and 2, so the first row carries the same 0 as a role without a
  // guild, and its user_id is the role's 100. Neither may count as a match; only guild 2 in the
  // second call finds a place, the third.
  for (size_t k = 0; k < guilds.size(); ++k) guilds[k].guild_id = static_cast<int>(k);
  data.SetGuildRankData(0, guilds, {.role_id = 100, .guild_id = 0});
  EXPECT_EQ(data.GetMyRank(RankKind::Guild, 0), std::nullopt);
  data.SetGuildRankData(0, guilds, {.role_id = 100, .guild_id = 2});
  EXPECT_EQ(data.GetMyRank(RankKind::Guild, 0), 3);
}

TEST(RankDataTest, TheWeekRecordSortsByScoreThenLevelAndIsReadUnderItsClientType) {
  RankData data;
  RankLines week = Numbered(3);
  // Ids 101 and 102 tie on 9, and level 80 puts 102 first. Id 100 comes last with 5, so the role
  // with that id is third.
  week[0].rank_value = 5;
  week[1].rank_value = 9;
  week[2].rank_value = 9;
  week[2].level = 80;
  data.SetCross1v1WeekRecord(week, RankSelf{.role_id = 100});
  const RankLines& stored = data.GetRankData(RankKind::Peakathletics, RankClientType::PEAK_FIGHT);
  ASSERT_EQ(stored.size(), 3U);
  EXPECT_EQ(stored[0].user_id, 102);
  EXPECT_EQ(stored[2].user_id, 100);
  EXPECT_EQ(data.GetMyRank(RankKind::Peakathletics, RankClientType::PEAK_FIGHT), 3);
  EXPECT_TRUE(data.GetRankData(RankKind::Peakathletics, 0).empty());
}

// The grade lists and the opening week's lists have no client name of their own.
TEST(RankDataTest, ThePersonalListsWithoutAClientNameAreAskedForByTheirOwnNumber) {
  for (const int type : {T::MountGrade, T::ShenWuGrade, T::OGA_LEVEL, T::OGA_CAPABILITY_ALL,
                         T::LingqiGrade, T::LingYiGrade, T::TianXianGeRank}) {
    EXPECT_EQ(RankData::GetRankServerType(type), (RankKey{RankKind::Person, type})) << type;
    EXPECT_EQ(RankData::ClientTypeOf(RankKind::Person, type), type) << type;
  }
  // The number is that of the personal rows in the table, so a row added or dropped there has to
  // be matched here.
  EXPECT_EQ(std::ranges::count(RankServerType, RankKind::Person, &RankServerTypeRow::kind), 37);
}

TEST(RankDataTest, EveryClientTypeMapsBackToItsOwnListAndTheTwoUnlistedOnesToNone) {
  // A round trip over the whole table: a client type goes to its server key and must come back as
  // itself, which would also fail if two rows shared one key.
  for (const RankServerTypeRow& row : RankServerType) {
    const std::optional<RankKey> key = RankData::GetRankServerType(row.client_type);
    ASSERT_TRUE(key);
    EXPECT_EQ(RankData::ClientTypeOf(key->kind, key->type), row.client_type);
  }
  // These two client types have no server list, so callers must be ready for an empty result.
  EXPECT_FALSE(RankData::GetRankServerType(RankClientType::KF_1VN));
  EXPECT_FALSE(RankData::GetRankServerType(RankClientType::RAND_MULTI_CHALLENGE));
  EXPECT_EQ(RankData::GetRankKey(RankKind::Person, T::CampZhanLi), 11000);
}

class RankCtrlTest : public ClientTest {
 protected:
  RankCtrl& Ctrl() { return RankCtrl::Instance(); }
  const RankData& Model() { return RankCtrl::Instance().Data(); }
  static int64_t Me() { return RoleData::Vo().role_id; }
};

TEST_F(RankCtrlTest, EachCallbackHearsItsListOnceAndTheGuildsBeforeTheListIsStored) {
  std::vector<std::string> heard;
  // The answer never holds 99 rows, so a later 0 proves that the callback ran and found the model
  // still empty.
  size_t stored_during = 99;
  Token first =
      Ctrl().SendRankListReq(RankClientType::XIANMENGZHAN, [&](int type, const RankLines& lines) {
        heard.push_back("first " + std::to_string(type));
        stored_during = Model().GetRankData(RankKind::Guild, 1).size();
        EXPECT_EQ(lines.size(), 2U);
      });
  Token second = Ctrl().SendRankListReq(RankClientType::XIANMENGZHAN,
                                        [&](int, const RankLines&) { heard.push_back("second"); });
  Token ended = Ctrl().SendRankListReq(RankClientType::XIANMENGZHAN,
                                       [&](int, const RankLines&) { heard.push_back("ended"); });
  // Dropping the token before the answer silences its callback, but the request has already gone
  // out, hence three requests and two callbacks heard.
  ended.Reset();
  EXPECT_EQ(Sent().Count<CSGetGuildRankListReq>(), 3);
  const std::vector<GuildRankItem> guilds = {{.guild_id = 5}, {.guild_id = 6}};
  Push(SCGetGuildRankListAck{.rank_type = 1, .rank_list = guilds});
  Step();
  // The same list again reaches no callback: each request is answered once, even while its token
  // is still held.
  Push(SCGetGuildRankListAck{.rank_type = 1, .rank_list = guilds});
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"first 8", "second"}));
  EXPECT_EQ(stored_during, 0U);
  Sent().Clear();
  bool never = false;
  // KF_1VN has no server list, so no message leaves and the callback does not run.
  Token none =
      Ctrl().SendRankListReq(RankClientType::KF_1VN, [&](int, const RankLines&) { never = true; });
  EXPECT_EQ(Sent().Types().size(), 0U);
  EXPECT_FALSE(never);
}

TEST_F(RankCtrlTest, AFilteredRoleNeverReachesAListOrACallbackAndTheNextTakesItsPlace) {
  std::vector<PersonRankItem> people = People(3);
  // The filtered id stands at the head, so the second person, id 101, has to move up to place 1.
  // Numbering before filtering would leave a 2 there.
  people[0].user_id = RankData::kFilteredRoleIds[0];
  RankLines heard;
  Token tower = RankApi::AskOnce({RankKind::Person, T::TianXianGeRank},
                                 [&](const RankLines& lines) { heard = lines; });
  EXPECT_EQ(Sent().Last<CSGetPersonRankListReq>()->rank_type, T::TianXianGeRank);
  Push(SCGetPersonRankListAck{.rank_type = T::TianXianGeRank, .rank_list = people});
  Step();
  ASSERT_EQ(heard.size(), 2U);
  EXPECT_EQ(heard[0].user_id, 101);
  EXPECT_EQ(heard[0].place, 1);
  EXPECT_EQ(Model().GetRankData(RankKind::Person, T::TianXianGeRank).size(), 2U);
}

TEST_F(RankCtrlTest, TheWorldLevelAnswersTheFightAndIsAnnouncedOnlyWhenItChanges) {
  std::vector<int> announced;
  const Token listen = GlobalEventSystem::Bind(OtherEventType::WORLD_LEVEL_CHANGE,
                                               [&](int level) { announced.push_back(level); });
  // Four messages give two announcements: the 0 and the repeated 320 stay silent, while 320 and
  // 330 are heard.
  for (const int level : {0, 320, 320, 330}) {
    Push(SCGetWorldLevelAck{.world_level = level, .top_user_level = 400});
    Step();
  }
  EXPECT_EQ(announced, (std::vector<int>{320, 330}));
  EXPECT_EQ(FightData::Instance().world_level(), 330);
  EXPECT_EQ(Model().GetTopWordLevel(), 400);
}

TEST_F(RankCtrlTest, TheGuildSeamAsksForAGuildRankingAndAnAdmiredListDropsEmptySlots) {
  LookupSeams::Instance().send_guild_rank_list_req(1);
  EXPECT_EQ(Sent().Last<CSGetGuildRankListReq>()->rank_type, 1);
  Push(SCRankRoleEvaluateInfo{.target_uid = 7, .admire_num = 3, .rank_uid_list = {0, 9, 0}});
  Step();
  EXPECT_EQ(Model().AdmiredRoles(), std::vector<int64_t>{9});
  // A list of nothing but empty slots still replaces the earlier one, so the 9 does not linger.
  Push(SCRankRoleEvaluateInfo{.target_uid = 7, .rank_uid_list = {0, 0}});
  Step();
  EXPECT_TRUE(Model().AdmiredRoles().empty());
}

TEST_F(RankCtrlTest, GuildPlacesReachTheGuildAndCrossListsReachTheMarriageSeamBeforeStorage) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 6);
  const std::vector<GuildRankItem> with_us = {{.guild_id = 5}, {.guild_id = 6}};
  Push(SCGetGuildRankListAck{.rank_type = GuildRankType::Level, .rank_list = with_us});
  Step();
  EXPECT_EQ(guild::LevelRankPlace(), 2);
  // The own guild is missing from the new list, so its place falls back to 0 and does not stay at
  // 2.
  Push(SCGetGuildRankListAck{.rank_type = GuildRankType::Level, .rank_list = {{.guild_id = 5}}});
  Step();
  EXPECT_EQ(guild::LevelRankPlace(), 0);

  std::vector<std::pair<int, size_t>> heard;
  const Token listen = GlobalEventSystem::Bind(
      OtherEventType::CROSS_RANK_LIST, [&](int type, const RankLines& lines) {
        heard.emplace_back(type, lines.size());
        EXPECT_TRUE(Model().GetRankData(RankKind::Cross, type).empty());
      });
  const std::vector<CrossPersonRankItem> couples = {{.user_id = 1}, {.user_id = Me()}};
  Push(SCGetCrossPersonRankListAck{.rank_type = 4, .rank_list = couples});
  Step();
  EXPECT_EQ(heard, (std::vector<std::pair<int, size_t>>{{4, 2}}));
  EXPECT_EQ(Model().GetMyRank(RankKind::Cross, 4), 2);
  EXPECT_EQ(RankApi::KeyOfClientType(RankClientType::GET_MARRIED), (RankKey{RankKind::Cross, 4}));
}

class RankViewTest : public RankCtrlTest {
 protected:
  // The route lands on button 1, so only the other buttons need a tap.
  void OpenOn(int button) {
    Play("route rank");
    Wait(0.5);
    if (button != 1) Tap("RankView/toggle_rank_" + std::to_string(button));
    Step();
  }
};

TEST_F(RankViewTest, OpeningAsksForThePowerListAndTheMainRoleBeyondFiftyReadsFiftyPlus) {
  Sent().Clear();
  OpenOn(1);
  EXPECT_EQ(Sent().Last<CSGetPersonRankListReq>()->rank_type, T::ZhanLi);
  std::vector<PersonRankItem> people = People(60);
  // Index 54 is place 55, beyond the 50 places the page covers, so the own row reads 50+ and the
  // line that would say "Unranked" stays empty.
  people[54].user_id = Me();
  people[0].rank_value = 3'812'345;
  Push(SCGetPersonRankListAck{.rank_type = T::ZhanLi, .rank_list = people});
  Wait(0.2);
  EXPECT_EQ(TextOf("RankView/lbl_name_1"), "Player 1");
  EXPECT_EQ(TextOf("RankView/lbl_zhanli_1"), "Power 3812345") << "the power in full";
  SaveShot("rank_power_header");
  EXPECT_EQ(TextOf("RankView/ph_rankitem_pos/label_1"), "50+");
  EXPECT_EQ(TextOf("RankView/rich_my_rank"), "");
  const std::vector<std::string> titles = TitlePictures("RankView");
  EXPECT_NE(std::ranges::find(titles, "res/xui/rank/t_rank.png"), titles.end());
}

// Second on the level list, the main role's own row keeps its place under the second medal; the
// header holds the first three and the list starts at the fourth.
TEST_F(RankViewTest, TheMainRoleSecondWearsTheSecondMedalOverItsPlace) {
  OpenOn(2);
  std::vector<PersonRankItem> people = People(10);
  people[1].user_id = Me();
  Push(SCGetPersonRankListAck{.rank_type = T::Level, .rank_list = people});
  Wait(0.2);
  const std::string mine = "RankView/ph_rankitem_pos/";
  EXPECT_TRUE(IsShown(mine + "label_1"));
  EXPECT_EQ(TextOf(mine + "label_1"), "2");
  ASSERT_TRUE(IsShown(mine + "img_medal"));
  EXPECT_EQ(dynamic_cast<const Sprite*>(FindNode(mine + "img_medal"))->PicturePath(),
            ResPath::GetRankResPath("rank_2"));
  EXPECT_EQ(TextOf("RankView/lbl_name_2"), "Player 2");
  EXPECT_EQ(TextOf("RankView/ph_item_listview_1/label_1"), "4");
  EXPECT_FALSE(IsShown("RankView/ph_item_listview_1/img_medal"));
  SaveShot("rank_second_place");
}

// Before its first list a page shows an empty header, not the last list's three under its own
// value lines; the header fills once the list arrives.
TEST_F(RankViewTest, AListNeverHeardShowsNoTopThreeAndTheNotRankedLine) {
  OpenOn(1);
  Push(SCGetPersonRankListAck{.rank_type = T::ZhanLi, .rank_list = People(5)});
  Wait(0.2);
  EXPECT_EQ(TextOf("RankView/lbl_name_1"), "Player 1");
  // The page moves to another button while the first list's three still fill the header, so names
  // left over would show up here. The answer is held back until the empty header has been read.
  OpenOn(3);
  EXPECT_EQ(Sent().Last<CSGetPersonRankListReq>()->rank_type, T::MeiLi);
  Wait(0.2);
  EXPECT_EQ(TextOf("RankView/lbl_name_1"), "");
  EXPECT_EQ(TextOf("RankView/lbl_zhanli_1"), "");
  EXPECT_EQ(TextOf("RankView/rich_my_rank"), "My rank: Unranked");
  std::vector<PersonRankItem> charmers = People(5);
  charmers[0].user_name = "Charmer";
  Push(SCGetPersonRankListAck{.rank_type = T::MeiLi, .rank_list = charmers});
  Wait(0.2);
  EXPECT_EQ(TextOf("RankView/lbl_name_1"), "Charmer");
}

TEST_F(RankViewTest, TheGuildListShowsGuildNamesAndItsOwnTitles) {
  OpenOn(4);
  EXPECT_EQ(Sent().Last<CSGetGuildRankListReq>()->rank_type, GuildRankType::Capability);
  // The guild's name carries a markup tag, which has to appear on screen letter for letter.
  Push(SCGetGuildRankListAck{
      .rank_type = GuildRankType::Capability,
      .rank_list = {{.guild_id = 1, .guild_name = "Iron <b>Wardens", .tuan_zhang_name = "Lead"}}});
  Wait(0.2);
  EXPECT_EQ(TextOf("RankView/lbl_name_1"), "Iron <b>Wardens");
  EXPECT_TRUE(IsShown("RankView/layout_guild_title"));
  EXPECT_FALSE(IsShown("RankView/layout_person_title"));
}

// The row last tapped stays chosen in every list, and each list keeps its own rows: going back
// to a list shows what it held, and a list arriving for another button leaves this page alone.
TEST_F(RankViewTest, ATappedRowStaysChosenAcrossListsAndEachListKeepsItsOwnRows) {
  // Gives a marker text when the row has no such node, so a missing row fails the comparison and
  // no null pointer is followed.
  const auto BackgroundOf = [](int row) {
    const auto* background = dynamic_cast<const Sprite*>(
        FindNode("RankView/ph_item_listview_" + std::to_string(row) + "/img9_rankitem_role_bg"));
    return background ? background->PicturePath() : "<not shown>";
  };
  OpenOn(1);
  Push(SCGetPersonRankListAck{.rank_type = T::ZhanLi, .rank_list = People(12)});
  Wait(0.2);
  Tap("RankView/ph_item_listview_2");
  Play("key back");
  Wait(0.2);
  // The chosen row wears img9_201. Of the others, rows 1 and 3 wear 199 and row 4 wears 200.
  EXPECT_EQ(BackgroundOf(2), ResPath::GetCommon("img9_201"));
  EXPECT_EQ(BackgroundOf(1), ResPath::GetCommon("img9_199"));
  EXPECT_EQ(BackgroundOf(3), ResPath::GetCommon("img9_199"));

  OpenOn(2);
  std::vector<PersonRankItem> levels = People(12, 500);
  // Index 4 is place 5, which is list row 2 once the header has taken the first three.
  levels[4].user_name = "Climber";
  Push(SCGetPersonRankListAck{.rank_type = T::Level, .rank_list = levels});
  Wait(0.2);
  EXPECT_EQ(TextOf("RankView/ph_item_listview_2/label_camp_username"), "Climber");
  EXPECT_EQ(BackgroundOf(2), ResPath::GetCommon("img9_201")) << "the same position is chosen";
  EXPECT_EQ(BackgroundOf(4), ResPath::GetCommon("img9_200"));

  Push(SCGetPersonRankListAck{.rank_type = T::MeiLi, .rank_list = People(12, 900)});
  Wait(0.2);
  EXPECT_EQ(TextOf("RankView/ph_item_listview_2/label_camp_username"), "Climber");
  // No new answer is pushed for the first list, so "Player 5" in row 2 has to come from what the
  // model kept.
  Tap("RankView/toggle_rank_1");
  Wait(0.2);
  EXPECT_EQ(TextOf("RankView/ph_item_listview_2/label_camp_username"), "Player 5");
}

// VIP 20 wears its badge without digits, VIP 5 the common picture with its digits, VIP 0 neither.
TEST_F(RankViewTest, AVipLevelShowsItsBadgeOrTheCommonPictureWithDigitsOrNothing) {
  OpenOn(1);
  std::vector<PersonRankItem> people = People(6);
  // Indexes 3, 4 and 5 are the first three rows below the header, so list rows 1, 2 and 3 show VIP
  // 20, 5 and 0.
  people[3].vip_level = 20;
  people[4].vip_level = 5;
  people[5].vip_level = 0;
  Push(SCGetPersonRankListAck{.rank_type = T::ZhanLi, .rank_list = people});
  Wait(0.2);
  const auto row = [](int at, std::string_view node) {
    return "RankView/ph_item_listview_" + std::to_string(at) + "/" + std::string(node);
  };
  const auto picture = [](const std::string& path) {
    const auto* image = dynamic_cast<const Sprite*>(FindNode(path));
    return image ? image->PicturePath() : "<not shown>";
  };
  const std::optional<std::string> badge = chat::GetVipRes(20);
  ASSERT_TRUE(badge);
  EXPECT_EQ(picture(row(1, "img_vip")), *badge);
  EXPECT_EQ(TextOf(row(1, "ph_vip_digits")), "");
  EXPECT_EQ(picture(row(2, "img_vip")), ResPath::GetCommon("num_108_v"));
  EXPECT_EQ(TextOf(row(2, "ph_vip_digits")), "5");
  EXPECT_FALSE(IsShown(row(3, "img_vip")));
  EXPECT_EQ(TextOf(row(3, "ph_vip_digits")), "");
  SaveShot("rank_vip_badges");
}

TEST_F(RankViewTest, AGradeMissingFromItsTableReadsErrorWithAnEmptyGrade) {
  EXPECT_EQ(GetNameByTypeAndLevel(T::MountGrade, 99999), "error");
  EXPECT_FALSE(RankGradeOf(T::MountGrade, 99999));
  EXPECT_TRUE(RankGradeOf(T::LingYiGrade, 1));
  // The level list gives the same word even for 1, so the fallback is not limited to numbers past
  // the end of a grade table.
  EXPECT_EQ(GetNameByTypeAndLevel(T::Level, 1), "error");
}

}  // namespace
}  // namespace corvanth
