/*
 * Checks when game functions unlock and when reminder dots light, by pushing server messages and
 * changing the role's level. The unlock fixture writes its own rule table before the client
 * starts, since the rules are read from that content, and collects each announced function in a
 * list that the tests empty as they read it. The reminder tests build on the same fixture, because
 * a dot can be gated by a function and newcomers' dots are muted below a level. Most tests log in
 * first: what is open by then is old, and only later changes count as news. Listeners and
 * overrides last as long as the token or scope that holds them.
 */
#include "framework/constants/tab_index.h"
#include "framework/global_config.h"
#include "framework/scene_events.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/task_table.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "protocol/knapsack.h"
#include "protocol/recharge.h"
#include "protocol/server_time.h"
#include "protocol/task.h"
#include "support/client_fixture.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

// A row takes what it leaves out from the default table, so a bare `trigger_param` is a level. The
// other trigger types used here are 1 for a task accepted, 5 for its goal reached, 2 for it handed
// in, 6 for leaving a dungeon and 7 for the server's day. A level of 3000 is out of reach, so such
// a row opens by other means or not at all.
constexpr std::string_view kRules = R"({
  "funopen_list_default_table": {"open_type": 5, "trigger_type": 3},
  "funopen_list": {
    "at_10": {"trigger_param": 10},
    "at_60": {"trigger_param": 60},
    "never": {"trigger_param": 3000},
    "from_5_to_20": {"trigger_param": 5, "close_trigger_type": 3, "close_trigger_param": 20},
    "on_accept": {"trigger_type": 1, "trigger_param": 7, "task_level": 4},
    "on_goal": {"trigger_type": 5, "trigger_param": 7},
    "on_commit": {"trigger_type": 2, "trigger_param": 7},
    "born": {"trigger_type": 2, "trigger_param": 8, "open_type": 7},
    "guild_task": {"trigger_param": 1},
    "activity_7": {"trigger_param": 1},
    "sheng_ling_equip": {"trigger_param": 1},
    "super_gift": {"trigger_param": 1},
    "fanli_activity": {"trigger_param": 1},
    "vip_two": {"trigger_param": 3000, "vip_lev": 2},
    "vip_three": {"trigger_param": 3000, "vip_lev": 3},
    "tab": {"trigger_param": 60, "open_type": 3, "open_param": "role_title#window"},
    "the_bag": {"trigger_param": 3, "open_type": 3, "open_param": "role_bag#window"},
    "no_module": {"trigger_param": 1, "open_type": 3, "open_param": "role_money"},
    "on_day_3": {"trigger_type": 7, "trigger_param": 3},
    "out_of_tower": {"trigger_type": 6, "trigger_param": 1, "with_param": 9}}})";

class UnlockTest : public ClientTest {
 protected:
  void SetUp() override {
    // This must come before StartClient, or the client would start on the shipped rules.
    WriteContent("scripts/config/auto_new/funopen_auto.json", kRules);
    StartClient();
    // Replacing the announcement turns it into a name in `news_`, in the order in which functions
    // are announced.
    scope_ +=
        Rules().announce.Override([this](const FunOpenRow& row) { news_.push_back(row.name); });
  }

  static FunOpen& Rules() { return FunOpen::Instance(); }
  static bool IsOpen(std::string_view name) { return Rules().GetFunIsOpened(name).is_open; }
  static void SetLevel(int level) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
  }
  // Reading also empties the list, so each check sees only what was announced since the one
  // before.
  std::vector<std::string> News() { return std::exchange(news_, {}); }

  // The level is set before the task list and the main UI event arrive, so the rules it already
  // satisfies open as part of the login and stay out of the news.
  void LogInAt(int level) {
    SetLevel(level);
    Push(SCTaskListAck{});
    GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  }

  std::vector<std::string> news_;
  // Declared after `news_` and therefore destroyed before it, so the announcement override ends
  // while the list it writes to still exists.
  Scope scope_;
};

