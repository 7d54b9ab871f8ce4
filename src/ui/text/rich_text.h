#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/text/markup.h"
#include "ui/widgets/theme.h"

namespace corvanth {

struct RichPiece;

// Text in several colours and sizes with pictures and links (see markup.h), laid out at once.
// Its anchor starts at the top left, and its content size follows the text until it has a box.
class RichText : public Node {
 public:
  explicit RichText(std::string_view markup = {}, const TextStyle& style = Theme::Font("rich"));

  void Set(std::string_view markup, const RichOptions& options = {});
  // The style of words that no tag changes.
  void SetStyle(const TextStyle& style);
  const TextStyle& Style() const { return style_; }
  // Wraps to the width and fixes the content size. A length of 0 follows the text.
  void SetBox(Size box);
  void SetAlign(HAlign horizontal, VAlign vertical = VAlign::kTop);
  void SetHAlign(HAlign horizontal) { SetAlign(horizontal, vertical_); }
  // 0 sets no limit.
  void SetMaxLines(int lines);
  // Runs with the target of a tapped {link;target;words} or <a href='target'>.
  void SetOnLink(std::function<void(const std::string& target)> on_link);

  // The room that the words really take.
  Size TextSize() const { return text_size_; }
  int LineCount() const { return line_count_; }
  bool WasCut() const { return was_cut_; }

  std::string ShownText() const override;
  bool TextOverflows() const override;

 protected:
  void OnResize() override;

 private:
  void Parse();
  void Rebuild();
  void AddPiece(RichPiece& piece, Vec2 corner);

  Node* pieces_;
  std::string markup_;
  RichOptions options_;
  TextStyle style_;
  RichRuns runs_;
  Size box_;
  Size text_size_;
  HAlign horizontal_ = HAlign::kLeft;
  VAlign vertical_ = VAlign::kTop;
  int max_lines_ = 0;
  int line_count_ = 0;
  bool was_cut_ = false;
  bool rebuilding_ = false;
  std::function<void(const std::string&)> on_link_;
};

namespace RichTextUtil {

// Set, with another default size or colour.
void ParseRichText(RichText& node, std::string_view markup, std::optional<float> font_size = {},
                   std::optional<Color> color = {}, const RichOptions& options = {});

}  // namespace RichTextUtil

namespace HtmlTextUtil {

inline void SetString(RichText& node, std::string_view markup) { node.Set(markup); }

}  // namespace HtmlTextUtil
}  // namespace corvanth
