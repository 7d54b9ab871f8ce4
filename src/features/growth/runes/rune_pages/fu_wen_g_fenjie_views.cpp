/*
 * Turns taps into decompose marks held by FuWenGData, and marks into requests sent through
 * FuWenGCtrl. A toggle tap or a row's check writes its mark to the data first; FlushGetScore then
 * reads the score back and refills the toggles, so neither pop-up keeps a tally of its own. A
 * toggle's selection lives in the grid and is carried over each refill by hand. The auto button
 * takes the marked runes as a list, asks first when the data calls for it, and sends one request
 * per rune. The list of a single quality is a second pop-up, which reaches the first through the
 * controller.
 */
#include "features/growth/runes/rune_pages/fu_wen_g_fenjie_views.h"

#include "base/format.h"
#include "features/growth/runes/rune_pages/fu_wen_g_ctrl.h"
#include "features/growth/runes/rune_pages/fu_wen_g_text.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/alert.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_T38_REQ_TYPE;
using fuwen_g_text::kModule;
namespace Const = FuWenGDataConst;

// Must match GetQualityList, which returns 0 to 3 in order. That order is also why a quality can
// serve as its toggle's index in the grid.
constexpr int kQualities = 4;

ViewSettings PopUp(std::string name, std::string root, std::string title) {
  return {.name = std::move(name),
          .title = std::move(title),
          .config_tab = {{"fuwen_g_ui_cfg", std::move(root)}},
          .texture_path_list = {"res/xui/fuwen_t38.png"},
          .is_modal = true};
}

}  // namespace

// One quality's toggle: its count in the bag, and a button to list its runes.
class FuWenQuality : public BaseRender<int> {
 public:
  explicit FuWenQuality(FuWenGData& data) : data_(data) {}

 private:
  void CreateChild() override {
    // The quality is read at tap time, not captured, so a toggle given other data opens the right
    // list.
    OnClick("btn_fenjie_info", [this] {
      if (HasData()) FuWenGCtrl::Instance().OpenFenJieInfo(GetData());
    });
  }
  void OnFlush() override {
    if (!HasData()) return;
    const int quality = GetData();
    const std::string text = LangAt(kModule, "FenJieQualityDesc", quality) +
                             Format("X%s", Format("%d", data_.GetCurQuality(quality)));
    Text("rich_quality").Set(text, CARD_COLOR3B[quality]);
    Image("img_item_quality").SetPicture(ResPath::GetFuWenG(Format("suipian_%d", quality)));
  }
  void OnSelectChange(bool selected) override { Show("img_select", selected); }

  FuWenGData& data_;
};

FuWenGFenJieView::FuWenGFenJieView(FuWenGData& data)
    : XuiBaseView(PopUp("FuWenGFenJieView", "layout_g_fenjie", Lang(kModule, "FenJieTitle"))),
      data_(data) {}

// Defined here because the header only forward-declares FuWenQuality, the row type of the grid
// this view holds.
FuWenGFenJieView::~FuWenGFenJieView() = default;

void FuWenGFenJieView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  fenjie_ = Place<BaseGrid<FuWenQuality>>("ph_info_list");
  fenjie_->SetRowFactory([this] { return std::make_unique<FuWenQuality>(data_); });
  // A tap flips the toggle's mark; the runes of its quality follow the mark.
  fenjie_->SetIsMultiSelect(true);
  // The grid has already flipped the selection when this runs, so it only copies the new state
  // into the marks. ClickHandler is the path that does the flip itself.
  fenjie_->SetSelectCallBack([this](int quality, int index) {
    data_.SetIsFenJie(quality, fenjie_->IsSelected(index) ? Const::FenJie : Const::CancelFenJie);
    FlushGetScore();
  });
  OnClick("btn_autofenjie", [this] { OnClickAutoFenJie(); });
}

// Every opening starts with no toggle selected and the runes of their qualities unmarked.
void FuWenGFenJieView::ShowIndexCallBack(int) {
  // ClickHandler flips, so it is called for selected toggles alone; calling it for the others
  // would select and mark them.
  for (int quality = 0; quality < kQualities; ++quality) {
    if (fenjie_ && fenjie_->IsSelected(quality)) ClickHandler(quality);
  }
  SetfenjieData();
  FlushGetScore();
}

void FuWenGFenJieView::ReleaseCallBack() {
  fenjie_ = nullptr;
  // The prompt's on_ok captures this view, so its token is dropped along with the grid.
  fenjie_window_ = {};
}

