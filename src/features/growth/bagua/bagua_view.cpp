/*
 * Sets up the trigram window: its title, its textures and the three tabs it owns, each bound to
 * one page class and one layout. TabbedView hosts the pages, and all three work on the same
 * BaguaData. Calls meant for a page pass through the window, which looks the page up by tab index
 * each time and drops the call when there is none.
 */
#include "features/growth/bagua/bagua_view.h"

#include "features/growth/bagua/bagua_board_page.h"
#include "features/growth/bagua/bagua_ctrl.h"
#include "features/growth/bagua/bagua_exchange_page.h"
#include "features/growth/bagua/bagua_hunt_page.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/remind/remind_id.h"
#include "ui/controls/alert.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "BAGUA";
constexpr std::string_view kLayouts = "bagua_ui_cfg";

// Built as a plain list for the base constructor. The data goes in through std::ref, so the pages
// share the one object instead of each getting a copy.
std::vector<TabSpec> OwnTabs(BaguaData& data) {
  const std::string group = LangAt(kModule, "TabGrop", 0);
  // Labels are picked by distance from GUAPAN, which takes entry 0, so the order of the TabSub1
  // texts has to follow the tab indexes.
  const auto tab = [&](int index, PageFactory page, std::string_view root, std::string_view dot) {
    return TabSpec{.index = index,
                   .label = LangAt(kModule, "TabSub1", index - BaguaView::GUAPAN),
                   .group = group,
                   .page = std::move(page),
                   .config_tab = {{std::string(kLayouts), std::string(root)}},
                   .remind_id = std::string(dot)};
  };
  return {tab(BaguaView::GUAPAN, PageOf<BaguaBoardPage>(std::ref(data)), "layout_guapan",
              RemindId::bagua_guapanTab1),
          tab(BaguaView::XUNGUA, PageOf<BaguaHuntPage>(std::ref(data)), "layout_xungua",
              RemindId::bagua_xunguaTab2),
          tab(BaguaView::DUIHUAN, PageOf<BaguaExchangePage>(std::ref(data)), "layout_duihuan", "")};
}

}  // namespace

// The base is constructed before data_, so OwnTabs has to be given the parameter and not the
// member. The view keeps only a reference, and the data must outlive it.
BaguaView::BaguaView(BaguaData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::BaGua),
                  .title = Lang(kModule, "Title"),
                  // The atlases of every tab the window hosts, its own and the plugged-in ones.
                  .texture_path_list = {"res/xui/bagua.png", "res/xui/symbol_ghost.png",
                                        "res/xui/magicbook.png", "res/xui/midian.png",
                                        "res/xui/tianxiang.png", "res/xui/daojianshenyu.png",
                                        "res/xui/daojianshenyu_card.png"},
                  .def_index = GUAPAN},
                 OwnTabs(data)),
      data_(data) {}

BaguaView::~BaguaView() = default;

void BaguaView::LoadCallBack(int, int loaded_times) {
  // Later loads skip this, or each would add another title.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetBaGuaPath("shendao_title"));
}

void BaguaView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// The token is kept until the window closes, so a question left unanswered doesn't outlast the
// page that asked it. An empty text is replaced, so the dialog never comes up blank.
void BaguaView::OpenAlert(std::string text, std::function<void()> on_ok) {
  if (text.empty()) text = "WARNING: not description.";
  UntilClose() += Alert::Ask({.text = std::move(text), .on_ok = std::move(on_ok)});
}

// The page is looked up on every call and not stored, so no pointer to a released page can be left
// behind here.
void BaguaView::ClearCellData(int index) {
  if (BaguaHuntPage* hunt = FindPage<BaguaHuntPage>(XUNGUA)) hunt->ClearCellData(index);
}

void BaguaView::CancleSelectCurCell() {
  if (BaguaHuntPage* hunt = FindPage<BaguaHuntPage>(XUNGUA)) hunt->CancleSelectCurCell();
}

void BaguaView::DisplayDingGuaEfct() {
  if (BaguaBoardPage* board = FindPage<BaguaBoardPage>(GUAPAN)) board->DisplayDingGuaEfct();
}

}  // namespace corvanth
