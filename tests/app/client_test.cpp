/*
 * Runs the whole client through its start, restart, shutdown, script steps, console commands and
 * developer checks. Most cases use a fixture client: they feed it script lines or console
 * commands, step frames, then read the visible nodes, the sent messages or the printed lines.
 * Counts of live nodes and registrations, taken before and after, show whether a client gave back
 * what it took. The leak-check cases work the other way round: they hand tokens to a scope that
 * outlives a window's release and expect a warning that names the window.
 */
#include "app/client.h"

#include <algorithm>
#include <thread>

#include "app/console/client_cmd_ctrl.h"
#include "app/modules_controller.h"
#include "app/script/script_runner.h"
#include "base/count_down_manager.h"
#include "base/files.h"
#include "base/log.h"
#include "base/runner.h"
#include "engine/input/input.h"
#include "framework/global_config.h"
#include "framework/restart.h"
#include "framework/scene_events.h"
#include "platform/tcp.h"
#include "protocol/system.h"
#include "support/client_fixture.h"
#include "ui/controls/alert.h"
#include "ui/controls/dialog_settings.h"
#include "ui/window_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

// Snapshot of what is alive now: the node count, then the census of each registration kind. Two
// snapshots compare as whole arrays, so a single listener or timer left behind makes them differ.
auto Leftovers() {
  using enum Registration::Kind;
  return std::array{Node::LiveCount(),         Census::Count(kListener), Census::Count(kTimer),
                    Census::Count(kCountDown), Census::Count(kRunObj),   Census::Count(kOther)};
}

TEST(Client, CanBeMadeAndDestroyedAgainAndAgain) {
  const TemporaryFolder save;
  const auto before = Leftovers();
  for (int round = 0; round < 3; ++round) {
    // The client lives for one pass of the loop, so it is destroyed before the next is built. The
    // rounds run 0, 5 and 10 frames; round 0 therefore destroys a client that took a key press but
    // never ran a frame.
    Client client({.platform = {.save_folder = save.Path()}, .signs_in = false});
    Input::Instance().PressKey(Key::kBack);
    for (int frame = 0; frame < round * 5; ++frame) client.RunFrame(0.02);
  }
  EXPECT_EQ(Leftovers(), before);
}

TEST_F(ClientTest, ARestartKeepsOnlyTheDataCache) {
  ReStart();
  Step(2);
  // The baseline is taken after a first restart, so that both snapshots describe a client that has
  // just restarted and stepped two frames. The cache entry and the open dialog come later and are
  // what the second restart has to sort out.
  const auto fresh = Leftovers();
  NativeBridge::setDataCache("kept", "yes");
  Play("key back\nuntil Alert");

  ReStart();
  Step(2);

  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_EQ(Leftovers(), fresh);
  EXPECT_EQ(NativeBridge::getDataCache("kept"), "yes");
}

std::string lives;

// Writes its letter to the shared string when made, and a tilde with the letter when destroyed, so
// the string records the order of both. An exclamation mark is added if a shared manager is
// already gone by then, which would also break the expected text.
template <char kName>
struct Traced : BaseController {
  Traced() { lives += kName; }
  ~Traced() override {
    lives += {'~', kName};
    // The shared managers are made before the controllers and go after them.
    if (!AvatarManager::TryInstance() || !UiInstanceMgr::TryInstance()) lives += '!';
  }
  static std::unique_ptr<BaseController> Make() { return std::make_unique<Traced>(); }
};

using ModulesControllerTest = WindowTest;

TEST_F(ModulesControllerTest, MakesInOrderAndDeletesInReverse) {
  // The middle entry has a name but no maker. It must be passed over without stopping the entries
  // after it, so it leaves no letter in the record.
  const ControllerEntry table[] = {{"A", Traced<'a'>::Make}, {"Absent"}, {"B", Traced<'b'>::Make}};
  {
    // The inner scope ends the lives of both controllers' owners before the checks below, which
    // need the destructors to have run.
    const ModulesController modules(table);
    const ExpectedLog twice("[ModulesController] attempt to create singleton twice!");
    // Built while the first is still alive, so it must log the complaint and make nothing. Had it
    // made its own controllers, the record would hold each letter twice.
    const ModulesController second(table);
  }
  // Traced: the first table pass writes "ab", the end of the scope writes "~b" and then "~a". The
  // second object adds nothing.
  EXPECT_EQ(lives, "ab~b~a");
  EXPECT_EQ(AvatarManager::TryInstance(), nullptr);
  EXPECT_EQ(UiInstanceMgr::TryInstance(), nullptr);
}

