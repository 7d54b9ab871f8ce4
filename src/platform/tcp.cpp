/*
 * Non-blocking TCP on asio for an owner that polls. A connection starts in kConnecting, where
 * polling runs the resolve and connect handlers; once it is kOpen, bytes move through direct
 * socket calls in Flush and ReadInto, with no handler involved. Unsent bytes wait in one string
 * until the system takes them. Failed connects, timeouts and read errors end in Close, which keeps
 * the reason for the owner. A listener hands out connections that are already past the connecting
 * stage and share its io_context.
 */
#include "platform/tcp.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace corvanth {
namespace {

using asio::ip::tcp;

constexpr size_t kReadChunkBytes = 16 << 10;
// Keeps a flooding peer from holding up the frame.
constexpr size_t kMaxBytesPerPoll = 4 << 20;
constexpr size_t kMaxUnsentBytes = 32 << 20;
constexpr int kMaxPort = 65535;

}  // namespace

// The pending handlers capture `this`, so the object must stay at one address: it lives behind a
// unique_ptr, and moving a TcpConnection moves only the pointer.
class TcpConnection::Impl {
 public:
  explicit Impl(std::shared_ptr<asio::io_context> context) : context_(std::move(context)) {}
  ~Impl() { Close("closed by us"); }

  void Connect(const std::string& host, int port, double deadline) {
    deadline_ = deadline;
    if (port <= 0 || port > kMaxPort) return Close("not a port number");
    asio::error_code is_name;
    const asio::ip::address address = asio::ip::make_address(host, is_name);
    if (!is_name) return ConnectTo(std::vector{tcp::endpoint(address, port)});
    resolver_.async_resolve(
        host, std::to_string(port),
        [this](asio::error_code error, const tcp::resolver::results_type& endpoints) {
          if (error) return Close(error.message());
          ConnectTo(endpoints);
        });
  }

  bool AcceptFrom(tcp::acceptor& acceptor) {
    asio::error_code error;
    acceptor.accept(socket_, error);
    if (!error) BecomeOpen();
    return !error;
  }

  std::string Poll(double now, bool read) {
    if (state_ == State::kConnecting) context_->poll();
    if (state_ == State::kConnecting && now >= deadline_) Close("timed out");
    Flush();
    std::string bytes;
    if (state_ != State::kOpen || !read) return bytes;
    // Bytes read before an error are still returned, so the final data can arrive in the same poll
    // that turns the state to kClosed.
    if (const asio::error_code error = ReadInto(bytes)) Close(error.message());
    return bytes;
  }

  void Send(std::string_view bytes) {
    if (state_ == State::kClosed) return;
    unsent_ += bytes;
    Flush();
    if (unsent_.size() > kMaxUnsentBytes) Close("the peer has stopped reading");
  }

  void Close(std::string reason) {
    if (state_ == State::kClosed) return;
    // This must come before the state changes, since Flush writes in kOpen only. The early return
    // above keeps the first reason when Close runs again, as it does from the destructor.
    Flush();
    // Closing over unread bytes would reset the connection and could lose our last words.
    if (std::string unread; state_ == State::kOpen) ReadInto(unread);
    state_ = State::kClosed;
    close_reason_ = std::move(reason);
    asio::error_code ignored;
    socket_.close(ignored);
  }

  State GetState() const { return state_; }
  const std::string& CloseReason() const { return close_reason_; }

 private:
  template <typename Endpoints>
  void ConnectTo(const Endpoints& endpoints) {
    asio::async_connect(socket_, endpoints, [this](asio::error_code error, const tcp::endpoint&) {
      if (error) return Close(error.message());
      BecomeOpen();
    });
  }

  void BecomeOpen() {
    asio::error_code error;
    socket_.non_blocking(true, error);
    if (error) return Close(error.message());
    socket_.set_option(tcp::no_delay(true), error);
    state_ = State::kOpen;
  }

  // A failed write does not close: the read side reports that, after the peer's last bytes.
  void Flush() {
    asio::error_code error;
    while (state_ == State::kOpen && !unsent_.empty() && !error) {
      // On an error write_some reports 0 bytes, so nothing is erased and the rest waits for the
      // next flush; a full system buffer ends the loop this way.
      unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
    }
  }

  asio::error_code ReadInto(std::string& bytes) {
    std::array<char, kReadChunkBytes> chunk;
    asio::error_code error;
    // The limit is checked before each read, so a result can pass 4 MiB by less than one 16 KiB
    // chunk.
    while (!error && bytes.size() < kMaxBytesPerPoll) {
      bytes.append(chunk.data(), socket_.read_some(asio::buffer(chunk), error));
    }
    // would_block means that the socket is drained for now, not failed. The end of the stream
    // stays an error, which is how Poll learns that the peer has closed.
    return error == asio::error::would_block ? asio::error_code() : error;
  }

  // Declared ahead of the resolver and the socket, which are built from it and must be destroyed
  // before it.
  std::shared_ptr<asio::io_context> context_;
  tcp::resolver resolver_{*context_};
  tcp::socket socket_{*context_};
  State state_ = State::kConnecting;
  double deadline_ = 0;
  std::string unsent_;
  std::string close_reason_;
};

TcpConnection::TcpConnection(const std::string& host, int port, double deadline)
    : impl_(std::make_unique<Impl>(std::make_shared<asio::io_context>())) {
  impl_->Connect(host, port, deadline);
}

TcpConnection::TcpConnection(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TcpConnection::TcpConnection(TcpConnection&&) noexcept = default;
TcpConnection::~TcpConnection() = default;

std::string TcpConnection::Poll(double now, bool read) { return impl_->Poll(now, read); }
void TcpConnection::Send(std::string_view bytes) { impl_->Send(bytes); }
void TcpConnection::Close() { impl_->Close("closed by us"); }
TcpConnection::State TcpConnection::GetState() const { return impl_->GetState(); }
const std::string& TcpConnection::CloseReason() const { return impl_->CloseReason(); }

struct TcpListener::Impl {
  // Shared with each accepted connection, so one can outlive the listener.
  std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
  tcp::acceptor acceptor{*context};
  int port = 0;
};

Result<TcpListener> TcpListener::Open(int port, std::string_view address) {
  if (port < 0 || port > kMaxPort) return Fail("%d is not a port number", port);
  auto impl = std::make_unique<Impl>();
  tcp::acceptor& acceptor = impl->acceptor;
  asio::error_code error;
  const tcp::endpoint endpoint(asio::ip::make_address(std::string(address), error), port);
  if (!error) acceptor.open(endpoint.protocol(), error);
  if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
  if (!error) acceptor.non_blocking(true, error);
  // Read back from the socket, because a request for port 0 gets its real number from bind.
  if (!error) impl->port = acceptor.local_endpoint(error).port();
  if (error) return Fail("cannot listen on %s:%d: %s", address, port, error.message());
  return TcpListener(std::move(impl));
}

TcpListener::TcpListener(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TcpListener::TcpListener(TcpListener&&) noexcept = default;
TcpListener::~TcpListener() = default;

int TcpListener::Port() const { return impl_->port; }

std::unique_ptr<TcpConnection> TcpListener::Accept() {
  auto accepted = std::make_unique<TcpConnection::Impl>(impl_->context);
  if (!accepted->AcceptFrom(impl_->acceptor)) return nullptr;
  // make_unique cannot reach the private constructor, so a temporary is built here, as a friend,
  // and moved into the heap object.
  return std::make_unique<TcpConnection>(TcpConnection(std::move(accepted)));
}

}  // namespace corvanth
