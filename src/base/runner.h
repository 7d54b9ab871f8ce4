#pragma once

#include <functional>
#include <map>

#include "base/signal.h"
#include "base/singleton.h"

namespace corvanth {

// Calls its objects once a frame, smaller priorities first.
class Runner : public Singleton<Runner> {
 public:
  static constexpr int kDefaultPriority = 8;

  // `update` gets the frame time and the elapsed seconds, or takes no arguments.
  static Token AddRunObj(Listener<double, double> update, int priority = kDefaultPriority,
                         Origin origin = Origin::current());
  static void RemoveRunObj(Token& run_obj) { run_obj.Reset(); }

  void Update();

 private:
  std::map<int, Signal<double, double>> by_priority_;
};

}  // namespace corvanth
