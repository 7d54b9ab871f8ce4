#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "player/unlock/route.h"
#include "player/unlock/special_rules.h"
#include "player/unlock/unlock_triggers.h"

namespace corvanth {

class Node;
class Tabbar;
class TabbedView;
class XuiBaseView;

// Which functions of the game are open to the role, and the router that opens any window by name.
// Whatever has no rule in funopen_auto is open.
class FunOpen : public Singleton<FunOpen> {
 public:
  static constexpr const char* kSecondCopyLog = "[FunOpen] attempt to create singleton twice!";

  enum class Manner { kQuiet, kAnnounced };
  // Gets the window's own tab number, if the request named a tab.
  using RouteHandler = Listener<std::optional<int>, RouteParams>;

  FunOpen();

  // ---- Asking ----

  FunState GetFunIsOpened(std::string_view fun_name, bool skip_live_checks = false) const;
  FunState GetFunIsOpenedByMouduleName(std::string_view module_name) const;
  FunState GetFunIsOpenedByTabName(std::string_view tab_name) const;
  const FunOpenRow* GetFunByName(std::string_view fun_name) const;
  std::string GetFunNameByTabName(std::string_view tab_name) const;
  // Every gated tab of an open module.
  std::vector<std::string> GetOpenTabNameLitByModuleName(std::string_view module_name) const;
  static std::string GetFunUnOpenCommonTip(const FunOpenRow& row);
  // A copy, because listeners may define and delete functions.
  std::vector<FunOpenRow> Rows() const;

  // ---- Routing (fun_open_router.cpp) ----

  // A module has one route; a second is refused while the first lives.
  Token RegisterRoute(std::string_view module_name, RouteHandler handler,
                      Origin origin = Origin::current());
  Token RegisterRoute(std::string_view module_name, XuiBaseView& view,
                      Origin origin = Origin::current());
  // Another name for a route text ("module#tab#pairs"): a table that names a window its own way
  // reaches the window, through that window's own unlock checks.
  Token RegisterRouteAlias(std::string_view module_name, std::string route_text,
                           Origin origin = Origin::current());
  // Takes a module's route on purpose, until the token ends.
  Token OverrideRoute(std::string_view module_name, RouteHandler handler,
                      Origin origin = Origin::current());
  bool HasRoute(std::string_view module_name) const { return routes_.Find(module_name); }
  // True once the request is handed to the module, whatever it does then (a module that nobody
  // has registered opens nothing); false, after showing the reason, when an unlock rule refuses;
  // no answer without a module, or when the cross-server bar refuses it.
  std::optional<bool> OpenViewByName(std::string_view module_name,
                                     std::optional<int> tab_value = {},
                                     const RouteParams& params = {});
  std::optional<bool> OpenViewNameByCfg(std::string_view route_text,
                                        std::optional<int> item_id = {});
  // A module is gated by the function of the same name, with a few exceptions.
  static std::string_view GetFunNameByViewName(std::string_view module_name);
  static std::string_view GetFunNameByTaskType(int task_type);
  // Lets through a module that is otherwise barred on a cross server.
  Hooks<bool(std::string_view module_name)> allowed_on_cross_server{"allowed_on_cross_server"};

  // ---- Plugging in ----

  // The node, or the module's tabs, are hidden while their functions are locked. A TabbedView's
  // tabs are gated by its view_name, with no call.
  void RegisterFunUi(std::string_view fun_name, Node& ui);
  void RegsiterTabFunUi(std::string_view module_name, Tabbar& tabbar);
  Node* GetFunUi(std::string_view fun_name) const;
  SpecialRules special_rules;

  // The function's name and its tab's, each time that its state is applied, and when it closes.
  Token NotifyFunOpen(Listener<std::string, std::string> listener,
                      Origin origin = Origin::current());
  Token NotifyFunClose(Listener<std::string, std::string> listener,
                       Origin origin = Origin::current());
  // The HUD's icons need laying out again; the argument says whether with an animation.
  Signal<bool> icons_changed;
  // Presents an opening: the flying icon, the showcase. While there is nobody to do so, an icon
  // that would fly just appears.
  Seam<void(const FunOpenRow&)> announce{"announce"};
  // A function of the type Born has opened or closed, and the scene must follow.
  Signal<FunOpenRow, Manner> born_opened;
  Signal<FunOpenRow> born_closed;

  // ---- Opening and closing by hand ----

  // Neither touches a function that is in that state already, or that has been closed for good.
  void OpenFun(const FunOpenRow& row, Manner manner);
  void CloseFun(const FunOpenRow& row);
  // For a function that the login found past its closing point: it is not opened, and a later
  // opening flies no tip to its tab.
  void KeepClosed(const FunOpenRow& row);
  void ForceOpenFunByName(std::string_view fun_name);
  void ForceCloseFunByName(std::string_view fun_name);
  // Opens the function if a level is its trigger and the role has that level.
  void CheckFunOpenByFunName(std::string_view fun_name);
  void CheckVipConditionOnAcceptData();
  // A function that no table has, such as a newly learnt skill: its icon flies to `ui`.
  void OpenFunByDefine(std::string_view fun_name, std::string icon_path, Node& ui);
  void DelOpenFunCfgByName(std::string_view fun_name);

 private:
  template <typename T>
  using ByName = std::map<std::string, T, std::less<>>;

  void InitTabFunNameMap();
  void GateTabs(TabbedView& view);
  std::optional<int> FirstOpenTab(std::string_view module_name) const;
  void DoOpenFun(FunOpenRow row, Manner manner);
  void ShowState(const FunOpenRow& row, bool is_open) const;
  void ForceClose(FunOpenRow row);
  bool IsBarredOnCrossServer(std::string_view module_name) const;
  // The unlock rules of the module and of its tab.
  FunState CheckRoute(std::string_view module_name, std::optional<int> tab_value,
                      const RouteParams& params) const;

  ByName<FunOpenRow> fun_list_;
  std::set<std::string, std::less<>> opened_list_;
  std::set<std::string, std::less<>> close_list_;   // Closed while open: no trigger reopens these.
  std::set<std::string, std::less<>> closed_list_;  // Found past their closing point at login.
  ByName<Handle<Node>> funui_list_;
  ByName<Handle<TabbedView>> tabbed_views_;
  ByName<std::string> tab_funname_map_;
  ByName<std::vector<std::string>> module_tab_map_;
  Registry<std::string, RouteHandler> routes_{"routes"};
  Signal<std::string, std::string> open_notify_;
  Signal<std::string, std::string> close_notify_;
  bool vip_checked_ = false;
  UnlockTriggers triggers_{*this};
  Scope scope_;
};

}  // namespace corvanth