TEST_F(UnlockTest, ALoginAnnouncesNothingAndALevelUpOnlyWhatIsNew) {
  LogInAt(59);
  EXPECT_THAT(News(), IsEmpty());
  EXPECT_TRUE(IsOpen("at_10"));
  // A name without a rule counts as open; only a rule can lock something.
  EXPECT_TRUE(IsOpen("no_such_rule"));
  EXPECT_EQ(Rules().GetFunIsOpened("at_60").tip, "Opens at Lv. 60.");
  // A level that no role reaches is not quoted to the player; the tip stays general.
  EXPECT_EQ(Rules().GetFunIsOpened("never").tip, "This is not open yet.");
  // A function that a task opens names the quest's level, not the task.
  EXPECT_EQ(Rules().GetFunIsOpened("on_accept").tip, "Opens with a main quest at Lv. 4.");

  // at_10 was open at login already, so crossing 60 announces at_60 alone.
  SetLevel(60);
  EXPECT_THAT(News(), ElementsAre("at_60"));
}

TEST_F(UnlockTest, AFunctionPastBothItsLevelsOpensAndClosesOnOneLevelUp) {
  LogInAt(3);
  std::vector<std::string> heard;
  // The functions that a live condition holds back are heard again on each level; see below.
  const auto note = [&heard](std::string_view what, const std::string& name) {
    if (name == "at_10" || name == "from_5_to_20") heard.push_back(std::string(what) + name);
  };
  scope_ += Rules().NotifyFunOpen(
      [note](const std::string& name, const std::string&) { note("open ", name); });
  scope_ += Rules().NotifyFunClose(
      [note](const std::string& name, const std::string&) { note("close ", name); });
  // One jump from 3 to 25 passes 5, 10 and 20. Both functions open first and only then does the
  // expired one close, so its listeners hear a matching pair of calls.
  SetLevel(25);
  EXPECT_THAT(News(), ElementsAre("at_10", "from_5_to_20"));
  EXPECT_THAT(heard, ElementsAre("open at_10", "open from_5_to_20", "close from_5_to_20"));
  EXPECT_FALSE(IsOpen("from_5_to_20"));

  heard.clear();
  SetLevel(26);
  EXPECT_THAT(heard, IsEmpty()) << "it was closed while open, so no level opens it again";
}

TEST_F(UnlockTest, AClosedFunctionComesBackOnlyByForce) {
  LogInAt(10);
  Play("funclose at_10");
  SetLevel(20);
  EXPECT_FALSE(IsOpen("at_10"));
  // Nobody closed this one by hand: its closing level is 20, and reaching that level is enough, so
  // it is open from 5 to 19.
  EXPECT_FALSE(IsOpen("from_5_to_20"));

  // The command ignores the earlier closing and announces the function like any other opening.
  Play("funopen at_10");
  EXPECT_THAT(News(), ElementsAre("at_10"));
}

TEST_F(UnlockTest, EachStageOfATaskOpensItsOwnFunction) {
  LogInAt(1);
  Push(SCTaskInfo{GameEnum::DATALIST_CHANGE_REASON_ADD, {7}});
  // Progress 1 without the finished flag must open nothing; the news is read only after this
  // message, so an extra name would show up below.
  Push(SCTaskInfo{GameEnum::DATALIST_CHANGE_REASON_UPDATE, {7, 1, false}});
  EXPECT_THAT(News(), ElementsAre("on_accept"));
  Push(SCTaskInfo{GameEnum::DATALIST_CHANGE_REASON_UPDATE, {7, 2, true}});
  // The task's removal from the list is what counts as handing it in.
  Push(SCTaskInfo{GameEnum::DATALIST_CHANGE_REASON_REMOVE, {7}});
  EXPECT_THAT(News(), ElementsAre("on_goal", "on_commit"));
}

