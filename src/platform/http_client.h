#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "base/singleton.h"
#include "base/token.h"

namespace corvanth {

struct HttpLimits {
  double connect_seconds = 8;
  double total_seconds = 30;
  size_t max_reply_bytes = 16 << 20;
};

// The body of a 2xx reply, or why there is none.
using HttpReply = Result<std::string>;

// HTTP and HTTPS, with certificates verified. Every request calls back exactly once, from a later
// Poll, unless its token ended first. Build addresses with WithQuery (platform/url.h).
class HttpClient : public Singleton<HttpClient> {
 public:
  using Callback = std::function<void(const HttpReply&)>;

  explicit HttpClient(const HttpLimits& limits = {});
  ~HttpClient();

  static Token Get(const std::string& url, Callback done);
  // A GET whose reply nobody reads.
  static void Report(const std::string& url);
  // Posts the bytes as the request body.
  static Token Post(const std::string& url, const std::string& body, Callback done);
  // Posts the file's bytes as the request body.
  static Token Upload(const std::string& url, const std::filesystem::path& file, Callback done);
  // The file is replaced only by a complete reply.
  static Token Download(const std::string& url, const std::filesystem::path& file, Callback done,
                        std::optional<size_t> most_bytes = {});

  // Moves the transfers on without blocking, and calls back those that ended, oldest first.
  void Poll();
  // Blocks until every transfer has ended, so that the next Poll delivers them all.
  void WaitForReplies();

 private:
  class Transfer;

  std::shared_ptr<Transfer> Start(const std::string& url, const Result<std::string>* upload,
                                  Callback done);
  // Returns how many transfers are still running.
  int Perform();

  HttpLimits limits_;
  void* multi_ = nullptr;
  std::vector<std::shared_ptr<Transfer>> transfers_;
};

}  // namespace corvanth
