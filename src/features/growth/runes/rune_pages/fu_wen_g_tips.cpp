/*
 * Runs three pop-ups about a single rune: its tip, the list to pick a rune for a cell or compose
 * slot, and a plain show window. Each is handed its subject through a setter or stored record,
 * then draws from it when shown or flushed, looking the rest up in FuWenGData. The tip's type
 * decides what its buttons do: a bag rune can be decomposed, an equipped one exchanged or taken
 * off. An exchange passes the equipped rune to the pick list, whose choice becomes a request to
 * the server, or a local fill of the compose view. The windows change no rune data themselves.
 */
#include "features/growth/runes/rune_pages/fu_wen_g_tips.h"

#include "base/format.h"
#include "base/log.h"
#include "features/common/items/base_cell.h"
#include "features/growth/runes/rune_pages/fu_wen_g_compose_view.h"
#include "features/growth/runes/rune_pages/fu_wen_g_ctrl.h"
#include "features/growth/runes/rune_pages/fu_wen_g_text.h"
#include "features/growth/runes/rune_pages/fu_wen_g_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_T38_REQ_TYPE;
using fuwen_g_text::kModule;
namespace Const = FuWenGDataConst;

constexpr std::string_view kLayouts = "fuwen_g_ui_cfg";
constexpr std::string_view kAtlas = "res/xui/fuwen_t38.png";

// Unlike the decompose pop-ups, these also set is_any_click_close.
ViewSettings PopUp(std::string name, std::string root, std::string title) {
  return {.name = std::move(name),
          .title = std::move(title),
          .config_tab = {{std::string(kLayouts), std::move(root)}},
          .texture_path_list = {std::string(kAtlas)},
          .is_modal = true,
          .is_any_click_close = true};
}

// Returns the bar it was given, so the result can go straight into the handle.
NumberBar& PowerBar(NumberBar& bar) {
  bar.SetRootPath(ResPath::GetCommon("num_107_"));
  return bar;
}

}  // namespace

// ---- The rune tip ----

FuWenGItemTip::FuWenGItemTip(FuWenGData& data)
    : XuiBaseView(PopUp("FuWenGItemTip", "layout_g_tip", Lang(kModule, "TipTitle"))), data_(data) {}

FuWenGItemTip::~FuWenGItemTip() = default;

// Only stores the subject. It has to run before the window is shown, because ShowIndexCallBack
// picks captions by the type and the flush reads the rune.
void FuWenGItemTip::SetTipTypeAndData(int tip_type, const RuneGRecord& rune, int page) {
  tip_type_ = tip_type;
  select_data_ = rune;
  page_ = page;
}

// Tells whether a changed record is the one on display. An index alone is not enough: cell 3
// exists on each page, so a tip for cell 3 of page 1 must ignore a change to cell 3 of page 2. A
// bag slot belongs to no page, so the page is not compared there.
bool FuWenGItemTip::Follows(int tip_type, int page, const RuneGRecord& changed) const {
  if (tip_type != tip_type_ || changed.index != select_data_.index) return false;
  return tip_type == Const::OpenFromBag || page == page_;
}

void FuWenGItemTip::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_uplevel", [this] { OnClickShowUpLv(); });
  OnClick("btn_chose", [this] { OnClickChose(); });
  OnClick("btn_up", [this] { OnClickUpLevel(); });
  OnClick("btn_unload", [this] { OnClickUnLoad(); });
  cell_ = Place<BaseCell>("ph_item");
  // This window is already the rune's tip, so the cell inside it opens no other and takes no taps.
  cell_->SetIsShowTips(false);
  cell_->SetEventEnabled(false);
  power_ = PowerBar(Place<NumberBar>("ph_power"));
}

void FuWenGItemTip::ShowIndexCallBack(int) {
  // The layouts are loaded once and reused, so a tip left on the upgrade side would otherwise open
  // there for the next rune.
  OnClickBack();
  const bool from_bag = tip_type_ == Const::OpenFromBag;
  Button("btn_chose").SetCaption(Lang(kModule, from_bag ? "FenJie" : "Exchange"));
  Show("btn_unload", !from_bag);
  Flush();
}

void FuWenGItemTip::ReleaseCallBack() {
  cell_ = nullptr;
  power_ = nullptr;
}

