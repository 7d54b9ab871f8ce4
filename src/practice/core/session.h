#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "practice/core/database.h"
#include "protocol/frame_intake.h"

namespace corvanth {
class TcpConnection;
}

namespace corvanth::practice {

class Server;
class Session;

// One unsaved value of each type, made on first use. Types are told apart by the address of a
// variable of their own, not by their names: two features may each keep a `Battle` of their own in
// an unnamed namespace, and such types can share a name.
class Scratch {
 public:
  template <typename T>
  T& Get() {
    std::shared_ptr<void>& value = values_[&key_of_<T>];
    if (!value) value = std::make_shared<T>();
    return *static_cast<T*>(value.get());
  }

 private:
  template <typename T>
  static inline char key_of_ = 0;

  std::map<const void*, std::shared_ptr<void>> values_;
};

// A feature's saved record of a role:
//   struct LanternState {
//     static constexpr std::string_view kSaveName = "lantern";
//     int level = 0;
//     FIELDS(level)
//     void Init(Role& role) { level = role.is_veteran ? 30 : 0; }  // Or (Role&, Server&), or none.
//   };
template <SavedRecord T>
T& StateOf(Role& role, Server& server) {
  return role.records.Get<T>([&]([[maybe_unused]] T& record) {
    if constexpr (requires { record.Init(role, server); }) {
      record.Init(role, server);
    } else if constexpr (requires { &T::Init; }) {
      record.Init(role);
    }
  });
}

// A role that is in the game. It goes with its connection, so features keep the role's id instead.
class Player {
 public:
  Player(Server& server, Session& connection, Role& entered)
      : role(entered), session(connection), server_(server) {}

  void Send(MessageRef message);
  // Turns a request down with an error tip, or with a numbered error: `return player.Refuse(...)`.
  void Refuse(std::string_view text);
  template <typename ErrNum>
    requires std::is_enum_v<ErrNum> || std::is_integral_v<ErrNum>
  void Refuse(ErrNum err_num) {
    SendErrNum(static_cast<int>(err_num));
  }
  // Good news in the floating labels, which stand below the windows.
  void Notify(std::string_view text);
  // An answer to what the player has just done in a window: a tip over the windows.
  void Tell(std::string_view text);

  template <SavedRecord T>
  T& State() {
    return StateOf<T>(role, server_);
  }

  // Lasts until the player leaves.
  template <typename T>
  T& Temporary() {
    return scratch_.Get<T>();
  }

  Role& role;
  Session& session;

 private:
  void SendErrNum(int err_num);

  Server& server_;
  Scratch scratch_;
};

enum class Port { kLogin, kGame };

// One client connection.
class Session {
 public:
  // `name` stands for the client in the log.
  Session(std::unique_ptr<TcpConnection> socket, Port port, std::string name);
  ~Session();

  void Send(MessageRef message);
  // What was sent still arrives. The session and its player go at the end of the server's poll.
  void Close();
  bool IsOpen() const;
  Port GetPort() const { return port_; }
  // Came in on the cross server's login port.
  bool IsCross() const { return is_cross_; }
  // Null until a role has entered the game on this connection.
  Player* GetPlayer() const { return player_.get(); }

  // Lasts as long as the connection.
  template <typename T>
  T& Temporary() {
    return scratch_.Get<T>();
  }

 private:
  friend class Server;

  std::unique_ptr<TcpConnection> socket_;
  Port port_;
  bool is_cross_ = false;
  std::string name_;
  FrameIntake intake_;
  std::unique_ptr<Player> player_;
  Scratch scratch_;
};

}  // namespace corvanth::practice
