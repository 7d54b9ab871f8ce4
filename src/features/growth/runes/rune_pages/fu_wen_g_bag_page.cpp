/*
 * Shows a page of equipped runes beside the bag, and sends the page switch and the sort. The
 * number of the shown page lives in the view, not in this tab: loading sets it to the page in use,
 * and the cells and the attribute text read it from there. A flush redraws the score, the bag, the
 * cells, the power and the attributes from FuWenGData. Taps on runes and empty cells are passed to
 * FuWenGCtrl, which opens the matching window. A sort locks its button until the countdown
 * completes or the tab closes.
 */
#include "features/growth/runes/rune_pages/fu_wen_g_bag_page.h"

#include <algorithm>
#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/growth/runes/rune_pages/fu_wen_g_ctrl.h"
#include "features/growth/runes/rune_pages/fu_wen_g_text.h"
#include "features/growth/runes/rune_pages/fu_wen_g_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_T38_REQ_TYPE;
using fuwen_g_text::kModule;
namespace Const = FuWenGDataConst;

// Two updates a second keep the whole seconds on the label at most about half a second behind.
constexpr double kSortTick = 0.5;
// Cells 0 to 3 have their own locked frame and a larger hint font than the rest.
constexpr int kFirstZoneCells = 4;
constexpr int kHintFontFirstZone = 20;
constexpr int kHintFont = 16;
constexpr float kBagCellScale = 0.8F;

// Quality 0 has a name; a negative quality gives empty text and never reaches the language table.
std::string QualityName(int quality) {
  return quality >= 0 ? LangAt(kModule, "FenJieQuaShow", quality) : "";
}

std::string LockedFrame(int cell) { return cell < kFirstZoneCells ? "aocao" : "aocao2"; }

}  // namespace

// A page's power in digits, given in hundredths: 123456 shows "1234.56" and 120 shows "1.2".
class PagePowerBar : public NumberBar {
 public:
  static constexpr int64_t kScale = 100;
  using NumberBar::NumberBar;

 protected:
  Glyphs NumberToList(int64_t hundredths) const override {
    // Negative values become 0 before the cast, which would otherwise wrap them to a huge number.
    const auto value = static_cast<uint64_t>(std::max<int64_t>(hundredths, 0));
    Glyphs glyphs;
    AppendDigits(glyphs, value / kScale);
    uint64_t fraction = value % kScale;
    // A whole number is shown without a point: 500 gives "5".
    if (fraction == 0) return glyphs;
    glyphs.emplace_back("dian");
    const bool whole_tenths = fraction % 10 == 0;
    // The width keeps a leading zero in the fraction: 105 leaves 5, written with two digits as
    // "05", so it reads 1.05 and not 1.5. For 120 the fraction 20 is cut to 2 and written with one
    // digit.
    AppendDigits(glyphs, whole_tenths ? fraction / 10 : fraction, whole_tenths ? 1 : 2);
    return glyphs;
  }
};

// A cell of the shown page: locked, open and empty, or holding a rune.
class EquipFuWenCell : public UnmarkedRender<RuneGRecord> {
 public:
  EquipFuWenCell(FuWenGData& data, FuWenGView& view, int cell)
      : data_(data), view_(view), cell_(cell) {}

 private:
  void CreateChild() override { AddClickEventListener(); }

  void OnFlush() override {
    // Cleared first because only some branches below fill these labels; a cell that has just
    // opened would otherwise keep its hint.
    Text("lbl_hint").Set("");
    Text("lbl_quality").Set("");
    // A cell without a record keeps the locked frame it was made with; it is drawn again here
    // because a page whose cells have not arrived would otherwise show the last page's runes.
    if (!HasData()) {
      Image("img_cell").SetPicture(ResPath::GetFuWenG(LockedFrame(cell_)));
      return;
    }
    const RuneGRecord& record = GetData();
    const int page = view_.GetFuWenPage();
    // Whether the cell is open is settled before the level is looked at, so a record in a locked
    // cell is drawn as locked whatever it holds.
    if (data_.GetIsOpenCell(page, record.index)) {
      if (record.level > 0) {
        Image("img_cell")
            .SetPicture(ResPath::GetFuWenG(Format("fuwen_%d_%d", record.types, record.quality)));
        Text("lbl_quality").Set(QualityName(record.quality), COLOR3B::GLOD);
        Text("lbl_level").Set(Format("Lv.%d", record.level));
      } else {
        // The frame of an empty open cell follows its zone: zone 1 gives "aocao3".
        Image("img_cell")
            .SetPicture(
                ResPath::GetFuWenG(Format("aocao%d", FuWenGData::ZoneOfCell(record.index) + 2)));
        Text("lbl_level").Set("");
      }
      return;
    }
    Text("lbl_level").Set("");
    Image("img_cell").SetPicture(ResPath::GetFuWenG(LockedFrame(record.index)));
    const RuneGGrooveRow* next = data_.GetNextOpenCellInfo();
    // Only the next cell due to open tells its level; other locked cells, or a null `next`, leave
    // the hint empty.
    if (next && next->open_groove == record.index) {
      Label& hint = Text("lbl_hint");
      TextStyle style = hint.Style();
      style.size = record.index < kFirstZoneCells ? kHintFontFirstZone : kHintFont;
      hint.SetStyle(style);
      // Pages count from 0, so the first page adds nothing. If a page spanned 100 levels and the
      // cell asked for 30, page 1 would show 130.
      hint.Set(Lang(kModule, "CellOpenLevel",
                    page * data_.GetOpenCellMax() + data_.GetCellRuneOopen(next->open_groove)),
               COLOR3B::DARK_RED);
    }
  }

