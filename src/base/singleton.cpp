/*
 * Logs misuse of singletons: using a missing one ends the program, while making a second is only
 * reported.
 */
#include "base/singleton.h"

#include <cstdlib>

#include "base/log.h"
#include "base/type_name.h"

namespace corvanth::singleton_detail {

void ReportMissing(const std::type_info& type) {
  ErrorLog("[%s] used while it does not exist: check the order of creation", TypeName(type));
  std::abort();
}

void ReportSecond(const std::type_info& type) {
  ErrorLog("[%s] attempt to create singleton twice!", TypeName(type));
}

// Passed as an argument, so a percent sign in the line is not read as a format.
void ReportSecond(const char* line) { ErrorLog("%s", line); }

}  // namespace corvanth::singleton_detail
