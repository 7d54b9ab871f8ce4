#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/seam.h"
#include "base/singleton.h"
#include "ui/layout/layout_ref.h"

namespace corvanth {

class Node;

// The window that shows event pages: the events hall, or another window that hosts its pages.
class OperatorEventHost {
 public:
  virtual ~OperatorEventHost() = default;
  // A page that sends the player to another window closes its host first.
  virtual void CloseHost() = 0;
  // A row template of the host's layouts, such as "ph_rewardlist_render", by name.
  virtual LayoutRef RowTemplate(std::string_view name) const = 0;
};

// One event's page, made inside its host's content area when its button is first chosen, and kept,
// shown or hidden, until the host is released.
class OperatorEventPage {
 public:
  static constexpr std::string_view kChangeIndex = "change_index";

  virtual ~OperatorEventPage() = default;
  virtual void SetVisible(bool visible) = 0;
  // kChangeIndex right after the player switched to the page; empty for a refresh of its data.
  virtual void RefreshView(std::string_view /*flush_param*/) {}
};

struct OperatorPageArgs {
  OperatorEventHost& host;
  Node& content;
  int act_id = 0;  // The client activity id of the button.
};

using OperatorPageMaker =
    std::function<std::unique_ptr<OperatorEventPage>(const OperatorPageArgs& args)>;

// What one kind of operator event shows, filled by the event from its own folder, in its
// controller's constructor. The hubs that show events (the events hall's buttons and pages, the
// HUD's icons, the red dots) read only this, so an event never edits them.
struct OperatorEventKind {
  // The record: whether the server's last word says the event runs.
  std::function<bool()> is_open;
  // Its own page, made when its button is first chosen; without one, the page of its view type.
  OperatorPageMaker make_page;
  // The HUD icon that leads to it, by the icon's name; empty for none.
  std::string icon;
  // The red dot counted on its button and icon; empty for none.
  std::string remind_id;
  // The count on its own button, where events that share one red dot claim apart; empty to show
  // the red dot's count.
  std::function<int()> remind_num;
  int classify = 0;     // The group of buttons it is listed in.
  std::string picture;  // The hall's banner beside its page; empty for none.
};

// The registry of operator events, by client activity id. It lives before any controller.
class OperatorEvents : public Singleton<OperatorEvents> {
 public:
  Registry<int, OperatorEventKind> kinds{"operator_event_kinds"};
  // The page classes by the view_type of a client activity row. Each page family adds its own.
  Registry<int, OperatorPageMaker> pages{"operator_event_pages"};

  // The ids of the events that run now, of one group, in id order.
  std::vector<int> OpenIds(int classify) const {
    std::vector<int> ids;
    for (const int id : kinds.Keys()) {
      const OperatorEventKind* kind = kinds.Find(id);
      if (kind->classify == classify && kind->is_open && kind->is_open()) ids.push_back(id);
    }
    return ids;
  }
};

}  // namespace corvanth
