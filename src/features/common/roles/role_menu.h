#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

struct RoleBrief {
  int64_t role_id = 0;
  std::string role_name;
  int prof = 0;
  bool is_online = true;
};

struct RoleMenuEntry {
  std::string name;  // What a window leaves it out by: "PrivateChat".
  std::string label;
  int order = 0;
  std::function<void(const RoleBrief&)> run = {};
  std::function<bool(const RoleBrief&)> offered = {};  // Always, without one.
};

// What can be done with another player: each feature adds its own entries.
class RoleMenu : public Singleton<RoleMenu> {
 public:
  static Token Add(RoleMenuEntry entry) { return Instance().entries_.Add(std::move(entry)); }
  // Opens nothing for the main role, or when there is nothing to offer.
  static Token Open(const RoleBrief& role, std::optional<Vec2> position = {},
                    const std::vector<std::string>& left_out = {});
  // What the entry of that name does for the role, for a window that builds its own menu. Empty
  // while no feature offers it.
  static std::function<void()> Action(std::string_view name, const RoleBrief& role);

 private:
  SeamList<RoleMenuEntry> entries_{"entries"};
};

}  // namespace corvanth