  void OnTap() override {
    if (!HasData()) return;
    const RuneGRecord record = GetData();
    // Tested before the level, so a locked cell gives only the message. After that a rune opens
    // its tips, and an empty cell opens the inlay window with the record that names the cell.
    if (!data_.GetIsOpenCell(view_.GetFuWenPage(), record.index)) {
      return SysMsgCtrl::ErrorRemind(Lang(kModule, "FuwenOpenLevelNo"));
    }
    if (record.level > 0) return FuWenGCtrl::Instance().OpenTips(Const::OpenFromEquip, record);
    FuWenGCtrl::Instance().OpenXiangQian(record, Const::OpenFromEquip);
  }

  FuWenGData& data_;
  FuWenGView& view_;
  int cell_;
};

// A bag slot: the rune's item and its quality's name.
class FuWenGBagItemRender : public BaseRender<FuWenGBagRecord> {
 public:
  FuWenGBagItemRender() = default;

 private:
  void CreateChild() override {
    cell_ = Place<BaseCell>("ph_cell");
    cell_->SetScale(kBagCellScale);
    // The inner cell takes no touches, which leaves the tap to the slot and the grid's selection.
    cell_->SetEventEnabled(false);
  }
  void OnFlush() override {
    if (!HasData() || !cell_) return;
    const FuWenGBagRecord& record = GetData();
    if (record.level > 0) {
      // The grid makes these renders without arguments, so the data comes from the controller
      // instead of a member.
      const FuWenGData& data = FuWenGCtrl::Instance().GetData();
      cell_->SetData({.item_id = data.GetFuWenItemId(record.types, record.quality), .num = 1});
      Text("lbl_level").Set(Format("Lv.%d", record.level));
    } else {
      cell_->ClearData();
      Text("lbl_level").Set("");
    }
    Rich("rich_quality")
        .Set(record.quality >= 0 ? Colored(QualityName(record.quality), COLOR3B::GLOD) : "");
  }

  Handle<BaseCell> cell_;
};

FuWenGBagPage::~FuWenGBagPage() = default;

void FuWenGBagPage::LoadCallBack() {
  // Comes first because the page label and the cells made below read the page from the view.
  view_.SetFuWenPage(data_.GetFuWenUsePage());
  HidePageList();
  fuwen_cap_ = Place<PagePowerBar>("ph_cap");
  fuwen_cap_->SetRootPath(ResPath::GetCommon("num_107_"));
  fuwen_cap_->SetSpace(-2);
  fuwen_cap_->SetNumRoll(true);
  fuwen_cap_->SetNumber(0);

  // The list holds pages from 0 and shows them from 1, so 0, 1, 2 read as 1, 2, 3.
  page_grid_ = Place<BaseGrid<int>>("ph_page_list", [](RenderNode& row, const int& page) {
    row.Text("lbl_city_name").Set(Format("%d", page + 1));
  });
  page_grid_->SetDataList({0, 1, 2});
  page_grid_->SetSelectCallBack([this](const int& page, int) { SelectCellCallBack(page); });
  Text("lbl_page").Set(Format("%d", view_.GetFuWenPage() + 1));

  // Node names and record indexes both count from 0, so a cell's place in the array is also its
  // key in the rune map.
  for (int cell = 0; cell < FuWenGData::kCells; ++cell) {
    fuwen_grid_[cell] = Place<EquipFuWenCell>(Format("ph_fw_%d", cell), data_, view_, cell);
  }
  fuwen_bag_ = Place<GridScroll<FuWenGBagItemRender>>("ph_bag");
  fuwen_bag_->CreateCells(FuWenGData::kBagSlots);
  // Empty slots cannot be selected; OnClickFuWenBag checks the level again before it opens the
  // tips.
  fuwen_bag_->SetSelectFilter([](const FuWenGBagRecord& record, int) { return record.level > 0; });
  fuwen_bag_->SetSelectCallBack(
      [this](const FuWenGBagRecord& record, int) { OnClickFuWenBag(record); });
  FuWenBagInfoChange();

  OnClick("btn_fenjie", [this] {
    FuWenGCtrl::Instance().OpenFenJie();
    HidePageList();
  });
  OnClick("btn_sourt_out", [this] { OnClickSortOut(); });
  OnClick("layout_show_bag", [this] { HidePageList(); });
  OnClick("layout_page_btn", [this] {
    Node& list = GetNode("layout_page_content");
    list.SetVisible(!list.IsVisible());
  });
  OnClick("btn_fuwen_tips", [this] {
    HidePageList();
    DescTip::SetContent(Lang(kModule, "FuWenDesc"), Lang(kModule, "TiTleFuWenDesc"));
  });
}

