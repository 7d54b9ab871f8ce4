/*
 * Links the fashion data with the server, the appearance window, the item tips and the reminders.
 * It asks for the state when the main interface has opened and again when the appearance window
 * opens. An answer is stored first, then the open window is redrawn, then the reminders are
 * evaluated, since both read the stored data. Pieces and titles arrive in separate messages but
 * follow the same path. Tabs, tips, routes and signals are registered once, in the constructor,
 * and held by the controller's scope.
 */
#include "features/growth/fashion/fashion_ctrl.h"

#include "features/character/titles/title_ctrl.h"
#include "features/growth/advance/advanced_data.h"
#include "features/growth/appearance/appearance_ctrl.h"
#include "features/growth/fashion/fashion_upgrade_page.h"
#include "framework/constants/guide_module_name.h"
#include "framework/scene_events.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

namespace Kind = SHIZHUANG_TYPE;
namespace Tab = APPEARANCE_TAB_TYPE;

// Pairs a tab of the appearance window with the kind of fashion its page lists.
struct FashionTab {
  int tab = 0;
  int kind = 0;
};

// The eight tabs share the fashion page, each showing one kind.
constexpr std::array kFashionTabs{
    FashionTab{Tab::BODY, Kind::BODY},           FashionTab{Tab::FOOT, Kind::FOOT},
    FashionTab{Tab::GUANGHUAN, Kind::GUANGHUAN}, FashionTab{Tab::CHENGHAO, Kind::TitleUpgrade},
    FashionTab{Tab::WING, Kind::WING},           FashionTab{Tab::FABAO, Kind::FABAO},
    FashionTab{Tab::SHENBING, Kind::SHENBING},   FashionTab{Tab::LINGGONG, Kind::LINGGONG},
};

// What the tour and the console show of the image tip: the Dawn Wings at their third level.
constexpr ImageTipRecord kShownImage{.item_id = 24164,
                                     .type = static_cast<int>(ADVANCEDDATATYPE::VIEW_TYPE_WING),
                                     .image_id = 1,
                                     .level = 3};

// The kinds that get a reminder check. A kind left out here would have none, even with a tab of
// its own.
constexpr int kRemindKinds[] = {Kind::BODY,  Kind::FOOT,     Kind::GUANGHUAN, Kind::WING,
                                Kind::FABAO, Kind::SHENBING, Kind::LINGGONG,  Kind::TitleUpgrade};

}  // namespace

FashionCtrl::FashionCtrl() {
  RegisterProtocol<CSShizhuangOperate>();
  RegisterProtocol<CSNewTitleOpearReq>();
  RegisterProtocol(&FashionCtrl::OnShizhuangInfo);
  RegisterProtocol(&FashionCtrl::OnSCNewTitleUpgradeAllInfo);
  for (const int kind : kRemindKinds) {
    const std::string_view id = FashionData::RemindIdOfKind(kind);
    // The callback holds its own string, so it does not depend on how long the text behind the
    // view lives.
    scope_ += Remind::Instance().RegisterOneRemind(
        id, [this, id = std::string(id)] { return CheckFashionRemind(id); });
  }
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [] { OnReqShizhuangInfo(); });
  // Connected just if the appearance controller exists by now. Nothing tries again later, so it
  // has to be constructed before this one; the same goes for the title controller and title data
  // below.
  if (AppearanceCtrl* appearance = AppearanceCtrl::TryInstance()) {
    scope_ += appearance->ViewOpened().Connect([] { OnReqShizhuangInfo(); });
  }
  if (TitleCtrl* titles = TitleCtrl::TryInstance()) {
    scope_ += titles->changed.Connect([] {
      // Looked up when the signal fires, not captured, so a controller that is gone by then is
      // skipped.
      if (AppearanceCtrl* appearance = AppearanceCtrl::TryInstance()) {
        appearance->FlushView(Tab::CHENGHAO);
      }
    });
  }
  if (TitleData* titles = TitleData::TryInstance()) {
    // A title without a known expiry is reported as 0.
    scope_ += titles->expiry_of.Provide(
        [this](int title_id) { return data_.GetTitleExpiredTimeById(title_id).value_or(0); });
  }
  RegisterPages();
  RegisterTips();
}

FashionCtrl::~FashionCtrl() = default;

void FashionCtrl::RegisterPages() {
  for (const FashionTab& tab : kFashionTabs) {
    // The pages get a reference to this controller's data, not a copy, so they see what later
    // messages store.
    scope_ += TabRegistry::AddPage(
        std::string(GuideModuleName::Appearance),
        AppearanceTabs::Tab(tab.tab, PageOf<FashionUpgradePage>(std::ref(data_), tab.kind),
                            {{"appearance_ui_cfg", "layout_fashion"}}));
  }
}

