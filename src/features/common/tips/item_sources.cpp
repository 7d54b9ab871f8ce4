/*
 * Offers a tip button that lists where an item can be got, each entry opening that source's
 * window. SourcesOf both decides whether the button is offered and fills the popup menu, so a
 * source whose route does not resolve counts for neither.
 */
#include "features/common/tips/item_sources.h"

#include "base/log.h"
#include "base/text.h"
#include "features/common/tips/item_tip_parts.h"
#include "framework/constants/route_check.h"
#include "framework/language.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/route.h"
#include "ui/controls/popup_menu.h"

namespace corvanth {
namespace {

// After the tip's own buttons, before Take Off and Sell.
constexpr int kOrder = 70;

}  // namespace

Result<> GetWayRow::AfterRead() const {
  if (const Result<> form = CheckRouteForm(open_panel); !form) {
    return Fail("open_panel: %s", form.Message());
  }
  return {};
}

ItemSources::ItemSources() {
  scope_ += ItemTipParts::AddAction(
      {"btn_get_way", Lang("Tip", "GetWay"), kOrder,
       [this](const TipItem& tip) { return !SourcesOf(*tip.config).empty(); },
       [this](const TipItem& tip) { Ask(*tip.config); }});
}

std::vector<const GetWayRow*> ItemSources::SourcesOf(const ItemConfig& config) const {
  std::vector<const GetWayRow*> sources;
  // With get_way "3,8,5" and no row 8 in the table, rows 3 and 5 come back in that order, provided
  // both routes resolve.
  for (const int id : SplitInts(config.get_way, ",")) {
    const auto row = table_->get_way.find(id);
    if (row != table_->get_way.end() && Leads(row->second)) sources.push_back(&row->second);
  }
  return sources;
}

bool ItemSources::Leads(const GetWayRow& row) const {
  const Result<Route> route = ResolveRoute(row.open_panel);
  // The insert succeeds only on an id's first refusal, so asking again for later tips does not
  // repeat the warning.
  if (!route && refused_.insert(row.id).second) {
    WarningLog("getway_auto: source %d is left out: %s", row.id, route.Message());
  }
  return static_cast<bool>(route);
}

void ItemSources::Ask(const ItemConfig& config) {
  std::vector<MenuEntry> entries;
  for (const GetWayRow* source : SourcesOf(config)) {
    // The entry holds its own copy of the route, so tapping it later does not go through the row
    // pointer.
    entries.push_back({source->discription, [route = source->open_panel] {
                         FunOpen::Instance().OpenViewNameByCfg(route);
                       }});
  }
  menu_ = PopupMenu::Ask(std::move(entries));
}

}  // namespace corvanth