void FuWenGItemTip::OnFlush(const FlushRequests&, int) {
  // A level of 0 or less stands for an empty slot, which has nothing to draw.
  if (select_data_.level <= 0) return;
  if (cell_) {
    cell_->SetData(
        {.item_id = data_.GetFuWenItemId(select_data_.types, select_data_.quality), .num = 1});
  }
  if (const RuneGAttrRow* row = data_.GetFuWenCfgByItemData(select_data_)) FlushFuWenAttr(*row);
  FlushUpLevelInfo();
}

void FuWenGItemTip::FlushFuWenAttr(const RuneGAttrRow& row) {
  Text("lbl_name").Set(row.name, CARD_COLOR3B[row.quality]);
  Rich("rich_attr").Set(fuwen_g_text::GetFuWenAttrNormalStr(row));
  if (power_) power_->SetNumber(fuwen_g_text::RunePower(row));
}

void FuWenGItemTip::ShowAttr(const RuneGAttrRow& row, std::string_view name_label,
                             std::string_view rich) {
  Text(name_label).Set(row.name, CARD_COLOR3B[row.quality]);
  Rich(rich).Set(fuwen_g_text::GetFuWenAttrNormalStr(row));
}

// At the highest level the next area says so, rather than keeping an older rune's words.
void FuWenGItemTip::FlushUpLevelInfo() {
  // Two rows are looked up, the rune's own level and the one above: for a level 5 rune, rows 5 and
  // 6. A missing upper row is what marks the highest level. The cost of an upgrade stands on the
  // current row, not on the next.
  const RuneGAttrRow* cur = data_.GetSingleByAllInfo(select_data_, select_data_.level);
  const RuneGAttrRow* next = data_.GetSingleByAllInfo(select_data_, select_data_.level + 1);
  if (cur) {
    ShowAttr(*cur, "lbl_cur_name", "rich_cur");
    Text("lbl_need_num").Set(Format("%d", cur->next_level_need_marrow_score));
  }
  if (next) {
    ShowAttr(*next, "lbl_next_name", "rich_next");
  } else {
    Text("lbl_next_name").Set(Lang("Common", "MaxLv"));
    Rich("rich_next").Set("");
  }
  Text("lbl_own_num").Set(Format("%d", data_.GetOwnScore()));
}

void FuWenGItemTip::OnClickShowUpLv() {
  Show("layout_normal", false);
  Show("layout_up", true);
}

void FuWenGItemTip::OnClickBack() {
  Show("layout_normal", true);
  Show("layout_up", false);
}

void FuWenGItemTip::OnClickChose() {
  // The copy and the captured slot keep the answer to the prompt tied to this rune, even if the
  // tip has been given another one by then.
  const RuneGRecord rune = select_data_;
  if (tip_type_ == Const::OpenFromBag) {
    const auto decompose = [slot = rune.index] {
      FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_REQ_TYPE_DECOMPOSE, slot);
    };
    // Quality 0 is decomposed at once; from 1 up the player is asked first. The prompt's token is
    // a member that ReleaseCallBack leaves alone, because the tip closes right below while the
    // question is still open.
    if (rune.quality >= 1) {
      alert_ = Alert::Ask({.text = Lang(kModule, "FenJieDesc"), .on_ok = decompose});
    } else {
      decompose();
    }
  } else {
    // The equipped rune goes along as the target: its index names the cell that the chosen rune
    // will fill.
    FuWenGCtrl::Instance().OpenXiangQian(rune, tip_type_);
  }
  Close();
}

void FuWenGItemTip::OnClickUpLevel() {
  // The two requests differ in shape: a bag rune is named by its slot, an equipped one by page and
  // cell. The tip stays open here, unlike after the other actions, so the rune can be raised
  // again.
  if (tip_type_ == Const::OpenFromBag) {
    FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_REQ_TYPE_UPLEVEL, Const::OpenFromBag, select_data_.index);
  } else {
    FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_REQ_TYPE_UPLEVEL, Const::OpenFromEquip,
                             FuWenGCtrl::Instance().GetView().GetFuWenPage(), select_data_.index);
  }
}

void FuWenGItemTip::OnClickUnLoad() {
  FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_REQ_TYPE_UNLOAD_RUAN,
                           FuWenGCtrl::Instance().GetView().GetFuWenPage(), select_data_.index);
  // Closes without waiting for the answer, since the cell on display is about to be emptied.
  Close();
}

// ---- The inlay pop-up ----

FuWenGXiangQian::FuWenGXiangQian(FuWenGData& data)
    : XuiBaseView(PopUp("FuWenGXiangQian", "layout_g_xiangqian", Lang(kModule, "XiangQianTitle"))),
      data_(data) {}

