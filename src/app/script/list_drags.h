#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/script/reach_controls.h"

namespace corvanth {

class Driver;
class ScreenScan;
class ViewCore;

// The lists of a window that a finger can scroll, and what of them has shown so far.
struct ListPages {
  ListPages(ScreenScan& scan, const ViewCore* view);

  std::vector<std::string> lists;
  std::set<std::string> shown;
  std::set<std::string> kinds;
  // By the list, how far the last page turned brought it.
  std::map<std::string, float> offsets;
};

// Drags lists as a finger does, a page at a time: from near one end of what shows to near the
// other, held still before letting go so that it does not fling. Each drag spends a tap.
class ListDrags {
 public:
  // A list is turned no further than that many pages.
  static constexpr int kPagesPerList = 12;

  ListDrags(Driver& driver, ScreenScan& scan, int& taps_left)
      : driver_(driver), scan_(scan), taps_left_(taps_left) {}

  // Drags the list a page on (`pages` 1) or back (-1), and says whether it moved.
  bool Drag(const std::string& path, int pages);
  void ToStart(const std::string& list);
  // Drags the control's list back to its start, then on a page at a time until the control shows.
  bool BringIntoView(const Control& control);
  // Brings the list's page into view, from where the page before left it if it still lies there,
  // and says whether that is further than the page before.
  bool TurnTo(const Control& page, std::map<std::string, float>& page_offsets);

 private:
  Driver& driver_;
  ScreenScan& scan_;
  int& taps_left_;
};

}  // namespace corvanth
