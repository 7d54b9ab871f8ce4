#include "app/script/reach_findings.h"

#include "app/script/reach_controls.h"

#include <gmock/gmock.h>

namespace corvanth {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

ReachFindings Crawl(int taps, std::map<std::string, std::string> reached,
                    std::map<std::string, std::string> left = {},
                    std::map<std::string, std::string> stuck = {}) {
  ReachFindings findings;
  findings.taps = taps;
  findings.reached = std::move(reached);
  findings.left_scenes = std::move(left);
  findings.stuck_scenes = std::move(stuck);
  return findings;
}

// Every kind of finding comes back from its file as it was saved, logged lines that hold tabs,
// line breaks and backslashes of their own included.
TEST(ReachFindings, ComeBackFromTheirFileWhole) {
  ReachFindings saved = Crawl(812, {{"BagView", "btn_bag (veteran)"}, {"BagView.tab_2", "a > b"}},
                              {{"Copper Vault", "btn_outfb"}}, {{"Boss Lair", "btn_go (fresh)"}});
  saved.asked_routes = {"bag_view", "guild"};
  saved.unregistered = {{"mount", "btn_mount (veteran)"}};
  saved.dead_taps = {{"Mentor", "btn_society > Mentor"}};
  saved.chosen_taps = {{"tab_1", "tab_1"}};
  saved.grey_taps = {{"btn_add_all", "btn_synth > btn_add_all"}};
  saved.errors = {"no row 7\tin\nthe table \\ shop (veteran)"};
  const Result<ReachFindings> read = ParseFindings(SaveFindings(saved));
  ASSERT_TRUE(read) << read.Message();
  EXPECT_EQ(SaveFindings(*read), SaveFindings(saved));
  EXPECT_EQ(read->errors, saved.errors);
  EXPECT_EQ(read->reached, saved.reached);
  EXPECT_EQ(read->taps, 812);
}

TEST(ReachFindings, AFileOfAnotherShapeIsRefusedByItsLine) {
  for (const std::string_view text :
       {"taps\tmany\n", "reached\tBagView\n", "opened\tBagView\tx\n", "taps\t3\nerror\ta\tb\n"}) {
    const Result<ReachFindings> read = ParseFindings(text);
    EXPECT_FALSE(read) << text;
    if (!read) EXPECT_THAT(read.Message(), ::testing::StartsWith("line ")) << text;
  }
}

// A window reached by any crawl is reached, by the shortest way any of them took; the taps add
// up; a scene that one crawl could not leave stays stuck however many others left it.
TEST(ReachFindings, UnitedCrawlsKeepWhatAnyFoundAndEveryStuckScene) {
  const ReachFindings united = Unite({
      Crawl(100, {{"BagView", "a > b > c (veteran)"}, {"ShopView", "shop (veteran)"}},
            {{"Altar", "btn_leave"}}),
      Crawl(50, {{"BagView", "bag > c (fresh)"}, {"TeamView", "team (fresh)"}}, {},
            {{"Altar", "btn_go (fresh)"}}),
      Crawl(25, {{"BagView", "x > y (high)"}}, {{"Vault", "btn_outfb"}}),
  });
  EXPECT_EQ(united.taps, 175);
  EXPECT_EQ(united.reached, (std::map<std::string, std::string>{{"BagView", "bag > c (fresh)"},
                                                                {"ShopView", "shop (veteran)"},
                                                                {"TeamView", "team (fresh)"}}));
  EXPECT_THAT(united.left_scenes, UnorderedElementsAre(std::pair{"Altar", "btn_leave"},
                                                       std::pair{"Vault", "btn_outfb"}));
  const ReachGame game{.windows = {"BagView", "ShopView", "TeamView"}};
  EXPECT_THAT(Judge(united, game, {}), ElementsAre("no way out: Altar, btn_go (fresh)"));
}

TEST(ReachFindings, JudgedByTheGameAndTheLists) {
  ReachFindings found = Crawl(10, {{"BagView", "bag"}});
  found.unregistered = {{"mount", "btn_mount"}, {"halo", "btn_halo"}};
  found.errors = {"no such row (veteran)"};
  const ReachGame game{.windows = {"BagView", "GuildView", "TempBag", "MazeView"},
                       .routed = {"bag_view", "maze"}};
  struct Case {
    std::string_view what;
    ReachListed listed;
    std::vector<std::string> faults;
  };
  const std::string error = "logged: no such row (veteran)";
  const Case cases[] = {
      {"nothing listed",
       {},
       {"GuildView: no tap reaches the window", "MazeView: no tap reaches the window",
        "TempBag: no tap reaches the window", "no route: halo", "no route: mount", error}},
      {"every fault listed, one route answered now",
       {.unopened = {{"GuildView", "r"}, {"TempBag", "r"}, {"MazeView", "r"}},
        .waiting = {{"mount", "r"}, {"halo", "r"}, {"maze", "r"}}},
       {"answered now, so off the list: maze", error}},
      // The lists only shrink: what is reached or answered now leaves them.
      {"a reached window listed too",
       {.unopened = {{"GuildView", "r"}, {"TempBag", "r"}, {"MazeView", "r"}, {"BagView", "r"}},
        .waiting = {{"mount", "r"}, {"halo", "r"}}},
       {"reached now, so off the list: BagView", error}},
      {"a reached window that only chance shows",
       {.unopened = {{"GuildView", "r"},
                     {"TempBag", "r"},
                     {"MazeView", "r"},
                     {"BagView", "met by chance: a death opens it"}},
        .waiting = {{"mount", "r"}, {"halo", "r"}}},
       {error}},
  };
  for (const Case& c : cases) EXPECT_EQ(Judge(found, game, c.listed), c.faults) << c.what;
  found.errors.clear();
  EXPECT_THAT(Judge(found, game, cases[1].listed), ElementsAre(cases[1].faults.front()));
}

// A page that a window hosts off its tab bar is judged as a window of its own: reaching its window
// does not reach it, and only a tap onto the page itself or a line of the list answers for it.
TEST(ReachFindings, APageOffTheBarIsReachedOnlyByATapOntoIt) {
  const ReachGame game{.windows = {"MeridianView", "MeridianView.page_40"}};
  const ReachListed listed{.unopened = {{"MeridianView.page_40", "r"}}};
  EXPECT_THAT(Judge(Crawl(10, {{"MeridianView", "btn_meridian"}}), game, {}),
              ElementsAre("MeridianView.page_40: no tap reaches the window"));
  EXPECT_THAT(Judge(Crawl(10, {{"MeridianView", "btn_meridian"}}), game, listed), ElementsAre());
  const ReachFindings tapped =
      Crawl(10, {{"MeridianView", "btn_meridian"}, {"MeridianView.page_40", "btn_meridian > t"}});
  EXPECT_THAT(Judge(tapped, game, {}), ElementsAre());
  EXPECT_THAT(Judge(tapped, game, listed),
              ElementsAre("reached now, so off the list: MeridianView.page_40"));
}

TEST(ReachFindings, ListsGiveEachNameItsReason) {
  EXPECT_EQ(ParseReasons("# heading\n\nGuildView the leader's menu opens it\n  TempBag\n"),
            (std::map<std::string, std::string>{{"GuildView", "the leader's menu opens it"},
                                                {"TempBag", ""}}));
}

// A tab numbered by its group and its place lies in that group, which is tapped first when the
// window opened on another; a tab of no group, or a group's own tab, has none.
TEST(ReachFindings, ATabOfAGroupFindsItsGroupsTab) {
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"ui_root/GuildView/tabbar/tab_43", "ui_root/GuildView/tabbar/tab_group_41"},
      {"ui_root/GuildView/tabbar/tab_11", "ui_root/GuildView/tabbar/tab_group_11"},
      {"ui_root/GuildView/tabbar/tab_group_41", std::nullopt},
      {"ui_root/BagView/tabbar/tab_2", std::nullopt},
      {"ui_root/BagView/tabbar/tab_120", std::nullopt},
      {"ui_root/BagView/page_1/btn_43", std::nullopt},
  };
  for (const auto& [tab, group] : cases) {
    const std::optional<Control> found = GroupTabOf({std::string(tab)});
    EXPECT_EQ(found ? std::optional(found->path) : std::nullopt, group) << tab;
  }
}