// A new day of the server opens what waits for it; a function that goes with leaving a dungeon
// also opens when the task that goes with it leaves the list.
TEST_F(UnlockTest, TheServersDayAndTheTaskOfADungeonOpenTheirFunctions) {
  // The server's day is known before the login, so day 2 is the state that the login starts from.
  Push(SCTimeAck{.open_days = 2});
  LogInAt(1);
  EXPECT_FALSE(IsOpen("on_day_3"));
  Push(SCTimeAck{.open_days = 3});
  EXPECT_THAT(News(), ElementsAre("on_day_3"));

  // 9 is the row's `with_param`. Having the task is not enough; the function opens when the task
  // goes.
  Push(SCTaskInfo{GameEnum::DATALIST_CHANGE_REASON_ADD, {9}});
  EXPECT_FALSE(IsOpen("out_of_tower"));
  Push(SCTaskInfo{GameEnum::DATALIST_CHANGE_REASON_REMOVE, {9}});
  EXPECT_THAT(News(), ElementsAre("out_of_tower"));
}

TEST_F(UnlockTest, AVeryHighLevelOpensWhatWaitsForTasks) {
  // 501 is the last level at which task rules still wait. From 502 on_commit opens without its
  // task, but "born" stays shut: it has the same trigger type and differs in its `open_type`.
  // "never" waits for a level, so it gains nothing.
  LogInAt(501);
  EXPECT_FALSE(IsOpen("on_commit"));
  SetLevel(502);
  EXPECT_TRUE(IsOpen("on_commit"));
  EXPECT_FALSE(IsOpen("born"));
  EXPECT_FALSE(IsOpen("never"));
}

TEST_F(UnlockTest, ASpecialFunctionIsLockedUntilItsConditionIsThere) {
  LogInAt(10);
  EXPECT_EQ(Rules().GetFunIsOpened("guild_task").tip, "Join a guild first.");
  EXPECT_FALSE(Rules().special_rules.Check(FunOpenRow{}, false)) << "a row without a name";
  EXPECT_FALSE(IsOpen("sheng_ling_equip"));
  EXPECT_FALSE(IsOpen("activity_7"));
  // The level condition of 1 is met, so leaving out the live check shows the function as open even
  // though its activity is not running.
  EXPECT_TRUE(Rules().GetFunIsOpened("activity_7", /*skip_live_checks=*/true));

  SpecialRules& special = Rules().special_rules;
  // A default FunState means open, so registering this condition is enough to lift the lock.
  scope_ +=
      special.conditions.Register("sheng_ling_equip", [](const FunOpenRow&) { return FunState{}; });
  EXPECT_TRUE(IsOpen("sheng_ling_equip"));
  // An activity is open to its function while the registry has it anything but closed.
  for (const auto& [status, is_open] : {std::pair{ACTIVITY_STATUS::STANDY, true},
                                        {ACTIVITY_STATUS::CLOSE, false},
                                        {ACTIVITY_STATUS::OPEN, true}}) {
    Push(SCActivityStatus{.activity_type = 7, .status = static_cast<int>(status)});
    EXPECT_EQ(IsOpen("activity_7"), is_open) << static_cast<int>(status);
  }
}

// A member's guild quests are offered while none is left today or one waits to be taken; with
// some left and none on offer the function is locked with the common tip.
TEST_F(UnlockTest, TheGuildQuestsAreOfferedWhileNoneIsLeftOrOneWaits) {
  LogInAt(10);
  // A guild id other than 0 makes the role a member, which moves the answer past "Join a guild
  // first."
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 4);
  int left = 3;
  scope_ += TaskData::Instance().remain_times.Override(GameEnum::TASK_TYPE_MENG,
                                                       [&left] { return left; });
  // The role is at level 10, yet the tip quotes the row's level of 1: it is the common tip, used
  // here although the level is not what is missing.
  EXPECT_EQ(Rules().GetFunIsOpened("guild_task").tip, "Opens at Lv. 1.");
  // Nothing is pushed after this change, so the condition must ask for the remaining count each
  // time it is checked.
  left = 0;
  EXPECT_TRUE(IsOpen("guild_task")) << "none is left today";
}

