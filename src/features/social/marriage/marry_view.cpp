/*
 * Builds the marriage window from its tab list and decorates the shared frame once, on the first
 * load. The tab's page gets the same MarryData as the frame, which handles what concerns the
 * window as a whole: a change of lover flushes the open tabs, and showing a tab switches automatic
 * buying off. A booking made by the lover comes in through OpenYuYueTips, which turns a slot
 * number into a question and sends the answer through MarryCtrl.
 */
#include "features/social/marriage/marry_view.h"

#include "features/social/marriage/jie_hun_page.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "ui/controls/alert.h"
#include "ui/controls/tabbar.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr std::string_view kLayouts = "marry_ui_cfg";
constexpr std::string_view kTabPicture = "btn_153";
constexpr float kTabGap = 5;

// An empty TabGrop list yields an empty label, because front() on an empty vector is undefined.
// std::ref hands the page a reference instead of a copy, so the data must outlive the page.
std::vector<TabSpec> MarryTabs(MarryData& data) {
  const std::vector<std::string> names = LangList(kModule, "TabGrop");
  return {{.index = MARRY_TAB_TYPE::JH,
           .label = names.empty() ? std::string() : names.front(),
           .page = PageOf<JieHunPage>(std::ref(data)),
           .config_tab = {{std::string(kLayouts), "layout_jiehun"}},
           .remind_id = std::string(RemindId::marry_wedding)}};
}

}  // namespace

MarryView::MarryView(MarryData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::Marry),
                  .title = Lang(kModule, "Title"),
                  .texture_path_list = {"res/xui/marry.png", "res/xui/equipment.png",
                                        "res/xui/mainui.png", "res/xui/baby.png",
                                        "res/xui/xunzhang.png", "res/xui/fairy_tree.png"},
                  .def_index = MARRY_TAB_TYPE::JH},
                 MarryTabs(data)),
      data_(data) {}

void MarryView::LoadCallBack(int, int loaded_times) {
  // Later loads stop here; otherwise the title and the lover subscription would be added again.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetMarryResPath("marry_title_1"));
  if (Tabbar* bar = GetTabbar()) {
    bar->SetToggleImage(ResPath::GetCommon(kTabPicture));
    bar->SetSpaceInterval(kTabGap);
    bar->SetTitleColors(COLOR3B::LIGHT_BROWN, COLOR3B::WHITE);
  }
  // A new lover redraws every tab: the shown one at once, the others when they show.
  UntilRelease() += RoleData::Instance().NotifyAttrChange(&RoleVo::lover_uid, [this] {
    for (const int tab : OpenTabs()) Flush(tab);
  });
}

// Every tab shown starts its purchases afresh: nothing is bought unasked.
void MarryView::ShowIndexCallBack(int) { QuickBuy::SetAutoBuyFlag(false); }

void MarryView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  AudioManager::Instance().PlayOtherEffect(&AudioOtherRow::Marry, AudioInterval::Ui);
}

// The question's token is dropped with the window.
void MarryView::ReleaseCallBack() { yuyue_alert_.Reset(); }

// Each request gets its own words and answer: the slot named is the slot agreed to.
void MarryView::OpenYuYueTips(int seq) {
  // The row is needed for the question's text, so an unknown number asks nothing.
  const WeddingSlotRow* slot = data_.GetYuYueTime(seq);
  if (!slot) return;
  yuyue_alert_ =
      Alert::Ask({.text = Lang(kModule, "YuYueConf", MarryData::FormatSlot(*slot)),
                  .on_ok =
                      [seq] {
                        // The number is captured by value: for slot 3 the message carries 3 and
                        // then 1, the agreement.
                        MarryCtrl::SendQingYuanOperaReq(
                            QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE_RESULT, seq, 1);
                      },
                  .ok_text = Lang("Guild", "TONGYI"),
                  .cancel_text = Lang("Guild", "JUJUE")});
}

}  // namespace corvanth
