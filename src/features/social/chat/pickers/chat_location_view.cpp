/*
 * Lets the player choose between the real location and a city from the location table, through one
 * reusable menu that serves provinces and cities in turn. The choice is held as a pair of
 * positions counted from 1, which the lookups at the end turn into table rows. A menu pick comes
 * back through Pick, which checks the pair, stores it and marks it for sending; closing the window
 * then hands the result to the location service.
 */
#include "features/social/chat/pickers/chat_location_view.h"

#include "base/maths.h"
#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/pickers/chat_picker_settings.h"
#include "player/society/location.h"

namespace corvanth {

CitySelectMenu::CitySelectMenu()
    : XuiBaseView({.config_tab = {{"chat_ui_cfg", "layout_city_menu"}},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

void CitySelectMenu::SetMenuData(std::vector<std::string> names, int selected,
                                 std::function<void(int)> on_pick) {
  // The data is only stored here; OnFlush moves it into the list, so a later call replaces names,
  // selection and callback together.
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

ChatLocation::ChatLocation()
    : XuiBaseView(ChatPickerSettings("LocationTitle", "layout_location")) {}

void ChatLocation::LoadCallBack(int, int) {
  OnClick("layout_btn_check_box", [this] {
    use_real_location_ = !use_real_location_;
    // Turning the real location on is passed on at once, while turning it off waits for
    // CloseCallBack to send the chosen city.
    if (use_real_location_) Location::Instance().UseRealLoaction();
    is_need_sync_to_server_ = true;
    Flush();
  });
  OnClick("layout_btn_city_1", [this] { OpenProvinceMenu(); });
  OnClick("layout_btn_city_2", [this] { OpenCityMenu(); });
  UntilRelease() += Location::Instance().NotifyCityNameChange([this] { ReadRoleLocation(); });
  // Between loads the choice lives in the window; the role's record is read again on each load and
  // on each change of city that the location service reports.
  ReadRoleLocation();
}

void ChatLocation::ReadRoleLocation() {
  const RoleCity& own = Location::Instance().City();
  use_real_location_ = own.is_real_location;
  // A city that the table lacks falls back to the first city of the first province.
  const CityPlace found = FindCity(own.city_name).value_or(CityPlace{1, 1});
  province_index_ = found.province;
  city_index_ = found.city;
  Flush();
}

// Both loops end at the first null lookup, so a province without cities is passed over and the
// search goes on with the next.
std::optional<ChatLocation::CityPlace> ChatLocation::FindCity(const std::string& city_name) const {
  for (int province = 1; ProvinceAt(province); ++province) {
    for (int city = 1; const std::string* name = CityAt(province, city); ++city) {
      if (*name == city_name) return CityPlace{province, city};
    }
  }
  return {};
}

void ChatLocation::OnFlush(const FlushRequests&, int) {
  Show("img_hook_0", use_real_location_);
  for (const char* area : {"layout_btn_city_1", "layout_btn_city_2"}) {
    GetNode(area).SetTouchEnabled(!use_real_location_);
  }
  for (const char* picture :
       {"img_btn_province", "img_btn_province_up", "img_btn_city", "img_btn_city_up"}) {
    Image(picture).SetGray(use_real_location_);
  }
  // The labels follow the role's own city; one the table lacks leaves them as they are.
  if (const auto own = FindCity(Location::Instance().City().city_name)) {
    ShowNames(own->province, own->city);
  }
}

// Both positions must exist in the table, as the pointers are used unchecked. OnFlush gets them
// from FindCity, and Pick tests them with CityAt first.
void ChatLocation::ShowNames(int province_index, int city_index) {
  Text("lbl_province").Set(ProvinceAt(province_index)->province);
  Text("lbl_city").Set(*CityAt(province_index, city_index));
}

// Once the player has changed something, every close applies the choice as it stands.
void ChatLocation::CloseCallBack(CloseReason) {
  if (!is_need_sync_to_server_) return;
  if (use_real_location_) return Location::Instance().UseRealLoaction();
  // With an empty table even the default pair 1, 1 finds no city, and nothing is sent.
  if (const std::string* city = CityAt(province_index_, city_index_)) {
    Location::Instance().UseSelectLocation(*city);
  }
}

void ChatLocation::OpenProvinceMenu() {
  std::vector<std::string> names;
  for (const LocationTable::Province& row : table_->provinces) names.push_back(row.province);
  // A new province starts at its city 1, since the old city position belonged to another
  // province's list.
  ChatCtrl::Instance().OpenCitySceleMenu(std::move(names), province_index_,
                                         [this](int picked) { Pick(picked, 1); });
}

void ChatLocation::OpenCityMenu() {
  const LocationTable::Province* province = ProvinceAt(province_index_);
  ChatCtrl::Instance().OpenCitySceleMenu(province ? province->city : std::vector<std::string>{},
                                         city_index_,
                                         [this](int picked) { Pick(province_index_, picked); });
}

void ChatLocation::Pick(int province_index, int city_index) {
  // Tested before any field changes: a province without cities has no city 1, so picking it keeps
  // the old pair whole.
  if (!CityAt(province_index, city_index)) return;
  province_index_ = province_index;
  city_index_ = city_index;
  is_need_sync_to_server_ = true;
  // The labels are set directly because a flush would put the role's recorded city back over the
  // pick, which is not sent until the window closes.
  ShowNames(province_index, city_index);
}

const ChatLocation::LocationTable::Province* ChatLocation::ProvinceAt(int province_index) const {
  // Position 1 is element 0. The loops in FindCity count on a null past the last row to stop.
  return At(table_->provinces, province_index - 1);
}

const std::string* ChatLocation::CityAt(int province_index, int city_index) const {
  const LocationTable::Province* province = ProvinceAt(province_index);
  return province ? At(province->city, city_index - 1) : nullptr;
}

}  // namespace corvanth
