/*
 * Shows exchange offers in a grid, tries looks on a figure of the main role and sends the chosen
 * offer to the server. LoadCallBack builds the figure, the grid and the button; choosing a cell
 * stores its seq in select_seq_, and OnClickExchange sends that seq. While the window is open, a
 * bag change calls Flush, which dresses the figure again, refills the grid and counts the tokens.
 * The figure's starting look comes from the suit choice kept in FashionSuitData, shared with the
 * suit page.
 */
#include "features/growth/fashion_suit/suit_exchange_view.h"

#include <array>

#include "base/format.h"
#include "features/common/model_animate.h"
#include "features/common/roles/role_display.h"
#include "features/growth/advance/advanced_data.h"
#include "features/growth/fashion/fashion_data.h"
#include "features/growth/fashion_suit/fashion_suit_ctrl.h"
#include "features/growth/riding/mount_data.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Appearance";
constexpr std::string_view kLayout = "layout_fashion_suit_exchange";
// In the middle of the figure's panel.
constexpr Vec2 kFigureAt{170, 150};
constexpr int kFigureZ = 99;
constexpr int kGridZ = 100;
constexpr int kCellFigureZ = 998;
// Low enough that a winged figure stays clear of the offer's name above it.
constexpr Vec2 kCellFigureAt{110, 60};
constexpr Vec2 kCellPowerAt{102, 17};
constexpr int kCellPowerZ = 300;
constexpr float kPowerSpacing = 2;

// What each kind of offer is, and where its look plays in the cell.
namespace Show {
// These values are matched against an offer's show_type and also against the SHIZHUANG_TYPE kinds
// that SetRoleDisplay passes to PutOnFigure. Renumbering one side alone would put pieces on the
// wrong part of the figure.
inline constexpr int kWeapon = 0;
inline constexpr int kClothes = 1;
inline constexpr int kFootprint = 2;
inline constexpr int kHalo = 3;
}  // namespace Show

// Ties a show type to the path function and the position its look needs in a grid cell.
struct ShowKind {
  int show_type;
  ModelAnimate::PathFunc path;
  Vec2 at;
};

// Rows are found by show_type, not by their place in the array, so gaps are allowed: 4 has no row
// and KindOf(4) is null. The clothes row is needed although its look is worn by the small figure,
// because a cell without a row is not drawn at all.
const std::array kShowKinds{
    ShowKind{Show::kWeapon, ResPath::GetWuqiAnimPath, {170, 130}},
    ShowKind{Show::kClothes, ResPath::GetRoleAnimPath, {110, 80}},
    ShowKind{Show::kFootprint, ResPath::GetEffectAnimPath, {100, 150}},
    ShowKind{Show::kHalo, ResPath::GetEffectAnimPath, {100, 80}},
    ShowKind{5, ResPath::GetChibangAnimPath, {110, 50}},
    ShowKind{6, ResPath::GetMountAnimPath, {100, 150}},
    ShowKind{7, ResPath::GetLingChongAnimPath, {100, 150}},
    ShowKind{8, ResPath::GetLingQiAnimPath, {100, 150}},
    ShowKind{9, ResPath::GetLingYiAnimPath, {100, 150}},
    ShowKind{10, ResPath::GetShowLingGongnimPath, {100, 150}},
    ShowKind{11, ResPath::GetFaBaoAnimPath, {100, 150}},
};

// The pointer leads into a constant table that lives as long as the program, so callers may keep
// it.
const ShowKind* KindOf(int show_type) {
  for (const ShowKind& kind : kShowKinds) {
    if (kind.show_type == show_type) return &kind;
  }
  return nullptr;
}

}  // namespace

// Only weapons depend on the profession; a footprint with show_id 12 stays 12 and base_prof is
// ignored.
int SuitExchangeShows::CellLook(const SuitExchangeRow& offer, int base_prof) {
  if (offer.show_type != Show::kWeapon) return offer.show_id;
  return AdvancedData::GetFashionBodyResId(offer.show_id, base_prof);
}

