/*
 * Logs and then aborts when an empty Handle is dereferenced.
 */
#include "base/handle.h"

#include <cstdlib>

#include "base/log.h"

namespace corvanth::handle_detail {

void ReportEmpty() {
  ErrorLog("[Handle] followed after its object was gone");
  std::abort();
}

}  // namespace corvanth::handle_detail
