#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/result.h"

namespace corvanth::practice {

struct HttpRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string, std::less<>> query;
  std::string body;

  // Empty when the query lacks the key.
  std::string Param(std::string_view key) const;
};

struct HttpResponse {
  std::string body;
  int status = 200;
  // Runs on the web thread after the server's lock is let go and before the reply leaves: what
  // must be on disk before the caller hears of it.
  std::function<void()> before_reply;
};

// What keeps slow or idle connections from holding up everyone else's requests.
struct HttpLimits {
  int workers = 8;
  // Waiting or being served. Past that, a new connection is closed at once.
  int connections = 64;
  // From the accept, for the request line and headers, and for the whole exchange.
  double header_seconds = 5;
  double request_seconds = 30;
};

// The operator's web endpoints. Requests come in on other threads, and each handler runs holding
// the mutex that the server polls under, so it may touch whatever a message handler may.
class HttpEndpoints {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  explicit HttpEndpoints(std::mutex& mutex);
  ~HttpEndpoints();

  // For GET and POST. A path that ends in "/" also takes everything below it.
  void Add(std::string path, Handler handler);
  // Listens on loopback, and gives the port; 0 takes a free one.
  Result<int> Start(int port, const HttpLimits& limits = {});
  void Stop();
  // The open connections that have said nothing yet, which wait holding no worker.
  int SilentConnections() const;

 private:
  class GuardedServer;
  struct Listener;

  HttpResponse Answer(const HttpRequest& request);
  HttpResponse AnswerLocked(const HttpRequest& request);

  std::mutex& mutex_;
  std::map<std::string, Handler> handlers_;
  std::unique_ptr<Listener> listener_;
};

}  // namespace corvanth::practice
