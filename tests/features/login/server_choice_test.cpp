/*
 * Checks how a server list becomes tabs, a chosen server, and the texts and icons shown for an
 * entry. The choice tests load a list into a ServerChoice and read tabs, count and choice back; a
 * second Load on the same object starts from the choice already made. The label tests work on
 * single entries or tabs and pass the current time in as an argument.
 */
#include "features/login/server_choice.h"

#include "features/login/server_labels.h"
#include "framework/language.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

// Ids ascend, so back() is the newest server. The configured server is 3, which the choice tests
// expect as the default.
OperatorServerInfo ServersUpTo(int count) {
  OperatorServerInfo info{.last_server = 3};
  for (int id = 1; id <= count; ++id) info.server_list.push_back({.id = id});
  return info;
}

// Reduces each tab to its first and last id; an empty tab becomes {0, 0}.
std::vector<std::pair<int, int>> TabRanges(const ServerChoice& choice) {
  std::vector<std::pair<int, int>> ranges;
  for (const ServerGroup& tab : choice.GetSecSeverListData()) {
    ranges.emplace_back(tab.empty() ? 0 : tab.front().id, tab.empty() ? 0 : tab.back().id);
  }
  return ranges;
}

TEST(ServerChoice, TabsHoldTensFromTheNewestDownAndTestServersLast) {
  OperatorServerInfo info = ServersUpTo(25);
  // The test servers go in at the front, yet must come out in the last tab and stay out of the
  // count of 25.
  info.server_list.insert(info.server_list.begin(), {{.id = 2001}, {.id = 2000}});
  ServerChoice choice;
  choice.Load(info, false, "");
  using P = std::pair<int, int>;
  EXPECT_THAT(TabRanges(choice),
              ElementsAre(P{0, 0}, P{25, 21}, P{20, 11}, P{10, 1}, P{2001, 2000}));
  EXPECT_EQ(choice.GetServerInfoNum(), 25);
}

// The tabs are the signed-in account's; the choice stays while that account can see the server.
TEST(ServerChoice, TheNextAccountInheritsNoHiddenServersButAChoiceThatItSees) {
  OperatorServerInfo info = ServersUpTo(11);
  info.server_list.back().flag = ServerFlag::kHidden;
  info.server_offset = 2;
  ServerChoice choice;
  choice.Load(info, true, "");
  // With true, hidden server 11 and offset servers 1 and 2 stay visible: the empty first tab, then
  // 11, then 10 to 1.
  EXPECT_EQ(choice.GetSecSeverListData().size(), 3u);
  choice.Choose(7);
  choice.Load(info, true, "");
  EXPECT_EQ(choice.Chosen()->id, 7);

  choice.Load(info, false, "");
  EXPECT_THAT(TabRanges(choice), ElementsAre(std::pair{0, 0}, std::pair{10, 3}));
  EXPECT_EQ(choice.Chosen()->id, 7);

  // A server that the next account cannot see is no choice: the default takes its place.
  choice.Choose(11);
  // Choose(11) takes effect although 11 is hidden here; otherwise 7 would survive this Load.
  choice.Load(info, false, "");
  EXPECT_EQ(choice.Chosen()->id, 3);
}

// An offset from 1500 up is no offset: it hides nothing.
TEST(ServerChoice, OnlyAnOffsetBelow1500HidesTheServersUpToIt) {
  // Offset 2 hides servers 1 and 2 and leaves three of five; 1499 hides all five.
  for (const auto& [offset, visible] : {std::pair{1499, 0}, {1500, 5}, {2, 3}}) {
    OperatorServerInfo info = ServersUpTo(5);
    info.server_offset = offset;
    ServerChoice choice;
    choice.Load(info, false, "");
    EXPECT_EQ(choice.GetServerInfoNum(), visible) << offset;
  }
}

// An account that this device has no server for is offered the configured one, and chooses it.
TEST(ServerChoice, TheFirstChoiceFollowsTheStoredServer) {
  struct Case {
    const char* stored;
    int chosen;
    int last_login;  // 0 for none.
  };
  // 5 is listed, so it is both chosen and last login. 2045 and 99 are not listed: server 1 is
  // chosen and there is no last login. 2046 gives the configured 3 instead.
  const Case cases[] = {{"", 3, 3},     {"5", 5, 5},     {"2045", 1, 0},
                        {"2046", 3, 3}, {"words", 1, 1}, {"99", 1, 0}};
  for (const Case& c : cases) {
    ServerChoice choice;
    choice.Load(ServersUpTo(5), false, c.stored);
    EXPECT_EQ(choice.Chosen()->id, c.chosen) << c.stored;
    const ServerListEntry* last = choice.LastLogin();
    EXPECT_EQ(last ? last->id : 0, c.last_login) << c.stored;
  }
  ServerChoice none;
  none.Load({}, false, "");
  EXPECT_EQ(none.Chosen(), nullptr);
}

