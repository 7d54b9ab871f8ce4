/*
 * Rewrites tag contents by plain text search in one pass from left to right, so a tag with
 * attributes or spaces does not match.
 */
#include "base/xml_util.h"

namespace corvanth::XmlUtil {

std::string RelaceTagContent(std::string_view text, std::string_view tag, std::string_view value) {
  if (tag.empty()) return std::string(text);
  const std::string open = "<" + std::string(tag) + ">";
  const std::string close = "</" + std::string(tag) + ">";
  const std::string lone = "<" + std::string(tag) + "/>";
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t opens = text.find(open, at);
    const size_t alone = text.find(lone, at);
    if (opens == std::string_view::npos && alone == std::string_view::npos) break;
    // npos is the largest size_t, so a form that was not found loses this comparison.
    if (alone < opens) {
      out.append(text.substr(at, alone - at)).append(open).append(value).append(close);
      at = alone + lone.size();
      continue;
    }
    const size_t closes = text.find(close, opens + open.size());
    if (closes == std::string_view::npos) break;  // An unclosed tag is left as it stands.
    out.append(text.substr(at, opens - at)).append(open).append(value).append(close);
    // Resuming after the close tag means that tags inside `value` are not replaced in turn.
    at = closes + close.size();
  }
  out.append(text.substr(at));
  return out;
}

}  // namespace corvanth::XmlUtil
