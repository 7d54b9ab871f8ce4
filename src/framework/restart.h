#pragma once

#include <utility>

#include "base/singleton.h"

namespace corvanth {

// A wish for a soft restart. The app grants it between frames, when none of the client is running.
class RestartRequest : public Singleton<RestartRequest> {
 public:
  void Raise() { raised_ = true; }
  // Whether a restart was asked for since the last call.
  bool Take() { return std::exchange(raised_, false); }

 private:
  bool raised_ = false;
};

// Starts the client again from its boot stage. The native data cache survives.
inline void ReStart() { RestartRequest::Instance().Raise(); }

}  // namespace corvanth
