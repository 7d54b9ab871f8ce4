#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

#include "base/base_services.h"
#include "base/files.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

// A sheet with one row that the store must leave out, and how many rows must stay.
struct DamagedSheet {
  TableName table;
  std::string_view text;
  std::string_view fault;  // What the log line names.
  std::function<size_t()> rows_left;
  size_t expected_rows = 0;
};

// The table store over the sample sheets of tests/samples/ (kept for the tables whose shipped
// rows would not yet be the game's whole data), then the shipped content. A test may write a file
// over either.
class TableTest : public testing::Test {
 protected:
  static std::filesystem::path SamplesFolder();

  void Write(const TableName& table, std::string_view text);
  // Writes each sheet in turn and reads it again: its damaged row is logged and left out.
  void ExpectLeftOut(std::span<const DamagedSheet> cases);

  template <NamedTable T>
  static std::shared_ptr<const T> Get() {
    return ConfigManager::GetAutoConfig<T>();
  }

  TemporaryFolder folder_;
  BaseServices base_{
      {.content_roots = {folder_.Path(), SamplesFolder(), ContentRoot::ShippedFolder()}}};
  ConfigManager tables_;
};

}  // namespace corvanth
