#include "player/unlock/fun_open.h"

#include "base/maths.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/tables/config_manager.h"
#include "framework/values/vo_store.h"
#include "player/role/role_data.h"
#include "protocol/role_vo.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

using enum FunOpenType;

bool FliesToOwnUi(FunOpenType type) { return type == Fly || type == UnOpenMainuiFly; }
bool IsTab(FunOpenType type) { return type == TabOpen || type == FlyTabOpen; }

std::optional<int> TabNumberOf(const FunOpenRow& row) {
  if (const auto value = TabIndex::ByName(row.TabName())) return TabIndex::TabOf(*value);
  return row.open_type == FlyTabOpen ? std::optional(1) : std::nullopt;
}

}  // namespace

FunOpen::FunOpen() : fun_list_(ConfigManager::GetAutoConfig<FunOpenTable>()->funopen_list) {
  InitTabFunNameMap();
  scope_ += ViewManager::Instance().default_tab.Provide(
      [this](std::string_view module_name) { return FirstOpenTab(module_name); });
  scope_ += TabRegistry::Instance().on_built.Connect([this](TabbedView* view) { GateTabs(*view); });
}

void FunOpen::GateTabs(TabbedView& view) {
  if (view.GetViewName().empty()) return;
  tabbed_views_[view.GetViewName()] = view;
  for (const auto& [name, row] : fun_list_) {
    if (row.ModuleName() == view.GetViewName() && IsTab(row.open_type)) {
      ShowState(row, GetFunIsOpened(name).is_open);
    }
  }
}

void FunOpen::InitTabFunNameMap() {
  for (const auto& [name, row] : fun_list_) {
    if (row.open_param.empty()) continue;
    tab_funname_map_[row.TabName()] = name;
    // Only a row that names its module joins a module's tabs.
    if (row.open_param.find('#') != std::string::npos) {
      module_tab_map_[row.ModuleName()].push_back(row.TabName());
    }
  }
}

FunState FunOpen::GetFunIsOpened(std::string_view fun_name, bool skip_live_checks) const {
  const FunOpenRow* row = GetFunByName(fun_name);
  if (!row) return {};
  if (FunState special = special_rules.Check(*row, skip_live_checks); !special) return special;
  return opened_list_.contains(fun_name) ? FunState{}
                                         : FunState::Locked(GetFunUnOpenCommonTip(*row));
}

FunState FunOpen::GetFunIsOpenedByMouduleName(std::string_view module_name) const {
  return GetFunIsOpened(GetFunNameByViewName(module_name));
}

FunState FunOpen::GetFunIsOpenedByTabName(std::string_view tab_name) const {
  return GetFunIsOpened(GetFunNameByTabName(tab_name));
}

const FunOpenRow* FunOpen::GetFunByName(std::string_view fun_name) const {
  return Find(fun_list_, fun_name);
}

std::string FunOpen::GetFunNameByTabName(std::string_view tab_name) const {
  const std::string* name = tab_name.empty() ? nullptr : Find(tab_funname_map_, tab_name);
  return name ? *name : "";
}

std::vector<std::string> FunOpen::GetOpenTabNameLitByModuleName(
    std::string_view module_name) const {
  const auto* tabs = Find(module_tab_map_, module_name);
  return tabs && GetFunIsOpenedByMouduleName(module_name) ? *tabs : std::vector<std::string>();
}

// The default tab is the smallest of the module's tabs that is open, not of all its tabs: a locked
// tab is hidden on the bar, and opening the window on it would show a page the player cannot reach.
std::optional<int> FunOpen::FirstOpenTab(std::string_view module_name) const {
  std::optional<int> first;
  for (const std::string& tab_name : GetOpenTabNameLitByModuleName(module_name)) {
    const std::optional<int> value = TabIndex::ByName(tab_name);
    if (value && (!first || value < first) && GetFunIsOpenedByTabName(tab_name)) first = value;
  }
  return first ? std::optional(TabIndex::TabOf(*first)) : std::nullopt;
}

std::string FunOpen::GetFunUnOpenCommonTip(const FunOpenRow& row) {
  using enum GuideTriggerType;
  const bool by_level = row.trigger_type == LevelUp;
  const int level = by_level ? row.trigger_param.value_or(0) : row.task_level;
  const bool is_out_of_reach = by_level && level > COMMON_CONSTS::ROLE_MAX_LEVEL;
  if (row.trigger_type == None || row.trigger_type == ClickUi || is_out_of_reach) {
    return Lang("Common", "FunOpenTip");
  }
  return Lang("Common", by_level ? "FunOpenRoleLevelLimit" : "FunOpenTaskLevelLimit",
              RoleData::GetLevelString(level));
}

std::vector<FunOpenRow> FunOpen::Rows() const {
  std::vector<FunOpenRow> rows;
  for (const auto& [name, row] : fun_list_) rows.push_back(row);
  return rows;
}

void FunOpen::RegisterFunUi(std::string_view fun_name, Node& ui) {
  if (fun_name.empty()) return;
  // The plain rule drops a node whose name has no row. It is kept: a tab's or another icon's
  // opening flies to the node of the function that its open_param names, and that one may have
  // no rule of its own (a window's HUD icon); dropped, their icons would fly nowhere.
  funui_list_[std::string(fun_name)] = ui;
  if (const FunOpenRow* row = GetFunByName(fun_name)) DoOpenFun(*row, Manner::kQuiet);
}

void FunOpen::RegsiterTabFunUi(std::string_view module_name, Tabbar& tabbar) {
  for (const FunOpenRow& row : Rows()) {
    if (row.ModuleName() == module_name && TabIndex::ByName(row.TabName())) {
      RegisterFunUi(row.name, tabbar);
    }
  }
}

