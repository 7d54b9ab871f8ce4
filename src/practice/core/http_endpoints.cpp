#include "practice/core/http_endpoints.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/maths.h"
#include "platform/tcp.h"

namespace corvanth::practice {
namespace {

constexpr size_t kMaxUploadBytes = 8 << 20;
constexpr int kNotFound = 404;

using Clock = std::chrono::steady_clock;

Clock::time_point After(Clock::time_point start, double seconds) {
  return start +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

void PeerOrSelf(socket_t socket, bool is_peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  const int got =
      is_peer ? getpeername(socket, generic, &length) : getsockname(socket, generic, &length);
  if (got != 0) return;
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

// One connection's socket, read and written against a deadline: first for the request line and
// headers, then for the whole exchange. A peer that trickles bytes cannot keep a worker past it.
class DeadlineStream : public httplib::Stream {
 public:
  DeadlineStream(socket_t socket, Clock::time_point accepted, const HttpLimits& limits)
      : socket_(socket),
        deadline_(After(accepted, limits.header_seconds)),
        request_deadline_(After(accepted, limits.request_seconds)) {}

  // The headers are in; the rest of the request has until the later deadline.
  void HeadersAreIn() { deadline_ = request_deadline_; }

  bool is_readable() const override { return Await(POLLIN); }
  bool is_writable() const override { return Await(POLLOUT); }

  ssize_t read(char* bytes, size_t size) override {
    if (!Await(POLLIN)) return -1;
    ssize_t count = 0;
    do {
      count = recv(socket_, bytes, size, 0);
    } while (count < 0 && errno == EINTR);
    return count;
  }

  ssize_t write(const char* bytes, size_t size) override {
    if (!Await(POLLOUT)) return -1;
    ssize_t count = 0;
    do {
      count = send(socket_, bytes, size, MSG_NOSIGNAL);
    } while (count < 0 && errno == EINTR);
    return count;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    PeerOrSelf(socket_, /*is_peer=*/true, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    PeerOrSelf(socket_, /*is_peer=*/false, ip, port);
  }
  socket_t socket() const override { return socket_; }

 private:
  bool Await(short events) const {
    pollfd watched{.fd = socket_, .events = events};
    for (;;) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
      if (left.count() <= 0) return false;
      const int ready = poll(&watched, 1, static_cast<int>(left.count()));
      if (ready > 0) return (watched.revents & (events | POLLHUP | POLLERR)) != 0;
      if (ready == 0 || errno != EINTR) return false;
    }
  }

  socket_t socket_;
  Clock::time_point deadline_;
  Clock::time_point request_deadline_;
};

// When the listener accepted the connection that this worker serves; unset for one refused.
thread_local std::optional<Clock::time_point> accepted_at;
// The stream that this worker reads, so that the routing hook can tell it the headers are in.
thread_local DeadlineStream* serving = nullptr;
// Set by a worker that handed its connection on to wait for its first bytes.
thread_local bool handed_on = false;

bool IsReadable(socket_t socket) {
  pollfd watched{.fd = socket, .events = POLLIN};
  return poll(&watched, 1, 0) > 0;
}

// The workers, and a cap on the connections that are open. A connection that has said nothing
// waits apart, holding no worker, and the oldest of those makes room for a new one past the cap.
class BoundedQueue : public httplib::TaskQueue {
 public:
  // Closes the oldest connection that has said nothing, unless room was made meanwhile; false
  // when there was none to close.
  using MakeRoom = std::function<bool()>;

  BoundedQueue(const HttpLimits& limits, MakeRoom make_room)
      : workers_(static_cast<size_t>(limits.workers)),
        limit_(limits.connections),
        make_room_(std::move(make_room)) {}

  // Past the cap the oldest silent connection makes room. One that has yet to be seen silent is
  // let in, up to twice the cap: it is counted again once it waits apart.
  void enqueue(std::function<void()> serve) override {
    const Clock::time_point accepted = Clock::now();
    const int open = open_.fetch_add(1);
    if (open >= limit_ && !make_room_() && open >= 2 * limit_) {
      --open_;
      return serve();  // On the listener's thread, which closes it unread.
    }
    Run(std::move(serve), accepted);
  }

  bool IsOverCap() const { return open_ > limit_; }

  // Serves a connection already counted, on a worker.
  void Run(std::function<void()> serve, Clock::time_point accepted) {
    workers_.enqueue([this, serve = std::move(serve), accepted] {
      accepted_at = accepted;
      handed_on = false;
      serve();
      accepted_at.reset();
      if (!handed_on) --open_;
    });
  }

  // For a connection closed while it waited apart.
  void Closed() { --open_; }

  // Once; a server that never listened ends its workers when it goes.
  void shutdown() override {
    if (!shut_.exchange(true)) workers_.shutdown();
  }
  ~BoundedQueue() override { BoundedQueue::shutdown(); }

 private:
  httplib::ThreadPool workers_;
  std::atomic<bool> shut_ = false;
  std::atomic<int> open_ = 0;
  int limit_;
  MakeRoom make_room_;
};

}  // namespace

// Serves one request on each connection, each under the deadlines of the limits.
class HttpEndpoints::GuardedServer : public httplib::Server {
 public:
  explicit GuardedServer(const HttpLimits& limits)
      : limits_(limits), queue_(limits, [this] { return DropOldestSilent(); }) {
    new_task_queue = [this] { return new QueueFace(*this); };
    set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
      if (serving) serving->HeadersAreIn();
      return HandlerResponse::Unhandled;
    });
    waiter_ = std::thread([this] { WaitForFirstBytes(); });
  }

