#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"

namespace corvanth {

inline constexpr std::string_view kLoopbackAddress = "127.0.0.1";

// A TCP connection that never blocks and never calls back: its owner polls it once a frame.
class TcpConnection {
 public:
  enum class State { kConnecting, kOpen, kClosed };

  // Starts connecting. `deadline` is on the clock that Poll is given.
  TcpConnection(const std::string& host, int port, double deadline);
  TcpConnection(TcpConnection&&) noexcept;
  ~TcpConnection();

  // Carries on connecting and sending, and returns the bytes that have arrived. Without `read`,
  // they stay with the system, which holds back the sender once its buffers are full.
  std::string Poll(double now, bool read = true);
  // What the system cannot take at once goes with later polls. A peer that stops reading is
  // dropped when too much has piled up.
  void Send(std::string_view bytes);
  void Close();

  State GetState() const;
  const std::string& CloseReason() const;

 private:
  friend class TcpListener;
  class Impl;

  explicit TcpConnection(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

// A listening socket, polled like a connection.
class TcpListener {
 public:
  // Port 0 takes a free one.
  static Result<TcpListener> Open(int port, std::string_view address = kLoopbackAddress);
  TcpListener(TcpListener&&) noexcept;
  ~TcpListener();

  int Port() const;
  // Null when nobody is waiting.
  std::unique_ptr<TcpConnection> Accept();

 private:
  struct Impl;

  explicit TcpListener(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace corvanth
