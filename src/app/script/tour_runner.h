#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "app/script/driver.h"

namespace corvanth {

// A share of the tour's stops, so that shares can run side by side: the stops are dealt round, in
// order, into `shares` hands, and the one numbered `share` (from 0) is taken.
struct TourShare {
  int share = 0;
  int shares = 1;
};

// Opens every stop of the tour's share whose name holds `filter`, and each of its tabs. With a
// folder, it writes one PNG for each and a contact sheet. It fails on an error log, on a window
// that has no stop or does not open, on text that overflows its box, and on words off their boxes.
// `known` lists such findings that wait to be mended, one a line as the tour writes them but
// without the words in quotes: they are no fault, but one that no longer occurs is, so that the
// list only shrinks.
Result<> RunTour(Driver& driver, const std::filesystem::path& folder, std::string_view filter = {},
                 TourShare share = {}, const std::set<std::string>& known = {});

}  // namespace corvanth
