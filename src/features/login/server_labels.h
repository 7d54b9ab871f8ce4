#pragma once

#include <optional>
#include <span>
#include <string>

#include "features/login/server_choice.h"

namespace corvanth {

// A server's number within its zone. `bounds` are the zones' upper ends, rising.
int GetRightServerAndPrefix(int number, std::span<const int> bounds);

// The words and marks by which players know servers.
class ServerLabels {
 public:
  ServerLabels(const OperatorServerInfo& info, double now);
  // For the operator's list as it stands now.
  static ServerLabels Current();

  std::string Entry(const ServerListEntry& server) const;
  // The chosen-server button ignores zones.
  std::string Chosen(const ServerListEntry& server) const;
  std::string Tab(const ServerGroup& group) const;
  // When the server opens or its pause ends; empty once it is open.
  std::string OpeningTip(const ServerListEntry& server) const;

  // The numbers of the "img_flag_" pictures.
  static std::optional<int> Badge(const ServerListEntry& server);
  static std::optional<int> StateIcon(const ServerListEntry& server, int ordinary_servers);

 private:
  int DisplayNumber(int id) const;
  int ZonedNumber(int id) const;
  std::string Named(const ServerListEntry& server, int number) const;
  std::string ZonePrefix(int id) const;

  int offset_;
  bool has_zones_;
  std::vector<int> zone_bounds_;
  double now_;
};

}  // namespace corvanth
