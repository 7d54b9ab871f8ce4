#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

class ViewCore;

// The list of everything that the tour opens and photographs. A controller adds its windows:
//   scope_ += Tour::Add(view_);
//   scope_ += Tour::Add(reward_view_, [this] { OpenReward(data_.FirstReward()); });
class Tour : public Singleton<Tour> {
 public:
  struct Stop {
    std::function<void()> open;
    Handle<ViewCore> view;  // Empty for a stop that is not a window.
    // For a window whose entrance plays before it is all there: the seconds that it takes.
    double entrance_seconds = 0;
    // For a stop that is not a window: takes away what `open` put up, once it is photographed.
    std::function<void()> close = {};
  };

  // Under the window's name. `open` is for a window that needs data before it is worth seeing.
  static Token Add(ViewCore& view, std::function<void()> open = {}, double entrance_seconds = 0);
  static Token Add(std::string name, std::function<void()> open, double entrance_seconds = 0,
                   std::function<void()> close = {});

  std::vector<std::string> Names() const { return stops_.Keys(); }
  const Stop* Find(std::string_view name) const { return stops_.Find(name); }
  // The names of the windows that exist but have no stop.
  std::vector<std::string> Unlisted() const;

 private:
  Registry<std::string, Stop> stops_{"stops"};
};

}  // namespace corvanth
