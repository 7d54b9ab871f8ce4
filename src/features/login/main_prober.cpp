/*
 * Turns progress steps into tab-separated lines, sent to the debug log by name and to listeners in
 * full.
 */
#include "features/login/main_prober.h"

#include "base/log.h"
#include "base/text.h"

namespace corvanth {

std::string MainProber::UserIdOf(std::string_view plat_name) {
  constexpr int kPrefixLength = 4;
  if (CharacterCount(plat_name) <= kPrefixLength) return std::string(plat_name);
  // The prefix is counted in characters but cut by its size in bytes, so a multi-byte character is
  // not split.
  return std::string(plat_name.substr(FirstCharacters(plat_name, kPrefixLength).size()));
}

void MainProber::Report(std::string name, Details details) const {
  DebugLog("[MainProber] %s", name);
  for (const FormatArg& detail : details) name += Format("\t%s", detail);
  on_report.Emit(name);
}

}  // namespace corvanth
