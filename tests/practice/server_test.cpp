#include "practice/server.h"

#include "practice/core/database.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "base/files.h"
#include "practice/features/events/calendar.h"
#include "protocol/connection.h"
#include "protocol/scene.h"
#include "protocol/server_time.h"
#include "protocol/system.h"
#include "support/expected_log.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

using testing::ElementsAre;

constexpr int kNotEnoughOil = 77;

struct CSBurnOil {
  static constexpr MessageType kType = MessageBlock::kTests + 20;
  int amount = 0;
  FIELDS(amount)
};

struct SCOil {
  static constexpr MessageType kType = MessageBlock::kTests + 21;
  int oil = 0;
  FIELDS(oil)
};

struct OilState {
  static constexpr std::string_view kSaveName = "oil";
  int oil = 0;
  FIELDS(oil)

  void Init(Role& role) { oil = role.is_veteran ? 900 : 10; }
};

class Oil : public Feature {
 public:
  Oil(Server& server, std::vector<std::string>& left) : Feature(server), left_(left) {
    On(&Oil::OnBurn);
    OnGm("addoil", [](Player& player, const GmArguments& words) { Add(player, words.Int(1)); });
    OnHttp("/oil/", [this](const HttpRequest& request) -> HttpResponse {
      return {Format("%s %s %d", request.path, request.Param("who"), server_.Players().size())};
    });
  }

  void OnEnter(Player& player) override { Add(player, 0); }
  void OnLeave(Player& player) override { left_.push_back(player.role.role_name); }

 private:
  static void Add(Player& player, int amount) {
    player.Send(SCOil{player.State<OilState>().oil += amount});
  }

  void OnBurn(Player& player, const CSBurnOil& request) {
    if (request.amount > player.State<OilState>().oil) return player.Refuse(kNotEnoughOil);
    Add(player, -request.amount);
  }

  std::vector<std::string>& left_;
};

void AddNothing(Server&) {}

class PracticeServerTest : public testing::Test {
 protected:
  std::unique_ptr<Server> Start(const HttpLimits& http_limits = {}, double save_interval = 1) {
    const auto add_features = [this](Server& server) {
      AddAllFeatures(server);
      server.Add<Oil>(left_);
    };
    return StartPracticeServer({.save_file = file_,
                                .http_limits = http_limits,
                                .save_interval = save_interval,
                                .add_features = add_features});
  }

  int OilOnEntry(std::string_view account) {
    const auto server = Start();
    return PracticeBot(*server, account).Last<SCOil>().value().oil;
  }

  TemporaryFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "save.json";
  std::vector<std::string> left_;
};

TEST_F(PracticeServerTest, AFeatureAnswersRefusesAndObeysEachPlayerApart) {
  const auto server = Start();
  PracticeBot ann(*server, "ann");
  PracticeBot veteran(*server, "veteran");
  ann.Send(CSBurnOil{4});
  ann.Send(CSBurnOil{7});
  EXPECT_EQ(ann.Last<SCOil>()->oil, 6);
  EXPECT_EQ(ann.Last<SCNoticeNum>()->notice_num, kNotEnoughOil);
  ann.Send(CSGMCommand{"addoil", " lamp  5"});
  EXPECT_EQ(ann.Last<SCOil>()->oil, 11);
  // A command that ran is noted for the developer's log; one that was refused is not.
  EXPECT_THAT(ann.Last<SCServerDebugMsg>()->content, testing::HasSubstr("\"addoil\" done"));
  ann.Send(CSGMCommand{"addwine", ""});
  EXPECT_THAT(ann.Last<SCSystemMsg>()->content, testing::HasSubstr("addwine"));
  EXPECT_EQ(ann.Count<SCServerDebugMsg>(), 1);
  veteran.Wait();
  EXPECT_EQ(veteran.Last<SCOil>()->oil, 900);
}

