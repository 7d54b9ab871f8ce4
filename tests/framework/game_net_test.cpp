/*
 * Runs GameNet against a real TCP listener on the local machine and checks framing, order, drops,
 * timeouts, heartbeats, event throttling and the server's clock. A DiaryCtrl registers handlers as
 * any controller does and writes what it hears into diary_, which the tests compare and empty.
 * Nothing moves by itself: base_.Advance polls the client and moves its clock, and server->Poll
 * moves the server's side, so loops that carry much data call both in turn.
 */
#include "framework/game_net.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include "base/base_services.h"
#include "framework/err_num_callbacks.h"
#include "framework/global_config.h"
#include "framework/login_event_type.h"
#include "framework/time_ctrl.h"
#include "platform/tcp.h"
#include "protocol/connection.h"
#include "protocol/frame_intake.h"
#include "protocol/server_time.h"
#include "support/expected_log.h"
#include "support/message_log.h"
#include "support/raw_frames.h"

namespace corvanth {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Event<int> kBell{"BELL"};

struct SCWord {
  static constexpr MessageType kType = MessageBlock::kTests + 10;
  std::string word;
  FIELDS(word)
};

// A message with the type -1 can be registered without harm, but its handler is not listed among
// the handled messages.
struct SCRetired {
  static constexpr MessageType kType = -1;
  FIELDS()
};

// Writes down all that it hears.
class DiaryCtrl : public BaseController {
 public:
  explicit DiaryCtrl(std::vector<std::string>& diary) : diary_(diary) {
    RegisterProtocol(&DiaryCtrl::OnWord);
    RegisterProtocol<SCRetired>([] { FAIL(); });
    RegisterErrNumCallback(12, [this] { diary_.push_back("error"); });
    scope_ += Bind(LoginEventType::GAME_SERVER_CONNECTED, &DiaryCtrl::OnConnected);
    scope_ += Bind(LoginEventType::GAME_SERVER_DISCONNECTED, &DiaryCtrl::OnDisconnected);
  }

  void ListenToBell(std::string name, double interval) {
    // The name is captured by value because the listener lives on after this call has returned.
    RegisterGlobalEvent(
        kBell, [this, name](int stroke) { diary_.push_back(Format("%s%d", name, stroke)); },
        interval);
  }

 private:
  void OnWord(const SCWord& message) {
    diary_.push_back(message.word);
    // Disconnects from within a handler, while further frames may already have been received.
    if (message.word == "leave") GameNet::Instance().DisconnectGameServer();
  }
  void OnConnected(bool success) { diary_.push_back(success ? "up" : "failed"); }
  void OnDisconnected(std::optional<DisconnectReason> reason) {
    // A reason comes with a link that dropped; a disconnect the client asked for without one is
    // written as "closed".
    diary_.push_back(reason ? "lost" : "closed");
  }

  std::vector<std::string>& diary_;
};

class GameNetTest : public testing::Test {
 protected:
  // Starts the connect and polls until it has succeeded or failed. The clock stands still during
  // the loop, so a server that never answers must not be tried this way: the five seconds would
  // never pass.
  void ConnectTo(const std::string& host, int port) {
    net_.SetGameServerInfo(host, port);
    net_.AsyncConnectGameServer(5);
    EXPECT_TRUE(net_.IsGameServerInAsyncConnect());
    while (net_.IsGameServerInAsyncConnect()) base_.Advance(0);
  }

  std::unique_ptr<TcpConnection> Connect(const std::string& host = "127.0.0.1") {
    ConnectTo(host, listener_->Port());
    // The system completes a TCP connection while it waits in the listener's queue, so the client
    // is already up before Accept is called.
    EXPECT_THAT(TakeDiary(), ElementsAre("up"));
    return listener_->Accept();
  }

  std::vector<std::string> TakeDiary() { return std::exchange(diary_, {}); }

