#include "practice/core/http_endpoints.h"

#include <httplib.h>

#include <thread>

#include "base/log.h"
#include "base/maths.h"
#include "platform/tcp.h"

namespace corvanth::practice {
namespace {

constexpr size_t kWorkerThreads = 2;
constexpr size_t kMaxUploadBytes = 8 << 20;
constexpr int kNotFound = 404;

}  // namespace

std::string HttpRequest::Param(std::string_view key) const {
  const std::string* value = Find(query, key);
  return value ? *value : std::string();
}

struct HttpEndpoints::Listener {
  httplib::Server server;
  std::thread thread;
  std::atomic<bool> has_ended = false;
};

HttpEndpoints::HttpEndpoints(std::mutex& mutex) : mutex_(mutex) {}
HttpEndpoints::~HttpEndpoints() { Stop(); }

void HttpEndpoints::Add(std::string path, Handler handler) {
  const bool is_new = handlers_.try_emplace(path, std::move(handler)).second;
  if (!is_new) ErrorLog("[Practice] two features serve %s", path);
}

Result<int> HttpEndpoints::Start(int port) {
  auto listener = std::make_unique<Listener>();
  httplib::Server& server = listener->server;
  const auto serve = [this](const httplib::Request& in, httplib::Response& out) {
    const HttpResponse answer =
        Answer({in.method, in.path, {in.params.begin(), in.params.end()}, in.body});
    out.status = answer.status;
    out.set_content(answer.body, "application/octet-stream");
  };
  server.Get(".*", serve).Post(".*", serve);
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  // The library's default would let two servers share one port, and answer each other's clients.
  server.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // A connection kept alive would hold a worker, and hold up Stop.
  server.set_keep_alive_max_count(1).set_payload_max_length(kMaxUploadBytes).set_tcp_nodelay(true);

  const std::string address(kLoopbackAddress);
  const int bound = port == 0 ? server.bind_to_any_port(address) : port;
  if (bound <= 0 || (port != 0 && !server.bind_to_port(address, port))) {
    return Fail("cannot listen on %s:%d", address, port);
  }
  listener->thread = std::thread([&running = *listener] {
    running.server.listen_after_bind();
    running.has_ended = true;
  });
  listener_ = std::move(listener);
  return bound;
}

void HttpEndpoints::Stop() {
  if (!listener_) return;
  // A stop that comes before the thread has begun to listen would be lost.
  while (!listener_->server.is_running() && !listener_->has_ended) std::this_thread::yield();
  listener_->server.stop();
  listener_->thread.join();
  listener_.reset();
}

HttpResponse HttpEndpoints::Answer(const HttpRequest& request) {
  const std::lock_guard lock(mutex_);
  if (const Handler* exact = Find(handlers_, request.path)) return (*exact)(request);
  for (const auto& [path, handler] : handlers_) {
    if (path.ends_with('/') && request.path.starts_with(path)) return handler(request);
  }
  return {.status = kNotFound};
}

}  // namespace corvanth::practice
