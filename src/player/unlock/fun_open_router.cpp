/*
 * Turns a request to open a window, given as a module name or as route text, into a call of the
 * handler registered for that module. A request passes the cross-server bar, then the unlock rules
 * of the module and its tab, and is announced to listeners before the handler runs. Aliases send a
 * second request through the same path, so the target's own checks apply as well. Names of routed
 * modules are also gathered in a set outside the router, from which the live routes can be listed.
 */
#include <set>

#include "base/maths.h"
#include "base/text.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/route_watch.h"
#include "protocol/game_enum.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {
namespace {

// The modules that work only on the home server.
constexpr std::string_view CS_MODULE[] = {
    GuideModuleName::Guild,         GuideModuleName::Society, GuideModuleName::Marry,
    GuideModuleName::Rank,          GuideModuleName::ActJjc,  GuideModuleName::TeamFb,
    GuideModuleName::FanliActivity, GuideModuleName::Market,
};

struct ModuleGate {
  std::string_view module_name;
  std::string_view fun_name;
};

// Vip is therefore gated by RechargeVip, while a module absent from this table, such as Guild, is
// looked up under its own name.
constexpr ModuleGate ModuleNameToFunName[] = {
    {GuideModuleName::FirstCharge, FunName::ShouChong},
    {GuideModuleName::Husong, FunName::HusongTask},
    {GuideModuleName::MarryFB, FunName::MarryFB},
    {GuideModuleName::Vip, FunName::RechargeVip},
};

// Every module that was ever given a route; RoutedModules keeps those that still have one.
std::set<std::string>& EverRouted() {
  // Built on first use, so a registration finds it ready however early it runs. Names are added
  // and not taken out, which is why RoutedModules asks the router about each.
  static std::set<std::string> modules;
  return modules;
}

}  // namespace

// Carries the module's name and whether it has a route. Requests that a check refused are not
// reported.
Signal<std::string, bool>& RouteRequests() {
  static Signal<std::string, bool> requests;
  return requests;
}

std::vector<std::string> RoutedModules() {
  std::vector<std::string> modules;
  if (const FunOpen* router = FunOpen::TryInstance()) {
    for (const std::string& module : EverRouted()) {
      if (router->HasRoute(module)) modules.push_back(module);
    }
  }
  return modules;
}

Token FunOpen::RegisterRoute(std::string_view module_name, RouteHandler handler, Origin origin) {
  EverRouted().emplace(module_name);
  return routes_.Register(std::string(module_name), std::move(handler), origin);
}

// The handler keeps a reference, so the view must outlive the returned token. The request's
// parameters are dropped and only the tab reaches the view.
Token FunOpen::RegisterRoute(std::string_view module_name, XuiBaseView& view, Origin origin) {
  return RegisterRoute(
      module_name, [&view](std::optional<int> tab, const RouteParams&) { view.Open(tab); }, origin);
}

Token FunOpen::RegisterRouteAlias(std::string_view module_name, std::string route_text,
                                  Origin origin) {
  return RegisterRoute(
      module_name,
      [this, route_text = std::move(route_text)](std::optional<int>, const RouteParams& params) {
        // Only the item id is carried over; the tab and the other parameters come from the alias
        // text. That text must lead to another module, since a route back to this name would
        // recurse without end.
        OpenViewNameByCfg(route_text, params.item_id);
      },
      origin);
}

Token FunOpen::OverrideRoute(std::string_view module_name, RouteHandler handler, Origin origin) {
  EverRouted().emplace(module_name);
  return routes_.Override(std::string(module_name), std::move(handler), origin);
}

std::optional<bool> FunOpen::OpenViewByName(std::string_view module_name,
                                            std::optional<int> tab_value,
                                            const RouteParams& params) {
  if (module_name.empty()) return std::nullopt;
  if (IsBarredOnCrossServer(module_name)) {
    SysMsgCtrl::ErrorRemind(Lang("Common", "OnCrossServerTip"));
    return std::nullopt;
  }
  const FunState state = CheckRoute(module_name, tab_value, params);
  // Shown before the state is tested, so the tip does not depend on a refusal.
  if (!state.tip.empty()) SysMsgCtrl::ErrorRemind(state.tip);
  if (!state) return false;
  // Emitted before the handler is looked up, so a route that a listener registers now still serves
  // this request.
  RouteRequests().Emit(std::string(module_name), HasRoute(module_name));
  if (const RouteHandler* handler = routes_.Find(module_name)) {
    (*handler)(tab_value ? std::optional(TabIndex::TabOf(*tab_value)) : std::nullopt, params);
  } else {
    // The plain rule would open nothing and say nothing, and still answer that the request went
    // out. A control may lead to a window that this client does not have yet, and a silent tap
    // would pass for a dead button: the player hears why nothing opens, and the caller's answer
    // stays the same.
    SysMsgCtrl::ErrorRemind(Lang("Common", "JingQingQiDai"));
  }
  return true;
}

std::optional<bool> FunOpen::OpenViewNameByCfg(std::string_view route_text,
                                               std::optional<int> item_id) {
  if (route_text.empty()) return std::nullopt;
  Route route = Route::Parse(route_text);
  // Set after parsing, so the caller's item id replaces whatever the text gave, even when it is
  // empty.
  route.params.item_id = item_id;
  return OpenViewByName(route.module_name, route.tab_value, route.params);
}

bool FunOpen::IsBarredOnCrossServer(std::string_view module_name) const {
  // The hooks are asked last, only for a listed module on a cross server, and one that agrees is
  // enough.
  return IS_ON_CROSSSERVER() && Contains(CS_MODULE, module_name) &&
         !allowed_on_cross_server.Any(module_name);
}

FunState FunOpen::CheckRoute(std::string_view module_name, std::optional<int> tab_value,
                             const RouteParams& params) const {
  // For the Task module a numeric open_param picks the gate by task type; without a number the
  // module's own gate applies.
  const std::optional<int> task_type =
      module_name == GuideModuleName::Task ? ParseInt(params.open_param) : std::nullopt;
  FunState state = GetFunIsOpened(task_type ? GetFunNameByTaskType(*task_type)
                                            : GetFunNameByViewName(module_name));
  // A locked module answers for its tabs. Once it is open, the tab's state replaces the module's,
  // tip included.
  if (!state || !tab_value) return state;
  return GetFunIsOpenedByTabName(TabIndex::NameOf(*tab_value));
}

// Without an exception the argument itself is returned, so the result lives no longer than the
// caller's string.
std::string_view FunOpen::GetFunNameByViewName(std::string_view module_name) {
  const ModuleGate* gate = FindBy(ModuleNameToFunName, &ModuleGate::module_name, module_name);
  return gate ? gate->fun_name : module_name;
}

std::string_view FunOpen::GetFunNameByTaskType(int task_type) {
  if (task_type == GameEnum::TASK_TYPE_RI) return FunName::DailyTask;
  if (task_type == GameEnum::TASK_TYPE_HU) return FunName::HusongTask;
  if (task_type == GameEnum::TASK_TYPE_MENG) return FunName::GuildTask;
  return {};
}

}  // namespace corvanth