// A function that its live condition holds back is applied again when its trigger comes round,
// and its listeners hear it each time; one that is open is left alone.
TEST_F(UnlockTest, ALevelAppliesAgainWhatALiveConditionHoldsBack) {
  LogInAt(10);
  std::vector<std::string> heard;
  scope_ += Rules().NotifyFunOpen(
      [&heard](const std::string& name, const std::string&) { heard.push_back(name); });
  SetLevel(11);
  // All four have a level of 1, long since passed, and are held back by something else: no guild,
  // no running activity, no registered condition, no opening week. fanli_activity has the same
  // level but is already open, so it is absent.
  EXPECT_THAT(heard,
              UnorderedElementsAre("guild_task", "activity_7", "sheng_ling_equip", "super_gift"));
}

// The rebate shows outside the opening and the merging weeks; the opening week's gift only to
// a role whose top-up record has come.
TEST_F(UnlockTest, TheRebateAndTheOpeningGiftFollowTheServersEvents) {
  LogInAt(10);
  EXPECT_TRUE(IsOpen("fanli_activity"));
  EXPECT_FALSE(IsOpen("super_gift"));
  Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::OPEN_SERVER,
                        .status = static_cast<int>(ACTIVITY_STATUS::OPEN)});
  EXPECT_FALSE(IsOpen("fanli_activity"));
  EXPECT_FALSE(IsOpen("super_gift")) << "no top-up record yet";
  // An empty record will do, since its arrival matters and not what it holds.
  Push(SCChongZhiInfo{});
  EXPECT_TRUE(IsOpen("super_gift"));
  // The opening week ends before the merging one begins, so the last two checks see the merging
  // event alone: it hides the rebate as well, but does not bring the gift.
  Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::OPEN_SERVER,
                        .status = static_cast<int>(ACTIVITY_STATUS::CLOSE)});
  Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::COMBINE_SERVER,
                        .status = static_cast<int>(ACTIVITY_STATUS::OPEN)});
  EXPECT_FALSE(IsOpen("fanli_activity"));
  EXPECT_FALSE(IsOpen("super_gift"));
}

TEST_F(UnlockTest, TheRouterChecksTheServerTheFunctionAndTheTab) {
  LogInAt(10);
  std::vector<std::string> opened;
  // Marriage answers its own module; the test stands in for it.
  for (const char* module : {"window", "at_60", "marry"}) {
    // `module` is captured by value because the loop variable is gone by the time a route is
    // called. A missing tab is written as -1.
    scope_ +=
        Rules().OverrideRoute(module, [&, module](std::optional<int> tab, RouteParams params) {
          opened.push_back(Format("%s %d %s %s", module, tab.value_or(-1), params.sub_view_name,
                                  params.to_ui_param));
        });
  }

  // Dispatched, refused by a lock, or no answer at all.
  EXPECT_EQ(Rules().OpenViewNameByCfg("marry##sub=tiqin,uip=7,junk,op"), true);
  // role_intro is turned into its tab index, 11, which is what the handler receives.
  EXPECT_EQ(Rules().OpenViewNameByCfg("window#role_intro"), true);
  // Without any handler the answer is still true, since the player is told something; false is
  // kept for a lock.
  EXPECT_EQ(Rules().OpenViewNameByCfg("nobody_has_this"), true);
  // The module itself may open, but the tab belongs to a rule that waits for level 60. In the next
  // line the module's own name is the locked function.
  EXPECT_EQ(Rules().OpenViewNameByCfg("window#role_title"), false);
  EXPECT_EQ(Rules().OpenViewNameByCfg("at_60"), false);
  EXPECT_EQ(Rules().OpenViewNameByCfg(""), std::nullopt);
  // On a cross server even a route that worked above is turned away, and with no value, not with
  // false.
  GLOBAL_CONFIG().is_on_cross_server = true;
  EXPECT_EQ(Rules().OpenViewNameByCfg("marry"), std::nullopt);

  EXPECT_THAT(opened, ElementsAre("marry -1 tiqin 7", "window 11  "));
  Play(R"(until "Opens at Lv. 60.")");
  // A module that nothing answers yet says so, rather than leaving the tap unanswered.
  Play(R"(until "Coming soon")");
}

