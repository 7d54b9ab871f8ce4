/*
 * Builds the nine tabs of the achievement window and steers its two card tabs from outside.
 * OwnTabs ties every tab's index to a label, a page factory and a layout, and the models given to
 * the constructor reach their pages by reference, so they have to outlive the window. To have a
 * certain card shown, a caller leaves it in the card model's open_index and flushes with
 * kFlushAccordion; OnFlush then hands it to the card pages that exist.
 */
#include "features/growth/achievement/achievement_view.h"

#include "features/growth/achievement/achievement_ctrl.h"
#include "features/growth/achievement/achievement_page.h"
#include "features/growth/achievement/card_pages.h"
#include "features/growth/achievement/medal_page.h"
#include "features/growth/achievement/zodiac_pages.h"
#include "features/growth/runes/runes_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/remind/remind_id.h"

namespace corvanth {
namespace {

// The card group's decompose page is opened by nothing the player taps: it has no tab in the bar,
// and the tour and the console's route reach it.
TabSpec DecomposeTab(TabSpec tab) {
  tab.in_bar = false;
  return tab;
}

constexpr std::string_view kModule = "Achievement";
constexpr int kNoTab = 0;  // What the tab bar reads before any tab is chosen.

// The window's own TabGrop list serves two uses: entry 0 is the label of the achievement tab,
// which has no group, while entries 1, 2 and 3 name the medal, card and zodiac groups.
std::vector<TabSpec> OwnTabs(AchievementState& achievements, MedalState& medals,
                             CardCollectionState& cards, ZodiacState& zodiac) {
  const std::string zodiac_group = LangAt(kModule, "TabGrop", 3);
  // sub picks the label and counts from 0 within the group; index is the number by which the
  // window knows the tab.
  const auto zodiac_tab = [&](int index, PageFactory page, std::string_view root, int sub,
                              std::string_view dot) {
    return TabSpec{.index = index,
                   .label = LangAt("ShengXiao", "TabSub1", sub),
                   .group = zodiac_group,
                   .page = std::move(page),
                   .config_tab = {{"shengxiao_ui_cfg", std::string(root)}},
                   .remind_id = std::string(dot)};
  };
  const std::string card_group = LangAt(kModule, "TabGrop", 2);
  const auto card_tab = [&](int index, PageFactory page, std::string_view root, int sub,
                            std::string_view dot) {
    return TabSpec{.index = index,
                   .label = LangAt("HeShenLuoShu", "TabGrop", sub),
                   .group = card_group,
                   .page = std::move(page),
                   .config_tab = {{"heshenluoshu_ui_cfg", std::string(root)}},
                   .remind_id = std::string(dot)};
  };
  // std::ref keeps the factories from copying the models, since the pages must read the same state
  // that later messages change. The decompose page comes from the runes feature and is given no
  // model here.
  return {TabSpec{.index = AchievementView::CJ,
                  .label = LangAt(kModule, "TabGrop", 0),
                  .page = PageOf<AchievementPage>(std::ref(achievements)),
                  .config_tab = {{"achievement_ui_cfg", "layout_achievement"}},
                  .remind_id = std::string(RemindId::achievement)},
          TabSpec{.index = AchievementView::XZSX,
                  .label = LangAt("XunZhang", "TabGrop", 0),
                  .group = LangAt(kModule, "TabGrop", 1),
                  .page = PageOf<MedalPage>(std::ref(medals)),
                  .config_tab = {{"xunzhang_ui_cfg", "layout_xunzhang"}},
                  .remind_id = std::string(RemindId::xunzhang_up)},
          card_tab(AchievementView::HSMV, PageOf<CardMainPage>(std::ref(cards)),
                   "layout_heshenluoshu_main", 0, RemindId::heshenluoshu_suit),
          card_tab(AchievementView::HSUP, PageOf<CardUpgradePage>(std::ref(cards)),
                   "layout_heshenluoshu_upgrade", 1, RemindId::heshenluoshu_upgrade),
          DecomposeTab(card_tab(AchievementView::HSFJ, runes::CardDecomposePage(),
                                "layout_heshenluoshu_fenjie", 2, "")),
          zodiac_tab(AchievementView::SX, PageOf<ZodiacLevelsPage>(std::ref(zodiac)),
                     "layout_shengxiao_levels", 0, RemindId::shengxiao),
          zodiac_tab(AchievementView::SXZB, PageOf<ZodiacEquipPage>(std::ref(zodiac)),
                     "layout_shengxiao_equip", 1, RemindId::shengxiao_equip),
          zodiac_tab(AchievementView::SXXH, PageOf<ZodiacStarSoulPage>(std::ref(zodiac)),
                     "layout_shengxiao_starsoul", 2, RemindId::shengxiao_starsoul),
          zodiac_tab(AchievementView::SXXB, PageOf<ZodiacLotteryPage>(std::ref(zodiac)),
                     "layout_shengxiao_xunbao", 3, RemindId::shengxiao_xunbao)};
}

}  // namespace

// The base is built before cards_, so the tab list is made from the parameters and not from the
// member. Of the four models only the cards are kept, for OnFlush.
AchievementView::AchievementView(AchievementState& achievements, MedalState& medals,
                                 CardCollectionState& cards, ZodiacState& zodiac)
    : TabbedView({.view_name = std::string(GuideModuleName::Achievement),
                  .title = Lang(kModule, "Title"),
                  .texture_path_list = {"res/xui/achievement.png", "res/xui/xunzhang.png",
                                        "res/xui/heshenluoshu.png", "res/xui/shengxiao.png",
                                        "res/xui/role.png"},
                  .def_index = CJ},
                 OwnTabs(achievements, medals, cards, zodiac)),
      cards_(cards) {}

AchievementView::~AchievementView() = default;

void AchievementView::LoadCallBack(int, int loaded_times) {
  // The title belongs to the whole window, so later loads must not add another.
  if (loaded_times <= 1) CreateTopTitle(ResPath::GetAchievementPath("t_achievement"));
}

// Every tab shown asks for the lottery's history, when the role could pay ten draws. The decompose
// page has no tab of its own, so no tab stays lit while it shows.
void AchievementView::ShowIndexCallBack(int index) {
  AchievementCtrl::Instance().AskZodiacRecordIfRich();
  if (Tabbar* tabbar = GetTabbar(); tabbar && index == HSFJ) tabbar->ChangeToIndex(kNoTab);
}

void AchievementView::SetDataHeShenLuoShuAccordion() {
  // The decompose page is left out, as it comes from another feature. A tab not built yet needs
  // nothing here: its dots are set when it shows.
  for (int tab : {HSMV, HSUP}) {
    if (CardSuitPage* page = FindPage<CardSuitPage>(tab)) page->FlushAccordionListRemind();
  }
}

// Acted on whatever tab shows; a card tab never built selects nothing.
void AchievementView::OnFlush(const FlushRequests& requests, int index) {
  // open_index is read but not cleared, so a second flush of this kind selects the same card
  // again. A flush aimed at a single tab is ignored even if it carries the request.
  if (index != kEveryTab || !requests.Has(kFlushAccordion) || !cards_.open_index) return;
  // The tuple runs suit, book, slot, each from 1: slot 4 of suit 2 in book 0 is {3, 1, 5}, which
  // opens child 3 of group 1 and takes card 5.
  const auto [child, tree, card] = *cards_.open_index;
  for (int tab : {HSMV, HSUP}) {
    CardSuitPage* page = FindPage<CardSuitPage>(tab);
    if (!page) continue;
    // The suit goes first, because the card's position counts within the grid of the chosen suit.
    page->SetSelectItemToTop(child, tree);
    page->SelectItemByIndex(card);
  }
}

}  // namespace corvanth
