#include "platform/http_client.h"

#include <httplib.h>

#include <future>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "platform/url.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using testing::Not;

class HttpClientTest : public testing::Test {
 protected:
  HttpClientTest() {
    using httplib::Request;
    using httplib::Response;
    server_.Get("/echo",
                [](const Request& in, Response& out) { out.body = in.get_param_value("q"); });
    server_.Post("/echo", [](const Request& in, Response& out) { out.body = in.body; });
    server_.Get("/large", [](const Request&, Response& out) { out.body.assign(2000, 'x'); });
    server_.Get("/escape",
                [](const Request&, Response& out) { out.set_redirect("file:///etc/hostname"); });
    server_.Get("/silent", [this](const Request&, Response&) { released_.wait(); });
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~HttpClientTest() override {
    release_.set_value();
    server_.stop();
    thread_.join();
  }

  std::string Url(std::string_view path) const {
    return Format("http://127.0.0.1:%d%s", port_, path);
  }
  HttpClient::Callback Keep() {
    return [this](const HttpReply& reply) { replies_.push_back(reply); };
  }
  void Settle() {
    http_->WaitForReplies();
    http_->Poll();
  }

  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future();
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::optional<HttpClient> http_{HttpLimits{.max_reply_bytes = 1000}};
  std::vector<HttpReply> replies_;
  Scope scope_;
  TemporaryFolder folder_;
};

TEST_F(HttpClientTest, QueryValuesArriveUnchangedAndOnlyPollCallsBack) {
  const std::string awkward = "a&b=c +%/名?#";
  scope_ += HttpClient::Get(WithQuery(Url("/echo"), {{"n", 7}, {"q", awkward}}), Keep());
  http_->WaitForReplies();
  EXPECT_TRUE(replies_.empty());
  http_->Poll();
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_EQ(*replies_[0], awkward);
}

TEST_F(HttpClientTest, APostedBodyArrivesByteForByte) {
  const std::string body = std::string("{\"a\": \"&=?\"}") + '\0' + "名";
  scope_ += HttpClient::Post(Url("/echo"), body, Keep());
  Settle();
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_EQ(*replies_[0], body);
}

TEST_F(HttpClientTest, EveryFailureCallsBackOnceAndLogsNoQuery) {
  std::string log;
  scope_ += AddLogSink([&](LogLevel, std::string_view line) { log += line; });
  const std::string urls[] = {Url("/missing"), Url("/large"), Url("/escape"),
                              "file:///etc/hostname", "http://me:hunter2@127.0.0.1:1/"};
  for (const std::string& url : urls) scope_ += HttpClient::Get(url + "?token=hunter2", Keep());
  scope_ += HttpClient::Upload(Url("/echo"), folder_.Path() / "absent", Keep());
  Settle();
  Settle();
  ASSERT_EQ(replies_.size(), std::size(urls) + 1);
  for (const HttpReply& reply : replies_) EXPECT_FALSE(reply);
  EXPECT_THAT(log, HasSubstr("/missing: status 404"));
  EXPECT_THAT(log, Not(HasSubstr("hunter2")));
  scope_.Clear();
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
  http_.emplace(HttpLimits{.total_seconds = 0.05});
  scope_ += HttpClient::Get(Url("/silent"), Keep());
  Settle();
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_FALSE(replies_[0]);
}

TEST_F(HttpClientTest, AnEndedTokenCancelsEvenAnAnsweredRequest) {
  Token second;
  scope_ += HttpClient::Get(Url("/echo"), [&](const HttpReply&) { second.Reset(); });
  second = HttpClient::Get(Url("/echo"), Keep());
  HttpClient::Get(Url("/silent"), Keep()).Reset();
  Settle();
  EXPECT_TRUE(replies_.empty());

  second = HttpClient::Get(Url("/echo"), Keep());
  http_.reset();
  EXPECT_FALSE(second.Active());
}

TEST_F(HttpClientTest, FilesGoUpAndDownAndAFailedDownloadKeepsTheOldFile) {
  const std::string bytes("a\0b", 3);
  const auto file = folder_.Path() / "voice" / "1.amr";
  scope_ += HttpClient::Download(WithQuery(Url("/echo"), {{"q", bytes}}), file, Keep());
  scope_ += HttpClient::Download(Url("/large"), file, Keep());
  Settle();
  scope_ += HttpClient::Upload(Url("/echo"), file, Keep());
  Settle();
  ASSERT_EQ(replies_.size(), 3u);
  EXPECT_FALSE(replies_[1]);
  EXPECT_EQ(*replies_[2], bytes);
}

}  // namespace
}  // namespace corvanth
