#pragma once

#include <set>

#include "protocol/chat.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class RoleHeadCell;

// Blocks a player by name. It stays open for the next name.
class AddBlacklistView : public XuiBaseView {
 public:
  AddBlacklistView();

 private:
  void LoadCallBack(int index, int loaded_times) override;

  void OnAddBlacklist();

  Scope look_ups_;
};

// One blocked player, with a box that adds the role's id to the chosen ones or takes it out.
class BlacklistRender : public BaseRender<BlacklistEntry> {
 public:
  explicit BlacklistRender(std::set<int64_t>& chosen) : chosen_(chosen) {}

 private:
  void CreateChild() override;
  void OnFlush() override;

  void OnChoose(bool is_choose);

  std::set<int64_t>& chosen_;
  Handle<RoleHeadCell> head_;
};

// The blocked players. The list is the server's: it changes when the server says so.
class BlacklistView : public XuiBaseView {
 public:
  explicit BlacklistView(AddBlacklistView& add_view);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  void RemoveBlackHandler() const;

  AddBlacklistView& add_view_;
  std::set<int64_t> chosen_;
  Handle<ListView<BlacklistRender>> list_;
};

}  // namespace corvanth
