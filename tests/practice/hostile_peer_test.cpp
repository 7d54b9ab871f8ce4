#include <gmock/gmock.h>

#include "base/log.h"
#include "practice/server.h"
#include "protocol/connection.h"
#include "protocol/frame_intake.h"
#include "support/expected_log.h"
#include "support/practice_bot.h"
#include "support/raw_frames.h"

namespace corvanth::practice {
namespace {

constexpr int kUnknownType = MessageBlock::kTests + 99;

// A peer that writes raw bytes to the login port, and counts the heartbeats that come back.
class RawPeer {
 public:
  explicit RawPeer(Server& server)
      : server_(server), socket_(std::string(kLoopbackAddress), server.LoginPort(), 1) {
    while (socket_.GetState() == TcpConnection::State::kConnecting) Poll();
    server_.Advance(0);
  }

  void Send(std::string_view bytes) { socket_.Send(bytes); }
  // Lets the server poll once, and takes in its answers.
  void Poll() {
    server_.Advance(0);
    reader_.Feed(socket_.Poll(0));
    while (reader_.Next()) ++answers_;
  }
  bool IsOpen() const { return socket_.GetState() != TcpConnection::State::kClosed; }
  int Answers() const { return answers_; }

 private:
  Server& server_;
  TcpConnection socket_;
  FrameReader reader_;
  int answers_ = 0;
};

class HostilePeerTest : public testing::Test {
 protected:
  std::unique_ptr<Server> server_ = StartPracticeServer();
};

// 41 MB of tiny frames of an unknown type once gave 361 MB of log, and a bystander's round trip
// slowed a hundredfold. Now a few are logged, and the sender is dropped while the bystander is
// answered in every poll.
TEST_F(HostilePeerTest, AFloodOfBadFramesIsLoggedBrieflyAndDropped) {
  RawPeer flooder(*server_);
  PracticeBot bystander(*server_, Port::kLogin);
  std::string flood;
  for (int frame = 0; frame < 200'000; ++frame) flood += RawFrame(0, kUnknownType);
  flooder.Send(flood);

  const ExpectedLog dropped("dropped client 1 on the login port: more than 1000 bad frames");
  const int warnings = CountWarnings([&] {
    for (int poll = 0; poll < 100 && flooder.IsOpen(); ++poll) {
      const int beats = bystander.Count<SCLHeartBeat>();
      bystander.Send(CSLHeartBeat{});
      EXPECT_EQ(bystander.Count<SCLHeartBeat>(), beats + 1) << "the bystander waited";
      flooder.Poll();
    }
  });
  EXPECT_FALSE(flooder.IsOpen());
  EXPECT_LE(warnings, FrameIntake::kBadFramesLogged + 2);
}

TEST_F(HostilePeerTest, AfterAFewBadFramesOnlyACountAMinuteIsLogged) {
  RawPeer clumsy(*server_);
  std::vector<std::string> lines;
  const Token sink = AddLogSink([&](LogLevel level, std::string_view line) {
    if (level >= LogLevel::kWarning) lines.emplace_back(line);
  });
  for (int frame = 0; frame < 20; ++frame) clumsy.Send(RawFrame(0, kUnknownType));
  clumsy.Poll();
  EXPECT_EQ(lines.size(), static_cast<size_t>(FrameIntake::kBadFramesLogged));
  server_->Advance(FrameIntake::kSummaryInterval);
  clumsy.Poll();
  ASSERT_EQ(lines.size(), static_cast<size_t>(FrameIntake::kBadFramesLogged + 1));
  EXPECT_THAT(lines.back(), testing::HasSubstr("client 1 on the login port: 15 more bad frames"));
  EXPECT_TRUE(clumsy.IsOpen());
}

// Past its budget a connection waits for the next poll; nothing it sent is lost.
TEST_F(HostilePeerTest, AConnectionIsServedABudgetOfFramesInAPoll) {
  RawPeer eager(*server_);
  const int sent = FrameIntake::kFramesPerPoll * 2 + 10;
  std::string beats;
  for (int beat = 0; beat < sent; ++beat) beats += EncodeFrame(CSLHeartBeat{});
  eager.Send(beats);
  eager.Poll();
  EXPECT_EQ(eager.Answers(), FrameIntake::kFramesPerPoll);
  for (int poll = 0; poll < 10; ++poll) eager.Poll();
  EXPECT_EQ(eager.Answers(), sent);
  EXPECT_TRUE(eager.IsOpen());
}

// A stream that lies about a length cannot be cut into frames again.
TEST_F(HostilePeerTest, ALengthPastTheCapClosesTheConnection) {
  RawPeer liar(*server_);
  const ExpectedLog dropped("claims 1048577 bytes");
  liar.Send(EncodeFrame(CSLHeartBeat{}) + RawFrame(kMaxBodyBytes + 1, CSLHeartBeat::kType));
  for (int poll = 0; poll < 10 && liar.IsOpen(); ++poll) liar.Poll();
  EXPECT_EQ(liar.Answers(), 1);
  EXPECT_FALSE(liar.IsOpen());
}

}  // namespace
}  // namespace corvanth::practice