// A window opens on the smallest of its module's open tabs, whichever row names it first; with
// none open it keeps its own.
TEST_F(UnlockTest, AWindowOpensOnTheSmallestOpenTabOfItsModule) {
  const auto first_tab = [](std::string_view module) {
    return ViewManager::Instance().default_tab(module);
  };
  LogInAt(1);
  EXPECT_EQ(first_tab("window"), std::nullopt);
  SetLevel(3);
  // At level 3 the_bag opens, and its tab has the index 11.
  EXPECT_EQ(first_tab("window"), 11);
  SetLevel(60);
  // The title tab, 12, is open too by now and its row stands before the bag's, but the smaller
  // index still wins.
  EXPECT_EQ(first_tab("window"), 11);
  EXPECT_EQ(first_tab("at_60"), std::nullopt);
  // A tab whose rule names no module belongs to none, not to the module without a name.
  EXPECT_EQ(Rules().GetFunNameByTabName("role_money"), "no_module");
  // no_module is open at this level, so an empty answer shows that its tab was not filed under an
  // empty module name.
  EXPECT_EQ(first_tab(""), std::nullopt);
}

TEST_F(UnlockTest, TheFirstVipWordOpensQuietlyAndLaterOnesAnnounceEvenWhatWasClosed) {
  LogInAt(10);
  // The rules do not react to the new level alone; the check has to be called after the value is
  // set. Its first call counts as part of the login.
  const auto vip_arrives = [](int vip_level) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::vip_level, vip_level);
    Rules().CheckVipConditionOnAcceptData();
  };
  vip_arrives(2);
  EXPECT_TRUE(IsOpen("vip_two"));
  EXPECT_FALSE(IsOpen("vip_three"));
  EXPECT_THAT(News(), IsEmpty()) << "the VIP level that comes with the login is not news";

  Play("funclose vip_two");
  // VIP level 3 satisfies both rows, 2 and 3, so one call reopens the first and opens the second.
  vip_arrives(3);
  EXPECT_TRUE(IsOpen("vip_two")) << "the VIP level reopens what was closed while open";
  EXPECT_THAT(News(), UnorderedElementsAre("vip_two", "vip_three"));
}

TEST_F(UnlockTest, ALockedTabAppearsWhenItOpens) {
  LogInAt(59);
  // The view name matches the module in the rules, which is how tab 12 comes under the rule for
  // role_title.
  TabbedView window({.view_name = "window", .title = "Window"}, {{11, "Intro"}, {12, "Titles"}});
  window.Open();
  Play("until tab_11");
  EXPECT_FALSE(IsShown("tab_12"));
  // The window stays open across the level change, so it has to add the tab without being opened
  // again.
  SetLevel(60);
  Play("until tab_12");
}

// A function that waits for a task of no chain would never open.
class ShippedUnlocksTest : public ClientTest {};

TEST_F(ShippedUnlocksTest, EveryTaskThatOpensAFunctionIsATaskOfTheGame) {
  const Table<FunOpenTable> rules;
  const Table<TaskTable> tasks;
  using enum GuideTriggerType;
  for (const auto& [name, row] : rules->funopen_list) {
    const GuideTriggerType trigger = row.trigger_type;
    // Only these three triggers hold a task id in `trigger_param`; for others the number is a
    // level or a day and must not be looked up.
    if (trigger != AcceptTask && trigger != CommitTask && trigger != CanCommintTask) continue;
    const int task = row.trigger_param.value_or(0);
    EXPECT_TRUE(tasks->task_list.contains(task)) << name << ": " << task;
  }
}

class RemindTest : public UnlockTest {
 protected:
  void SetUp() override {
    UnlockTest::SetUp();
    scope_ += Dots().NotifyOneRemindChange([this](const std::string& id, int count) {
      // Other features' dots are reported as well, so only the two that these tests register are
      // kept.
      if (id == RemindId::gold_reversion || id == RemindId::running_man)
        heard_.emplace_back(id, count);
    });
  }