void FuWenGFenJieView::SetfenjieData() {
  if (!fenjie_) return;
  const std::vector<int> qualities = data_.GetQualityList();
  // The selection is noted before the refill and put back after it, so that it does not depend on
  // what SetDataList keeps. With toggles 1 and 3 on, selected is {1, 3} and both are set again.
  std::vector<int> selected;
  for (const int quality : qualities) {
    if (fenjie_->IsSelected(quality)) selected.push_back(quality);
  }
  fenjie_->SetDataList(qualities);
  for (const int quality : selected) fenjie_->SetSelected(quality);
}

void FuWenGFenJieView::ClickHandler(int quality) {
  if (!fenjie_) return;
  const bool selected = !fenjie_->IsSelected(quality);
  fenjie_->SetSelected(quality, selected);
  data_.SetIsFenJie(quality, selected ? Const::FenJie : Const::CancelFenJie);
  FlushGetScore();
}

void FuWenGFenJieView::FlushGetScore() {
  // The info pop-up may outlive the decompose pop-up, or open without it.
  if (!IsLoaded()) return;
  Text("lbl_score").Set(Format("%d", data_.GetFenJieGetScore()));
  SetfenjieData();
}

void FuWenGFenJieView::OnClickAutoFenJie() {
  // The list is kept in a member because the prompt answers later: on_ok sends what was marked at
  // the tap. IsNeedRemind only reads a stored flag while the list call is not const, so keep the
  // list call first.
  fenjie_list_ = data_.GetNeedFenJieItemList();
  if (fenjie_list_.empty()) return;
  if (!data_.IsNeedRemind()) return SendFenJie();
  fenjie_window_ =
      Alert::Ask({.text = Lang(kModule, "FenJieRemind"), .on_ok = [this] { SendFenJie(); }});
}

void FuWenGFenJieView::SendFenJie() {
  // An empty slot keeps the mark of its quality, but there is nothing in it to decompose. The plain
  // rule would send a request for every listed record, empty slots too, each one a refused request.
  for (const FuWenGBagRecord& rune : fenjie_list_) {
    // The request names a bag slot, not a rune, so three marked runes go out as three requests
    // with three slots.
    if (rune.level > 0) FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_REQ_TYPE_DECOMPOSE, rune.index);
  }
}

// ---- The list of one quality ----

FuWenGFenJieInfoView::FuWenGFenJieInfoView(FuWenGData& data)
    : XuiBaseView(
          PopUp("FuWenGFenJieInfoView", "layout_g_fenjie_info", Lang(kModule, "FenJieInfoTitle"))),
      data_(data) {}

FuWenGFenJieInfoView::~FuWenGFenJieInfoView() = default;

void FuWenGFenJieInfoView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  // The record is captured by value, as the tap comes long after the row was filled. The hook and
  // the check are set before the table lookup, so a rune without a table row can still be marked.
  fenjie_list_ = Place<GridScroll<FuWenGBagRecord>>(
      "ph_info_list", [this](RenderNode& row, const FuWenGBagRecord& record) {
        row.Show("img_hook", record.is_fenjie == Const::FenJie);
        row.OnClick("btn_check", [this, record] { OnCheckFenJie(record); });
        const RuneGAttrRow* cfg = data_.GetFuWenCfgByItemData(record);
        if (!cfg) return;
        row.Text("label_name").Set(cfg->name, CARD_COLOR3B[record.quality]);
        row.Rich("rich_desc").Set(fuwen_g_text::GetFuWenAttrNormalStr(*cfg));
        row.Image("img_item")
            .SetPicture(ResPath::GetFuWenG(Format("fuwen_%d_%d", cfg->types, cfg->quality)));
      });
}

void FuWenGFenJieInfoView::ShowIndexCallBack(int) {
  SetFenJieData();
  if (fenjie_list_) fenjie_list_->JumpToIndex(1);
}

void FuWenGFenJieInfoView::SetFenJieData() {
  // SetInfo only stores the quality; the list changes here. Before loading and after release there
  // is no list, and the call does nothing.
  if (fenjie_list_) fenjie_list_->SetDataList(data_.GetFenJieItemByQuality(quality_));
}

void FuWenGFenJieInfoView::OnCheckFenJie(const FuWenGBagRecord& record) {
  // The new mark comes from the row's copy of the record, not from the bag. A row not refilled
  // after the change would work out the same mark again on the next tap.
  const int mark = record.is_fenjie == Const::FenJie ? Const::CancelFenJie : Const::FenJie;
  data_.SetIsFenJieByItemInfo(record, mark);
  FuWenGCtrl::Instance().FlusFenJieItemData();
  FuWenGCtrl::Instance().GetFenJieView().FlushGetScore();
}

}  // namespace corvanth
