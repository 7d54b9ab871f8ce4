#pragma once

#include <functional>

#include "features/login/server_choice.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// The login window's server lists: group tabs, the recommended page and the all-servers page.
// It works on the window's nodes and lives as long as they do.
class ServerPanel {
 public:
  // `on_done` runs when the player has chosen a server or closed the panel.
  ServerPanel(const LayoutNodes& nodes, ServerChoice& choice, std::function<void()> on_done);

  // Takes the list anew and turns to the recommended tab.
  void Reload();
  // Redraws the entries, and the chosen-server button.
  void Refresh();

 private:
  using ServerGrid = GridScroll<ServerListEntry>;

  ServerGrid& PlaceGrid(std::string_view placeholder, bool marks_choice);
  void DrawEntry(RenderNode& row, const ServerListEntry& server, bool marked) const;
  void SelectTabCallback(const ServerGroup& group);

  const LayoutNodes& nodes_;
  ServerChoice& choice_;
  std::function<void()> on_done_;
  ServerGroup shown_group_;
  Handle<ListView<ServerGroup>> select_server_list_;
  Handle<ServerGrid> recommond_server_list_;
  Handle<ServerGrid> last_server_list_;
  Handle<ServerGrid> all_server_list_;
};

}  // namespace corvanth