  static Remind& Dots() { return Remind::Instance(); }

  std::vector<std::pair<std::string, int>> heard_;
  // The checks read this when they are called, so a test can change a dot's count without any
  // message being sent.
  int count_ = 2;
};

TEST_F(RemindTest, ANewcomersDotsAreKeptAndToldAtLevelForty) {
  scope_ += Dots().RegisterOneRemind(RemindId::gold_reversion, [this] { return count_; });
  LogInAt(39);
  Dots().DoRemind(RemindId::gold_reversion);
  Step(5);
  EXPECT_THAT(heard_, IsEmpty());
  // The group is known, so the muted total is 0 and not an empty value.
  EXPECT_EQ(Dots().GetRemindGroupChangeNow(RemindGroupId::GoldReversion), 0);

  SetLevel(40);
  // The mute has ended, and these frames let the catch-up tell the stored count. The call after it
  // finds the same count, so the listener hears it once.
  Step(20);
  Dots().DoRemind(RemindId::gold_reversion);
  EXPECT_THAT(heard_, ElementsAre(Pair("gold_reversion", 2)));
  EXPECT_EQ(Dots().GetRemindGroupChangeNow(RemindGroupId::GoldReversion), 2);
}

TEST_F(RemindTest, ASecondCheckOfADotIsIgnoredQuietlyAndTheFirstStaysInCharge) {
  scope_ += Dots().RegisterOneRemind(RemindId::gold_reversion, [this] { return count_; });
  // Had this check replaced the first, the listener would hear 9 instead of 2.
  scope_ += Dots().RegisterOneRemind(RemindId::gold_reversion, [] { return 9; });
  LogInAt(40);
  Step(20);
  Dots().DoRemind(RemindId::gold_reversion);
  EXPECT_THAT(heard_, ElementsAre(Pair("gold_reversion", 2)));
}

TEST_F(RemindTest, AGatedDotLightsWhenItsFunctionOpens) {
  int checks = 0;
  const auto check = [this, &checks] {
    ++checks;
    return count_;
  };
  scope_ += Dots().RegisterOneRemind(RemindId::gold_reversion, check,
                                     {.gate = RemindCfg{.fun_name = "at_60"}});
  LogInAt(59);
  Dots().DoRemind(RemindId::gold_reversion);
  EXPECT_THAT(heard_, IsEmpty());
  EXPECT_EQ(checks, 0);  // A locked dot is 0 without asking its feature.
  // No call to DoRemind follows: the opening of at_60 must itself trigger the check.
  SetLevel(60);
  EXPECT_THAT(heard_, ElementsAre(Pair("gold_reversion", 2)));
}

TEST_F(RemindTest, ANewcomersListenerHearsNothingUntilTheMuteEndsAndThenTheWholeState) {
  scope_ += Dots().RegisterOneRemind(RemindId::gold_reversion, [this] { return count_; });
  LogInAt(39);
  Dots().DoRemind(RemindId::gold_reversion);
  std::vector<std::pair<std::string, int>> replayed;
  const auto listen = [&replayed](const std::string& id, int count) {
    if (id == RemindId::gold_reversion || id == RemindId::running_man)
      replayed.emplace_back(id, count);
  };
  // Subscribing normally replays the current dots at once, but at level 39 the mute holds that
  // back too.
  Token muted = Dots().NotifyOneRemindChange(listen);
  EXPECT_THAT(replayed, IsEmpty());

  SetLevel(40);
  Step(200);  // The catch-up tells one dot a frame, the features' own dots first.
  EXPECT_THAT(heard_, ElementsAre(Pair("gold_reversion", 2)));  // Caught up once.
  // The first listener is still subscribed and has recorded the catch-up, so the list is emptied
  // to leave only what the second subscription replays.
  replayed.clear();
  Token told = Dots().NotifyOneRemindChange(listen);
  EXPECT_THAT(replayed, ElementsAre(Pair("gold_reversion", 2)));
  Dots().DoRemind(RemindId::gold_reversion);  // The same count tells nobody.
  EXPECT_THAT(heard_, ElementsAre(Pair("gold_reversion", 2)));
}