// A fashion item tapped anywhere but in the bag shows its piece at the level the role has it.
void FashionCtrl::RegisterTips() {
  // The result tells whether a fashion tip was opened: false for another origin or for an item
  // that has no fashion record.
  scope_ += ItemTipParts::Instance().own_tips.Add([this](const TipItem& tip) {
    if (tip.origin != ItemTipOrigin::FROM_NORMAL) return false;
    const std::optional<FashionTipRecord> record = data_.TipRecordOfItem(tip.item.item_id);
    if (record) OpenFashionTips(*record);
    return record.has_value();
  });
  // The route and the tour name no item, so they show the first body piece. With an empty list, or
  // without a record for that piece, nothing opens.
  const auto show_first_garb = [this] {
    const std::vector<FashionEntry> garbs = data_.GetAppearanceListByIndex(Kind::BODY);
    if (garbs.empty()) return;
    const std::optional<FashionTipRecord> record =
        data_.TipRecordOfItem(garbs.front().piece.active_stuff_id);
    if (record) OpenFashionTips(*record);
  };
  const auto show_image = [this] { OpenImageTips(kShownImage); };
  scope_ += FunOpen::Instance().RegisterRoute(
      fashion_tips_.GetViewName(),
      [show_first_garb](std::optional<int>, const RouteParams&) { show_first_garb(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      image_tips_.GetViewName(),
      [show_image](std::optional<int>, const RouteParams&) { show_image(); });
  scope_ += Tour::Add(fashion_tips_, show_first_garb);
  scope_ += Tour::Add(image_tips_, show_image);
}

void FashionCtrl::OpenFashionTips(const FashionTipRecord& record, ItemTipOrigin origin, int param) {
  fashion_tips_.SetData(record, origin, param);
}

void FashionCtrl::OpenImageTips(const ImageTipRecord& record, ItemTipOrigin origin) {
  image_tips_.SetData(record, origin);
}

// ---- Requests ----

void FashionCtrl::OnReqShizhuangInfo() {
  // Both parameters are left at their defaults, as asking for the state concerns no single piece.
  SendShizhuangOperate(SHIZHUANG_OPERATE::SHIZHUANG_REQ_INFO);
}

void FashionCtrl::OnUseShizhuang(int kind, int index) {
  SendShizhuangOperate(SHIZHUANG_OPERATE::SHIZHUANG_USE, kind, index);
}

void FashionCtrl::OnUplevel(int kind, int index) {
  SendShizhuangOperate(SHIZHUANG_OPERATE::SHIZHUANG_UPLEVEL, kind, index);
}

void FashionCtrl::SendShizhuangOperate(int operate, int param1, int param2) {
  Send(CSShizhuangOperate{.operate = operate, .param1 = param1, .param2 = param2});
}

void FashionCtrl::SendNewTitleOpear(int opera_type, int param1, int param2, int param3) {
  Send(CSNewTitleOpearReq{
      .opera_type = opera_type, .param1 = param1, .param2 = param2, .param3 = param3});
}

// ---- Answers ----

void FashionCtrl::FlushOpenAppearance() {
  if (AppearanceCtrl* appearance = AppearanceCtrl::TryInstance()) appearance->FlushOpenView();
}

// The item reminders are registered here and not in the constructor, because the items to watch
// are asked of the data, which this message has just filled.
void FashionCtrl::OnShizhuangInfo(const SCShizhuangInfo& info) {
  data_.SetShizhuangInfo(info);
  FlushOpenAppearance();
  // The slot indexes the kinds and the reminders alike, so the two arrays must keep the same order
  // and length.
  for (size_t slot = 0; slot < kPieceKinds.size(); ++slot) {
    const std::string_view id = FashionData::RemindIdOfKind(kPieceKinds[slot]);
    // Registration happens while the slot holds no active reminder, so repeated messages do not
    // stack up. The check below runs for each message, as levels may have changed.
    if (!piece_item_reminders_[slot].Active()) {
      piece_item_reminders_[slot] = Remind::Instance().RegisterOneItemRemind(
          data_.GetJinjieFashionRemindItem(kPieceKinds[slot]), id);
    }
    Remind::Instance().DoRemind(id);
  }
}

void FashionCtrl::OnSCNewTitleUpgradeAllInfo(const SCNewTitleUpgradeAllInfo& info) {
  data_.SetNewTitleUpgradeAllInfo(info);
  FlushOpenAppearance();
  // Titles have a single kind, so one reminder stands in for the array used for pieces.
  const std::string_view id = FashionData::RemindIdOfKind(Kind::TitleUpgrade);
  if (!title_item_reminder_.Active()) {
    title_item_reminder_ = Remind::Instance().RegisterOneItemRemind(
        data_.GetJinjieFashionRemindItem(Kind::TitleUpgrade), id);
  }
  Remind::Instance().DoRemind(id);
}

// An id that belongs to no fashion kind gives 0, which leaves its reminder unlit.
int FashionCtrl::CheckFashionRemind(std::string_view remind_id) const {
  const std::optional<int> kind = FashionData::KindOfRemindId(remind_id);
  return kind ? data_.GetIsCanJinjieFashion(*kind) : 0;
}

// An index of -1 means the item is not there. Without item data the answer is false as well.
bool FashionCtrl::GetHasItemInBag(int item_id) {
  const ItemData* items = ItemData::TryInstance();
  return items && items->GetItemIndex(item_id) != -1;
}

REGISTER_CONTROLLER(FashionCtrl);

}  // namespace corvanth
