#include "features/character/window/money_page.h"

#include "framework/resources/res_path.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/common_bar.h"

namespace corvanth {
namespace {

void DrawCurrency(RenderNode& row, const CurrencyRow& currency) {
  const std::string& key = currency.huobi_icon;
  row.Image("img_huobi_icon").SetPicture(ResPath::GetCommon(key == "gold" ? "glod" : key));
  row.Text("label_much").Set(Format("%d", RoleBalances::Instance().value(key)));
  row.Text("label_dec").Set(currency.dec);
  row.Show("btn_huobi_use", !currency.open_panel.empty());
  row.OnClick("btn_huobi_use",
              [route = currency.open_panel] { FunOpen::Instance().OpenViewNameByCfg(route); });
}

}  // namespace

void RoleMoneyPage::LoadCallBack() {
  list_ = Place<ListView<CurrencyRow>>("ph_huobi_list", DrawCurrency);
  // The amounts were meant to be drawn only as the tab is shown, and to stand still while it stays
  // shown. They follow every change instead: a tab that keeps showing a sum already spent (after
  // a purchase through its own shop button, say) tells the player a wrong balance.
  UntilRelease() += RoleBalances::Instance().changed.Connect([this] { Flush(); });
}

}  // namespace corvanth