TEST_F(RemindTest, TheSweepFindsSilentChangesOfThoseWhoAskedForIt) {
  scope_ += Dots().RegisterOneRemind(RemindId::gold_reversion, [this] { return count_; });
  scope_ += Dots().RegisterOneRemind(RemindId::running_man, [this] { return count_; },
                                     {.is_update_check = true});
  LogInAt(40);
  Wait(11);
  // Both dots count 2 and neither is asked for by name; only the one registered with
  // `is_update_check` is found.
  EXPECT_THAT(heard_, ElementsAre(Pair("running_man", 2)));
}

TEST_F(RemindTest, TheSweepGoesInTheOrderOfRegistration) {
  scope_ += Dots().RegisterOneRemind(RemindId::running_man, [this] { return count_; },
                                     {.is_update_check = true});
  scope_ += Dots().RegisterOneRemind(RemindId::gold_reversion, [this] { return count_; },
                                     {.is_update_check = true});
  LogInAt(40);
  Wait(11);
  EXPECT_THAT(heard_, ElementsAre(Pair("running_man", 2), Pair("gold_reversion", 2)));
}

// A dot that no feature checks, in a group of the bottom bar.
TEST_F(RemindTest, EachGroupListenerHearsEveryGroupOfTheDotBeforeTheNextListener) {
  scope_ += Dots().RegisterOneRemind(RemindId::shenjiang_get, [this] { return count_; });
  LogInAt(40);
  Step(5);
  std::vector<std::string> heard;
  // Each listener takes its own copy of `who`, which ends with the loop pass.
  for (const std::string who : {"first", "second"}) {
    scope_ += Dots().NotifyRemindGroupChange([&heard, who](const std::string& group, int total) {
      if (group == RemindGroupId::Bottom || group == RemindGroupId::ShenShou) {
        heard.push_back(Format("%s %s %d", who, group, total));
      }
    });
  }
  // Drops whatever the listeners were told on subscribing, so that only the change to 3 is
  // recorded.
  heard.clear();
  count_ = 3;
  Dots().DoRemind(RemindId::shenjiang_get);
  // The bottom bar also counts the role's other lit dots (the rune lottery's free draw, say).
  using testing::StartsWith;
  ASSERT_THAT(heard, ElementsAre(StartsWith("first bottom "), "first shenshou 3",
                                 StartsWith("second bottom "), "second shenshou 3"));
  // The text after the last space is the total, and both listeners must hear the same one. It may
  // exceed 3, hence the lower bound in the next line.
  EXPECT_EQ(heard[0].substr(heard[0].rfind(' ')), heard[2].substr(heard[2].rfind(' ')));
  EXPECT_GE(std::stoi(heard[0].substr(heard[0].rfind(' '))), 3);
}

// Every feature's dots reach the bottom bar's total through the groups that the table ships.
TEST_F(RemindTest, TheBottomBarCountsEquipmentMarriageMentorAchievementAndMountDots) {
  // Find gives a null pointer for an unknown group, so this is asserted before the members are
  // read.
  const RemindGroups::Members* bottom = Dots().Groups().Find(RemindGroupId::Bottom);
  ASSERT_NE(bottom, nullptr);
  for (const std::string_view id :
       {RemindId::equipment_strength, RemindId::equip_wushuang, RemindId::marry_baby,
        RemindId::master_reward, RemindId::achievement, RemindId::mount_upstar}) {
    EXPECT_TRUE(Contains(*bottom, id)) << id;
  }
  const RemindGroups::Members* daily = Dots().Groups().Find(RemindGroupId::Daily);
  ASSERT_NE(daily, nullptr);
  EXPECT_TRUE(Contains(*daily, RemindId::daily_task));
}

