/*
 * Runs HTTP requests side by side on one libcurl multi handle, without a thread of its own. Start
 * makes a Transfer, which is either refused at once or added to the multi handle, and puts it in
 * the shared list either way. Perform moves the bytes and stores each outcome in its Transfer;
 * callbacks run from Poll and nowhere else. A refusal is stored like any reply, so callers meet
 * errors and successes on the same path.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include "base/files.h"
#include "base/log.h"
#include "platform/url.h"

namespace corvanth {
namespace {

constexpr long kMaxRedirects = 4;
constexpr int kWaitSliceMs = 100;

// Drops fractions of a millisecond: 0.25 gives 250, but 0.0004 gives 0, which libcurl takes as its
// default connect timeout, or as no total limit.
long Milliseconds(double seconds) { return static_cast<long>(seconds * 1000); }

}  // namespace

// One request. It holds a libcurl handle from Begin until it has its reply or is cancelled.
class HttpClient::Transfer final : public Registration {
 public:
  Transfer(std::string url, const HttpLimits& limits, Callback done)
      : url_(std::move(url)), limits_(limits), done_(std::move(done)) {}
  ~Transfer() override { Release(); }

  // A null upload leaves the request a GET; attaching a body makes it a POST. Nothing is sent
  // here: the bytes move in Perform.
  void Begin(CURLM* multi, const std::string* upload) {
    easy_ = curl_easy_init();
    if (!easy_) return Refuse("out of memory");
    Configure();
    if (upload) AttachBody(*upload);
    multi_ = multi;
    curl_multi_add_handle(multi_, easy_);
  }

  // Works after Begin too, because Receive reads the limit afresh for each chunk and no chunk
  // comes before the next Perform.
  void LimitReply(size_t bytes) { limits_.max_reply_bytes = bytes; }

  // Stores the failure instead of calling back, so that a bad address is not reported from inside
  // Get or Post, before the caller has its token.
  void Refuse(std::string_view reason) {
    reply_ = HttpReply(Fail("%s: %s", UrlForLog(url_), reason));
  }

  void Complete(CURLcode code) {
    long status = 0;
    // The status must be read before Release, which frees the handle that holds it.
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    Release();
    // Receive causes this error by turning down a chunk, so it gets a clearer text than libcurl's
    // own.
    if (code == CURLE_WRITE_ERROR) return Refuse("the reply is too large");
    if (code != CURLE_OK) return Refuse(curl_easy_strerror(code));
    // Integer division keeps the whole 2xx class: 204 / 100 is 2 and passes, 304 / 100 is 3 and is
    // refused.
    if (status / 100 != 2) return Refuse(Format("status %d", status));
    reply_ = HttpReply(std::move(body_));
  }

  void DeliverIfAnswered() {
    if (!Active() || !reply_) return;
    Finish();
    if (!*reply_) WarningLog("[HttpClient] %s", reply_->Message());
    // Moved to a local, so the function and what it captured stay alive while it runs. Report
    // passes no callback, and its failures are still logged above. The reply goes by reference, so
    // it is reset only afterwards.
    if (const Callback done = std::move(done_)) done(*reply_);
    reply_.reset();
  }

 private:
  void Configure() {
    const bool secure = url_.starts_with("https://");
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    // Perform gets the Transfer back from this raw pointer. It stays valid because Release takes
    // the handle out of the multi handle before the Transfer is gone.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https may not be redirected down to plain http.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits_.connect_seconds));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, Milliseconds(limits_.total_seconds));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // A proxy named in the environment cannot reach this machine's own servers.
    if (url_.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
  }

  void AttachBody(const std::string& bytes) {
    headers_ = curl_slist_append(nullptr, "Content-Type: application/octet-stream");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    // The size must be set before the body: COPYPOSTFIELDS copies at once, and without a size it
    // would stop at the first null byte. The copy also lets the caller's bytes go as soon as Start
    // returns.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, bytes.data());
  }

  // libcurl's second argument is always 1, so count is the length in bytes. Any return other than
  // count aborts the transfer: with a limit of 10 and 8 bytes held, a chunk of 2 fits, while a
  // chunk of 3 returns 0 and ends in CURLE_WRITE_ERROR.
  static size_t Receive(char* bytes, size_t, size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    if (transfer.body_.size() + count > transfer.limits_.max_reply_bytes) return 0;
    transfer.body_.append(bytes, count);
    return count;
  }

  void OnEnd() override { Release(); }

  // May run several times, from Complete, OnEnd and the destructor; a null easy_ makes the later
  // runs do nothing. The order matters: the easy handle leaves the multi handle before its
  // cleanup, and the header list, which libcurl does not copy, is freed last.
  void Release() {
    if (!easy_) return;
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(std::exchange(easy_, nullptr));
    curl_slist_free_all(std::exchange(headers_, nullptr));
  }

  std::string url_;
  HttpLimits limits_;
  Callback done_;
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::string body_;
  std::optional<HttpReply> reply_;
};

HttpClient::HttpClient(const HttpLimits& limits) : limits_(limits) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Transfers take their easy handles out of multi_ as they release them, so they must end while
  // it still exists.
  for (const auto& transfer : transfers_) transfer->End();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

Token HttpClient::Get(const std::string& url, Callback done) {
  return Token(Instance().Start(url, nullptr, std::move(done)));
}

// Nobody holds a token for this one; the client's own list keeps it alive until it ends.
void HttpClient::Report(const std::string& url) { Instance().Start(url, nullptr, nullptr); }

Token HttpClient::Post(const std::string& url, const std::string& body, Callback done) {
  const Result<std::string> bytes = body;
  return Token(Instance().Start(url, &bytes, std::move(done)));
}

Token HttpClient::Upload(const std::string& url, const std::filesystem::path& file, Callback done) {
  // Reads the whole file into memory before returning. A read error travels inside the Result and
  // reaches the callback as a failed reply.
  const Result<std::string> bytes = ReadFile(file);
  return Token(Instance().Start(url, &bytes, std::move(done)));
}

Token HttpClient::Download(const std::string& url, const std::filesystem::path& file, Callback done,
                           std::optional<size_t> most_bytes) {
  // Wraps the caller's callback. A failed request leaves the file alone, and a body that cannot be
  // written turns a good reply into an error, so success means that the file is in place.
  const auto keep = [file, done = std::move(done)](const HttpReply& reply) {
    if (!reply) return done(reply);
    const Result<> written = WriteFileAtomically(file, *reply);
    if (!written) return done(written.GetError());
    done(reply);
  };
  const std::shared_ptr<Transfer> transfer = Instance().Start(url, nullptr, keep);
  if (most_bytes) transfer->LimitReply(*most_bytes);
  return Token(transfer);
}

// Takes three kinds of upload: null for no body, a failed Result for a body that could not be
// read, and a good one to post. Refused transfers join the list as well, or Poll would not deliver
// their errors.
std::shared_ptr<HttpClient::Transfer> HttpClient::Start(const std::string& url,
                                                        const Result<std::string>* upload,
                                                        Callback done) {
  auto transfer = std::make_shared<Transfer>(url, limits_, std::move(done));
  if (!IsHttpUrl(url)) {
    transfer->Refuse("not an http or https address");
  } else if (upload && !*upload) {
    transfer->Refuse(upload->Message());
  } else {
    transfer->Begin(multi_, upload ? &**upload : nullptr);
  }
  return transfers_.emplace_back(std::move(transfer));
}

int HttpClient::Perform() {
  int running = 0;
  curl_multi_perform(multi_, &running);
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Completing removes the easy handle, which invalidates the message, so the result is passed
    // by value and the message is not touched again.
    static_cast<Transfer*>(transfer)->Complete(message->data.result);
  }
  return running;
}

void HttpClient::Poll() {
  if (transfers_.empty()) return;
  Perform();
  // A copy, because callbacks start new transfers.
  for (const auto& transfer : std::vector(transfers_)) transfer->DeliverIfAnswered();
  std::erase_if(transfers_, [](const auto& transfer) { return !transfer->Active(); });
}

// Only stores the outcomes; Poll must still run to call back. Each wait lasts at most kWaitSliceMs
// and ends sooner when a socket has something to do.
void HttpClient::WaitForReplies() {
  if (transfers_.empty()) return;
  while (Perform() > 0) curl_multi_poll(multi_, nullptr, 0, kWaitSliceMs, nullptr);
}

}  // namespace corvanth
