// What the married couple reach beyond the road to a wedding: their titles, the love cards, the
// attribute tip of their pages, the bow's cut-scene, and the state asked once the world is ready.

#include "features/guidance/story/story.h"
#include "features/social/marriage/love_card.h"
#include "features/social/marriage/love_card_page.h"
#include "features/social/marriage/love_stamp.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_title_view.h"
#include "features/social/marriage/marry_view.h"
#include "features/social/marriage/total_attr_tip_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/tables/config_manager.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/wedding.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "marry_halo_ui_cfg";
constexpr int kLoveCardTab = MARRY_EXTRA_TAB::LOVE_CARD;
// Nothing in play opens the tip; the console's route does.
constexpr std::string_view kTotalTipRoute = "marry_total_attr";

}  // namespace

void MarryCtrl::RegisterCoupleExtras() {
  title_view_ = std::make_unique<MarryTitleView>(data_);
  total_tip_view_ = std::make_unique<TotalAttrTipView>();
  cards_ = std::make_unique<LoveCard>();
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] { MainuiOpenCreate(); });
  scope_ += Bind(OtherEventType::PASS_DAY, [this] { DayChange(); });
  // The titles ask for the ring level and the babies that the babies' information brings.
  scope_ += data_.babies.changed.Connect([this] {
    title_view_->Flush();
    Remind::Instance().DoRemind(RemindId::marry_wedding);
  });
  scope_ += Tour::Add(*title_view_, [this] { OpenMarryTitleView(); });
  const auto sample_tip = [this] {
    OpenTotalTipView({.attr = {.max_hp = 12000, .gong_ji = 860, .fang_yu = 420},
                      .title = Lang("Marry", "SpriteTotalAttr"),
                      .model = false});
  };
  scope_ += FunOpen::Instance().RegisterRoute(
      kTotalTipRoute, [sample_tip](std::optional<int>, const RouteParams&) { sample_tip(); });
  scope_ += Tour::Add(*total_tip_view_, sample_tip);
  AddExtraTab(GuideModuleName::LoveCard, kLoveCardTab, Lang("Marry", "CardTitle"),
              PageOf<LoveCardPage>(std::ref(*cards_)), kLayouts, "layout_holy");
}

void MarryCtrl::OpenMarryTitleView() { title_view_->Open(); }

void MarryCtrl::OpenTotalTipView(TotalAttrTipData data) {
  total_tip_view_->SetData(std::move(data));
}

void MarryCtrl::MainuiOpenCreate() {
  SendQingyuanReqEquipInfo();
  SendQingyuanReqInfo();
  LoveStamp::SendLoveStampUpStarReq(LoveStampOperaType::LOVE_STAMP_OPERA_TYPE_ALL_INFO);
  SendCSMarryHunyanOpera(HUNYAN_OPERA_TYPE::HUNYAN_GET_APPLICANT_INFO);
}

void MarryCtrl::PlayBowStory() {
  Story* story = Story::TryInstance();
  if (!story) return;
  // The bow's story is the first of the stories: the couple bow to heaven, to earth and to each
  // other.
  const Table<StoryTable> table;
  if (!table->story_list.empty()) story->StartStory(table->story_list.front(), false);
}

}  // namespace corvanth
