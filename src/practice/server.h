#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

#include "base/content.h"
#include "base/random.h"
#include "framework/tables/table.h"
#include "platform/settings.h"
#include "practice/core/gm_arguments.h"
#include "practice/core/http_endpoints.h"
#include "practice/core/save_lock.h"
#include "practice/core/session.h"
#include "protocol/protocol_pool.h"

namespace corvanth {
class TcpListener;
}

namespace corvanth::practice {

class Feature;

// The marked features, in the order of feature_order.txt (written by the build).
void AddAllFeatures(Server& server);

struct ServerOptions {
  // Empty: nothing is kept. A file that another server is using is refused.
  std::filesystem::path save_file;
  std::vector<std::filesystem::path> content_roots = {ContentRoot::ShippedFolder()};
  uint64_t seed = 1;
  double start_unix_time = 1'800'000'000;
  // On loopback; 0 takes a free port.
  int login_port = 0;
  int game_port = 0;
  // The login of the cross server, which the home server names when a player hops there.
  int cross_login_port = 0;
  int http_port = 0;
  HttpLimits http_limits;
  // Open game and login connections. Past it, the oldest one with no role in the game is closed
  // to make room, or else the new one is.
  int connections = 128;
  // A server for a public test keeps the GM commands to itself; otherwise every role may use them.
  bool public_test = false;
  // The realm starts as one merged with others that many days before the start (0: at the
  // start), whatever its save says; absent, a merge is only what the save or a GM command made.
  std::optional<int> merged_days_ago;
  // Game seconds between saves of what changed; the server also saves as it stops.
  double save_interval = 1;
  std::function<void(Server&)> add_features = AddAllFeatures;
};

// A small stand-in for the operator's servers. It has no thread or clock of its own, but for the
// web endpoints: the caller polls it, so a headless run repeats exactly.
class Server {
 public:
  static Result<std::unique_ptr<Server>> Start(const ServerOptions& options = {});
  ~Server();

  // Moves the clock on by `seconds`, answers what has arrived, ticks the features, and saves.
  void Advance(double seconds);
  // The settings that point a client at this server.
  ClientSettings Settings();

  int LoginPort() const;
  int GamePort() const;
  int CrossLoginPort() const;
  // "http://127.0.0.1:port" followed by the path.
  std::string Url(std::string_view path) const;
  // The open web connections that have said nothing yet.
  int SilentWebConnections() const { return http_.SilentConnections(); }

  // Seconds since 1970.
  double Now() const { return now_; }
  Random& Rng() { return random_; }
  Database& Db() { return database_; }
  const ContentRoot& Content() const { return content_; }

  // Puts a role into the game; every feature then sees OnEnter. An earlier login of the role is
  // told so and dropped. The session must have no player yet.
  Player& Enter(Session& session, Role& role);
  // Both in the order they connected.
  const std::vector<std::unique_ptr<Session>>& Sessions() const { return sessions_; }
  std::vector<Player*> Players() const;
  Player* FindPlayer(int64_t role_id) const;
  void Broadcast(MessageRef message);
  // Runs the handlers of a request as though the session had sent it: a team's leader acting for
  // its members, say.
  void Deliver(Session& session, MessageRef request);
  // Closes every connection, as a network fault would.
  void DropConnections();
  // False when no feature knows the command.
  bool RunGmCommand(Player& player, std::string_view type, std::string_view text);
  bool IsPublicTest() const { return public_test_; }
  std::optional<int> MergedDaysAgo() const { return merged_days_ago_; }
  // The request types that some feature handles, in order.
  std::vector<MessageType> HandledTypes() const;

  template <typename F, typename... Args>
  F& Add(Args&&... args) {
    auto feature = std::make_shared<F>(*this, std::forward<Args>(args)...);
    features_.push_back(feature);
    features_by_type_[typeid(F)] = feature.get();
    return *feature;
  }

  // Another feature. A constructor can reach only those that come before it in the table.
  template <typename F>
  F& Use() {
    return static_cast<F&>(FindFeature(typeid(F)));
  }

  // The sheets and columns that T declares of a table; the others are ignored.
  template <NamedTable T>
  const T& Table() {
    return Table<T>(T::kTable);
  }

  template <typename T>
  const T& Table(const TableName& name) {
    std::shared_ptr<void>& table = tables_[{name.Location(), &TypeOf<T>()}];
    if (!table) {
      table = std::make_shared<T>();
      if (!LoadTable(name, {table.get(), &TypeOf<T>()})) table = std::make_shared<T>();
    }
    return *static_cast<const T*>(table.get());
  }

  // A saved record of the whole server. It may have Init(Server&), run when it is new.
  template <SavedRecord T>
  T& Shared() {
    return database_.SharedRecords().Get<T>([&]([[maybe_unused]] T& record) {
      if constexpr (requires { &T::Init; }) record.Init(*this);
    });
  }

 private:
  friend class Feature;
  using RequestHandler = std::function<void(Session&, MessageRef)>;
  using GmHandler = std::function<void(Player&, const GmArguments&)>;

  Server(const ServerOptions& options, std::optional<SaveLock> save_lock, TcpListener login,
         TcpListener game, TcpListener cross_login);

  void Accept(TcpListener& listener, Port port, bool is_cross = false);
  void Receive(Session& session);
  void Leave(Session& session);
  void RemoveClosedSessions();
  // Closes the oldest open session with no role in the game; false when there is none.
  bool CloseOldestIdleSession();
  Feature& FindFeature(const std::type_info& type) const;
  bool LoadTable(TableName name, ValueRef table) const;

  std::mutex mutex_;
  ContentRoot content_;
  Random random_;
  double now_;
  const double save_interval_;
  double next_save_time_ = 0;
  bool public_test_;
  std::optional<int> merged_days_ago_;
  int most_connections_;
  std::optional<SaveLock> save_lock_;
  Database database_;
  std::map<std::pair<std::string, const TypeInfo*>, std::shared_ptr<void>> tables_;

  // Held apart, so that the features which include this header need not know the sockets.
  std::unique_ptr<TcpListener> login_listener_;
  std::unique_ptr<TcpListener> game_listener_;
  std::unique_ptr<TcpListener> cross_login_listener_;
  HttpEndpoints http_{mutex_};
  int http_port_ = 0;
  std::vector<std::unique_ptr<Session>> sessions_;
  int accepted_ = 0;

  ProtocolPool pool_;
  std::map<MessageType, std::vector<RequestHandler>> handlers_;
  std::map<std::string, GmHandler, std::less<>> gm_commands_;
  std::vector<std::shared_ptr<Feature>> features_;
  std::map<std::type_index, Feature*> features_by_type_;
};

}  // namespace corvanth::practice
