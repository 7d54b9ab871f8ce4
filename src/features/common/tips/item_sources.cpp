#include "features/common/tips/item_sources.h"

#include "base/text.h"
#include "features/common/tips/item_tip_parts.h"
#include "framework/language.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/popup_menu.h"

namespace corvanth {
namespace {

// After the tip's own buttons, before Take Off and Sell.
constexpr int kOrder = 70;

}  // namespace

ItemSources::ItemSources() {
  scope_ += ItemTipParts::AddAction(
      {"btn_get_way", Lang("Tip", "GetWay"), kOrder,
       [this](const TipItem& tip) { return !SourcesOf(*tip.config).empty(); },
       [this](const TipItem& tip) { Ask(*tip.config); }});
}

std::vector<const GetWayRow*> ItemSources::SourcesOf(const ItemConfig& config) const {
  std::vector<const GetWayRow*> sources;
  for (const int id : SplitInts(config.get_way, ",")) {
    const auto row = table_->get_way.find(id);
    if (row != table_->get_way.end()) sources.push_back(&row->second);
  }
  return sources;
}

void ItemSources::Ask(const ItemConfig& config) {
  std::vector<MenuEntry> entries;
  for (const GetWayRow* source : SourcesOf(config)) {
    entries.push_back({source->discription, [route = source->open_panel] {
                         FunOpen::Instance().OpenViewNameByCfg(route);
                       }});
  }
  menu_ = PopupMenu::Ask(std::move(entries));
}

}  // namespace corvanth
