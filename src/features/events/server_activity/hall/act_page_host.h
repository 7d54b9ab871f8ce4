#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "player/activity/operator_events.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Node;
struct ClientActivityRow;

// The pages of a window that hosts event pages (the events hall, the closed test's window), by
// client activity id. A page is made the first time its row is shown, through the event's own
// kind or the page class of its view type, and kept until the host is released; one is shown at
// a time, and switching only hides and shows.
class ActPageHost {
 public:
  // Hides the shown page unless it is the row's, then shows the row's page, made first when
  // needed, and refreshes it with kChangeIndex. False when nothing makes a page for the row.
  bool Show(const ClientActivityRow& row, OperatorEventHost& host, Node& content);
  // Refreshes the page shown.
  void Refresh(std::string_view flush_param = {}) const;
  // Deletes every page: the host is released.
  void Clear();

  OperatorEventPage* Current() const { return current_; }
  int Built() const { return built_; }

 private:
  static std::unique_ptr<OperatorEventPage> Make(const ClientActivityRow& row,
                                                 const OperatorPageArgs& args);

  std::map<int, std::unique_ptr<OperatorEventPage>> pages_;
  OperatorEventPage* current_ = nullptr;
  int built_ = 0;
};

// A window that hosts event pages: it keeps them, finds their row templates among the records of
// its own layout table, and closes when a page asks it to.
class ActHostWindow : public XuiBaseView, public OperatorEventHost {
 public:
  OperatorEventPage* GetCurView() const { return pages_.Current(); }
  int PagesBuilt() const { return pages_.Built(); }

  void CloseHost() override { Close(); }
  LayoutRef RowTemplate(std::string_view name) const override;

 protected:
  ActHostWindow(ViewSettings settings, std::string_view layout_table);

  ActPageHost pages_;

 private:
  std::string_view layout_table_;
};

}  // namespace corvanth