TEST_F(PracticeServerTest, AConnectionThatHasNotEnteredReachesNoPlayersHandler) {
  const auto server = Start();
  PracticeBot stranger(*server, Port::kLogin);
  stranger.Send(CSBurnOil{1});
  stranger.Send(CSGMCommand{"addoil", "lamp 5"});
  stranger.Send(CSLHeartBeat{});
  EXPECT_EQ(stranger.Count<SCOil>(), 0);
  EXPECT_EQ(stranger.Count<SCServerDebugMsg>(), 0);
  EXPECT_EQ(stranger.Count<SCLHeartBeat>(), 1);
}

TEST_F(PracticeServerTest, ASecondLoginDropsTheFirstAndEachLeavesOnce) {
  const auto server = Start();
  PracticeBot first(*server, "ann");
  PracticeBot second(*server, "ann");
  first.Wait();
  EXPECT_EQ(first.Count<SCChangeThread>(), 1);
  EXPECT_FALSE(first.IsConnected());
  EXPECT_EQ(server->Players().size(), 1U);

  second.Send(CSDisconnectReq{});
  EXPECT_FALSE(second.IsConnected());
  EXPECT_THAT(left_, ElementsAre("ann", "ann"));
  EXPECT_TRUE(server->Sessions().empty());
}

TEST_F(PracticeServerTest, ChangesAreSavedPromptlyAndOutliveAServerThatDoesNotKnowThem) {
  std::string saved_while_running;
  {
    const auto server = Start();
    PracticeBot ann(*server, "ann");
    ann.Send(CSBurnOil{3});
    ann.Wait(1.5);
    saved_while_running = *ReadFile(file_);
  }
  ASSERT_TRUE(WriteFileAtomically(file_, saved_while_running));
  StartPracticeServer({.save_file = file_, .add_features = AddNothing});
  EXPECT_EQ(OilOnEntry("ann"), 7);
  EXPECT_EQ(OilOnEntry("bob"), 10);
}

// A server that saves only now and then still writes each change in time, and the last ones as it
// stops.
TEST_F(PracticeServerTest, AServerThatSavesNowAndThenKeepsEachChangeByItsNextSaveOrItsStop) {
  constexpr double kInterval = 60;
  std::vector<std::string> saved;
  {
    const auto server = Start({}, kInterval);
    PracticeBot ann(*server, "ann");
    ann.Send(CSBurnOil{3});
    ann.Wait(1.5);
    saved.push_back(*ReadFile(file_));
    ann.Wait(kInterval);
    saved.push_back(*ReadFile(file_));
    ann.Send(CSBurnOil{2});
    ann.Wait(0.5);
  }
  saved.push_back(*ReadFile(file_));
  const int kOilAfter[] = {10, 7, 5};
  for (size_t index = 0; index < saved.size(); ++index) {
    ASSERT_TRUE(WriteFileAtomically(file_, saved[index]));
    EXPECT_EQ(OilOnEntry("ann"), kOilAfter[index]) << "save " << index;
  }
}

