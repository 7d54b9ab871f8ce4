/*
 * Supplies the credentials, week-card price and record formats in which the two SDK families
 * differ; the shared base class drives the flow and calls these overrides.
 */
#pragma once

#include "features/login/channels/sdk_adapter.h"

namespace corvanth {

class FirstFamilyAdapter final : public SdkAdapter {
 public:
  using SdkAdapter::SdkAdapter;

 private:
  // A login result missing one of these is dropped before verification.
  std::vector<std::string_view> CredentialKeys() const override {
    return {"UserID", "UserName", "Token"};
  }
  int WeekCardPrice() const override { return 15; }
  void CompletePayRecord(const Order& order, Json& record) const override;
  Json RoleReport(ReportKind kind) const override;
};

class SecondFamilyAdapter final : public SdkAdapter {
 public:
  using SdkAdapter::SdkAdapter;

 private:
  std::vector<std::string_view> CredentialKeys() const override {
    return {"super_user_id", "token"};
  }
  // Here 15, the other family's week price, would be sold as a month card.
  int WeekCardPrice() const override { return 28; }
  void CompletePayRecord(const Order& order, Json& record) const override;
  Json RoleReport(ReportKind kind) const override;
};

}  // namespace corvanth
