/*
 * Shows a title and a description in a modal tip. SetContent stores both texts before opening, and
 * ShowIndexCallBack writes them into the layout, so they needn't wait for it to load.
 */
#include "features/bosses/lobby/boss_desc_tip.h"

#include "base/log.h"
#include "framework/constants/colors.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr int kTipPoints = 22;
BossDescTip* the_tip = nullptr;

}  // namespace

BossDescTip::BossDescTip()
    : XuiBaseView({.config_tab = {{"boss_cross_ui_cfg", "layout_boss_desc_tip"}},
                   .is_modal = true,
                   .is_any_click_close = true}) {
  if (the_tip != nullptr) {
    // A second tip is reported but not recorded; the first stays the registered one.
    ErrorLog("[BossDescTip] Attemp to create a singleton twice !");
    return;
  }
  the_tip = this;
}

BossDescTip::~BossDescTip() {
  // The test keeps an unrecorded second tip from clearing the first one's entry when it is
  // destroyed.
  if (the_tip == this) the_tip = nullptr;
}

void BossDescTip::SetContent(std::string content, std::string title) {
  content_ = std::move(content);
  title_ = std::move(title);
  Open();
}

void BossDescTip::ShowIndexCallBack(int) {
  Rich("rich_tip_desc").Set(HtmlTool::GetHtml(content_, COLOR3B::BLACK, kTipPoints));
  Rich("rich_tip_title").Set(HtmlTool::GetHtml(title_, COLOR3B::BLACK, kTipPoints));
}

// A tap can close the tip before its layout has loaded: then there is nothing to clear.
void BossDescTip::CloseCallBack(CloseReason) {
  if (!IsLoaded()) return;
  Rich("rich_tip_desc").Set("");
  Rich("rich_tip_title").Set("");
}

}  // namespace corvanth
