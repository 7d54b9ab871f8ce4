#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/tables/config_manager.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A list of provinces, or of cities, to choose one from. Positions count from 1.
class CitySelectMenu : public XuiBaseView {
 public:
  CitySelectMenu();

  void SetMenuData(std::vector<std::string> names, int selected, std::function<void(int)> on_pick);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  std::vector<std::string> data_list_;
  int default_select_index_ = 1;
  std::function<void(int)> select_callback_;
  Handle<ListView<std::string>> list_;
};

// Chooses the city of the role's chat lines. The choice takes effect when the window closes.
class ChatLocation : public XuiBaseView {
 public:
  ChatLocation();

  void OpenProvinceMenu();

 private:
  struct LocationTable {
    struct Province {
      std::string province;
      std::vector<std::string> city;
      FIELDS(province, city)
    };

    static constexpr TableName kTable{"Location", TableFolder::kOlder};
    std::vector<Province> provinces;
    FIELDS(provinces)
  };

  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;

  void ReadRoleLocation();
  struct CityPlace {
    int province = 1;
    int city = 1;
  };
  // The positions of the first row that holds the city, in table order.
  std::optional<CityPlace> FindCity(const std::string& city_name) const;
  void ShowNames(int province_index, int city_index);
  void OpenCityMenu();
  void Pick(int province_index, int city_index);
  const LocationTable::Province* ProvinceAt(int province_index) const;
  const std::string* CityAt(int province_index, int city_index) const;

  Table<LocationTable> table_;
  bool use_real_location_ = true;
  int province_index_ = 1;
  int city_index_ = 1;
  bool is_need_sync_to_server_ = false;  // From the first change on, for the picker's life.
};

}  // namespace corvanth
