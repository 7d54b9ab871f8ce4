#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "support/client_fixture.h"
#include "support/pictures.h"
#include "ui/widgets/button.h"

namespace corvanth {

// A page of the events hall, opened by its button among the opening week's, as the player does.
class HallPageTest : public PracticeTest {
 protected:
  static constexpr int kOpeningWeek = 1;  // The hall's group of buttons while the week runs.
  static constexpr std::string_view kHall = "ActOpenServerView";

  static ServerActivityData& Data() { return ServerActivityData::Instance(); }
  static std::string InHall(std::string_view node) {
    return std::string(kHall) + "/" + std::string(node);
  }

  // The page's place among the opening week's buttons; 0 while it is not listed.
  static int PlaceOf(int act_id) {
    int place = 0;
    for (const ClientActivityRow& row : Data().GetShowOpenActList()) {
      if (row.classify != kOpeningWeek) continue;
      ++place;
      if (row.id == act_id) return place;
    }
    return 0;
  }

  void OpenAt(int act_id) {
    ASSERT_TRUE(WaitFor([&] { return PlaceOf(act_id) > 0; }, 5)) << act_id << " is not listed";
    const std::string title = Data().GetClientActCfg(act_id)->act_name;
    ServerActivityCtrl::Instance().server_activity_view().SelectHandler(PlaceOf(act_id));
    Play("route open_server");
    // A page names its event on its title plate, in words or as the event's word picture.
    const std::string label = InHall("label_title_name");
    ASSERT_TRUE(WaitFor(
        [&] {
          return (IsShown(label) && TextOf(label) == title) ||
                 (Shown<OperatorEventPage>() && IsShown(InHall("img_title")));
        },
        5));
    Wait(0.5);
  }

  static const PushButton& ButtonAt(std::string_view name) {
    return *static_cast<const PushButton*>(FindNode(InHall(name)));
  }

  template <typename Page>
  static Page* Shown() {
    return dynamic_cast<Page*>(ServerActivityCtrl::Instance().server_activity_view().GetCurView());
  }
};

}  // namespace corvanth