void FuWenGBagPage::OnFlush(const FlushRequests&) {
  Text("lbl_own_score").Set(Format("%d", data_.GetOwnScore()));
  FuWenBagInfoChange();
  UpFuwenListData();
}

// Closing stops the sort's cool-down; the button comes back at once rather than staying off
// until the tab is built again.
void FuWenGBagPage::CloseCallBack() {
  CountDownManager::RemoveCountDown(kSortCd);
  Button("btn_sourt_out").SetEnabled(true);
  Text("lbl_cd").Set("");
}

void FuWenGBagPage::FuWenBagInfoChange() {
  if (!fuwen_bag_) return;
  std::map<int, FuWenGBagRecord> by_cell;
  // Bag slots count from 0 and grid cells from 1, so slot 0 lands in cell 1.
  for (const auto& [slot, record] : data_.GetBagItemList()) by_cell[slot + 1] = record;
  fuwen_bag_->SetDataMap(by_cell);
}

// Redraws the cells from the page in use. A cell with no record is cleared rather than skipped, so
// it falls back to its locked frame and does not keep an earlier rune.
void FuWenGBagPage::UpFuwenListData() {
  const int page = data_.GetFuWenUsePage();
  Rich("rich_cur_fuwen_level").Set(Lang(kModule, "FuwenLevel", data_.GetCurFuwenLevel()));
  Rich("rich_now_fuwen_level").Set(Lang(kModule, "FuwenNowLevel", data_.GetFuWenTotalLevel(page)));
  const std::map<int, RuneGRecord> runes = data_.GetFuWenList(page);
  for (int cell = 0; cell < FuWenGData::kCells; ++cell) {
    EquipFuWenCell* node = fuwen_grid_[cell].Get();
    if (!node) continue;
    const auto found = runes.find(cell);
    found == runes.end() ? node->ClearData() : node->SetData(found->second);
  }
  CalculateCap();
  UpfuwenAttrData();
}

void FuWenGBagPage::UpfuwenAttrData() {
  Rich("rich_attr_show")
      .Set(FuWenGData::GetFuWenAttrStr(data_.GetCurAllAttr(view_.GetFuWenPage())));
}

// The weights carry two decimals, so the bar is given hundredths and shows the sum unrounded.
void FuWenGBagPage::CalculateCap() {
  if (fuwen_cap_) {
    // Rounding matters because a double may fall just short: 1.15 * 100 comes out slightly under
    // 115, and cutting it off would show 1.14.
    fuwen_cap_->SetNumber(std::llround(data_.PageCapability() * PagePowerBar::kScale));
  }
}

void FuWenGBagPage::SelectCellCallBack(int page) {
  HidePageList();
  const int needed = data_.PageOpenLevel(page);
  // Checked before anything changes, so a refused page leaves the label, the shown page and the
  // server as they were.
  if (data_.GetCurFuwenLevel() < needed) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "FuwenOpenTip", needed, page + 1));
  }
  Text("lbl_page").Set(Format("%d", page + 1));
  OnChangePage(page, true);
}

// With `send` false only the display moves and no request goes out. The view's page has to be set
// before the attributes are drawn, since UpfuwenAttrData reads it from there. The cells are not
// redrawn here but on the next flush.
void FuWenGBagPage::OnChangePage(int page, bool send) {
  if (send) FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_REQ_TYPE_CHANGE_RUNA_PAGE, page);
  view_.SetFuWenPage(page);
  CalculateCap();
  UpfuwenAttrData();
}

void FuWenGBagPage::OnClickFuWenBag(const FuWenGBagRecord& record) {
  if (record.level <= 0) return;
  FuWenGCtrl::Instance().OpenTips(Const::OpenFromBag, record);
}

void FuWenGBagPage::OnClickSortOut() {
  HidePageList();
  FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_REQ_TYPE_SORT_OUT);
  // Disabled as soon as the request is sent, so taps during the cool-down cannot send another
  // sort.
  Button("btn_sourt_out").SetEnabled(false);
  // The callbacks hold `this`, so the countdown is bound to the time the tab is open.
  UntilClose() += CountDownManager::AddCountDown(
      kSortCd, {.total_time = kSortCoolDown,
                .interval = kSortTick,
                .on_update = [this](double elapsed, double total) { UpdateBagCD(elapsed, total); },
                .on_complete = [this] { CompleteBagCd(); }});
}

void FuWenGBagPage::UpdateBagCD(double elapsed, double total) {
  // Rounded up so that the label never reads 0 while time remains: 9.5 seconds left shows 10 and
  // 0.5 shows 1.
  Text("lbl_cd").Set(Format("%d", static_cast<int>(std::ceil(total - elapsed))));
}

void FuWenGBagPage::CompleteBagCd() {
  Button("btn_sourt_out").SetEnabled(true);
  Text("lbl_cd").Set("");
}

}  // namespace corvanth
