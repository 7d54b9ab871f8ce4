#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/fields.h"
#include "platform/http_client.h"

namespace corvanth {

// The `user` object of a verification reply.
struct VerifiedUser {
  std::string uid;
  std::string account;
  int account_type = 0;
  int fcm_flag = 0;
  int64_t login_time = 0;
  Secret login_sign;

  // Nothing unless the reply says that the account is good.
  static std::optional<VerifiedUser> FromReply(const HttpReply& reply);
};

// Has the operator's endpoint confirm a channel session. Only silence is tried again.
class LoginVerifier {
 public:
  using Done = std::function<void(const std::optional<VerifiedUser>&)>;

  void Verify(std::string plat_name, Secret session_id, Done done);
  bool IsVerifying() const { return request_.Active(); }

 private:
  void Send(int try_number);
  void OnReply(const HttpReply& reply, int try_number);

  std::string plat_name_;
  Secret session_id_;
  Done done_;
  Token request_;
};

}  // namespace corvanth