  BaseServices base_;
  GlobalConfig config_{{}};
  ErrNumCallbacks errors_;
  GameNet net_;
  std::vector<std::string> diary_;
  // Comes after the diary it refers to and the services it registers with, so it is destroyed
  // before them. It is optional so that a test can delete it early.
  std::optional<DiaryCtrl> ctrl_{diary_};
  // Port 0 lets the system choose a free port, so that runs side by side do not collide.
  Result<TcpListener> listener_ = TcpListener::Open(0);
};

TEST_F(GameNetTest, MessagesSplitAtEveryByteArriveWhole) {
  const auto server = Connect();
  const std::string stream = EncodeFrame(SCWord{"修罗"}) + EncodeFrame(SCWord{"two"});
  // Tries each cut from 1 to the last byte but one, which also falls inside the header and inside
  // the multi-byte characters. After the first part at most one message can be whole.
  for (size_t cut = 1; cut < stream.size(); ++cut) {
    server->Send(stream.substr(0, cut));
    base_.Advance(0);
    EXPECT_LT(diary_.size(), 2U);
    server->Send(stream.substr(cut));
    base_.Advance(0);
    EXPECT_THAT(TakeDiary(), ElementsAre("修罗", "two")) << cut;
  }
}

TEST_F(GameNetTest, MoreThanTheSocketHoldsArrivesInOrder) {
  const auto server = Connect("localhost");
  constexpr size_t kCount = 200;
  // 200 words of 60,000 bytes make 12 million. The letters go round the alphabet, so two
  // neighbours swapped would show.
  const auto word = [](size_t i) { return std::string(60'000, static_cast<char>('a' + i % 26)); };
  for (size_t i = 0; i < kCount; ++i) server->Send(EncodeFrame(SCWord{word(i)}));
  while (diary_.size() < kCount && net_.IsGameServerConnected()) {
    server->Poll(0);
    base_.Advance(0);
  }
  ASSERT_EQ(diary_.size(), kCount);
  // Compares inside EXPECT_TRUE, so that a failure does not print two texts of 60,000 characters.
  for (size_t i = 0; i < kCount; ++i) EXPECT_TRUE(diary_[i] == word(i)) << i;
}

TEST_F(GameNetTest, AServersLastWordsComeBeforeTheDropAndHalfAMessageIsForgotten) {
  auto server = Connect();
  // Only the first 9 bytes of the second frame are sent before the server goes. They must not
  // remain in the buffer, or "again" on the next connection would be read as their continuation.
  server->Send(EncodeFrame(SCWord{"bye"}) + EncodeFrame(SCWord{"cut off"}).substr(0, 9));
  server.reset();
  base_.Advance(0);
  EXPECT_THAT(TakeDiary(), ElementsAre("bye", "lost"));

  server = Connect();
  server->Send(EncodeFrame(SCWord{"again"}));
  base_.Advance(0);
  EXPECT_THAT(TakeDiary(), ElementsAre("again"));
}

TEST_F(GameNetTest, AHandlerThatDisconnectsHearsNoMore) {
  const auto server = Connect();
  // Both frames go in one send, so "late" has normally arrived by the time the handler for "leave"
  // disconnects.
  server->Send(EncodeFrame(SCWord{"leave"}) + EncodeFrame(SCWord{"late"}));
  base_.Advance(0);
  // Disconnecting once more is harmless and adds no second "closed".
  net_.DisconnectGameServer(GameNet::DISCONNECT_REASON_NORMAL);
  EXPECT_THAT(diary_, ElementsAre("leave", "closed"));
}

// A flood of frames of an unknown type once gave two million warnings. Now a few are logged, and
// the link is dropped well before the flood ends.
TEST_F(GameNetTest, AServerThatFloodsBadFramesIsLoggedBrieflyAndDropped) {
  const auto server = Connect();
  const int unknown_type = MessageBlock::kTests + 99;
  std::string flood;
  for (int frame = 0; frame < 50'000; ++frame) flood += RawFrame(0, unknown_type);
  server->Send(flood);
  const int warnings = CountWarnings([&] {
    // The limit of 100 updates ends the loop even if the link is never dropped; the diary then
    // lacks its "lost".
    for (int update = 0; update < 100 && net_.IsGameServerConnected(); ++update) {
      server->Poll(0);
      base_.Advance(0);
    }
  });
  EXPECT_LE(warnings, FrameIntake::kBadFramesLogged + 2);
  EXPECT_THAT(TakeDiary(), ElementsAre("lost"));
}

TEST_F(GameNetTest, ALengthPastTheCapDropsTheLink) {
  const auto server = Connect();
  // The cap is 1,048,576 bytes, and a claim of one more is refused from the header, before a body
  // has come. The good frame in front is still delivered.
  const ExpectedLog dropped("claims 1048577 bytes");
  server->Send(EncodeFrame(SCWord{"before"}) + RawFrame(kMaxBodyBytes + 1, SCWord::kType));
  base_.Advance(0);
  EXPECT_THAT(TakeDiary(), ElementsAre("before", "lost"));
}

// So that a burst from the server cannot stall the frame: what is past the budget waits.
TEST_F(GameNetTest, AnUpdateTakesABudgetOfFramesAndTheRestComeLater) {
  const auto server = Connect();
  // Two full budgets and 10 more frames, so at least three updates are needed.
  const int sent = FrameIntake::kFramesPerPoll * 2 + 10;
  for (int word = 0; word < sent; ++word) server->Send(EncodeFrame(SCWord{std::to_string(word)}));
  base_.Advance(0);
  EXPECT_EQ(diary_.size(), static_cast<size_t>(FrameIntake::kFramesPerPoll));
  while (diary_.size() < static_cast<size_t>(sent) && net_.IsGameServerConnected()) {
    server->Poll(0);
    base_.Advance(0);
  }
  ASSERT_EQ(diary_.size(), static_cast<size_t>(sent));
  EXPECT_EQ(diary_.back(), std::to_string(sent - 1));
}

// What --verbose shows: the name of every message, whichever way it goes.
TEST_F(GameNetTest, TheDebugLogNamesEachMessageBothWays) {
  std::vector<std::string> lines;
  const Token sink = AddLogSink([&lines](LogLevel level, std::string_view line) {
    if (level == LogLevel::kDebug) lines.emplace_back(line);
  });
  const auto server = Connect();
  server->Send(EncodeFrame(SCWord{"hello"}));
  base_.Advance(0);
  GameNet::Send(CSHeartBeat{});
  EXPECT_THAT(lines, Contains(AllOf(HasSubstr("received"), HasSubstr("SCWord"))));
  EXPECT_THAT(lines, Contains(AllOf(HasSubstr("sent"), HasSubstr("CSHeartBeat"))));
}

TEST_F(GameNetTest, AConnectThatFailsSaysSoOnce) {
  const ExpectedLog refused("cannot connect");
  // The listener is a temporary and closes at the end of this statement, which leaves a port where
  // nobody listens.
  const int closed_port = TcpListener::Open(0)->Port();
  ConnectTo("127.0.0.1", closed_port);
  // 70,000 is past 65,535, the highest port there is. This must be reported as a failed connect
  // like any other.
  ConnectTo("127.0.0.1", 70'000);
  // Goes past the five-second timeout, which must not report the same failure again.
  base_.Advance(10);
  EXPECT_THAT(diary_, ElementsAre("failed", "failed"));
}

TEST_F(GameNetTest, AConnectThatIsNotAnsweredTimesOut) {
  // A listener whose queue is full leaves further callers waiting.
  const int deaf = socket(AF_INET, SOCK_STREAM, 0);
  const Token closer = Token::OnEnd([deaf] { close(deaf); });
  sockaddr_in address{};
  socklen_t size = sizeof address;
  // Listening without a bind makes the system choose the port, which getsockname then reads.
  ASSERT_EQ(listen(deaf, 0), 0);
  ASSERT_EQ(getsockname(deaf, reinterpret_cast<sockaddr*>(&address), &size), 0);
  // Takes the one place in the queue and has to stay open until the end, so that the next caller
  // is left without an answer.
  const TcpConnection first_in_line("127.0.0.1", ntohs(address.sin_port), 1);

  const ExpectedLog timed_out("timed out");
  net_.SetGameServerInfo("127.0.0.1", ntohs(address.sin_port));
  net_.AsyncConnectGameServer(5);
  // Nothing may be reported after 4 of the 5 seconds; the one added below reaches the limit.
  base_.Advance(4);
  EXPECT_THAT(diary_, IsEmpty());
  base_.Advance(1);
  EXPECT_THAT(diary_, ElementsAre("failed"));
}

TEST_F(GameNetTest, TheGameConnectionBeatsOnlyWhileItIsUp) {
  const SentMessages sent;
  base_.Advance(10);
  EXPECT_EQ(sent.Count<CSHeartBeat>(), 0);
  const auto server = Connect();
  GameNet::Send(CSLHeartBeat{}, NetId::kLogin);
  base_.Advance(10);
  // The whole of what the server received is one game heartbeat: the one meant for the login
  // connection did not come here.
  EXPECT_EQ(server->Poll(0), EncodeFrame(CSHeartBeat{}));
}

TEST_F(GameNetTest, AThrottledEventDropsFiringsAndIsReplacedByALaterOne) {
  ctrl_->ListenToBell("old", 0);
  ctrl_->ListenToBell("slow", 0.5);
  // The strokes fall 0.25 seconds apart. After stroke 0, stroke 2 comes at exactly 0.5 and is
  // still dropped, so stroke 3 is the next one heard, and then stroke 6. "old" is silent because
  // "slow" replaced it on the same event.
  for (int stroke = 0; stroke < 7; ++stroke) {
    GlobalEventSystem::Fire(kBell, stroke);
    base_.Advance(0.25);
  }
  EXPECT_THAT(TakeDiary(), ElementsAre("slow0", "slow3", "slow6"));

  ctrl_->ListenToBell("fast", 0);
  GlobalEventSystem::Fire(kBell, 1);
  // Even with an interval of 0, a second firing at the same moment is dropped.
  GlobalEventSystem::Fire(kBell, 2);
  EXPECT_THAT(diary_, ElementsAre("fast1"));
}

TEST_F(GameNetTest, ADeletedControllerHearsNothing) {
  ctrl_->ListenToBell("bell", 0);
  EXPECT_TRUE(errors_.Dispatch(12));
  // Deliver hands the message straight to the handlers, so no connection is needed.
  net_.Deliver(SCWord{"alive"});
  EXPECT_THAT(TakeDiary(), ElementsAre("error", "alive"));
  EXPECT_THAT(net_.HandledMessages(), ElementsAre(&kMessageInfo<SCWord>));

  // Deleting the controller takes its message, event and error handlers away with it. A handler
  // left behind would write through a controller that no longer exists.
  ctrl_.reset();
  const ExpectedLog unhandled("nothing handles SCWord");
  net_.Deliver(SCWord{"dead"});
  GlobalEventSystem::Fire(kBell, 1);
  EXPECT_FALSE(errors_.Dispatch(12));
  EXPECT_THAT(diary_, IsEmpty());
}

TEST_F(GameNetTest, TheServersClockRunsOnAndItsDaysPass) {
  const TimeCtrl time;
  int days_passed = 0;
  const Token watch = GlobalEventSystem::Bind(OtherEventType::PASS_DAY, [&] { ++days_passed; });
  config_.SetServerInfo({.server_time = 1000});
  base_.Advance(2);
  EXPECT_EQ(TimeCtrl::GetServerTime(), 1002);

  net_.Deliver(SCTimeAck{.server_time = 5000, .open_days = 3});
  // A later answer replaces the time of the earlier one, and the clock runs on from there: 6000
  // and 1.5 seconds give 6001.5. Both answers name day 3, so no day passes.
  net_.Deliver(SCTimeAck{.server_time = 6000, .open_days = 3});
  base_.Advance(1.5);
  EXPECT_EQ(TimeCtrl::GetServerTime(), 6001.5);
  EXPECT_EQ(days_passed, 0);
  net_.Deliver(SCTimeAck{.server_time = 90'000, .open_days = 4});
  EXPECT_EQ(days_passed, 1);
}

}  // namespace
}  // namespace corvanth