// Crawls of one role share the HUD's windows by name: each window goes to one crawl, the same one
// every time, and each crawl of a few gets a fair part of what a HUD opens.
TEST(ReachFindings, CrawlsOfOneRoleShareTheHudsWindowsFairly) {
  const std::vector<std::string> windows = {
      "ActHallView",       "ActOpenServerView", "AnswerView",       "BiZuoView",
      "CangBaoGeView",     "CompetitionView",   "GmShopView",       "GongChengView",
      "HotSpringInfo",     "KuafuOneVsNView",   "KuafuOnevoneView", "KuafuPVPView",
      "LuanDouBattleView", "MapView",           "MolongView",       "MysteryHouseView",
      "NpcDialog",         "RemindView",        "RoleBagView",      "YiZhanDaoDiView",
      "RoleView",          "GuildView",         "EquipmentView",    "MeridianView",
      "BossView",          "ChatWindow",        "FuBenPanelView",   "AppearanceView",
      "FuWenView",         "BaguaView",         "MarryView",        "AchievementView"};
  for (const int shards : {1, 2, 3, 4}) {
    std::vector<int> counts(static_cast<size_t>(shards));
    for (const std::string& window : windows) {
      const int share = ShareOf(window, shards);
      ASSERT_GE(share, 0) << window;
      ASSERT_LT(share, shards) << window;
      EXPECT_EQ(ShareOf(window, shards), share) << window;
      ++counts[static_cast<size_t>(share)];
    }
    const int fair = static_cast<int>(windows.size()) / shards;
    for (const int count : counts) EXPECT_GE(count, fair / 2) << shards << " crawls";
  }
}

}  // namespace
}  // namespace corvanth