TEST_F(PracticeServerTest, ADamagedSaveFileIsSetAside) {
  ASSERT_TRUE(WriteFileAtomically(file_, R"({"roles": [{"ent)"));
  const ExpectedLog damaged("is damaged");
  EXPECT_EQ(OilOnEntry("ann"), 10);
  EXPECT_EQ(*ReadFile(file_.string() + ".damaged"), R"({"roles": [{"ent)");
}

// One field of the wrong type loses nothing: the record starts anew, and its saved form is kept.
TEST_F(PracticeServerTest, ARecordThatCannotBeReadIsKeptAsideBeforeTheNextSave) {
  int64_t role_id = 0;
  {
    const auto server = Start();
    role_id = PracticeBot(*server, "ann").GetRole().role_id;
  }
  std::string text = *ReadFile(file_);
  const std::string sound = R"("oil":{"oil":10})";
  ASSERT_NE(text.find(sound), std::string::npos) << text;
  text.replace(text.find(sound), sound.size(), R"("oil":{"oil":"a barrel"})");
  ASSERT_TRUE(WriteFileAtomically(file_, text));

  const ExpectedLog kept("cannot be read");
  EXPECT_EQ(OilOnEntry("ann"), 10);
  const std::string aside = Format("%s.%d.oil.damaged", file_.string(), role_id);
  EXPECT_EQ(Json::Parse(*ReadFile(aside))->Dump(), R"({"oil":"a barrel"})");
  EXPECT_THAT(*ReadFile(file_), testing::HasSubstr(sound)) << "the save goes on";
}

TEST_F(PracticeServerTest, PlayersHearOfANewDay) {
  const auto server = Start();
  PracticeBot ann(*server, "ann");
  ann.Send(CSGMCommand{"setopenday", "8"});
  EXPECT_EQ(ann.Last<SCTimeAck>()->open_days, 8);
  server->Advance(86400);
  ann.Wait();
  EXPECT_EQ(ann.Last<SCTimeAck>()->open_days, 9);
  EXPECT_EQ(server->Use<Calendar>().OpenDay(), 9);
}

TEST_F(PracticeServerTest, EndpointsAnswerWithoutAPoll) {
  const auto server = Start();
  const PracticeBot ann(*server, "ann");
  httplib::Client web(server->Url(""));
  EXPECT_EQ(web.Get("/oil/jar?who=a%26b")->body, "/oil/jar a&b 1");
  EXPECT_EQ(web.Get("/wine")->status, 404);
}

// A second server on the same save would write over the first's accounts: it is refused, and told
// where the first listens, so that its game can join that one instead.
TEST_F(PracticeServerTest, ASaveFileServesOneServerAtATime) {
  EXPECT_EQ(SaveLock::Published(file_), std::nullopt);
  {
    const auto first = Start();
    const Result<std::unique_ptr<Server>> second = Server::Start({.save_file = file_});
    ASSERT_FALSE(second);
    EXPECT_THAT(second.Message(), testing::HasSubstr("in use by another practice server"));
    const Result<ClientSettings> published =
        ParseRecord<ClientSettings>(*SaveLock::Published(file_));
    ASSERT_TRUE(published) << published.Message();
    EXPECT_EQ(published->server_info.server_list.at(0).port, first->LoginPort());

    PracticeBot(*first, "ann");
  }
  EXPECT_EQ(SaveLock::Published(file_), std::nullopt);
  const auto again = Start();
  EXPECT_NE(again->Db().FindRoleByName("ann"), nullptr);
}

// Deadlines that no run reaches, and how long a test waits for an answer that must come.
constexpr double kFarOff = 3600;
constexpr int kPatienceSeconds = 300;

// A raw connection to the web endpoints that says only what it is given.
class WebPeer {
 public:
  explicit WebPeer(const Server& server, std::string_view said = "")
      : socket_(std::string(kLoopbackAddress), WebPort(server), /*deadline=*/1) {
    socket_.Send(said);
    Poll();
  }

  void Send(std::string_view bytes) {
    socket_.Send(bytes);
    Poll();
  }
  // Whether the server has closed it within `seconds`.
  bool IsClosedWithin(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (Poll() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !Poll();
  }

 private:
  static int WebPort(const Server& server) {
    return std::stoi(server.Url("").substr(server.Url("").rfind(':') + 1));
  }
  bool Poll() {
    socket_.Poll(0);
    return socket_.GetState() != TcpConnection::State::kClosed;
  }

  TcpConnection socket_;
};

// Two connections that never finish their request used to take both workers, and every web
// endpoint waited for them. Their deadline is far off, so an answer cannot come from it, however
// slow the machine.
TEST_F(PracticeServerTest, SlowWebConnectionsHoldUpNobodyElse) {
  const auto server = Start({.header_seconds = kFarOff, .request_seconds = kFarOff});
  std::vector<std::unique_ptr<WebPeer>> slow;
  for (int number = 0; number < 3; ++number) {
    slow.push_back(std::make_unique<WebPeer>(*server, "GET /oil/slow HTTP/1.1\r\nHost: x"));
  }
  httplib::Client web(server->Url(""));
  web.set_read_timeout(kPatienceSeconds);
  const httplib::Result answer = web.Get("/oil/jar?who=c");
  ASSERT_TRUE(answer) << "no answer while slow connections wait";
  EXPECT_EQ(answer->body, "/oil/jar c 0");
}

TEST_F(PracticeServerTest, AWebConnectionHasADeadlineForItsHeadersAndTheirNumberACap) {
  const HttpLimits limits{.connections = 3, .header_seconds = 0.5};
  const auto server = StartPracticeServer({.http_limits = limits, .add_features = AddNothing});
  WebPeer trickling(*server, "GET /");
  // A byte now and then used to keep the request open for as long as they came.
  while (!trickling.IsClosedWithin(0.1)) trickling.Send("x");
}

// Connections that say nothing used to fill the cap, and every later one was closed unread.
TEST_F(PracticeServerTest, ConnectionsThatSayNothingHoldNoWorkerAndMakeRoomForOnesThatSpeak) {
  const HttpLimits limits{.workers = 2, .connections = 3, .header_seconds = kFarOff};
  const auto server = Start(limits);
  std::vector<std::unique_ptr<WebPeer>> idle;
  for (int number = 0; number < 2 * limits.connections; ++number) {
    idle.push_back(std::make_unique<WebPeer>(*server));
  }
  // Until the server has seen that they all say nothing: past the cap, the oldest ones close as
  // it sees them.
  while (server->SilentWebConnections() < limits.connections) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  httplib::Client web(server->Url(""));
  web.set_read_timeout(kPatienceSeconds);
  const httplib::Result answer = web.Get("/oil/jar?who=c");
  ASSERT_TRUE(answer) << "no answer while silent connections wait";
  EXPECT_EQ(answer->body, "/oil/jar c 0");
  EXPECT_TRUE(idle.front()->IsClosedWithin(kPatienceSeconds)) << "the oldest silent one made room";
  EXPECT_FALSE(idle.back()->IsClosedWithin(0)) << "the newest within the cap waits";
}

// Connections that never enter a role are closed, oldest first, to keep their number capped.
TEST_F(PracticeServerTest, ConnectionsThatEnterNoRoleMakeRoomForNewOnes) {
  constexpr int kMost = 3;
  const auto server = StartPracticeServer({.connections = kMost});
  std::vector<std::unique_ptr<TcpConnection>> idle;
  const auto is_open = [&](TcpConnection& socket) {
    server->Advance(0);
    socket.Poll(0);
    return socket.GetState() != TcpConnection::State::kClosed;
  };
  for (int number = 0; number < kMost + 2; ++number) {
    idle.push_back(std::make_unique<TcpConnection>(std::string(kLoopbackAddress),
                                                   server->GamePort(), /*deadline=*/1));
    ASSERT_TRUE(is_open(*idle.back()));
  }
  EXPECT_FALSE(is_open(*idle.front())) << "the oldest made room";
  EXPECT_TRUE(is_open(*idle.back()));
  PracticeBot ann(*server, "ann");
  EXPECT_TRUE(ann.IsConnected());
}

TEST_F(PracticeServerTest, APortThatIsTakenIsReported) {
  const auto first = Start();
  const Result<std::unique_ptr<Server>> second = Server::Start({.game_port = first->GamePort()});
  ASSERT_FALSE(second);
  EXPECT_THAT(second.Message(), testing::HasSubstr("cannot listen"));
}

}  // namespace
}  // namespace corvanth::practice

namespace corvanth::practice {
namespace {

// A save taken under the lock may be written after a newer one: it never replaces it.
TEST(SaveInTwoSteps, AnOlderSnapshotNeverOverwritesANewerOneAndAnUnchangedSaveIsNotTaken) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "save.json";
  Database database(file);
  database.CreateRole("account", {.role_name = "Ash"});
  std::optional<Database::Snapshot> older = database.Prepare();
  database.CreateRole("account", {.role_name = "Birch"});
  std::optional<Database::Snapshot> newer = database.Prepare();
  ASSERT_TRUE(older && newer);
  database.Write(std::move(*newer));
  database.Write(std::move(*older));
  EXPECT_NE(ReadFile(file)->find("Birch"), std::string::npos);
  EXPECT_FALSE(database.Prepare());
}

}  // namespace
}  // namespace corvanth::practice