// The controllers that this client adds to the plain fixed order: two services of the world,
// features that were parts of a bigger controller, and windows with controllers of their own.
constexpr std::string_view kOwnControllers[] = {
    "ParticleEffectSys", "ObjectServices",  "DailyActCtrl",   "VoiceCtrl",         "HornCtrl",
    "BlockingCtrl",      "NeutralZoneCtrl", "IdentityCtrl",   "EquipStrategyCtrl", "CharacterCtrl",
    "SkillUiCtrl",       "SoulCtrl",        "DragonSoulCtrl", "SealCtrl",          "TeamCtrl",
    "TalentCtrl",        "CombatHudCtrl",   "WelkinCtrl",     "DefenseFbCtrl"};

TEST(ControllerTable, KeepsTheFixedOrderOfItsTwoHundredTwelveControllers) {
  std::vector<std::string_view> fixed;
  for (const ControllerEntry& entry : ControllerTable()) {
    // Entries found in the list above are left out, so adding such a controller to the table does
    // not shift the places checked below, provided its name is listed there too.
    if (std::ranges::find(kOwnControllers, entry.name) == std::end(kOwnControllers)) {
      fixed.push_back(entry.name);
    }
  }
  // Has to stop the test on failure, because the loop below indexes up to place 212 and would read
  // past the end of a shorter list.
  ASSERT_EQ(fixed.size(), 212U);
  // Places count from 1, so place 212 is read at index 211.
  const std::pair<size_t, std::string_view> places[] = {{1, "TimeCtrl"},
                                                        {3, "LoginController"},
                                                        {5, "Scene"},
                                                        {6, "RemindCtrl"},
                                                        {11, "BagCtrl"},
                                                        {12, "RoleCtrl"},
                                                        {27, "ChatCtrl"},
                                                        {46, "ClientCmdCtrl"},
                                                        {81, "PerloadCtrl"},
                                                        {112, "ContinuousRechargeCtrl"},
                                                        {113, "ContinuouslyRechargeCtrl"},
                                                        {212, "GmShopCtrl"}};
  for (const auto& [place, name] : places) EXPECT_EQ(fixed[place - 1], name) << place;
}

TEST_F(ClientTest, TheBackKeyTogglesTheExitDialog) {
  // The first press opens the dialog and the second closes it, and neither may end the game. The
  // next script opens it again and confirms.
  Play("key back\nuntil Alert Quit\nkey back\ngone Alert");
  EXPECT_FALSE(NativeBridge::IsGameEnded());
  Play("key back\ntap Alert/btn_ok");
  EXPECT_TRUE(NativeBridge::IsGameEnded());
}

TEST_F(ClientTest, AFailingStepNamesItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"wait 0.1\n\n# a comment\ntap nowhere", "line 4: tap nowhere: no node nowhere is shown"},
      {"frobnicate", "line 1: frobnicate: no such step or command"},
      {"key back\nuntil Alert Stay", "not \"Stay\""},
  };
  for (const auto& [script, failure] : cases) {
    const Result<> played = RunScript(GetDriver(), script);
    ASSERT_FALSE(played);
    EXPECT_THAT(played.Message(), HasSubstr(failure));
  }
}

TEST_F(ClientTest, TheConsoleSendsGmCommands) {
  // The two routes treat spaces differently. Typed into the console, the arguments "26710 1 1" are
  // joined to "2671011"; as a script step the same line keeps its spaces.
  ClientCmdCtrl::Instance().Cmd("/gm additem:26710 1 1");
  EXPECT_EQ(Sent().Last<CSGMCommand>()->command, "2671011");
  Play("/gm additem:26710 1 1");
  EXPECT_EQ(Sent().Last<CSGMCommand>()->command, "26710 1 1");

  // Empties the record so that the 124 below is the total for the three following lines alone.
  Sent().Clear();
  Play("/gm no colon\ngmlist nothing\ngmlist giveitem");
  EXPECT_EQ(Sent().Count<CSGMCommand>(), 124);
}

