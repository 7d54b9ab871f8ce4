#include "ui/windows/view_adapter.h"

#include "base/log.h"
#include "base/maths.h"
#include "ui/layout/xui.h"
#include "ui/windows/base_view.h"

namespace corvanth {
namespace {

int WindowTab(int tab) {
  constexpr int kTabIndexUnit = 1000;
  return tab >= kTabIndexUnit ? tab / kTabIndexUnit : tab;
}

}  // namespace

ViewAdapter::ViewAdapter(BaseView& view, Tabbar& tabbar) : view_(view), tabbar_(tabbar) {
  tabbar.SetAdapteCallBack([self = Handle<ViewAdapter>(this)](int tab) {
    if (self) self->SelectTabAdapteCallback(tab);
  });
}

void ViewAdapter::AddDynamicCreateTabContent(int tab, std::string holder, LayoutRef layout_cfg,
                                             std::function<void()> init) {
  if (!layout_cfg) {
    return ErrorLog(
        "ViewAdapter:AddDynamicCreateTab error, not layout_cfg！！！！！！！！！！！！");
  }
  Tab& record = tab_vo_list_[WindowTab(tab)];
  record.holder = std::move(holder);
  record.layout_cfg = std::move(layout_cfg);
  record.init = std::move(init);
  record.is_content_created = false;
}

void ViewAdapter::CreateTabContent(int tab) {
  Tab* record = Find(tab_vo_list_, tab);
  if (!record || !record->layout_cfg || std::exchange(record->is_content_created, true)) return;
  XUI::GeneratorUI(record->layout_cfg, view_.GetNode(record->holder), view_);
  if (record->init) record->init();
}

void ViewAdapter::SelectTabAdapteCallback(int tab) {
  CreateTabContent(tab);
  for (const DeferredCall& call : std::exchange(tab_vo_list_[tab].cache_fun_list, {})) call.run();
}

void ViewAdapter::ForgetDeferredCalls(int tab) {
  tab_vo_list_[WindowTab(tab)].cache_fun_list.clear();
}

void ViewAdapter::CallOrDefer(int tab, int fun_id, std::function<void()> run) {
  tab = WindowTab(tab);
  // A window whose tab bar has gone counts as showing tab 0. The plain rule would fall back to the
  // window's radio buttons before that; this adapter follows only the bar it was built with, since
  // only a bar calls it back on a selection: calls read from radio buttons could run, but calls
  // waiting for their tab would never be replayed.
  const int current = tabbar_ ? tabbar_->GetCurSelectIndex() : 0;
  if (current == tab) {
    CreateTabContent(tab);
    return run();
  }
  std::vector<DeferredCall>& calls = tab_vo_list_[tab].cache_fun_list;
  if (DeferredCall* earlier = FindBy(calls, &DeferredCall::fun_id, fun_id)) {
    earlier->run = std::move(run);
  } else {
    calls.push_back({fun_id, std::move(run)});
  }
}

}  // namespace corvanth
