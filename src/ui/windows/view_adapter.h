#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/controls/tabbar.h"
#include "ui/layout/layout_ref.h"

namespace corvanth {

class BaseView;

// Gives a BaseView lazy tabs: a tab's content is built when it is first selected, and calls meant
// for another tab wait for it. A tab of 1000 or more is a TabIndex value.
class ViewAdapter : public Trackable {
 public:
  ViewAdapter(BaseView& view, Tabbar& tabbar);

  // `layout_cfg` is built inside the window's node `holder`, and then `init` runs. The plain rule
  // looks the content up among the window's child layout records by name, turns that record into
  // an empty placeholder before the window is built, and logs when the window has no child records
  // or none of that name. Here the window names its holder node and hands over the content's own
  // layout, so there is nothing to look up: only a missing layout is logged.
  void AddDynamicCreateTabContent(int tab, std::string holder, LayoutRef layout_cfg,
                                  std::function<void()> init = {});

  // Wraps a function of a tab. Called while another is selected, it runs later: once, with the
  // last arguments. Calls that the tab's earlier wrappers left waiting are dropped.
  template <typename Function>
  auto AddDynamicFun(int tab, Function function) {
    ForgetDeferredCalls(tab);
    return [self = Handle<ViewAdapter>(this), tab, id = ++last_fun_id_, function](auto... args) {
      if (self) self->CallOrDefer(tab, id, [function, args...] { function(args...); });
    };
  }

  void CreateTabContent(int tab);
  void SelectTabAdapteCallback(int tab);

 private:
  struct DeferredCall {
    int fun_id = 0;
    std::function<void()> run;
  };
  struct Tab {
    std::string holder;
    LayoutRef layout_cfg;
    std::function<void()> init;
    bool is_content_created = false;
    std::vector<DeferredCall> cache_fun_list;
  };

  void CallOrDefer(int tab, int fun_id, std::function<void()> run);
  void ForgetDeferredCalls(int tab);

  BaseView& view_;
  Handle<Tabbar> tabbar_;
  std::map<int, Tab> tab_vo_list_;
  int last_fun_id_ = 0;
};

}  // namespace corvanth