FuWenGXiangQian::~FuWenGXiangQian() = default;

// The target matters only when opened from a cell, where its index selects both the runes offered
// and the cell to fill. For compose it is not read.
void FuWenGXiangQian::SetSelectDataAndType(const RuneGRecord& target, int open_type) {
  xiangqian_data_ = target;
  open_type_ = open_type;
}

void FuWenGXiangQian::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<GridScroll<FuWenGBagRecord>>(
      "ph_xiangqian_list", [this](RenderNode& row, const FuWenGBagRecord& rune) {
        const RuneGAttrRow* cfg = data_.GetFuWenCfgByItemData(rune);
        if (!cfg) return;
        // An item cell in its quality's frame that takes no taps: the whole row chooses.
        auto* cell = dynamic_cast<BaseCell*>(row.FindNode("cell_item"));
        // A row is filled again whenever the list changes. The cell is found by the name given
        // below, so it is placed once per row; without the name, each refill would stack another
        // cell on top.
        if (!cell) {
          cell = &row.Place<BaseCell>("ph_item");
          cell->SetName("cell_item");
          cell->SetEventEnabled(false);
          cell->SetIsShowTips(false);
        }
        cell->SetData({.item_id = data_.GetFuWenItemId(cfg->types, cfg->quality), .num = 1});
        row.Text("lbl_name").Set(cfg->name, CARD_COLOR3B[cfg->quality]);
        row.Rich("rich_desc").Set(fuwen_g_text::GetFuWenAttrNormalStr(*cfg));
      });
  list_->SetSelectCallBack([this](const FuWenGBagRecord& rune, int) { OnClickFuWenCell(rune); });
}

void FuWenGXiangQian::ShowIndexCallBack(int) {
  if (!list_) return;
  // Stays empty for any other open type, so the empty label shows instead of an older list.
  std::vector<FuWenGBagRecord> runes;
  if (open_type_ == Const::OpenFromEquip) {
    runes = data_.GetXiangQianData(xiangqian_data_.index);
  } else if (open_type_ == Const::OpenFromCompose) {
    runes = data_.GetComposeBagData();
  }
  // Has to come before the list is moved away, as runes must not be read after that.
  Show("lbl_empty", runes.empty());
  list_->SetDataList(std::move(runes));
  list_->JumpToIndex(1);
}

void FuWenGXiangQian::OnClickFuWenCell(const RuneGRecord& rune) {
  // Tapping an empty record does nothing and leaves the pop-up open.
  if (rune.level <= 0) return;
  if (open_type_ == Const::OpenFromEquip) {
    // The arguments are the source bag slot, the page in use and the target cell: slot 12 into
    // cell 3 sends 12, the page, then 3.
    FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_REQ_TYPE_SET_RUAN, rune.index, data_.GetFuWenUsePage(),
                             xiangqian_data_.index);
  } else if (open_type_ == Const::OpenFromCompose) {
    // Sends nothing: the rune is only placed in the compose view.
    FuWenGCtrl::Instance().GetComposeView().SetStuffCellDataList(rune);
  }
  Close();
}

// ---- The show window ----

FuWenGShowView::FuWenGShowView(FuWenGData& data)
    : XuiBaseView(PopUp("FuWenGShowView", "layout_g_show", Lang(kModule, "ShowTitle"))),
      data_(data) {}

FuWenGShowView::~FuWenGShowView() = default;

void FuWenGShowView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  power_ = PowerBar(Place<NumberBar>("ph_power"));
}

void FuWenGShowView::OnFlush(const FlushRequests&, int) {
  // Nothing is drawn until a record has been given.
  if (!data_record_) return;
  // The name stands even when the rune's level has no row.
  Text("lbl_name").Set(data_.GetFuwenNameByType(data_record_->types));
  const RuneGAttrRow* row = data_.GetShowItemCfg(*data_record_);
  if (!row) {
    Log("nil fuwen_cfg");
    return;
  }
  // Replaces the plain name set above with the row's own, in the colour of its quality.
  Text("lbl_name").Set(row->name, CARD_COLOR3B[row->quality]);
  Image("img_fuwen")
      .SetPicture(ResPath::GetFuWenG(Format("fuwen_%d_%d", row->types, row->quality)));
  Rich("rich_attr").Set(fuwen_g_text::GetFuWenAttrNormalStr(*row));
  if (power_) power_->SetNumber(fuwen_g_text::RunePower(*row));
}

}  // namespace corvanth
