/*
 * Runs the practice server's sockets, clock and features under one mutex shared with the web
 * endpoints. Start claims the save file, opens the ports and adds the features; the caller then
 * drives it through Advance, which accepts connections, turns their frames into handler calls,
 * ticks the features and saves. Enter attaches a player to a session and Leave detaches it,
 * telling the features each time. A closed session stays in the list until RemoveClosedSessions
 * has taken its player out.
 */
#include "practice/server.h"

#include <algorithm>
#include <cstdlib>

#include "base/log.h"
#include "base/type_name.h"
#include "platform/tcp.h"
#include "practice/feature.h"
#include "protocol/connection.h"

namespace corvanth::practice {
// The save file is claimed before a port is opened or the database is built on it, so a file in
// use fails the start early.
Result<std::unique_ptr<Server>> Server::Start(const ServerOptions& options) {
  std::optional<SaveLock> save_lock;
  if (!options.save_file.empty()) {
    Result<SaveLock> taken = SaveLock::Take(options.save_file);
    if (!taken) return taken.GetError();
    save_lock.emplace(std::move(*taken));
  }
  Result<TcpListener> login = TcpListener::Open(options.login_port);
  if (!login) return login.GetError();
  Result<TcpListener> game = TcpListener::Open(options.game_port);
  if (!game) return game.GetError();
  Result<TcpListener> cross_login = TcpListener::Open(options.cross_login_port);
  if (!cross_login) return cross_login.GetError();
  std::unique_ptr<Server> server(new Server(options, std::move(save_lock), std::move(*login),
                                            std::move(*game), std::move(*cross_login)));
  {
    // http_ is built on this same mutex, so whatever takes it on a web thread waits until the
    // features are in.
    const std::lock_guard lock(server->mutex_);
    const Result<int> http_port = server->http_.Start(options.http_port, options.http_limits);
    if (!http_port) return http_port.GetError();
    server->http_port_ = *http_port;
    options.add_features(*server);
  }
  // Settings() locks mutex_, which is not recursive, so this must stay outside the block above.
  if (server->save_lock_) server->save_lock_->Publish(ToJson(server->Settings()).Dump());
  return server;
}

// Members are built in the header's order: save_lock_ comes before database_, so the claim is held
// before the database is built and outlives it on destruction.
Server::Server(const ServerOptions& options, std::optional<SaveLock> save_lock, TcpListener login,
               TcpListener game, TcpListener cross_login)
    : content_(options.content_roots),
      random_(options.seed),
      now_(options.start_unix_time),
      save_interval_(options.save_interval),
      public_test_(options.public_test),
      merged_days_ago_(options.merged_days_ago),
      most_connections_(options.connections),
      save_lock_(std::move(save_lock)),
      database_(options.save_file),
      login_listener_(std::make_unique<TcpListener>(std::move(login))),
      game_listener_(std::make_unique<TcpListener>(std::move(game))),
      cross_login_listener_(std::make_unique<TcpListener>(std::move(cross_login))) {}

int Server::LoginPort() const { return login_listener_->Port(); }

int Server::GamePort() const { return game_listener_->Port(); }

int Server::CrossLoginPort() const { return cross_login_listener_->Port(); }

// Closing the connections first lets RemoveClosedSessions run OnLeave and stamp the logout times
// while the features still exist, and before Save. Features go last to first, since a later one
// may refer to earlier ones it got through Use().
Server::~Server() {
  http_.Stop();
  DropConnections();
  RemoveClosedSessions();
  database_.Save();
  while (!features_.empty()) features_.pop_back();
}

void Server::Advance(double seconds) {
  // The file is written after the lock is let go, so that no request waits on the disk.
  std::optional<Database::Snapshot> save;
  {
    const std::lock_guard lock(mutex_);
    now_ += seconds;
    // New sockets are accepted first so that they are polled in this same step. Sessions are
    // erased only after the loop over sessions_, whose iterators an erase would break.
    Accept(*login_listener_, Port::kLogin);
    Accept(*game_listener_, Port::kGame);
    Accept(*cross_login_listener_, Port::kLogin, true);
    for (const auto& session : sessions_) Receive(*session);
    for (const auto& feature : features_) feature->OnTick(seconds);
    RemoveClosedSessions();
    // next_save_time_ starts at 0, so with the default start time the first step saves. With an
    // interval of 1, a save at 100.0 makes the next due at the first step to reach 101.0.
    if (now_ < next_save_time_) return;
    next_save_time_ = now_ + save_interval_;
    save = database_.Prepare();
  }
  if (save) database_.Write(std::move(*save));
}

// Locks mutex_, so a feature must not call it from OnTick or a request handler, where Advance
// already holds the lock.
ClientSettings Server::Settings() {
  const std::lock_guard lock(mutex_);
  ClientSettings settings;
  settings.server_info.server_list = {
      {.id = 1, .name = "Practice", .ip = std::string(kLoopbackAddress), .port = LoginPort()}};
  for (const auto& feature : features_) feature->FillSettings(settings);
  return settings;
}

std::string Server::Url(std::string_view path) const {
  return Format("http://%s:%d%s", kLoopbackAddress, http_port_, path);
}

Player& Server::Enter(Session& session, Role& role) {
  if (session.player_) {
    ErrorLog("[Practice] a second entry on one connection");
    return *session.player_;
  }
  // The earlier login leaves at once, so its OnLeave and logout time come before the new player is
  // built on the same role.
  if (Player* earlier = FindPlayer(role.role_id)) {
    earlier->Send(SCChangeThread{});
    earlier->session.Close();
    Leave(earlier->session);
  }
  session.player_ = std::make_unique<Player>(*this, session, role);
  for (const auto& feature : features_) feature->OnEnter(*session.player_);
  return *session.player_;
}

// A player whose connection has closed is still listed until Leave runs, and the pointers last no
// longer than that.
std::vector<Player*> Server::Players() const {
  std::vector<Player*> players;
  for (const auto& session : sessions_) {
    if (session->player_) players.push_back(session->player_.get());
  }
  return players;
}

Player* Server::FindPlayer(int64_t role_id) const {
  for (Player* player : Players()) {
    if (player->role.role_id == role_id) return player;
  }
  return nullptr;
}

void Server::Broadcast(MessageRef message) {
  for (Player* player : Players()) player->Send(message);
}

void Server::DropConnections() {
  for (const auto& session : sessions_) session->Close();
}

bool Server::RunGmCommand(Player& player, std::string_view type, std::string_view text) {
  const GmHandler* command = Find(gm_commands_, type);
  if (command) (*command)(player, GmArguments(text));
  return command != nullptr;
}

void Server::Accept(TcpListener& listener, Port port, bool is_cross) {
  while (std::unique_ptr<TcpConnection> socket = listener.Accept()) {
    const std::string name =
        Format("client %d on the %s%s port", ++accepted_, is_cross ? "cross " : "",
               port == Port::kLogin ? "login" : "game");
    // Sessions closed earlier in this step may still be in the list, so only open ones count. With
    // 128 open at a limit of 128, closing an idle one leaves 127 and the newcomer makes 128 again.
    const auto open =
        std::ranges::count_if(sessions_, [](const auto& held) { return held->IsOpen(); });
    if (open >= most_connections_ && !CloseOldestIdleSession()) {
      WarningLog("[Practice] refused %s: %d connections are open", name, open);
      continue;  // The socket closes as it goes.
    }
    sessions_.push_back(std::make_unique<Session>(std::move(socket), port, name));
    sessions_.back()->is_cross_ = is_cross;
  }
}

bool Server::CloseOldestIdleSession() {
  for (const std::unique_ptr<Session>& session : sessions_) {
    if (!session->IsOpen() || session->player_) continue;
    WarningLog("[Practice] closed %s to make room", session->name_);
    session->Close();
    return true;
  }
  return false;
}

std::vector<MessageType> Server::HandledTypes() const {
  std::vector<MessageType> types;
  // Receive's handlers_[type] adds an empty list for a type without handlers, so empty lists are
  // skipped.
  for (const auto& [type, handlers] : handlers_) {
    if (!handlers.empty()) types.push_back(type);
  }
  return types;
}

void Server::Deliver(Session& session, MessageRef request) {
  const auto found = handlers_.find(request.Info().type);
  if (found == handlers_.end()) return;
  // A handler may add handlers; the list it runs from stays as it was.
  const std::vector<RequestHandler> handlers = found->second;
  for (const RequestHandler& handler : handlers) handler(session, request);
}

void Server::Receive(Session& session) {
  FrameIntake& intake = session.intake_;
  intake.StartPoll(session.socket_->Poll(now_, intake.WantsBytes()), now_);
  while (const std::optional<MessageFrame> frame = session.intake_.Next()) {
    const Result<> decoded = pool_.TryDecode(*frame, [&](MessageRef request) {
      for (const RequestHandler& handler : handlers_[frame->type]) handler(session, request);
    });
    if (!decoded) session.intake_.Reject(decoded.Message());
  }
  if (session.intake_.DropReason().empty()) return;
  WarningLog("[Practice] dropped %s: %s", session.name_, session.intake_.DropReason());
  session.Close();
}

// Runs the hooks in the reverse of OnEnter's order, so a feature leaves before those it may build
// on. Meanwhile Players() still lists the player. A second call does nothing.
void Server::Leave(Session& session) {
  if (!session.player_) return;
  for (auto feature = features_.rbegin(); feature != features_.rend(); ++feature) {
    (*feature)->OnLeave(*session.player_);
  }
  session.player_->role.last_logout_time = FloorToInt64(now_);
  session.player_.reset();
}

void Server::RemoveClosedSessions() {
  for (auto& session : sessions_) {
    if (!session->IsOpen()) Leave(*session);
  }
  // An OnLeave above may close a session that the loop has already passed. It still has its
  // player, so it is kept for the next call instead of being erased without its own OnLeave.
  std::erase_if(sessions_,
                [](const auto& session) { return !session->IsOpen() && !session->GetPlayer(); });
}

Feature& Server::FindFeature(const std::type_info& type) const {
  // Add() registers a feature only once its constructor returns, so one that asks for itself or a
  // later one while being built ends in the abort.
  if (Feature* const* feature = Find(features_by_type_, std::type_index(type))) return **feature;
  ErrorLog("[Practice] %s is used before it is added: check the feature table", TypeName(type));
  std::abort();
}

// On false, Table() discards the half-filled value and caches a default one, so later uses do not
// read the table again.
bool Server::LoadTable(TableName name, ValueRef table) const {
  name.partial = true;
  const Result<> read = ReadTable(content_, name, table);
  if (!read) ErrorLog("[Practice] %s", read.Message());
  return static_cast<bool>(read);
}

}  // namespace corvanth::practice