class ServerLabelsTest : public ClientTest {
 protected:
  void Configure(ClientOptions&) override {
    WriteContent("language/Login.json", R"({"Fu": "%sF", "ServerOpenTips": "@%d",
        "ServerOpenTips2": "early", "ServerOpenTips3": "paused", "TuiJian": "Best"})");
  }
};

TEST_F(ServerLabelsTest, IdsBecomeDisplayNumbers) {
  const ServerLabels labels({.server_offset = 100}, 0);
  // An id must exceed its base to be renumbered: 150 - 100 = 50 and 1501 - 1500 = 1, while 100,
  // 1500 and 1600 stay whole.
  const std::pair<int, const char*> cases[] = {
      {100, "100F-N"}, {150, "50F-N"}, {1500, "1500F-N"}, {1501, "1F-N"},
      {1601, "1F-N"},  {2000, "N"},    {1600, "1600F-N"}, {2001, "2001F-N"}};
  for (const auto& [id, label] : cases) EXPECT_EQ(labels.Entry({.id = id, .name = "N"}), label);
  EXPECT_EQ(ServerLabels({.server_offset = 1500}, 0).Entry({.id = 150}), "150F-");
}

TEST_F(ServerLabelsTest, ZonesRenumberEntriesAndTabsButNotTheChosenServer) {
  // The bounds 100 and 200 close their zones: 100 is still in A, and 201 becomes 1 in C. Tabs run
  // newest first, so the label reads from back to front.
  const ServerLabels labels({.server_zone_flag = 1, .server_zone_subscript = "100_200"}, 0);
  EXPECT_EQ(labels.Entry({.id = 101}), "1F-");
  EXPECT_EQ(labels.Chosen({.id = 101}), "101F-");
  EXPECT_EQ(labels.Tab({{.id = 100}, {.id = 91}}), "A 91-100F");
  EXPECT_EQ(labels.Tab({{.id = 201}}), "C 1F");
  EXPECT_EQ(labels.Tab({}), "Best");
  EXPECT_EQ(labels.Tab({{.id = 2001}, {.id = 2000}}), Lang("Common", "TestServer"));
}

// Of ten ordinary servers the newest two stand quiet, test servers too; flags 3 and 4 show
// nothing, and maintenance shows its own icon whatever the id.
TEST_F(ServerLabelsTest, FlagsChooseTheCornerBadgeAndTheStateIcon) {
  struct Case {
    int id, flag;
    std::optional<int> badge, state;
  };
  // With ten servers the quiet limit lies between 8 (icon 3) and 9 (icon 4).
  const Case kCases[] = {{1, 1, 1, 3},     {8, 2, 2, 3},    {9, 0, {}, 4},
                         {10, 6, {}, 4},   {10, 3, {}, {}}, {2001, 4, {}, {}},
                         {2001, 0, {}, 4}, {10, 5, {}, 5},  {1, 5, {}, 5}};
  for (const Case& c : kCases) {
    const ServerListEntry server{.id = c.id, .flag = c.flag};
    EXPECT_EQ(ServerLabels::Badge(server), c.badge) << c.id << " flag " << c.flag;
    EXPECT_EQ(ServerLabels::StateIcon(server, 10), c.state) << c.id << " flag " << c.flag;
  }
}

TEST_F(ServerLabelsTest, AServerLetsPlayersInAheadOfTheOpeningThatItAnnounces) {
  constexpr int64_t kMidJanuary = 1'800'000'000;
  // Both times fall mid-month, so no time zone changes the month number that the tips show.
  constexpr int64_t kMidMarch = kMidJanuary + 60 * 86400;
  ServerListEntry server{.open_time = kMidJanuary, .ahead_time = 100};
  EXPECT_EQ(ServerRefusal(server, kMidJanuary - 101), "early");
  // Entry opens exactly ahead_time seconds early, but the tip stays until open_time itself.
  EXPECT_EQ(ServerRefusal(server, kMidJanuary - 100), std::nullopt);
  EXPECT_EQ(ServerLabels({}, kMidJanuary - 1).OpeningTip(server), "@1");
  EXPECT_EQ(ServerLabels({}, kMidJanuary).OpeningTip(server), "");
  // A pause_time still ahead refuses entry even after the opening, and the tip then names its
  // month, 3.
  server.pause_time = kMidMarch;
  EXPECT_EQ(ServerRefusal(server, kMidJanuary), "paused");
  EXPECT_EQ(ServerLabels({}, kMidJanuary).OpeningTip(server), "@3");
}

}  // namespace
}  // namespace corvanth
