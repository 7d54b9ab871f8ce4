#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/text/rich_run.h"

// The two markups, which one text may mix:
//   {wordcolor;1eff00;words} {face;04} {link;target;words} {image;picture;height} and RichTags
//   <font color='#1eff00' size='22'> <b> <u> <a href='target'> <br> <img src='picture'> &lt;
// What is malformed shows as it was written.

namespace corvanth {

RichRuns ParseMarkup(std::string_view markup, const TextStyle& style,
                     const RichOptions& options = {});
// The words alone, for a place that cannot show rich text.
std::string PlainTextOf(std::string_view markup);

// Makes a name or another player's words show as they are wherever they stand in markup, even as a
// tag's field. The result is only for rich text: it holds private-use characters.
std::string EscapeMarkup(std::string_view text);
std::string UnescapeMarkup(std::string_view text);

// "{wordcolor;rrggbb;markup}"
std::string Colored(std::string_view markup, Color color);

namespace HtmlTool {

std::string GetHtml(std::string_view markup, Color color, std::optional<int> font_size = {});

}  // namespace HtmlTool
}  // namespace corvanth
