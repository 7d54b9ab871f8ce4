/*
 * Exercises the guild window through a client that has no server: a test writes role and guild
 * data, pushes the messages a server would send, opens a tab, taps nodes by path, then checks what
 * is shown and what was sent. The fixture starts a fresh client per test with a role outside any
 * guild, and membership is added by hand. Data is normally put in place before the window opens,
 * because writing it does not by itself tell an open window to redraw. Recorded requests are often
 * cleared just before the step under test, so that counts and last-message checks speak of that
 * step alone. Rules that need no window, such as filtering, sorting and row texts, are checked by
 * calling their functions directly.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/event_bus.h"
#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/social/chat/chat_data.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data_const.h"
#include "features/social/guild/window/guild_info_page.h"
#include "features/social/guild/window/guild_list_page.h"
#include "features/social/guild/window/guild_manage_menu.h"
#include "features/social/guild/window/guild_member_page.h"
#include "features/social/guild/window/guild_rows.h"
#include "features/social/guild/window/guild_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/guild/guild_posts.h"
#include "player/items/bag_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/browse.h"
#include "protocol/guild.h"
#include "protocol/guild_storage.h"
#include "protocol/society.h"
#include "support/client_fixture.h"
#include "support/digit_bars.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/tabbar.h"
#include "ui/layout/layout_ref.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/edit_box.h"

namespace corvanth {
namespace {

// The guild that JoinAs puts the role in. Requests that name the role's own guild are compared
// with this id, so guilds meant to be strangers need another one.
constexpr int kOwnGuild = 7;
// Also the uid given to the role's own entry in pushed member lists, which is how the page tells
// one's own row from the others.
constexpr int64_t kMe = 1001;

// The member limit is fixed at 10, so a count of 10 makes a full guild and 9 leaves a single
// place. Power defaults to 0 for the tests that do not sort by it.
GuildListEntry Listed(int id, std::string name, std::string leader, int level, int members,
                      int camp, int64_t power = 0) {
  return {.guild_id = id,
          .guild_name = std::move(name),
          .tuanzhang_name = std::move(leader),
          .guild_level = level,
          .cur_member_count = members,
          .max_member_count = 10,
          .camp = camp,
          .guild_all_capability = power};
}

// Keeps the order of the rows, so one comparison covers both which guilds remain and how they are
// sorted.
std::vector<int> IdsOf(const std::vector<GuildListRecord>& rows) {
  std::vector<int> ids;
  for (const GuildListRecord& row : rows) ids.push_back(row.guild_id);
  return ids;
}

// VIP level and last login time stay at their defaults here. A test that depends on them sets them
// on the returned entry before pushing it.
GuildMemberEntry Member(int64_t uid, std::string name, int post, int online) {
  return {.uid = uid,
          .role_name = std::move(name),
          .level = 50,
          .prof = 1,
          .post = post,
          .is_online = online,
          .capability = 1000};
}

// Local seconds of a calendar day, at that hour.
int64_t LocalTime(int year, int month, int day, int hour, int minute) {
  // Zeroing the structure leaves the seconds at 0, so a time falls exactly on its minute.
  std::tm when{};
  // The C calendar counts years from 1900 and months from 0: March 2026 is stored as year 126 and
  // month 2.
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  // A negative value lets mktime work out whether daylight saving applies on that date. A fixed 0
  // could move a summer time by an hour in zones that observe it.
  when.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&when));
}

// A role with no server behind it: the test answers for the server.
class GuildWindowTest : public ClientTest {
 protected:
  // No guild id is set, so a test is guildless until it calls JoinAs.
  void SetUp() override {
    StartClient();
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::role_id, kMe);
    role.SetMainRoleVoValue(&RoleVo::role_name, std::string("Aldric"));
    role.SetMainRoleVoValue(&RoleVo::level, 60);
  }

  static GuildCtrl& Ctrl() { return GuildCtrl::Instance(); }
  static GuildView& View() { return Ctrl().GetGuildView(); }

  // Membership is held in two places, the role's record and the guild data, and both are written
  // so that they agree. No message is pushed, so a window that is already open must be told with
  // SetTabVisible; otherwise call this before OpenAt.
  void JoinAs(int post) {
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    role.SetMainRoleVoValue(&RoleVo::guild_post, post);
    Ctrl().Data().GUILDVO.guild_id = kOwnGuild;
    Ctrl().Data().GUILDVO.guild_post = post;
  }

  // The wait gives the page time to be built and to send its opening requests before a test looks
  // for nodes or clears what was sent.
  void OpenAt(std::optional<int> tab) {
    Ctrl().Open(tab);
    Wait(0.5);
  }

  // The count is read while the vector still holds its entries, because the size of a moved-from
  // vector cannot be relied on.
  void PushGuilds(std::vector<GuildListEntry> guilds) {
    const int count = static_cast<int>(guilds.size());
    Push(SCAllGuildBaseInfo{.count = count, .info_list = std::move(guilds)});
  }

  // The count is taken before the move here too. Rows appear in the order given, so a test can
  // address them by position as ph_member_list_1, ph_member_list_2 and so on.
  void PushMembers(std::vector<GuildMemberEntry> members) {
    const int count = static_cast<int>(members.size());
    Push(SCGuildMemberList{.count = count, .member_list = std::move(members)});
  }
};

// ---- The frame ----------------------------------------------------------------------------------

TEST_F(GuildWindowTest, AGuildlessRoleLandsOnTheListAndSeesOnlyIt) {
  // The members tab is asked for on purpose: a role without a guild may not see it, so the window
  // must fall back to the list instead of showing an empty page.
  OpenAt(GuildViewIndex::DY);
  EXPECT_EQ(View().GetShowIndex(), GuildViewIndex::XM);
  EXPECT_EQ(View().OpenTabs(), std::vector<int>{GuildViewIndex::XM});
  EXPECT_TRUE(IsShown("GuildView/btn_create_guild"));
  EXPECT_FALSE(IsShown("GuildView/btn_loook"));
}

// The controller calls SetTabVisible when the membership push changes the role's guild.
TEST_F(GuildWindowTest, JoiningShowsTheMembersTabsAndLeavingTakesThemAway) {
  OpenAt(GuildViewIndex::XM);
  JoinAs(GUILD_POST::CHENG_YUAN);
  // Needed because JoinAs changed the data behind a window that is already open. Without it the
  // tab opened next would still be judged by the guildless state.
  View().SetTabVisible();
  OpenAt(GuildViewIndex::XX);
  EXPECT_EQ(View().GetShowIndex(), GuildViewIndex::XX);
  // Twenty-one pages are open to a member while the bar has thirteen toggles, so OpenTabs reports
  // pages that may be shown, whether or not they have a toggle. The comparison also fixes their
  // order.
  EXPECT_EQ(
      View().OpenTabs(),
      (std::vector<int>{GuildViewIndex::XX,   GuildViewIndex::DY,    GuildViewIndex::LS,
                        GuildViewIndex::XM,   GuildViewIndex::HB,    GuildViewIndex::JX,
                        GuildViewIndex::CK,   GuildViewIndex::DH,    GuildViewIndex::FL,
                        GuildViewIndex::LL,   GuildViewIndex::YS,    GuildViewIndex::ZF,
                        GuildViewIndex::RW,   GuildViewIndex::MJ,    GuildViewIndex::BONFIRE,
                        GuildViewIndex::BOSS, GuildViewIndex::WAR,   GuildViewIndex::LH,
                        GuildViewIndex::LK,   GuildViewIndex::SIEGE, GuildViewIndex::TERRITORY}));
  // The guild data keeps its old id on purpose or not, yet the result must be the guildless set:
  // the tabs follow the role's record.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 0);
  View().SetTabVisible();
  View().OnTabChangeHandler(GuildViewIndex::XM);
  Wait(0.2);
  EXPECT_EQ(View().GetShowIndex(), GuildViewIndex::XM);
  EXPECT_EQ(View().OpenTabs(), std::vector<int>{GuildViewIndex::XM});
}

// A tab whose page plugs in from its own folder keeps the frame's rule.
// The hunting ground's dot stands on its own tab while the hunt is open, and choosing the tab
// takes it away.
TEST_F(GuildWindowTest, TheHuntingGroundTabCarriesItsDotUntilItIsChosen) {
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);  // Dots count from here on.
  JoinAs(GUILD_POST::CHENG_YUAN);
  OpenAt(GuildViewIndex::XX);
  // Storing the value does not count it; DoRemind on the next line makes the reminder be worked
  // out again and reach the tab.
  Ctrl().Data().SetLieKunRemind(1);
  Remind::Instance().DoRemind(RemindId::guild_liekun);
  Tabbar& tabs = *View().GetTabbar();
  EXPECT_EQ(tabs.GetRemindNumByIndex(GuildViewIndex::LK), 1);
  View().OnTabChangeHandler(GuildViewIndex::LK);
  Wait(0.5);
  EXPECT_EQ(View().GetShowIndex(), GuildViewIndex::LK);
  // The reminder value in the guild data was not touched in between, so the change from 1 to 0
  // comes from choosing the tab.
  EXPECT_EQ(tabs.GetRemindNumByIndex(GuildViewIndex::LK), 0);
}

// Two separate rules are checked: which pages may be open, and which of them own a toggle on the
// bar. The audit setting affects the first.
TEST_F(GuildWindowTest, PluggedInTabsFollowMembershipTheBuildingTabNeverShows) {
  // The red-packet, secret-realm and warehouse pages plug in with the guild.
  JoinAs(GUILD_POST::CHENG_YUAN);
  OpenAt(GuildViewIndex::XX);
  // Asks the window afresh at every call, so the same check can be used before and after the audit
  // flag changes.
  const auto open = [] { return View().OpenTabs(); };
  // Comparing with exactly one also fails when a tab is listed twice.
  const auto has = [&](int tab) { return std::ranges::count(open(), tab) == 1; };
  EXPECT_TRUE(has(GuildViewIndex::HB));
  EXPECT_TRUE(has(GuildViewIndex::MJ));
  EXPECT_TRUE(has(GuildViewIndex::CK));
  EXPECT_FALSE(has(GuildViewIndex::JS));
  // The bar holds the thirteen tabs only; the other pages open by their routes.
  const Tabbar& bar = *View().GetTabbar();
  int on_bar = 0;
  for (const int tab : GuildViewIndex::kAll) {
    const bool off = std::ranges::count(GuildViewIndex::kOffTheBar, tab) == 1;
    // The toggle must be missing exactly when the tab is listed as off the bar, so an error in
    // either direction fails and prints the tab.
    EXPECT_EQ(bar.GetToggleByIndex(tab) == nullptr, off) << tab;
    if (!off) ++on_bar;
  }
  // The loop compares the bar with the constants, and would still pass if both lost a tab
  // together. The fixed total catches that.
  EXPECT_EQ(on_bar, 13);

  // In audit mode the red-packet page is hidden while the secret realm stays. The flag is read
  // when SetTabVisible runs, so that call must follow the change.
  GLOBAL_CONFIG().settings.is_audit_version = true;
  View().SetTabVisible();
  EXPECT_FALSE(has(GuildViewIndex::HB));
  EXPECT_TRUE(has(GuildViewIndex::MJ));
  // Put back so that a later test does not start with the audit rule on. The checks above are
  // EXPECTs, which carry on after a failure, so this line is still reached.
  GLOBAL_CONFIG().settings.is_audit_version = false;
}

// The warehouse hears of the bag while the window is open: a cooldown asks nothing of it, and a
// change that brings unbound equipment refreshes it once, with the log asked for again.
TEST_F(GuildWindowTest, TheWarehouseHearsOfTheBagsItemsAndTheirCooldowns) {
  JoinAs(GUILD_POST::CHENG_YUAN);
  ItemData& items = ItemData::Instance();
  items.SetDataList({{3, {.item_id = 22001, .num = 2, .index = 3}},
                     {5, {.item_id = 22002, .num = 1, .index = 5}},
                     {8, {.item_id = 28601, .num = 4, .index = 8}}});
  OpenAt(GuildViewIndex::CK);
  // The same message type carries several kinds of guild query, told apart by guild_info_type, so
  // the kind must be checked before counting.
  const auto log_requests = [this] {
    int count = 0;
    for (const CSGetGuildInfo& sent : Sent().All<CSGetGuildInfo>()) {
      count += sent.guild_info_type == GuildDataConst::GUILD_INFO_TYPE::GUILD_EVENT_LIST ? 1 : 0;
    }
    return count;
  };
  // Opening the warehouse sends requests of its own; clearing here makes the counts start from the
  // bag changes.
  Sent().Clear();
  items.SetColddownInfo(0, 0);
  Step(2);
  // The token stack drops from 4 to 3, a real change in the bag that still must not refresh the
  // warehouse.
  items.ChangeDataInGrid({.index = 8, .item_id = 28601, .num = 3});
  Step(2);
  EXPECT_EQ(log_requests(), 0) << "neither a cooldown nor a token is equipment";

  // Two pieces of equipment arrive before the next step, and one request is expected for both:
  // changes made close together are merged into a single refresh.
  items.ChangeDataInGrid({.index = 9, .item_id = 1120, .num = 1});
  items.ChangeDataInGrid({.index = 10, .item_id = 1126, .num = 1});
  Step(2);
  EXPECT_EQ(log_requests(), 1);
  items.ChangeDataInGrid({.index = 11, .item_id = 1214, .num = 1, .is_bind = 1});
  Step(2);
  EXPECT_EQ(log_requests(), 1) << "bound equipment cannot be donated";
}

// ---- The guild list -----------------------------------------------------------------------------

TEST_F(GuildWindowTest, TheListFiltersByPlainSubstringsOfBothNames) {
  // The names hold characters that pattern searches treat specially. A dot read as a pattern would
  // let "n.W" match "LinXWu" as well as "Lin.Wu", and "(M" would be an unfinished group.
  const std::vector<GuildListEntry> guilds{Listed(1, "Red(Moon)", "Lin.Wu", 1, 1, 0),
                                           Listed(2, "RedMoon", "LinXWu", 1, 1, 0),
                                           Listed(3, "50%Off", "Ann", 1, 1, 0)};
  struct Case {
    std::string name;
    std::string leader;
    std::vector<int> ids;
  };
  // Both boxes must match: "Red" and "Ann" each find a guild, but not the same one, so the result
  // is empty. An empty box places no limit, and "red" finding nothing shows that case counts.
  const Case cases[] = {
      {"(M", "", {1}}, {"", "n.W", {1}},    {"Red", "Lin", {1, 2}}, {"Red", "Ann", {}},
      {"%", "", {3}},  {"", "", {1, 2, 3}}, {"red", "", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IdsOf(GuildListPage::FilterGuilds(guilds, c.name, c.leader)), c.ids)
        << c.name << " / " << c.leader;
  }
}

TEST_F(GuildWindowTest, TheRolesCampComesFirstAndACamplessRoleSeesTheStrongest) {
  std::vector<GuildListRecord> rows;
  for (const GuildListEntry& guild :
       {Listed(1, "A", "a", 3, 9, 1, 500), Listed(2, "B", "b", 5, 2, 2, 100),
        Listed(3, "C", "c", 5, 8, 2, 900), Listed(4, "D", "d", 5, 4, 3, 300),
        Listed(5, "E", "e", 1, 1, 0, 800)}) {
    rows.push_back(GuildListRecord::From(guild));
  }
  struct Case {
    int camp;
    std::vector<int> order;
  };
  // For camp 0 the three guilds of level 5 are ordered by power, 900, 300, 100, giving 3, 4, 2.
  // For camp 3, guild 4 leads, then camps 0 and 1 give 5 and 1, and the two of camp 2 follow with
  // 8 members before 2.
  const Case cases[] = {
      {0, {3, 4, 2, 1, 5}},  // Level, then total power; camps not looked at.
      {2, {3, 2, 5, 1, 4}},  // Camp 2 by level and members, then the others by camp number.
      {3, {4, 5, 1, 3, 2}},
  };
  for (const Case& c : cases) {
    // Sorting is done in place, so each camp works on a copy and starts from the same unsorted
    // order.
    std::vector<GuildListRecord> sorted = rows;
    GuildListPage::SortGuildList(sorted, c.camp);
    EXPECT_EQ(IdsOf(sorted), c.order) << "camp " << c.camp;
  }
}

// One tap sends a separate request per guild, so the ids are gathered from every application sent
// and compared in list order.
TEST_F(GuildWindowTest, OneKeyApplyAsksEveryGuildWithRoomAndSkipsFullOnes) {
  // With the limit of 10, the first guild is full, the second has one place left and the third has
  // nobody. The middle one guards the boundary: 9 of 10 still counts as room.
  PushGuilds({Listed(1, "Full", "a", 3, 10, 0), Listed(2, "Nearly", "b", 2, 9, 0),
              Listed(3, "Empty", "c", 1, 0, 0)});
  OpenAt(GuildViewIndex::XM);
  Sent().Clear();
  Tap("GuildView/btn_look_guild");
  std::vector<int> asked;
  for (const CSApplyForJoinGuild& request : Sent().All<CSApplyForJoinGuild>()) {
    asked.push_back(request.guild_id);
  }
  EXPECT_EQ(asked, (std::vector<int>{2, 3}));
}

TEST_F(GuildWindowTest, AGuildRowsJoinConditionIsLightBrownAtTwenty) {
  PushGuilds({Listed(1, "Open", "a", 3, 5, 0)});
  OpenAt(GuildViewIndex::XM);
  // The cast gives null both when the node is absent and when it is another kind of node, so the
  // ASSERT must come before the style is read.
  const auto* rich = dynamic_cast<const RichText*>(FindNode("GuildView/ph_list_1/rich_codition"));
  ASSERT_NE(rich, nullptr);
  EXPECT_EQ(rich->Style().color, COLOR3B::LIGHT_BROWN);
  EXPECT_EQ(rich->Style().size, 20);
}

TEST_F(GuildWindowTest, AMemberLooksAtTheFirstGuildAfterASearch) {
  JoinAs(GUILD_POST::CHENG_YUAN);
  PushGuilds({Listed(4, "Thorn", "Brann", 6, 5, 0), Listed(5, "Raven", "Lio", 4, 5, 0)});
  OpenAt(GuildViewIndex::XM);
  // The row offers no join button to a role that already has a guild.
  EXPECT_FALSE(IsShown("GuildView/ph_list_1/btn_guild_join"));
  Tap("GuildView/btn_find_guild");
  EXPECT_FALSE(Shows(Lang("Guild", "NotFindGuild"))) << "empty boxes list every guild, untold";
  // "Rav" leaves Raven alone in the list, so the first guild is now 5 and no longer 4. The look
  // button must follow the filtered list, not the one that was pushed.
  Play("tap GuildView/edit_guildname_1\ntype Rav\ntap GuildView/btn_find_guild");
  // Cleared so that the last guild query found below can only come from the look button.
  Sent().Clear();
  Tap("GuildView/btn_loook");
  const std::optional<CSGetGuildInfo> asked = Sent().Last<CSGetGuildInfo>();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->guild_info_type, GuildDataConst::GUILD_INFO_TYPE::GUILD_INFO);
  EXPECT_EQ(asked->guild_id, 5);
}

TEST_F(GuildWindowTest, ASearchOfSevenCharactersIsRefusedInAnyScript) {
  PushGuilds({Listed(4, "Thorn", "Brann", 6, 5, 0)});
  OpenAt(GuildViewIndex::XM);
  // Six Chinese characters take 18 bytes in UTF-8 and are still accepted, so the limit counts
  // characters and not bytes.
  Play("tap GuildView/edit_guildname_1\ntype 青龙白虎朱雀\ntap GuildView/btn_find_guild");
  EXPECT_FALSE(Shows(Lang("Guild", "GuildNameMaxLen")));
  // Seven Latin letters are one too many. The leader's box has its own message, and the guild name
  // typed before is still within its limit.
  Play("tap GuildView/edit_mengzhuname_1\ntype Abcdefg\ntap GuildView/btn_find_guild");
  EXPECT_TRUE(Shows(Lang("Guild", "MZNameMaxLen")));
}

TEST_F(GuildWindowTest, AJoinConditionShowsInRedWhatTheRoleLacks) {
  GuildListRecord guild{.applyfor_setup = GuildDataConst::GUILD_SETTING_MODEL::AUTOPASS,
                        .need_level = 70,
                        .need_capability = 5000};
  // The role is level 60 against a needed 70, so the level is written in the red df140f. Its 9000
  // capability meets the 5000 asked, so that figure has the ordinary colour.
  const std::string text = GuildRowText::JoinCondition(guild, 60, 9000);
  EXPECT_NE(text.find("{wordcolor;df140f;Lv.70}"), std::string::npos) << text;
  EXPECT_NE(text.find("853d07;5000"), std::string::npos) << text;
  // A guild that takes no applications shows this one text in place of its level and capability
  // conditions, although both are still set.
  guild.applyfor_setup = GuildDataConst::GUILD_SETTING_MODEL::FORBID;
  EXPECT_EQ(GuildRowText::JoinCondition(guild, 60, 9000), Lang("Guild", "ForbidEnlist"));
}

// ---- History rows -------------------------------------------------------------------------------

// Comparing day and month alone would give an event of last year the hour of today.
TEST_F(GuildWindowTest, TheHistoryShowsTheHourOnlyForEventsOfToday) {
  // The present moment is passed in, so the result does not depend on when the test runs.
  const double now = static_cast<double>(LocalTime(2026, 3, 10, 15, 0));
  struct Case {
    const char* what;
    int64_t when;
    std::string shown;
  };
  // Yesterday's event at 23:00 lies only 16 hours before now, yet it shows the date: the calendar
  // day decides, not the time elapsed.
  const Case cases[] = {
      {"this morning", LocalTime(2026, 3, 10, 8, 5), "08:05"},
      {"yesterday", LocalTime(2026, 3, 9, 23, 0), "03-09"},
      {"a later day of last year", LocalTime(2025, 4, 12, 9, 30), "04-12"},
      {"this day last year", LocalTime(2025, 3, 10, 9, 30), "03-10"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GuildRowText::HistoryTime(c.when, now), c.shown) << c.what;
  }
}

TEST_F(GuildWindowTest, HistoryTextsTakeTheirKeyAndEscapeNames) {
  using namespace GuildDataConst::GUILD_EVENT_TYPE;
  // Shaped like a markup tag, so a name inserted without escaping would be read as a link.
  const std::string crafted = "Evil{link;x;y}";
  struct Case {
    const char* what;
    GuildEventEntry event;
    std::string text;
  };
  // A donation builds its key from param0, so 2 selects Event_Type_17_2, and param1 supplies the
  // amount 40. A value without words, such as 42, gives an empty text, as does an appointment to
  // post 0.
  const Case cases[] = {
      {"a donation of tokens",
       {.event_type = ADD_EXP, .event_owner = "Ann", .param0 = 2, .param1 = 40},
       Lang("Guild", "Event_Type_17_2", "Ann", 40)},
      {"an appointment to a post",
       {.event_type = MEMBER_APPOINT, .event_owner = "Ann", .event_owner_post = 2},
       Lang("Guild", "Event_Type_5", "Ann", GuildPosts::PostName(2))},
      {"an appointment without a post",
       {.event_type = MEMBER_APPOINT, .event_owner = "Ann", .event_owner_post = 0},
       ""},
      {"a kind without words", {.event_type = ADD_EXP, .event_owner = "Ann", .param0 = 42}, ""},
      {"a crafted name",
       {.event_type = MEMBER_ADD, .event_owner = crafted},
       Lang("Guild", "Event_Type_2", EscapeMarkup(crafted))},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GuildRowText::HistoryText(c.event), c.text) << c.what;
  }
  // Escaping must not be visible to the player: once the markup is parsed, the name reads as it
  // was typed. The index relies on the crafted name staying fifth in the table.
  EXPECT_EQ(PlainTextOf(GuildRowText::HistoryText(cases[4].event)),
            Lang("Guild", "Event_Type_2", crafted));
}

// ---- Territory reward rows ----------------------------------------------------------------------

TEST_F(GuildWindowTest, ARewardRowOpensAtItsContributionAndATakenOneAsksNothing) {
  JoinAs(GUILD_POST::CHENG_YUAN);
  const GuildLingdiRewardRow reward{.need_gongxian = 100, .need_rank = 1, .seq = 2};
  // The row is used on its own, outside the window, so it needs its layout before it is given
  // data.
  GuildFuliItem row;
  row.SetUiConfig(FindLayout("guild_ui_cfg", "layout_fuli_item"));
  // Both inputs are written first and SetData comes last, since that call is what makes the row
  // read them.
  const auto draw = [&](int64_t today, int64_t taken_mask) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::day_longhun, today);
    Ctrl().Data().SetDaycountLingDiReward(taken_mask);
    row.SetData(&reward);
  };
  // One point short of the 100 needed; the next draw uses exactly 100, which shows that the limit
  // itself is enough.
  draw(99, 0);
  EXPECT_FALSE(row.Button("btn_reward").IsEnabled());
  EXPECT_FALSE(row.GetNode("img_reward_num").IsVisible()) << "below the contribution";
  draw(100, 0);
  EXPECT_TRUE(row.Button("btn_reward").IsEnabled());
  EXPECT_FALSE(row.GetNode("img_reward_num").IsVisible()) << "a guild without a territory rank";
  row.Button("btn_reward").Click();
  EXPECT_EQ(Sent().Last<CSGuildLingdiReward>()->seq, 2);
  Sent().Clear();
  // Sequence 2 is bit 2, a mask of 4. The button stays enabled on a reward already taken, so it is
  // the click that must hold back the request.
  draw(100, 1 << 2);  // Flag seq + 1 is bit seq.
  EXPECT_TRUE(row.Button("btn_reward").IsEnabled());
  EXPECT_TRUE(row.GetNode("img_is_reward").IsVisible());
  row.Button("btn_reward").Click();
  EXPECT_EQ(Sent().Count<CSGuildLingdiReward>(), 0);
}

// ---- Members ------------------------------------------------------------------------------------

TEST_F(GuildWindowTest, EachPostIsOfferedItsShareOfTheMemberMenu) {
  struct Case {
    int post;
    int actions;
  };
  // Post 0, which is no post, and the unlisted post 9 are given an empty menu rather than the
  // ordinary member's.
  const Case cases[] = {{GUILD_POST::TUANGZHANG, 7},
                        {GUILD_POST::FU_TUANGZHANG, 7},
                        {GUILD_POST::ZHANG_LAO, 6},
                        {GUILD_POST::CHENG_YUAN, 6},
                        {0, 0},
                        {9, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(GuildMemberPage::MenuActions(c.post).size(), static_cast<size_t>(c.actions))
        << "post " << c.post;
  }
}

// Low VIP levels show the "V" and the digits; the highest have a picture of their own, set off to
// the right, and no digits. A member offline shows how long ago they left.
TEST_F(GuildWindowTest, AMemberRowShowsItsVipMarkAndWhenTheMemberWasLastOnline) {
  JoinAs(GUILD_POST::CHENG_YUAN);
  OpenAt(GuildViewIndex::DY);
  const std::string row = "GuildView/ph_member_list_1";
  const struct {
    int vip_level;
    bool mark;
    std::string picture;
    bool digits;
  } cases[] = {{0, false, "", false},
               {5, true, "res/xui/common/num_108_v.png", true},
               {20, true, *ChatData::GetVipRes(20), false}};
  // Where the mark stands when digits follow it, taken from the first row that has one. Level 5
  // must therefore come before level 20, whose mark is expected 15 further right.
  std::optional<float> home;
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("VIP %d", c.vip_level));
    GuildMemberEntry me = Member(kMe, "Aldric", GUILD_POST::CHENG_YUAN, 1);
    me.vip_level = c.vip_level;
    PushMembers({me});
    Wait(0.2);
    // Looked up anew in every round, because a pushed list may rebuild the row and leave an old
    // pointer dangling.
    const auto* vip = dynamic_cast<const Sprite*>(FindNode(row + "/img_vip"));
    ASSERT_EQ(vip != nullptr, c.mark);
    // At level 0 the node does not exist at all, so there is nothing more to check.
    if (!vip) continue;
    EXPECT_EQ(vip->PicturePath(), c.picture);
    if (!home) home = vip->Position().x;
    EXPECT_FLOAT_EQ(vip->Position().x, *home + (c.digits ? 0 : 15));
    // The digit bar must exist even when a picture replaces it; it is hidden, not removed.
    const NumberBar* digits = DigitBarIn(vip);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->IsVisible(), c.digits);
    if (c.digits) EXPECT_EQ(digits->GetNumber(), c.vip_level);
  }
  EXPECT_EQ(TextOf(row + "/lbl_status"), Lang("Common", "OnLine"));

  GuildMemberEntry away = Member(kMe, "Aldric", GUILD_POST::CHENG_YUAN, 0);
  // Ninety seconds is one and a half minutes and is shown as 1, so whole minutes are counted. It
  // also leaves room for the short wait below without reaching 2.
  away.last_login_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) - 90;
  PushMembers({away});
  Wait(0.2);
  EXPECT_EQ(TextOf(row + "/lbl_status"), Lang("Common", "BeforeXXMinute", 1));
}

TEST_F(GuildWindowTest, RemovingAMemberAsksWithTheNameThenSendsOnlyThatMember) {
  JoinAs(GUILD_POST::TUANGZHANG);
  // The braces in the second name are markup characters; the question must still show the name as
  // it is.
  PushMembers({Member(kMe, "Aldric", GUILD_POST::TUANGZHANG, 1),
               Member(2002, "Bo{b}", GUILD_POST::CHENG_YUAN, 1)});
  OpenAt(GuildViewIndex::DY);
  Tap("GuildView/ph_member_list_1");
  EXPECT_FALSE(IsShown("PopupMenu")) << "one's own row opens nothing";
  Tap("GuildView/ph_member_list_2");
  ASSERT_TRUE(IsShown("PopupMenu"));
  Play("tap PopupMenu/\"" + Lang("Guild", "Kickout") + "\"");
  EXPECT_TRUE(Shows(Lang("Guild", "KickoutMemberTip", "Bo{b}")));
  // Choosing the entry only opens the question. The request goes out after the confirmation.
  EXPECT_EQ(Sent().Count<CSKickoutGuild>(), 0);
  Tap("Alert/btn_ok");
  const std::optional<CSKickoutGuild> sent = Sent().Last<CSKickoutGuild>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->guild_id, kOwnGuild);
  EXPECT_EQ(sent->list, std::vector<int64_t>{2002});
}

// Looking a member up and inviting one into a team go to the features that answer for them.
TEST_F(GuildWindowTest, ViewAndTeamInviteReachTheMemberThroughTheirOwnFeatures) {
  JoinAs(GUILD_POST::CHENG_YUAN);
  PushMembers({Member(kMe, "Aldric", GUILD_POST::CHENG_YUAN, 1),
               Member(2002, "Ines", GUILD_POST::CHENG_YUAN, 1)});
  OpenAt(GuildViewIndex::DY);
  Tap("GuildView/ph_member_list_2");
  Play("tap PopupMenu/\"" + Lang("Guild", "LookInfo") + "\"");
  // The server is asked for the player's record by uid, so the query must carry the tapped member
  // and not the role itself.
  const std::optional<CSQueryRoleInfo> query = Sent().Last<CSQueryRoleInfo>();
  ASSERT_TRUE(query) << "the member's record is asked for the player view";
  EXPECT_EQ(query->target_uid, 2002);

  Tap("GuildView/ph_member_list_2");
  Play("tap PopupMenu/\"" + Lang("Guild", "TeamInvite") + "\"");
  const std::optional<CSInviteUser> invite = Sent().Last<CSInviteUser>();
  ASSERT_TRUE(invite);
  EXPECT_EQ(invite->role_id, 2002);
}

TEST_F(GuildWindowTest, HandingOverAsksTheCityLordWithTheOtherWords) {
  JoinAs(GUILD_POST::TUANGZHANG);
  // Names the role as the city's owner through its own guild, which is the condition for the
  // second wording of the question.
  Ctrl().Data().OnGongChengZhanOwnerInfo(kOwnGuild, kMe, {});
  // The chosen successor is offline, and the handover is still offered and sent.
  PushMembers({Member(kMe, "Aldric", GUILD_POST::TUANGZHANG, 1),
               Member(2002, "Ines", GUILD_POST::FU_TUANGZHANG, 0)});
  OpenAt(GuildViewIndex::DY);
  Tap("GuildView/ph_member_list_2");
  Play("tap PopupMenu/\"" + Lang("Guild", "TransferMengZhu") + "\"");
  EXPECT_TRUE(Shows(Lang("Guild", "ConfirmTransferMengZhuTip2", "Ines")));
  Tap("Alert/btn_ok");
  const std::optional<CSAppointGuild> sent = Sent().Last<CSAppointGuild>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->beappoint_uid, 2002);
  // Handing over has no message of its own: it is an appointment of the other member to the
  // leader's post.
  EXPECT_EQ(sent->post, GUILD_POST::TUANGZHANG);
}

// ---- The management menu ------------------------------------------------------------------------

TEST_F(GuildWindowTest, OfficersMenusStandHigherAndTheLeaderCannotLeave) {
  // The second argument is the screen width, from which x is derived: 1334 / 2 - 140 is 527. Only
  // the height differs between the two posts compared here.
  EXPECT_EQ(GuildManageMenu::MenuPosition(GUILD_POST::HUFA, 1334).y, 500);
  EXPECT_EQ(GuildManageMenu::MenuPosition(GUILD_POST::TUANGZHANG, 1334).y, 560);
  EXPECT_EQ(GuildManageMenu::MenuPosition(GUILD_POST::TUANGZHANG, 1334).x, 1334 / 2 - 140);
  // The leader is offered dismissing the guild in place of leaving it, while a role without a post
  // gets an empty menu.
  const std::vector<int> leader = GuildManageMenu::EntriesFor(GUILD_POST::TUANGZHANG);
  EXPECT_EQ(std::ranges::count(leader, GuildManageMenu::kTuiChuGuild), 0);
  EXPECT_EQ(std::ranges::count(leader, GuildManageMenu::kJieSanXianMeng), 1);
  EXPECT_EQ(GuildManageMenu::EntriesFor(0), std::vector<int>{});
}

TEST_F(GuildWindowTest, ImpeachingWithoutTheWritOffersToBuyItAndSendsNothing) {
  JoinAs(GUILD_POST::CHENG_YUAN);
  OpenAt(GuildViewIndex::XX);
  int lacked = 0;
  // The handler writes to a local variable, so the token is declared after it and is destroyed
  // first.
  Token listen = GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_LECK_ITEM,
                                         [&](int item_id, int) { lacked = item_id; });
  // The server's agreement brings up the question. The writ is looked for after the confirmation,
  // and the bag here has none.
  Push(SCGuildCheckCanDelateAck{.can_delate = 1});
  Tap("Alert/btn_ok");
  EXPECT_EQ(lacked, Ctrl().Data().Config().other_config.delate_item_id);
  EXPECT_EQ(Sent().Count<CSGuildDelate>(), 0);
}

TEST_F(GuildWindowTest, AGuildInTheBattleRankingIsNotDismissed) {
  JoinAs(GUILD_POST::TUANGZHANG);
  // The role's guild is second in the ranking, so a check of the first entry alone would not be
  // enough.
  Ctrl().Data().OnGuildBattleRanklist({{{.guild_id = 3}, {.guild_id = kOwnGuild}}});
  OpenAt(GuildViewIndex::XX);
  // The choice is handed straight to the menu's handler, without opening the menu and tapping the
  // entry.
  View().ManageMenu().OnChoose(GuildManageMenu::kJieSanXianMeng);
  Step(2);
  // The question is asked even though the guild cannot be dismissed; the refusal comes after the
  // confirmation, and then nothing is sent.
  EXPECT_TRUE(Shows(Lang("Guild", "ConfirmDismissGuildTip3")));
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSDismissGuild>(), 0);
  EXPECT_TRUE(Shows(Lang("Guild", "BreakGuildSceneLimit")));
}

// ---- The information page -----------------------------------------------------------------------

TEST_F(GuildWindowTest, ClaimedWelfareShowsItsStampAndIsNotAskedAgain) {
  JoinAs(GUILD_POST::CHENG_YUAN);
  OpenAt(GuildViewIndex::XX);
  Tap("GuildView/layout_gk_fuli");
  EXPECT_EQ(Sent().Count<CSGuildDayReward>(), 1);
  // Plays the server's word that today's welfare is taken. The tap alone only sends the request.
  Ctrl().Data().SetDaycountIsDayReward(1);
  Wait(0.2);
  EXPECT_TRUE(IsShown("GuildView/img_fuli_yilingqu"));
  Tap("GuildView/layout_gk_fuli");
  // What was sent is not cleared in between, so a count still at 1 means the second tap sent
  // nothing.
  EXPECT_EQ(Sent().Count<CSGuildDayReward>(), 1);
}

// The leader's figure is asked for whether or not the member list has come.
TEST_F(GuildWindowTest, EachRedrawOfTheInformationPageAsksForTheLeadersRecord) {
  constexpr int64_t kLeader = 2002;
  JoinAs(GUILD_POST::CHENG_YUAN);
  // Set before the page opens and without pushing any members, so the leader's uid has to come
  // from the guild data.
  Ctrl().Data().GUILDVO.tuanzhang_uid = kLeader;
  OpenAt(GuildViewIndex::XX);
  // Opening may redraw the page more than once, so the number is kept as a starting point and not
  // fixed at one.
  const int asked = Sent().Count<CSQueryRoleInfo>();
  ASSERT_GE(asked, 1);
  EXPECT_EQ(Sent().Last<CSQueryRoleInfo>()->target_uid, kLeader);

  // The same leader again: the record is asked anew, so a change of their looks shows.
  View().Flush();
  Wait(0.1);
  EXPECT_GT(Sent().Count<CSQueryRoleInfo>(), asked);
  EXPECT_EQ(Sent().Last<CSQueryRoleInfo>()->target_uid, kLeader);
}

TEST_F(GuildWindowTest, ANoticeTypedPastItsLengthIsCutWithAWord) {
  JoinAs(GUILD_POST::TUANGZHANG);
  Ctrl().Data().GUILDVO.guild_notice = "Hunt at eight.";
  OpenAt(GuildViewIndex::XX);
  EXPECT_EQ(TextOf("GuildView/edit_content_1"), "Hunt at eight.");
  // The letters are added after the 14 characters already in the box, so the notice outgrows its
  // limit while typing.
  Play("tap GuildView/edit_content_1\ntype " + std::string(171, 'a'));
  // The limit covers the whole text: the old words take 14 characters and the typed letters fill
  // what is left. The surplus is dropped from the end.
  const std::string kept =
      "Hunt at eight." + std::string(GuildInfoPage::PUBLISH_WORD_SIZE - 14, 'a');
  EXPECT_EQ(TextOf("GuildView/edit_content_1"), kept);
  EXPECT_TRUE(Shows(Lang("Chat", "ContentToLong")));
}

// Nothing on the page calls it, but a notice change keeps its rules for whoever does.
TEST_F(GuildWindowTest, ANoticeChangeWantsLevelTwoAndWordsAndGoesOutFiltered) {
  struct Case {
    int level;
    std::string typed;
    std::optional<std::string> sent;
    std::string said;
  };
  // No value in the third field means that nothing may be sent. An empty last field means that no
  // message is checked. The filter puts one star for each letter, so five letters become five
  // stars.
  const Case cases[] = {
      {1, "Hunt at eight.", std::nullopt, Lang("Guild", "ModifyNotice")},
      {2, "", std::nullopt, Lang("Guild", "NotEmptyContent")},
      {2, "No moron at the hunt.", "No ***** at the hunt.", ""},
  };
  JoinAs(GUILD_POST::TUANGZHANG);
  OpenAt(GuildViewIndex::XX);
  auto* page = View().FindPage<GuildInfoPage>(GuildViewIndex::XX);
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    Ctrl().Data().GUILDVO.guild_level = c.level;
    // Without this, a round that should send nothing could find the notice of an earlier one.
    Sent().Clear();
    auto* box = dynamic_cast<EditBox*>(FindNode("GuildView/edit_content_1"));
    ASSERT_NE(box, nullptr);
    box->SetText(c.typed);
    // Called directly on the page, which is why the page was fetched by its type above.
    page->OnModNoticeHandler();
    Wait(0.2);
    const std::optional<CSGuildChangeNotice> change = Sent().Last<CSGuildChangeNotice>();
    // Comparing two optionals covers both outcomes at once: a notice that is missing when
    // expected, and one sent when it should not be.
    EXPECT_EQ(change ? std::optional(change->notice) : std::nullopt, c.sent) << c.typed;
    if (change) EXPECT_EQ(change->guild_id, kOwnGuild);
    if (!c.said.empty()) EXPECT_TRUE(Shows(c.said)) << c.typed;
  }
}

// The first line of words a box draws.
const Label* DrawnWords(const Node& node) {
  // Searches depth first, testing a child before going into it. The node passed in is never
  // returned itself, and null means there is no label below it. The label found belongs to the
  // tree, so the pointer lasts no longer than the box.
  for (const std::unique_ptr<Node>& child : node.Children()) {
    if (const auto* words = dynamic_cast<const Label*>(child.get())) return words;
    if (const Label* words = DrawnWords(*child)) return words;
  }
  return nullptr;
}

// The search boxes write in grey brown and the notice in light brown, all at size 20.
TEST_F(GuildWindowTest, TheBoxesWriteInTheirOwnColours) {
  struct Case {
    int tab;
    std::string_view box;
    Color color;
  };
  const std::vector<Case> cases = {
      {GuildViewIndex::XM, "GuildView/edit_guildname_1", COLOR3B::GREY_BROWN},
      {GuildViewIndex::XM, "GuildView/edit_mengzhuname_1", COLOR3B::GREY_BROWN},
      {GuildViewIndex::XX, "GuildView/edit_content_1", COLOR3B::LIGHT_BROWN},
  };
  // The leader, who can write the notice.
  JoinAs(GUILD_POST::TUANGZHANG);
  for (const Case& c : cases) {
    OpenAt(c.tab);
    auto* box = dynamic_cast<EditBox*>(FindNode(c.box));
    ASSERT_NE(box, nullptr) << c.box;
    // Text is entered first so that the label found is drawing real words in the box's writing
    // colour.
    box->SetText("Jade");
    const Label* words = DrawnWords(*box);
    ASSERT_NE(words, nullptr) << c.box;
    EXPECT_EQ(words->Style().color, c.color) << c.box;
    EXPECT_EQ(words->Style().size, 20) << c.box;
  }
}

}  // namespace
}  // namespace corvanth