// Asks the same lookup that the cell's OnFlush uses, so the answer and the drawing cannot
// disagree.
bool SuitExchangeShows::HasCellLook(int show_type) { return KindOf(show_type) != nullptr; }

// ---- A cell of the grid ----

void FashionExchangeSuitItemRender::CreateChild() {
  // This path function is only a starting value, since OnFlush sets the one for the offer's kind.
  // Both the animation and the figure stay hidden until OnFlush picks one of them.
  display_ = Add<ModelAnimate>(ResPath::GetEffectAnimPath);
  display_->SetVisible(false);
  role_ = Add<RoleDisplay>();
  role_->SetZOrder(kCellFigureZ);
  role_->FollowMainRole();
  role_->SetVisible(false);
  power_ = Add<NumberBar>("res/xui/common/num_107_");
  power_->SetSpace(kPowerSpacing);
  power_->SetPosition(kCellPowerAt);
  power_->SetZOrder(kCellPowerZ);
}

void FashionExchangeSuitItemRender::OnFlush() {
  // HasData is tested first, so GetData is not read on a cell without an offer.
  const ShowKind* kind = HasData() ? KindOf(GetData().show_type) : nullptr;
  if (!kind) return;
  const SuitExchangeRow& offer = GetData();
  display_->SetFrameInterval(FrameTime::ModuleEffect);
  display_->SetPathFunc(kind->path);
  display_->SetPosition(kind->at);
  // Both branches set both visibilities, because a cell may be redrawn with an offer of another
  // kind: going from clothes to a halo must hide the figure as well as show the animation.
  if (offer.show_type == Show::kClothes) {
    role_->SetFashionBody(offer.show_id);
    role_->SetPosition(kCellFigureAt);
    display_->SetVisible(false);
    role_->SetVisible(true);
  } else {
    display_->Show(SuitExchangeShows::CellLook(offer, RoleData::BaseProf()));
    role_->SetVisible(false);
    display_->SetVisible(true);
  }
  power_->SetNumber(offer.show_capability);
  Text("lbl_exchange_name").Set(offer.show_name);
}

// ---- The window ----

SuitExchangeView::SuitExchangeView(FashionSuitData& data)
    : XuiBaseView({.view_name = std::string(GuideModuleName::ExchangeSuit),
                   .title = Lang(kModule, "ExchangeSuitTitle"),
                   .config_tab = {{"fashion_suit_ui_cfg", std::string(kLayout)}},
                   .texture_path_list = {"res/xui/appearance.png"}}),
      data_(data) {}

SuitExchangeView::~SuitExchangeView() = default;

void SuitExchangeView::LoadCallBack(int, int loaded_times) {
  // Later loads stop here, so a second figure, grid or title is not added over the first.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetAppearance("t_appearance"));
  role_display_ = GetNode(kLayout).Add<RoleDisplay>();
  role_display_->SetPosition(kFigureAt);
  role_display_->SetZOrder(kFigureZ);
  // The role's own looks go on before the suit's pieces; in the other order they could cover the
  // suit.
  role_display_->FollowMainRole();
  SetRoleDisplay();
  CreateListView();
  CreateExchangeBtn();
  Text("lab_exchange_shengyu").Set(Lang(kModule, "ExchangeSuitShengyu"));
  Text("lbl_exchange_need").Set(Lang(kModule, "ExchangeSuitNeed"));
}

void SuitExchangeView::OpenCallBack() {
  UntilClose() += ItemData::Instance().NotifyAnyChange([this] { Flush(); });
}

void SuitExchangeView::ReleaseCallBack() {
  // The handles are emptied after removal because the other methods test them before use. Dropping
  // the selection keeps a window built again from sending the seq of an old choice.
  if (grid_) grid_->RemoveFromParent();
  if (role_display_) role_display_->RemoveFromParent();
  grid_ = nullptr;
  role_display_ = nullptr;
  select_seq_.reset();
}

void SuitExchangeView::OnFlush(const FlushRequests&, int) {
  SetRoleDisplay();
  SetSuitListData();
  Text("lbl_exchange_shengyu_num")
      .Set(Format("%d", ItemData::Instance().GetItemNumInBagById(kSuitExchangeItem)));
}

