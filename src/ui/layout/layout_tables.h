#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/result.h"
#include "base/singleton.h"
#include "ui/layout/layout_node.h"

namespace corvanth {

// The records of one file in scripts/gameui/config/.
struct LayoutTable {
  std::vector<LayoutRef> records;

  // Null when there is no such record. Numbers count from 1.
  LayoutRef Record(int number) const;
  LayoutRef Record(std::string_view root_name) const;
};

// Reads each layout table on first use and keeps it.
class LayoutTables : public Singleton<LayoutTables> {
 public:
  // An error names the file, the record and the node.
  Result<std::shared_ptr<const LayoutTable>> GetUiConfig(std::string_view name);
  // The tables that the content has.
  static std::vector<std::string> Names();
  // What is built keeps the records that it was built from.
  void Reload() { tables_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const LayoutTable>, std::less<>> tables_;
};

}  // namespace corvanth
