#pragma once

#include <functional>

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

// Where the activity features meet neighbours that come later: cross servers, the activity hall,
// the open-server events. Every answer is neutral until its feature plugs in. The registry owns it.
class ActivitySeams : public Singleton<ActivitySeams> {
 public:
  // ---- Cross servers ----

  // Whether the type is one of the activities played on a cross server.
  Seam<bool(int activity_type)> is_cross_server_kind{"is_cross_server_kind"};
  // The activity of the last hop to a cross server; 0 before any.
  Seam<int()> last_cross_type{"last_cross_type"};
  // Asks for the hop to the cross server that runs the activity.
  Seam<void(int activity_type, int param)> cross_start{"cross_start"};
  // Raised by the return from a cross server. While it is up, status messages open no entry card;
  // the activity controller lowers it two seconds after the last of them.
  bool back_from_cross_forbids_pop = false;

  // ---- Entry points ----

  // The activity hall's small entry card for an activity, and the hall shown at one.
  Seam<void(int activity_type)> open_hall_card{"open_hall_card"};
  Seam<void(int activity_type)> open_hall{"open_hall"};
  // An activity that is entered through a window of its own, by activity type.
  Registry<int, std::function<void()>> entry_windows{"entry_windows"};

  // ---- Events ----

  // The open-server reward book still holds rewards: its event stays open after it closes.
  Seam<bool()> open_server_book_has_rewards{"open_server_book_has_rewards"};

  // ---- Daily work ----

  // Prayers that the role has left today; the prayer shop answers it.
  Seam<int()> prayers_left{"prayers_left"};
};

}  // namespace corvanth
