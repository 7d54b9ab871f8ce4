/*
 * Builds the tabbed cosmetics window from one spec per tab, then dresses it when its layout first
 * loads. The pages do the work inside the tabs; this class only ties each page to its index,
 * label, layout and red dot.
 */
#include "features/social/cosmetics/chat_win_view.h"

#include "features/social/cosmetics/big_face_page.h"
#include "features/social/cosmetics/bubble_page.h"
#include "features/social/cosmetics/chat_win_ctrl.h"
#include "features/social/cosmetics/gold_text_page.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/remind/remind_id.h"

namespace corvanth {
namespace {

using namespace ChatWinViewIndex;

constexpr std::string_view kTabPicture = "toggle_115";

// The index picks the label from the language table as well as placing the tab, so a new tab needs
// a label under that same index.
template <typename Page>
TabSpec Tab(int index, std::string layout, std::string_view remind_id) {
  return {.index = index,
          .label = LangAt("ChatWin", "TabGroup", index),
          .page = PageOf<Page>(),
          .config_tab = {{"chat_win_ui_cfg", std::move(layout)}},
          .remind_id = std::string(remind_id)};
}

}  // namespace

// Opens on the gold text tab unless told otherwise. Each red dot id must belong to the page beside
// it, or the dot would point the player to the wrong tab.
ChatWinView::ChatWinView()
    : TabbedView({.view_name = std::string(GuideModuleName::ChatWinView),
                  .title = Lang("ChatWin", "Title"),
                  .texture_path_list = {"res/xui/tuhaojin.png", "res/xui/chat.png",
                                        "res/xui/expression.png", "res/xui/redenvelopes.png"},
                  .def_index = TUHAOJIN},
                 {Tab<GoldTextPage>(TUHAOJIN, "layout_gold_text", RemindId::face_tuhaojin),
                  Tab<BigFacePage>(BIGFACECHAT, "layout_big_faces", RemindId::face_big_face),
                  Tab<BubblePage>(BUBBLE, "layout_bubbles", RemindId::face_bubble)}) {}

void ChatWinView::LoadCallBack(int, int loaded_times) {
  // Only the first load makes the title and sets the tab picture; later calls leave both alone.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetTuHaoJinPath("t_cool_chat"));
  if (Tabbar* tabbar = GetTabbar()) tabbar->SetToggleImage(ResPath::GetCommon(kTabPicture));
}

}  // namespace corvanth
