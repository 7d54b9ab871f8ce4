#pragma once

#include <string>
#include <vector>

#include "framework/tables/config_manager.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

struct CurrencyRow {
  int huobi = 0;
  // The field of the role's money or record that holds it, and the name of its picture.
  std::string huobi_icon;
  std::string dec;
  std::string open_panel;  // The route to the shop that takes it, if there is one.
  FIELDS(huobi, huobi_icon, dec, open_panel)
};

struct CurrencyTable {
  static constexpr TableName kTable{"huobi_type_auto"};
  std::vector<CurrencyRow> show_cfg;
  FIELDS(show_cfg)
};

// The money tab: each currency, how much of it the role has, and where to spend it.
class RoleMoneyPage : public TabPage {
 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override { list_->SetDataList(table_->show_cfg); }

  Table<CurrencyTable> table_;
  Handle<ListView<CurrencyRow>> list_;
};

}  // namespace corvanth
