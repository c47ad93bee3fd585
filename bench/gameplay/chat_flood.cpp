// Frame time of the gameplay screen against a partner after 1,000, 10,000 and 30,000 relayed chat
// messages: the program's scene drawn by the offscreen renderer at the canvas's full size (the
// one screenshots use). Per count, the median and the spread of idle frames (the round's timer
// ticking) and of frames that bring one more message.
//
//   chat_flood [frames per count=60]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/percentile.h"
#include "bench/ui/pairing_fixture.h"
#include "platform/render/renderer.h"

namespace {

double Millis(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
      .count();
}

std::string Message(int i) {
  return R"({"chatData":{"playerId":")" + std::string(i % 2 ? "u1" : "u2") +
         R"(","message":"message number )" + std::to_string(i) + R"("}})";
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 60;
  vg::Pairing pairing;
  pairing.StartAsEnglishPlayer();
  pairing.web->AddPicture("http://pictures.test/partner.png", 48, 48);
  auto& server = pairing.server.Last();
  server.Deliver("playerFoundAction", R"({"status":true,"playerData":{"playerId":"u2",
      "playerName":"Rohan Mehta","playerGender":"Male","profile_pic":"partner.png"}})");
  pairing.Frames(2);
  server.Deliver("gameStartPlayerDataAction", R"({"status":true,"playerData":[]})");
  server.Deliver("counterStartAction", R"({"gameStart":1,"StartFirstGame":"yesOrNoGame"})");
  pairing.Frames(1);
  server.Deliver("counterOverGameStartAction", R"({"status":true})");
  pairing.Frames(2);
  auto renderer = vg::Renderer::Offscreen(1080, 1920);
  renderer->DrawIfChanged(*pairing.scene);

  std::printf("%-9s %12s %12s %12s %12s\n", "messages", "idle median", "idle max", "new median",
              "new max");
  int sent = 0;
  for (int count : {1000, 10000, 30000}) {
    for (; sent < count; ++sent) server.Deliver("reciveChatMessage", Message(sent));
    pairing.Frames(2);
    renderer->DrawIfChanged(*pairing.scene);
    std::vector<double> idle, fresh;
    for (int f = 0; f < frames; ++f) {
      auto start = std::chrono::steady_clock::now();
      pairing.Frames(1);
      renderer->DrawIfChanged(*pairing.scene);
      idle.push_back(Millis(start));
      start = std::chrono::steady_clock::now();
      server.Deliver("reciveChatMessage", Message(sent++));
      pairing.Frames(1);
      renderer->DrawIfChanged(*pairing.scene);
      fresh.push_back(Millis(start));
    }
    std::printf("%-9d %9.2f ms %9.2f ms %9.2f ms %9.2f ms\n", count,
                vg::bench::Percentile(idle, 0.5), vg::bench::Percentile(idle, 1),
                vg::bench::Percentile(fresh, 0.5), vg::bench::Percentile(fresh, 1));
  }
  return 0;
}