TEST_F(ClientTest, OnlyATypedLineReachesTheTextureAndFrameCommands) {
  ClientCmdCtrl& console = ClientCmdCtrl::Instance();
  std::vector<std::string> printed;
  const Token heard =
      console.printed.Connect([&](const std::string& line) { printed.push_back(line); });
  // Run refuses these two names and prints nothing, while Cmd, the way a typed line comes in,
  // carries them out.
  EXPECT_FALSE(console.Run("texture", ""));
  EXPECT_FALSE(console.Run("fps", "on"));
  EXPECT_THAT(printed, IsEmpty());
  console.Cmd("texture");
  console.Cmd("fps on");
  Step();
  // Only the texture command prints a line. The frame rate shows in a node of its own, which is
  // read below.
  ASSERT_EQ(printed.size(), 1U);
  EXPECT_THAT(printed[0], HasSubstr("texture mem:"));
  EXPECT_THAT(TextOf("frame_info"), HasSubstr("fps"));

  const std::string help = console.HelpText();
  EXPECT_THAT(help, Not(HasSubstr("texture")));
  EXPECT_THAT(help, Not(HasSubstr("fps")));
  EXPECT_THAT(help, HasSubstr("effect        __flower\n"));
  EXPECT_THAT(help, HasSubstr("gmauto        __gmauto\n"));
  // The console's own commands come first, in their order; the project's extra ones after them.
  const auto at = [&](std::string_view name) { return help.find(Format("\n%-14s__", name)); };
  EXPECT_EQ(help.find("open          __"), 0U);
  EXPECT_LT(at("disconnect"), at("mainrole"));
  EXPECT_LT(at("zoome"), at("wifi"));
  EXPECT_LT(at("autochat"), at("callprofiler"));
  EXPECT_LT(at("callprofiler"), at("daily"));
  EXPECT_LT(at("callprofiler"), at("seams"));
  // No role is in the scene yet: these do nothing, and say nothing of a missing colon.
  Play("mainrole on\n/gm no colon\neffect red_flower");
  // The whole list is compared, so the first two steps of that script must have printed nothing;
  // only the effect added a line.
  EXPECT_THAT(printed,
              ElementsAre(HasSubstr("texture mem:"), "ShowParticleEffect------red_flower"));
}

TEST_F(ClientTest, TheMemoryLogEndsWithTheTextureCacheInKilobytes) {
  std::vector<std::string> printed;
  const Token heard = ClientCmdCtrl::Instance().printed.Connect(
      [&](const std::string& line) { printed.push_back(line); });
  ClientCmdCtrl::Instance().Cmd("mem log");
  Step();
  ASSERT_FALSE(printed.empty());
  EXPECT_THAT(printed.back(), MatchesRegex("texture mem:[0-9]+KB"));
}

TEST(MemoryWatchdog, HasALimitOnlyOnSmallDevices) {
  constexpr int64_t kMiB = 1 << 20;
  // The upper bounds are inclusive: exactly 512 MiB gives 120 MiB, and one byte more gives 200
  // MiB. Above 1024 MiB the result is 0, which stands for no limit, as it does for a device size
  // of 0.
  const std::pair<int64_t, size_t> cases[] = {{0, 0},
                                              {512 * kMiB, 120 * kMiB},
                                              {512 * kMiB + 1, 200 * kMiB},
                                              {1024 * kMiB, 300 * kMiB},
                                              {1024 * kMiB + 1, 0}};
  for (const auto& [device, limit] : cases) EXPECT_EQ(MemoryWatchdog::LimitFor(device), limit);
}