  ~GuardedServer() override {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    waiter_.join();
    queue_.shutdown();
    for (const auto& [socket, accepted] : silent_) close(socket);
  }

  int SilentCount() {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(silent_.size());
  }

  // Ends the exchanges in progress, so that stopping waits for no deadline.
  void Interrupt() {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    for (const socket_t socket : open_) ::shutdown(socket, SHUT_RDWR);
    wake_.notify_all();
  }

 private:
  // What the library owns and ends when it stops listening; the queue itself lives on with the
  // connections that wait apart.
  class QueueFace : public httplib::TaskQueue {
   public:
    explicit QueueFace(GuardedServer& server) : server_(server) {}
    void enqueue(std::function<void()> serve) override { server_.queue_.enqueue(std::move(serve)); }
    void shutdown() override {
      server_.StopWaiting();
      server_.queue_.shutdown();
    }

   private:
    GuardedServer& server_;
  };

  void StopWaiting() {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
  }

  bool process_and_close_socket(socket_t socket) override {
    bool served = false;
    if (accepted_at && !IsReadable(socket) && WaitApart(socket, *accepted_at)) {
      handed_on = true;
      return false;
    }
    if (accepted_at && Watch(socket)) {
      DeadlineStream stream(socket, *accepted_at, limits_);
      serving = &stream;
      bool closed = false;
      served = process_request(stream, /*close_connection=*/true, closed, nullptr);
      serving = nullptr;
      Unwatch(socket);
    }
    ::shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
  }

  bool WaitApart(socket_t socket, Clock::time_point accepted) {
    const std::lock_guard lock(mutex_);
    if (stopping_) return false;
    // In the order they were accepted, whichever worker saw them first.
    const auto later = std::ranges::upper_bound(silent_, accepted, {}, &Silent::second);
    silent_.emplace(later, socket, accepted);
    while (queue_.IsOverCap() && CloseOldestSilent()) continue;
    wake_.notify_all();
    return true;
  }

  // Room may have been made meanwhile, by a connection seen silent past the cap: one new
  // connection never closes two.
  bool DropOldestSilent() {
    const std::lock_guard lock(mutex_);
    return !queue_.IsOverCap() || CloseOldestSilent();
  }

  // Under the mutex.
  bool CloseOldestSilent() {
    if (silent_.empty()) return false;
    close(silent_.front().first);
    silent_.erase(silent_.begin());
    queue_.Closed();
    return true;
  }

