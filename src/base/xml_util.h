#pragma once

#include <string>
#include <string_view>

namespace corvanth::XmlUtil {

// The text with the content of every <tag>...</tag> replaced by `value`; a lone <tag/> gets
// `value` as its content. The tags themselves stay, for the rich text to drop. `value` goes in
// as it is: escape other players' words before.
std::string RelaceTagContent(std::string_view text, std::string_view tag, std::string_view value);

}  // namespace corvanth::XmlUtil
