#pragma once

#include <filesystem>
#include <string_view>

#include "app/script/driver.h"

namespace corvanth {

// Opens every stop of the tour whose name holds `filter`, and each of its tabs. With a folder, it
// writes one PNG for each and a contact sheet. It fails on an error log, on a window that has no
// stop or does not open, and on text that overflows its box.
Result<> RunTour(Driver& driver, const std::filesystem::path& folder, std::string_view filter = {});

}  // namespace corvanth
