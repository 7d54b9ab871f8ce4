#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace corvanth {

// Windows inside windows, as the "sub" of a route names them.
namespace SubViewName {
inline constexpr std::string_view CreateGuild = "create_guild";
inline constexpr std::string_view Explain = "explain";
inline constexpr std::string_view Qiuhun = "qiuhun";
inline constexpr std::string_view ReName = "rename";
inline constexpr std::string_view ReNameGuild = "rename_guild";
inline constexpr std::string_view ReRoleIcon = "re_role_icon";
inline constexpr std::string_view RoleTrace = "role_trace";
inline constexpr std::string_view TiQin = "tiqin";
}  // namespace SubViewName

// What a request to open a window says besides the window and its tab. Empty texts are absent.
struct RouteParams {
  std::string sub_view_name;
  std::string open_param;
  // An element of the window to act on, and its value. Either is empty when not given, never a
  // stand-in "0": windows read these as names and numbers, and a literal "0" would send flowers
  // to a player called "0" or pick row 0.
  std::string to_ui_name;
  std::string to_ui_param;
  std::optional<int> item_id;  // The item that the request came from.
  std::optional<int> from_npc_id;
  bool is_stuff = false;  // The item is a material, not a product.
};

// "guild#guild_activity#uin=guild_act_item,uip=7", taken apart.
struct Route {
  std::string module_name;
  std::optional<int> tab_value;  // Of TabIndex.
  RouteParams params;

  static Route Parse(std::string_view text);
};

// A route written in a table when it leads somewhere: its form holds (CheckRouteForm), its
// module has a window and the tab it names, if any, is known. Refused, with the reason, otherwise.
Result<Route> ResolveRoute(std::string_view text);

}  // namespace corvanth
