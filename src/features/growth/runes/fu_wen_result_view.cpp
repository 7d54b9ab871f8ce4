#include "features/growth/runes/fu_wen_result_view.h"

#include <algorithm>
#include <numeric>

#include "base/format.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/common/tips/tips_api.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_REQ_TYPE;

constexpr Vec2 kCloseAlone{268, 28};
constexpr Vec2 kCloseBeside{127, 28};
constexpr int kTenHunts = 10;
// A result glows in the colour of its quality: effect 22 plus the quality.
constexpr int kQualityGlowBase = 22;
constexpr double kGlowFrame = 0.1;
// In the list the runes show one after another, and only the finer ones glow.
constexpr double kRevealStep = 0.2;
constexpr int kListGlowQuality = 2;
constexpr float kListGlowShift = 23;
constexpr int kRevealTag = 1;
// The several results' rows, and where their middle stands by how many there are.
constexpr int kListColumns = 5;
constexpr Size kListCell{130, 120};
constexpr float kListGap = 10;
constexpr float kListBottom = 100;
constexpr float ListMiddle(int count) {
  switch (count) {
    case 5:
      return 750;
    case 6:
      return 700;
    case 7:
      return 600;
    default:
      return 520;
  }
}
constexpr int kGlowTag = 2;
// Above the cell's plate, below its picture.
constexpr int kGlowUnderIcon = 1;

int GlowOf(int quality) { return ClampToInt(int64_t{kQualityGlowBase} + quality); }

// A row keeps what was added to it beyond its layout: its reveal and its glow end here.
void ClearReveal(RenderNode& row) {
  row.StopActionByTag(kRevealTag);
  if (Node* old = row.GetNode("img_rune").ChildByTag(kGlowTag)) old->RemoveFromParent();
  row.SetVisible(true);
}

// Hides the row, then after its turn shows it, with a glow on a fine rune.
void Reveal(RenderNode& row, int quality) {
  ClearReveal(row);
  row.SetVisible(false);
  // The first result shows after one step, the tenth after ten.
  const double wait = kRevealStep * row.GetIndex();
  Handle<RenderNode> shown(&row);
  row.RunAction(actions::Sequence(
                    {actions::Delay(wait), actions::Call([shown, quality] {
                       RenderNode* target = shown.Get();
                       // A row that the list put away has lost its name.
                       if (!target || target->Name().empty()) return;
                       if (quality >= kListGlowQuality) {
                         Node& picture = target->GetNode("img_rune");
                         const Size size = picture.ContentSize();
                         AnimateSprite& glow = RenderUnit::CreateEffect(
                             GlowOf(quality), picture,
                             {.position = Vec2{size.width / 2 + kListGlowShift, size.height / 2},
                              .z_order = -1,
                              .frame_interval = kGlowFrame});
                         glow.SetTag(kGlowTag);
                         glow.SetName("effect_glow");
                       }
                       target->SetVisible(true);
                     })}),
                kRevealTag);
}

}  // namespace

FuWenResultView::FuWenResultView(FuWenData& data)
    : XuiBaseView({.name = "FuWenResultView",
                   .config_tab = {{"fuwen_ui_cfg", "layout_result"}},
                   .texture_path_list = {"res/xui/fuwen.png"},
                   .is_modal = true,
                   .background_opacity = 200,
                   .is_any_click_close = true}),
      data_(data) {}

FuWenResultView::~FuWenResultView() = default;

void FuWenResultView::SetFuWenOpenBX(int type, int64_t hunjing_num, int item_id) {
  type_ = type;
  hunjing_num_ = hunjing_num;
  item_id_ = item_id;
}

void FuWenResultView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  // The single result stands on the rune plate, without the frame of its quality.
  result_cell_ = Place<BaseCell>("ph_result_cell");
  result_cell_->SetCellBg(ResPath::GetFuWen("fuwen_item_bg3"));
  result_cell_->SetShowsQuality(false);
  use_cell_ = Place<BaseCell>("ph_use_cell");
  ten_list_view_ = Place<ListView<RuneBagRecord>>(
      "ph_ten_list", [this](RenderNode& row, const RuneBagRecord& record) {
        const RuneRealIdRow* rune = data_.GetFuWenIdByType(record.type, record.quality);
        row.Image("img_rune").SetPicture(rune ? ResPath::GetItem(rune->rune_id) : "");
        row.Text("lbl_rune_name")
            .Set(rune ? rune->fu_name : "", ITEM_COLOR[rune ? data_.ColorOf(rune->rune_id) : 0]);
        // A result the table does not know keeps its laid-out look.
        if (!rune) return;
        row.GetNode("img_rune").SetOnClick([item_id = rune->rune_id] {
          tips::OpenItem({.item_id = item_id, .num = 1});
        });
        Reveal(row, record.quality);
      });
  OnClick("btn_again", [this] { OnClinkXunBaoHandler(); });
  OnClick("btn_close", [this] { OnClinkCloseHandler(); });
  UntilRelease() += ItemData::Instance().NotifyDataChangeCallBack([this](const ItemChange& change) {
    if (change.item_id == item_id_) SetUseFuWenView();
  });
}

