#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "player/activity/operator_events.h"
#include "player/unlock/route.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {

class ServerActivityData;
class Sprite;
struct ClientActivityRow;

// The plain page of the events hall: its own nodes under the hall's content node, shown and hidden
// as its button is chosen. The nodes go with the content node, not with the page.
class ActBaseView : public OperatorEventPage, public LayoutNodes {
 public:
  void SetVisible(bool visible) override;
  virtual void RefreshData() {}

 protected:
  ActBaseView(const OperatorPageArgs& args);
  // Generates the record under the content node at the order act_id + 100.
  Node& Generate(const LayoutRef& record);
  // A big painting behind the page, where its ph_desc_ptr lies.
  void AddPainting(std::string_view name);
  Node* Root() const { return root_.Get(); }

  OperatorEventHost& view_;
  Node& content_;
  int act_id_ = 0;
  ServerActivityData& data_;

 private:
  Handle<Node> root_;
};

// The description page: a description, its lines and a button over the first painting, for the
// pages that show one reward or one offer.
class ActBaseDescView : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_act_desc_view";
  static constexpr std::string_view kPainting = "openserve_bg_1";

  explicit ActBaseDescView(const OperatorPageArgs& args);
};

// The list page: a description, a time line, a state line, a top button and a list, over a
// painting chosen by the activity.
class ActBaseListView : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_act_list_view";

  explicit ActBaseListView(const OperatorPageArgs& args);

  // The painting for the activity: the second for the four ranked events, else the first. A
  // page with a painting of its own passes it to the constructor instead.
  static std::string PaintingFor(int act_id);
  // A caption picture of the atlas at `path` over the page, where the list layout leaves room.
  Sprite& CreateActDesc(std::string_view path);

 protected:
  // A page whose own record adds to the list layout's nodes.
  ActBaseListView(const OperatorPageArgs& args, std::string_view layout);
  // One that keeps its own painting, whatever the activity.
  ActBaseListView(const OperatorPageArgs& args, std::string_view layout, std::string_view painting);
  // The fields of a "title#module#tab" text; the button shows the title, or hides without one.
  void BindTopButton(const std::string& top_btn);
  void OnClickTopButton() const;
  // What the window that the button opens is told besides its tab.
  virtual RouteParams TopButtonParams() const { return {}; }
  // The time line from the event's time left, and the state line from `current`.
  void RefreshTopLines(const ClientActivityRow& row, const std::string& current);

  std::vector<std::string> open_param_;
};

// The page that builds a layout record of its own by name, at the content node's origin, and
// writes the event's time range and description at its top when refreshed.
class ActBaseViewTwo : public OperatorEventPage, public LayoutNodes {
 public:
  static constexpr std::string_view kTimeSeparator = "----";

  explicit ActBaseViewTwo(const OperatorPageArgs& args);

  void SetVisible(bool visible) override;
  void RefreshView(std::string_view flush_param) override;
  // The lines that the layout has: version_act_time, start and end of the event's status, and
  // version_act_des, the row's description.
  void RefreshTopDesc();

 protected:
  // Builds the record and then InitView; without the record the page stays without nodes. The
  // shared record is not changed: the page's root is moved to the origin instead.
  void LoadView(std::string_view table, std::string_view record);
  virtual void InitView() {}
  Node* Root() const { return root_.Get(); }

  OperatorEventHost& view_;
  Node& parent_;
  int act_id_ = 0;
  ServerActivityData& data_;

 private:
  Handle<Node> root_;
};

}  // namespace corvanth
