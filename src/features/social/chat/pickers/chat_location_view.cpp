#include "features/social/chat/pickers/chat_location_view.h"

#include "base/maths.h"
#include "features/social/chat/pickers/chat_picker_settings.h"
#include "player/society/location.h"

namespace corvanth {

CitySelectMenu::CitySelectMenu()
    : XuiBaseView({.config_tab = {{"chat_ui_cfg", "layout_city_menu"}},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

void CitySelectMenu::SetMenuData(std::vector<std::string> names, int selected,
                                 std::function<void(int)> on_pick) {
  data_list_ = std::move(names);
  default_select_index_ = selected;
  select_callback_ = std::move(on_pick);
  Flush();
}

void CitySelectMenu::LoadCallBack(int, int) {
  list_ = Place<ListView<std::string>>("ph_cities", [](RenderNode& row, const std::string& name) {
    row.Text("lbl_city_name").Set(name);
  });
  list_->SetSelectCallBack([this](const std::string&, int position) {
    select_callback_(position);
    Close();
  });
}

void CitySelectMenu::OnFlush(const FlushRequests&, int) {
  list_->SetDataList(data_list_);
  list_->SetSelected(default_select_index_);
  list_->JumpToTop();
}

ChatLocation::ChatLocation(CitySelectMenu& menu)
    : XuiBaseView(ChatPickerSettings("LocationTitle", "layout_location")), menu_(menu) {}

void ChatLocation::LoadCallBack(int, int) {
  Toggle("check_real").SetOnChange([this](bool on) {
    use_real_location_ = on;
    is_need_sync_to_server_ = true;
    if (on) Location::Instance().UseRealLoaction();
    Flush();
  });
  OnClick("btn_province", [this] { OpenProvinceMenu(); });
  OnClick("btn_city", [this] { OpenCityMenu(); });
  UntilRelease() += Location::Instance().NotifyCityNameChange([this] { ReadRoleLocation(); });
}

void ChatLocation::ReadRoleLocation() {
  const RoleCity& own = Location::Instance().City();
  use_real_location_ = own.is_real_location;
  province_index_ = city_index_ = 1;
  Flush();
  for (int province = 1; ProvinceAt(province); ++province) {
    for (int city = 1; const std::string* name = CityAt(province, city); ++city) {
      if (*name != own.city_name) continue;
      province_index_ = province;
      city_index_ = city;
      return;
    }
  }
}

void ChatLocation::OnFlush(const FlushRequests&, int) {
  Toggle("check_real").SetOn(use_real_location_);
  Button("btn_province").SetEnabled(!use_real_location_);
  Button("btn_city").SetEnabled(!use_real_location_);
  if (const std::string* city = CityAt(province_index_, city_index_)) {
    Button("btn_province").SetCaption(ProvinceAt(province_index_)->province);
    Button("btn_city").SetCaption(*city);
  }
}

// Once the player has changed something, every close applies the choice as it stands.
void ChatLocation::CloseCallBack(CloseReason) {
  if (!is_need_sync_to_server_) return;
  if (use_real_location_) return Location::Instance().UseRealLoaction();
  if (const std::string* city = CityAt(province_index_, city_index_)) {
    Location::Instance().UseSelectLocation(*city);
  }
}

void ChatLocation::OpenProvinceMenu() {
  std::vector<std::string> names;
  for (const LocationTable::Province& row : table_->provinces) names.push_back(row.province);
  menu_.SetMenuData(std::move(names), province_index_, [this](int picked) { Pick(picked, 1); });
  menu_.Open();
}

void ChatLocation::OpenCityMenu() {
  const LocationTable::Province* province = ProvinceAt(province_index_);
  if (!province) return;
  menu_.SetMenuData(province->city, city_index_,
                    [this](int picked) { Pick(province_index_, picked); });
  menu_.Open();
}

void ChatLocation::Pick(int province_index, int city_index) {
  if (!CityAt(province_index, city_index)) return;
  province_index_ = province_index;
  city_index_ = city_index;
  is_need_sync_to_server_ = true;
  Flush();
}

const ChatLocation::LocationTable::Province* ChatLocation::ProvinceAt(int province_index) const {
  return At(table_->provinces, province_index - 1);
}

const std::string* ChatLocation::CityAt(int province_index, int city_index) const {
  const LocationTable::Province* province = ProvinceAt(province_index);
  return province ? At(province->city, city_index - 1) : nullptr;
}

}  // namespace corvanth
