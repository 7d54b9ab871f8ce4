#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

class Node;

// One event's page in the events hall, made inside the hall's content area.
class OperatorEventPage {
 public:
  virtual ~OperatorEventPage() = default;
  // The hall passes on what its controller was asked to redraw.
  virtual void RefreshView(int /*param*/) {}
};

// What one kind of operator event shows, filled by the event from its own folder, in its
// controller's constructor. The hubs that show events (the events hall's buttons and pages, the
// HUD's icons, the red dots) read only this, so an event never edits them.
struct OperatorEventKind {
  // The record: whether the server's last word says the event runs.
  std::function<bool()> is_open;
  // The page, made when its button is first chosen.
  std::function<std::unique_ptr<OperatorEventPage>(Node& content)> make_page;
  // The HUD icon that leads to it, by the icon's name; empty for none.
  std::string icon;
  // The red dot counted on its button and icon; empty for none.
  std::string remind_id;
  int classify = 0;     // The group of buttons it is listed in.
  std::string picture;  // The hall's banner beside its page; empty for none.
};

// The registry of operator events, by client activity id. It lives before any controller.
class OperatorEvents : public Singleton<OperatorEvents> {
 public:
  Registry<int, OperatorEventKind> kinds{"operator_event_kinds"};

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
