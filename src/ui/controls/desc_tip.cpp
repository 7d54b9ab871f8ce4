/*
 * One shared tip serves every caller: SetContent replaces its text and title, and OnFlush draws
 * them.
 */
#include "ui/controls/desc_tip.h"

#include "framework/language.h"
#include "ui/controls/dialog_settings.h"

namespace corvanth {

DescTip::DescTip() : XuiBaseView(DialogSettings("", "layout_desc_tip")) {}

void DescTip::SetContent(std::string content, std::string title) {
  DescTip& tip = Instance();
  tip.content_ = std::move(content);
  tip.SetTitle(title.empty() ? Lang("Common", "Rules") : std::move(title));
  tip.Open();
  tip.Flush();
}

void DescTip::CloseIfShowing(std::string_view content) {
  DescTip* tip = TryInstance();
  // Compares the text, so a caller cannot close a tip that another has since refilled.
  if (tip && tip->IsOpen() && tip->content_ == content) tip->Close(CloseReason::kSystem);
}

void DescTip::OnFlush(const FlushRequests&, int) {
  Rich("rich_desc").Set(content_);
  Arrange("scroll_desc");
  // The scroll position may be left over from the previous text.
  Scroll("scroll_desc").JumpToTop();
}

}  // namespace corvanth
