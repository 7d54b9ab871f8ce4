#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/seam.h"
#include "framework/tables/config_manager.h"
#include "protocol/item_config.h"

namespace corvanth {

// One place that items come from, and the window that takes the player there.
struct GetWayRow {
  int id = 0;
  std::string discription;  // Shown to the player.
  std::string icon;
  std::string button_name;  // Empty for none.
  std::string open_panel;   // A route: module, tab and parameters joined by "#".
  FIELDS(id, discription, icon, button_name, open_panel)

  Result<> AfterRead() const;
};

struct GetWayTable {
  static constexpr TableName kTable{"getway_auto"};
  std::map<int, GetWayRow> get_way;  // By source id.
  FIELDS(get_way)
};

// The tip's Sources button: a list of where the item comes from, each opening its window.
class ItemSources {
 public:
  ItemSources();

  // The sources that the table knows and whose windows this client has, in the item's order.
  std::vector<const GetWayRow*> SourcesOf(const ItemConfig& config) const;

 private:
  void Ask(const ItemConfig& config);
  bool Leads(const GetWayRow& row) const;

  Table<GetWayTable> table_;
  mutable std::set<int> refused_;  // Logged once each.
  Token menu_;
  Scope scope_;
};

}  // namespace corvanth
