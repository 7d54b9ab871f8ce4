#include "practice/server.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "base/files.h"
#include "practice/features/calendar.h"
#include "protocol/connection.h"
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
  std::unique_ptr<Server> Start() {
    const auto add_features = [this](Server& server) {
      AddAllFeatures(server);
      server.Add<Oil>(left_);
    };
    return StartPracticeServer({.save_file = file_, .add_features = add_features});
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
  ann.Send(CSGMCommand{"addwine", ""});
  EXPECT_THAT(ann.Last<SCSystemMsg>()->content, testing::HasSubstr("addwine"));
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

TEST_F(PracticeServerTest, ADamagedSaveFileIsSetAside) {
  ASSERT_TRUE(WriteFileAtomically(file_, R"({"roles": [{"ent)"));
  const ExpectedLog damaged("is damaged");
  EXPECT_EQ(OilOnEntry("ann"), 10);
  EXPECT_EQ(*ReadFile(file_.string() + ".damaged"), R"({"roles": [{"ent)");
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

TEST_F(PracticeServerTest, APortThatIsTakenIsReported) {
  const auto first = Start();
  const Result<std::unique_ptr<Server>> second = Server::Start({.game_port = first->GamePort()});
  ASSERT_FALSE(second);
  EXPECT_THAT(second.Message(), testing::HasSubstr("cannot listen"));
}

}  // namespace
}  // namespace corvanth::practice