TEST_F(ClientTest, TheProfilerReportsSlowCallsOnly) {
  CallProfiler& profiler = CallProfiler::Instance();
  // A call of exactly the threshold still counts as quick, so the report has to leave it out.
  profiler.Record("quick", CallProfiler::kThresholdMs);
  // Sleeps at least a millisecond whenever it runs. The report names it by the file, line and
  // function that registered it, which is why the pattern below looks for this test's body.
  const Token slow =
      Runner::AddRunObj([] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
  Play("callprofiler on\ncallprofiler off");

  EXPECT_THAT(profiler.Report(),
              testing::ContainsRegex(R"(client_test.cpp\[[0-9]+\]:TestBody,2,)"));
  EXPECT_THAT(profiler.Report(), Not(HasSubstr("quick")));
}

class DeveloperTest : public ClientTest {
 protected:
  void Configure(ClientOptions& options) override {
    options.settings.developer_mode = true;
    // Port 0: the system picks a free one as the console opens, so no other process on a busy
    // machine can take it in between.
    options.settings.remote_console_port = 0;
  }
};

TEST_F(DeveloperTest, TheRemoteConsoleAnswersOnLoopback) {
  // The port is known only once the console has opened, so it is asked for here instead of being
  // fixed in the options.
  const int port = ClientCmdCtrl::Instance().RemoteConsolePort();
  ASSERT_NE(port, 0);
  TcpConnection terminal(std::string(kLoopbackAddress), port, /*deadline=*/1);
  terminal.Send("mem on\nnodecount\n");
  std::string heard;
  // The reply may arrive in pieces, so each poll is appended and the end is tested on all the text
  // so far.
  EXPECT_TRUE(WaitFor([&] { return (heard += terminal.Poll(0)).ends_with('\n'); }, 600));
  EXPECT_THAT(heard, HasSubstr("all_node_count:"));
  EXPECT_THAT(TextOf("memory_info"), HasSubstr("RSS: "));
}

TEST_F(DeveloperTest, TheLeakCheckNamesAnOwnerThatKeepsGrowing) {
  const ExpectedLog report("Do you remember unlisten ? view_name:Alert  reason : client_test");
  Alert window;
  // Declared after the window, so it is destroyed first and drops its connections while the window
  // still exists.
  Scope too_long_lived;
  for (int round = 0; round < 3; ++round) {
    window.Open();
    // Each round leaves one more connection behind, 1, 2, then 3, since the scope is not emptied
    // between rounds. That growth is what the check reports.
    too_long_lived += window.Closed().Connect([] {});
    window.Release();
  }
}

// Binds an event as it loads, and either gives it back with its release or hands it elsewhere.
class ListeningView : public XuiBaseView {
 public:
  // A null scope means the listener goes back with the view's own release. Otherwise the scope is
  // borrowed and has to outlive the view's loading.
  explicit ListeningView(Scope* elsewhere)
      : XuiBaseView(DialogSettings("Hint", "layout_alert")), elsewhere_(elsewhere) {}

 private:
  void LoadCallBack(int, int) override {
    Token token = GlobalEventSystem::Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [] {});
    if (elsewhere_) *elsewhere_ += std::move(token);
    if (!elsewhere_) UntilRelease() += std::move(token);
  }

  Scope* elsewhere_;
};

TEST_F(DeveloperTest, TheLeakCheckNamesAListenerKeptPastTheFirstRelease) {
  std::vector<std::string> warnings;
  const Token sink = AddLogSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::kWarning && line.find("Do you remember") != std::string_view::npos) {
      warnings.emplace_back(line);
    }
  });
  Scope too_long_lived;
  // The cast gives both list elements one type, without which the list's type could not be
  // deduced. The null pass is the control: a view that gives its listener back must cause no
  // warning.
  for (Scope* keeper : {static_cast<Scope*>(nullptr), &too_long_lived}) {
    // Drops the lines of the previous pass, so each kind of view is judged by its own warnings.
    warnings.clear();
    ListeningView window(keeper);
    window.Open();
    window.Close();
    window.Release();
    if (!keeper) EXPECT_THAT(warnings, testing::IsEmpty());
    if (keeper) {
      EXPECT_THAT(warnings,
                  testing::ElementsAre(HasSubstr(
                      "Do you remember unlisten ? view_name:ListeningView  reason : client_test")));
    }
  }
}

// Starts a count-down and a per-frame update as it loads, and hands both to a scope that outlives
// it.
class TickingView : public XuiBaseView {
 public:
  explicit TickingView(Scope& elsewhere)
      : XuiBaseView(DialogSettings("Hint", "layout_alert")), elsewhere_(elsewhere) {}

 private:
  void LoadCallBack(int, int) override {
    // Runs for 60 seconds, so it is still pending when the window is released right after opening.
    elsewhere_ += CountDownManager::AddCountDown("ticking_view", {.total_time = 60});
    elsewhere_ += Runner::AddRunObj([] {});
  }

  Scope& elsewhere_;
};

TEST_F(DeveloperTest, TheLeakCheckAsksOfEachKindOfTimerItsOwnQuestion) {
  std::vector<std::string> warnings;
  const Token sink = AddLogSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::kWarning && line.find("Do you remember") != std::string_view::npos) {
      warnings.emplace_back(line);
    }
  });
  Scope too_long_lived;
  TickingView window(too_long_lived);
  window.Open();
  window.Release();
  // Both leftovers must be reported, each under the manager it came from, and nothing else. The
  // order of the two warnings is left open.
  EXPECT_THAT(warnings,
              testing::UnorderedElementsAre(
                  HasSubstr("from CountDownManager ? view_name:TickingView \nclient_test"),
                  HasSubstr("from Runnner ? view_name:TickingView \nclient_test")));
}

}  // namespace
}  // namespace corvanth
