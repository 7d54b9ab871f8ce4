/*
 * Talks to the practice server's pay endpoints over HTTP, as a client would. AskOf builds a signed
 * request, OpenOrder posts it and keeps the id of the opened order, and PayThroughStandIn posts
 * that id to have it paid. Both posts go through PostJson, so a failed exchange reaches the test
 * as an empty result.
 */
#include "support/stand_in_payments.h"

#include <httplib.h>

#include <gtest/gtest.h>

namespace corvanth {

std::optional<Json> PostJson(practice::Server& server, const std::string& path,
                             const std::string& body) {
  httplib::Client client(server.Url(""));
  const httplib::Result reply = client.Post(path, body, "application/json");
  // No connection, any status but 200 and a body that does not parse all end alike, as nothing.
  if (!reply || reply->status != 200) return std::nullopt;
  const Result<Json> json = Json::Parse(reply->body);
  return json ? std::optional<Json>(*json) : std::nullopt;
}

std::optional<int> RetOf(const std::optional<Json>& reply) {
  if (!reply) return std::nullopt;
  return static_cast<int>((*reply)["ret"].AsInteger(-9));
}

PayAsk AskOf(const PracticeBot& bot, int money, PayKind kind, int param) {
  PayAsk ask{.role_id = bot.GetRole().role_id,
             .server_id = 1,
             .kind = kind,
             .money = money,
             .param = param,
             .time = 1};
  // Signed last, because the signature is computed from the filled request.
  ask.sign = PayAskSign(ask, bot.GameKey().Reveal());
  return ask;
}

std::string OpenOrder(practice::Server& server, const PayAsk& ask) {
  const std::optional<Json> reply = PostJson(server, "/dev/order.php", ToJson(ask).Dump());
  if (RetOf(reply) != static_cast<int>(PayAnswer::kCredited)) return "";
  EXPECT_EQ((*reply)["money"].AsInteger(0), ask.money);
  return (*reply)["order_id"].AsString();
}

std::optional<int> PayThroughStandIn(practice::Server& server, const std::string& id) {
  return RetOf(PostJson(server, "/dev/channel.php", Json(Json::Object{{"order_id", id}}).Dump()));
}

}  // namespace corvanth