  // Hands each silent connection to a worker once it speaks, and closes it at its deadline.
  void WaitForFirstBytes() {
    constexpr auto kLongestWait = std::chrono::milliseconds(50);
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (silent_.empty()) {
        wake_.wait(lock, [this] { return stopping_ || !silent_.empty(); });
        continue;
      }
      std::vector<pollfd> watched;
      for (const auto& [socket, accepted] : silent_) watched.push_back({socket, POLLIN, 0});
      lock.unlock();
      poll(watched.data(), watched.size(), static_cast<int>(kLongestWait.count()));
      lock.lock();
      if (stopping_) break;
      const Clock::time_point now = Clock::now();
      for (const pollfd& ready : watched) {
        const auto found = std::ranges::find(silent_, ready.fd, &Silent::first);
        if (found == silent_.end()) continue;  // Dropped meanwhile.
        const Clock::time_point accepted = found->second;
        const socket_t socket = found->first;
        if (ready.revents != 0) {
          silent_.erase(found);
          queue_.Run([this, socket] { process_and_close_socket(socket); }, accepted);
        } else if (now >= After(accepted, limits_.header_seconds)) {
          silent_.erase(found);
          close(socket);
          queue_.Closed();
        }
      }
    }
  }

  bool Watch(socket_t socket) {
    const std::lock_guard lock(mutex_);
    if (!stopping_) open_.insert(socket);
    return !stopping_;
  }

  void Unwatch(socket_t socket) {
    const std::lock_guard lock(mutex_);
    open_.erase(socket);
  }

  using Silent = std::pair<socket_t, Clock::time_point>;

  HttpLimits limits_;
  BoundedQueue queue_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::set<socket_t> open_;
  // Oldest first.
  std::vector<Silent> silent_;
  bool stopping_ = false;
  std::thread waiter_;
};

std::string HttpRequest::Param(std::string_view key) const {
  const std::string* value = Find(query, key);
  return value ? *value : std::string();
}

struct HttpEndpoints::Listener {
  explicit Listener(const HttpLimits& limits) : server(limits) {}

  GuardedServer server;
  std::thread thread;
  std::atomic<bool> has_ended = false;
};

HttpEndpoints::HttpEndpoints(std::mutex& mutex) : mutex_(mutex) {}
HttpEndpoints::~HttpEndpoints() { Stop(); }

void HttpEndpoints::Add(std::string path, Handler handler) {
  const bool is_new = handlers_.try_emplace(path, std::move(handler)).second;
  if (!is_new) ErrorLog("[Practice] two features serve %s", path);
}

Result<int> HttpEndpoints::Start(int port, const HttpLimits& limits) {
  auto listener = std::make_unique<Listener>(limits);
  httplib::Server& server = listener->server;
  const auto serve = [this](const httplib::Request& in, httplib::Response& out) {
    const HttpResponse answer =
        Answer({in.method, in.path, {in.params.begin(), in.params.end()}, in.body});
    out.status = answer.status;
    out.set_content(answer.body, "application/octet-stream");
  };
  server.Get(".*", serve).Post(".*", serve);
  // The library's default would let two servers share one port, and answer each other's clients.
  server.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  server.set_payload_max_length(kMaxUploadBytes).set_tcp_nodelay(true);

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
  listener_->server.Interrupt();
  listener_->thread.join();
  listener_.reset();
}

int HttpEndpoints::SilentConnections() const {
  return listener_ ? listener_->server.SilentCount() : 0;
}

HttpResponse HttpEndpoints::Answer(const HttpRequest& request) {
  HttpResponse response = AnswerLocked(request);
  if (response.before_reply) std::exchange(response.before_reply, {})();
  return response;
}

HttpResponse HttpEndpoints::AnswerLocked(const HttpRequest& request) {
  const std::lock_guard lock(mutex_);
  if (const Handler* exact = Find(handlers_, request.path)) return (*exact)(request);
  for (const auto& [path, handler] : handlers_) {
    if (path.ends_with('/') && request.path.starts_with(path)) return handler(request);
  }
  return {.status = kNotFound};
}

}  // namespace corvanth::practice