// The challenge board's rows without a dot add nothing; a dot shared by two of the bottom bar's
// groups counts twice there.
TEST_F(RemindTest, TheChallengeGroupTakesTheBoardsDotsAndTheBottomBarSumsItsThirteenGroups) {
  RemindGroups& groups = Dots().Groups();
  // The match is exact in order and number, so a board row without a dot would show up as an extra
  // entry.
  EXPECT_THAT(
      *groups.Find(RemindGroupId::Challenge),
      ElementsAre("act_zsd_reward", "act_marry_fb", "specialteamfb", "manytowerfb", "act_field1v1",
                  "act_xunbao", "act_guild_task", "act_wabao", "act_alchemy", "act_ws_reward"));
  EXPECT_EQ(RemindGroupId::BaiYuanGift, RemindGroupId::JingYanYu);

  // A dot that no feature checks, of the guardian beasts' group, put in the role's group too.
  groups.Append(RemindGroupId::Role, RemindId::shenjiang_get);
  int count = 0;
  scope_ += Dots().RegisterOneRemind(RemindId::shenjiang_get, [&count] { return count; });
  LogInAt(40);
  const int before = Dots().GetRemindGroupChangeNow(RemindGroupId::Bottom).value_or(-1);
  count = 3;
  Dots().DoRemind(RemindId::shenjiang_get);
  // The dot goes from 0 to 3 and is reached through two groups, so the total rises by 6. Comparing
  // with `before` keeps other lit dots out of the sum.
  EXPECT_EQ(Dots().GetRemindGroupChangeNow(RemindGroupId::Bottom), before + 2 * 3);
  EXPECT_EQ(Dots().GetRemindGroupChangeNow("no_such_group"), std::nullopt);
  EXPECT_THAT(Dots().GetActRemindIdListInGroup("no_such_group"), IsEmpty());
}

TEST_F(RemindTest, ItemTriggersRecheckTheirDotOnceEachUntilTheirTokensEnd) {
  constexpr int kFeather = 27001;
  constexpr int kBell = 27002;
  std::vector<std::string> checked;
  const auto count_of = [&checked](std::string_view id) {
    // The returned check records its id and answers 0. The dot never lights, so the test counts
    // checks and not changes of a count.
    return [&checked, id] {
      checked.emplace_back(id);
      return 0;
    };
  };
  scope_ += Dots().RegisterOneRemind(RemindId::gold_reversion, count_of(RemindId::gold_reversion));
  scope_ += Dots().RegisterOneRemind(RemindId::running_man, count_of(RemindId::running_man));
  LogInAt(40);
  const auto change = [this, &checked](int item_id) {
    checked.clear();
    Push(SCKnapsackItemChange{{.index = 0, .item_id = item_id, .num = 1}});
    return checked;
  };

  checked.clear();
  Token reversion = Dots().RegisterOneItemRemind({kFeather, kBell}, RemindId::gold_reversion);
  Token reversion_again = Dots().RegisterOneItemRemind({kBell}, RemindId::gold_reversion);
  Token running = Dots().RegisterOneItemRemind({kBell}, RemindId::running_man);
  EXPECT_THAT(checked,
              ElementsAre("gold_reversion", "gold_reversion", "running_man"));  // Each at once.

  // The bell is listed for gold_reversion by two registrations, yet one change of the item checks
  // that dot once.
  EXPECT_THAT(change(kBell), ElementsAre("gold_reversion", "running_man"));
  EXPECT_THAT(change(kFeather), ElementsAre("gold_reversion"));
  // Ending the first registration takes the feather with it; the bell still reaches the dot
  // through the second one, until that ends as well.
  reversion.Reset();
  EXPECT_THAT(change(kFeather), IsEmpty());
  EXPECT_THAT(change(kBell), ElementsAre("gold_reversion", "running_man"));
  reversion_again.Reset();
  EXPECT_THAT(change(kBell), ElementsAre("running_man"));
}

}  // namespace
}  // namespace corvanth