void FuWenResultView::ShowIndexCallBack(int) {
  for (const std::string_view name :
       {"layout_xunbao_one", "layout_xunbao_ten", "layout_result_2", "layout_hunjing_2"}) {
    Show(name, false);
  }
  Show("layout_result_1", true);
  const bool again_hidden = data_.GetOnceResultBool();
  Show("btn_again", !again_hidden);
  GetNode("btn_close_window").SetPosition(again_hidden ? kCloseAlone : kCloseBeside);
  Flush();
}

void FuWenResultView::OnFlush(const FlushRequests&, int) {
  const std::vector<RuneBagRecord> results = data_.GetRuneXunBaoInfo();
  const FuWenOtherRow& other = data_.GetFuWenOtherCfg();
  const std::optional<int> floor = data_.PassLayer();
  const bool crystal = floor && *floor >= other.rune_compose_need_layer;
  Show("layout_hunjing", crystal);
  // The fragments line closes up when the crystal line is hidden.
  Arrange("layout_result_lines");
  const bool several = results.size() > 1;
  Show("layout_xunbao_ten", several);
  Show("layout_xunbao_one", results.size() == 1);
  if (several && ten_list_view_) {
    // Placing the list draws its rows again; those that the new list leaves out keep no reveal.
    PlaceTenList(static_cast<int>(results.size()));
    for (RenderNode* row : ten_list_view_->GetItems()) ClearReveal(*row);
    ten_list_view_->SetDataList(results);
    ten_list_view_->JumpToIndex(1);
    Text("lbl_hunjing").Set(Format("%d", other.xunbao_one_magic_crystal * kTenHunts));
  } else if (results.size() == 1 && result_cell_) {
    const RuneRealIdRow* rune = data_.GetFuWenIdByType(results[0].type, results[0].quality);
    result_cell_->SetData({.item_id = rune ? rune->rune_id : 0, .num = 1});
    if (effect_) effect_->RemoveFromParent();
    // The glow goes behind the rune, but over the cell's own opaque plate: under the plate it
    // would never be seen.
    effect_ = RenderUnit::CreateEffect(GlowOf(results[0].quality), *result_cell_,
                                       {.z_order = kGlowUnderIcon, .frame_interval = kGlowFrame});
    effect_->SetName("effect_glow");
    Text("lbl_hunjing").Set(Format("%d", other.xunbao_one_magic_crystal));
  } else if (results.empty()) {
    // An essence box that gave no rune left nothing hunted to count.
    Text("lbl_hunjing").Set("0");
  }
  if (const std::optional<SCRuneSystemOtherInfo>& info = data_.GetRuneOtherInfo()) {
    Text("lbl_suipian")
        .Set(Format("%d", std::accumulate(info->suipian.begin(), info->suipian.end(), int64_t{0},
                                          SaturatingAdd)));
  }
  if (type_ > -1) {
    Show("layout_result_2", true);
    Show("layout_result_1", false);
    Show("layout_hunjing_2", hunjing_num_ > 0);
    Text("lbl_hunjing_2").Set(Format("%d", hunjing_num_));
    type_ = -1;
    SetUseFuWenView();
  }
}

void FuWenResultView::PlaceTenList(int count) {
  const int columns = std::clamp(count, 1, kListColumns);
  const int rows = (count + kListColumns - 1) / kListColumns;
  const Size size{columns * (kListCell.width + kListGap) - kListGap,
                  rows * (kListCell.height + kListGap) - kListGap};
  ten_list_view_->SetColumns(columns);
  ten_list_view_->SetFrame(
      {ListMiddle(count) - size.width / 2, kListBottom, size.width, size.height});
}

int64_t FuWenResultView::BoxesHeld() const {
  return item_id_ > 0 ? ItemData::Instance().GetItemNumInBagById(item_id_) : 0;
}

void FuWenResultView::SetUseFuWenView() {
  if (item_id_ <= 0) return;
  const int64_t held = BoxesHeld();
  Button("btn_close").SetCaption(held > 0 ? Lang("FuWen", "UseAgian") : Lang("Common", "Confirm"));
  if (use_cell_) use_cell_->SetData({.item_id = item_id_, .num = held});
}

void FuWenResultView::OnClinkCloseHandler() {
  if (BoxesHeld() <= 0) return Close();
  BagCtrl::Instance().SendUseItem(ItemData::Instance().GetItemIndex(item_id_));
}

// Hunting again pays gold for missing items; it is offered only once the player agreed to that.
void FuWenResultView::OnClinkXunBaoHandler() {
  const bool ten = data_.GetRuneXunBaoInfo().size() > 1;
  FuWenCtrl::SendRuneSystemReq(
      ten ? RUNE_SYSTEM_REQ_TYPE_XUNBAO_TEN : RUNE_SYSTEM_REQ_TYPE_XUNBAO_ONE, 1);
}

void FuWenResultView::ReleaseCallBack() {
  type_ = -1;
  result_cell_ = nullptr;
  use_cell_ = nullptr;
  ten_list_view_ = nullptr;
  effect_ = nullptr;
}

}  // namespace corvanth