void SuitExchangeView::CreateListView() {
  grid_ = Place<BaseGrid<FashionExchangeSuitItemRender>>("ph_exchange_suit_list");
  grid_->SetZOrder(kGridZ);
  grid_->CreateRadioBtn();
  // The callback is in place before the first fill, so a choice made while filling would already
  // reach it.
  grid_->SetSelectCallBack(
      [this](const SuitExchangeRow& offer, int) { SelectSuitItemCallBack(offer); });
  SetSuitListData();
}

void SuitExchangeView::SetSuitListData() {
  if (!grid_) return;
  const std::vector<SuitExchangeRow>& offers = data_.GetExchangeCfg();
  // The cell count and the data come from the same vector, so they match; with no offers the grid
  // gets zero cells.
  grid_->CreateCells(static_cast<int>(offers.size()));
  grid_->SetDataList(offers);
}

void SuitExchangeView::CreateExchangeBtn() {
  OnClick("btn_suit_exchange_ok", [this] { OnClickExchange(); });
}

// The suit chosen in the suit page dresses the figure: its pieces, and its mount or none.
void SuitExchangeView::SetRoleDisplay() {
  // With no suit chosen yet the figure is left as it stands.
  const std::optional<SuitPreviewRecord>& record = data_.GetSelectSuitData().choose_suit;
  if (!role_display_ || !record) return;
  const FashionData* fashion = FashionData::TryInstance();
  if (record->choose_suit && fashion) {
    // Both ends of the range are included. A kind that the suit lacks, or whose index has no
    // config row, is skipped and keeps the look the figure already has.
    for (int kind = SHIZHUANG_TYPE::WUQI; kind <= SHIZHUANG_TYPE::GUANGHUAN; ++kind) {
      const std::optional<int> index = record->choose_suit->OfKind(kind);
      const FashionPieceRow* piece = index ? fashion->GetFashionConfig(kind, *index) : nullptr;
      // A suit's piece kinds are numbered as the offers' first four show types.
      if (piece) PutOnFigure(kind, piece->resouce);
    }
  }
  const MountData* mounts = MountData::TryInstance();
  const MountSpecialImgRow* mount =
      mounts ? mounts->GetActSpecialMountCfgByid(record->special_mount) : nullptr;
  // The mount is set even when none is found: 0 replaces a mount put on by an earlier choice.
  role_display_->SetMountResId(mount ? mount->res_id : 0);
}

void SuitExchangeView::SelectSuitItemCallBack(const SuitExchangeRow& offer) {
  // The row's own seq is kept rather than its place in the grid, since the request names the offer
  // by seq. PutOnFigure then changes a single part, so the rest of the outfit stays on.
  select_seq_ = offer.seq;
  PutOnFigure(offer.show_type, offer.show_id);
  Text("lbl_exchange_need_num").Set(Format("%d", offer.need_num));
}

// The first four kinds have a part of their own; every other look goes on as wings.
void SuitExchangeView::PutOnFigure(int show_type, int show_id) {
  if (!role_display_) return;
  switch (show_type) {
    case Show::kWeapon:
      return role_display_->SetFashionWuqi(show_id);
    case Show::kClothes:
      return role_display_->SetFashionBody(show_id);
    case Show::kFootprint:
      return role_display_->SetFootPrintResId(show_id);
    case Show::kHalo:
      return role_display_->SetGanghuanResId(show_id);
    default:
      return role_display_->SetChiBangResId(show_id);
  }
}

// The server checks the tokens; a granted exchange changes the bag, which redraws the window.
void SuitExchangeView::OnClickExchange() {
  // Without a choice the click sends nothing, which also guarantees that select_seq_ holds a value
  // when it is read below.
  if (!grid_ || !select_seq_) return;
  FashionSuitCtrl::SendShiZhuangSuitOperaReq(
      SHIZHUANG_SUIT_OPERA_TYPE::SHIZHUANG_SUIT_OPERA_TYPE_EXCHANGE, *select_seq_, 1);
}

}  // namespace corvanth
