/*
 * Passes a feature's GM commands, HTTP endpoints and request handlers on to the server's own
 * tables.
 */
#include "practice/feature.h"

#include "base/log.h"

namespace corvanth::practice {

void Feature::OnGm(std::string type, std::function<void(Player&, const GmArguments&)> handler) {
  // The first feature to claim a command keeps it; a later handler is dropped and logged.
  const bool is_new = server_.gm_commands_.try_emplace(type, std::move(handler)).second;
  if (!is_new) ErrorLog("[Practice] two features have the GM command %s", type);
}

void Feature::OnHttp(std::string path, HttpEndpoints::Handler handler) {
  server_.http_.Add(std::move(path), std::move(handler));
}

void Feature::AddHandler(const MessageInfo& info, Server::RequestHandler handler) {
  if (server_.pool_.Register(info) >= 0) server_.handlers_[info.type].push_back(std::move(handler));
}

}  // namespace corvanth::practice
