#pragma once
// AnsweredAlikeCounter: how many questions of a Yes-or-No round against a person the two players
// answered alike, shown as one line of the round result. Every "answerAction" carries the
// player's `selectedOption`; a question counts only when both answered it, so a question one side
// let run out is left out of both numbers. Against the bot, or before the pair has a question in
// common, the line is hidden.
//
// It lives beside the game sections on the gameplay panel, active with the panel whatever the
// game: so the line is cleared for every other round. The frame opens the round result in the
// same publication that ends the round, hiding this panel first, so the line is kept up to date
// after every answer instead of being written at the round's end.
#include <cstdint>
#include <map>
#include <string>

#include "platform/scene/component.h"
#include "platform/socketio/socket_args.h"

namespace vg {

class AnsweredAlikeCounter : public Component {
 public:
  bool isLogsEnable = false;

  struct Tally {
    std::int32_t alike = 0;
    std::int32_t compared = 0;  // questions both answered
  };
  Tally Count() const;

  void OnNewQuestion(const SocketArgs& args);
  void OnAnswer(const SocketArgs& args);

 protected:
  void OnEnable() override;

 private:
  enum class Said { Nothing, Yes, No };
  struct Answers {
    Said own = Said::Nothing;
    Said partner = Said::Nothing;
  };
  bool Counting() const;
  void Publish() const;

  std::map<std::int32_t, Answers> answers_;  // by question number
  std::int32_t currentQuestion_ = 0;
};

// "You and Asha answered alike on 5 of 7 questions", in the own language.
std::string AnsweredAlikeText(const std::string& partnerName, std::int32_t alike,
                              std::int32_t compared);

}  // namespace vg