Node* FunOpen::GetFunUi(std::string_view fun_name) const {
  const Handle<Node>* ui = Find(funui_list_, fun_name);
  return ui ? ui->Get() : nullptr;
}

Token FunOpen::NotifyFunOpen(Listener<std::string, std::string> listener, Origin origin) {
  return open_notify_.Connect(std::move(listener), origin);
}

Token FunOpen::NotifyFunClose(Listener<std::string, std::string> listener, Origin origin) {
  return close_notify_.Connect(std::move(listener), origin);
}

// A function that its live condition holds back is applied again, and its listeners hear it.
void FunOpen::OpenFun(const FunOpenRow& row, Manner manner) {
  if (close_list_.contains(row.name) || GetFunIsOpened(row.name)) return;
  opened_list_.insert(row.name);
  DoOpenFun(row, manner);
}

void FunOpen::KeepClosed(const FunOpenRow& row) { closed_list_.insert(row.name); }

// Closes what was opened, whether or not a live condition (a guild, a running activity) hides it
// now. Asking whether it is open, as an opening does, would let such a function miss its close
// trigger and come back for good once the condition holds again.
void FunOpen::CloseFun(const FunOpenRow& row) {
  if (opened_list_.contains(row.name)) ForceClose(row);
}

void FunOpen::ForceOpenFunByName(std::string_view fun_name) {
  const FunOpenRow* row = GetFunByName(fun_name);
  if (!row) return;
  close_list_.erase(row->name);
  opened_list_.insert(row->name);
  DoOpenFun(*row, Manner::kAnnounced);
}

void FunOpen::ForceCloseFunByName(std::string_view fun_name) {
  if (const FunOpenRow* row = GetFunByName(fun_name)) ForceClose(*row);
}

void FunOpen::CheckFunOpenByFunName(std::string_view fun_name) {
  const FunOpenRow* row = GetFunByName(fun_name);
  if (row && row->trigger_type == GuideTriggerType::LevelUp && row->trigger_param &&
      VoStore::MainRole().level >= *row->trigger_param) {
    OpenFun(*row, Manner::kAnnounced);
  }
}

void FunOpen::CheckVipConditionOnAcceptData() {
  const bool announces = std::exchange(vip_checked_, true);
  bool any_opened = false;
  for (const FunOpenRow& row : Rows()) {
    if (!row.vip_lev || *row.vip_lev > VoStore::MainRole().vip_level) continue;
    if (!opened_list_.insert(row.name).second) continue;
    any_opened = true;
    DoOpenFun(row, announces ? Manner::kAnnounced : Manner::kQuiet);
  }
  if (any_opened) icons_changed.Emit(announces);
}

void FunOpen::OpenFunByDefine(std::string_view fun_name, std::string icon_path, Node& ui) {
  if (GetFunByName(fun_name)) return;
  const FunOpenRow row{
      .name = std::string(fun_name), .open_type = Fly, .icon_path = std::move(icon_path)};
  fun_list_[row.name] = row;
  RegisterFunUi(fun_name, ui);
  // Forced, so that a skill that leaves the bar and comes back flies in again rather than staying
  // closed under the mark its removal left.
  ForceOpenFunByName(fun_name);
}

void FunOpen::DelOpenFunCfgByName(std::string_view fun_name) {
  ForceCloseFunByName(fun_name);
  fun_list_.erase(std::string(fun_name));
}

void FunOpen::DoOpenFun(FunOpenRow row, Manner manner) {
  const bool is_open = GetFunIsOpened(row.name).is_open;
  const bool has_something_to_present =
      FliesToOwnUi(row.open_type)
          ? GetFunUi(row.name) != nullptr
          : Contains(std::array{FlyToUI, OpenView}, row.open_type) ||
                (row.open_type == FlyTabOpen && !closed_list_.contains(row.name));
  const bool presents =
      manner == Manner::kAnnounced && is_open && has_something_to_present && announce.Provided();

  // An icon that flies stays hidden until it has landed.
  if (!presents || !FliesToOwnUi(row.open_type)) ShowState(row, is_open);
  if (presents) announce(row);
  if (row.open_type == Born) born_opened.Emit(row, manner);
  open_notify_.Emit(row.name, row.TabName());
}

void FunOpen::ShowState(const FunOpenRow& row, bool is_open) const {
  Node* ui = GetFunUi(row.name);
  if (const std::optional<int> tab = TabNumberOf(row); tab && IsTab(row.open_type)) {
    const Handle<TabbedView>* view = Find(tabbed_views_, row.ModuleName());
    if (view && *view) (*view)->SetToggleVisible(*tab, is_open);
    if (auto* tabbar = dynamic_cast<Tabbar*>(ui)) tabbar->SetToggleVisible(*tab, is_open);
  } else if (ui && (row.open_type == Visible || FliesToOwnUi(row.open_type))) {
    ui->SetVisible(is_open);
    icons_changed.Emit(false);
  }
}

void FunOpen::ForceClose(FunOpenRow row) {
  if (opened_list_.erase(row.name) > 0) close_list_.insert(row.name);
  // The plain rule hides only a TabOpen tab here and leaves a FlyTabOpen one on its bar until the
  // bar is registered again, a tab of a closed function whose page the lock then refuses. Both
  // kinds of tab go, as they would at the next registration.
  if (row.open_type == Visible || IsTab(row.open_type)) {
    ShowState(row, false);
    // The HUD lays its icons out again after a closed tab as after a hidden node, which has asked
    // for it already.
    if (IsTab(row.open_type) && GetFunUi(row.name)) icons_changed.Emit(false);
  }
  if (row.open_type == Born) born_closed.Emit(row);
  close_notify_.Emit(row.name, row.TabName());
}

}  // namespace corvanth
