'use strict';
// A scripted player: answers, moves and presses as told, reacting to the server's events, until
// the game over. Tests use it to drive whole sessions and then look at what was sent.

/**
 * @param client  TestClient
 * @param plan
 *   yesOrNo: 'right' | 'wrong' | 'none'    how to answer each Yes-or-No question
 *   tikora:  (board) => index              which box to take on own turns (default: first free)
 *   emoji:   'answer' | 'none'             send the right answer to each emoji question or not
 *   bot:     true when playing the bot (the bot variants of the event names are used)
 *   hindi:   answer Yes-or-No in Hindi
 *   pressNext: press Next Question (default true)
 *   untilGameOver: stop at GameOverAction (default true)
 */
function autoplay(client, plan = {}) {
  const p = { yesOrNo: 'right', emoji: 'answer', pressNext: true, ...plan };
  const ai = p.bot ? 'AI' : '';
  const board = Array(9).fill(null);
  let rounds = 0;
  const handler = (name, arg) => {
    const data = JSON.parse(arg);
    switch (name) {
      case 'newQuestionInYesNoGameAction': {
        if (p.yesOrNo === 'none') break;
        const yes = data.question.EnglishAnswer === 'Yes';
        const sayYes = p.yesOrNo === 'right' ? yes : !yes;
        const word = p.hindi ? (sayYes ? 'हाँ' : 'नहीं') : (sayYes ? 'Yes' : 'No');
        client.send('checkYesOrNoGameAnswer', { answer: word });
        break;
      }
      case 'timerForNextQuestionBTNAction':
        if (p.pressNext && !handler.pressed) { handler.pressed = true; client.send('nextQuestionButtonPressYesNoGame'); }
        break;
      case 'newQuestionForGuessTheEmojiGameAction':
        handler.pressed = false;
        if (p.emoji === 'answer') client.send(`checkGuessTheEmojiGameAnswer${ai}`, { answer: data.question.answer });
        break;
      case 'yourTikoraSymbolAction':
        board.fill(null);
        break;
      case 'updateBoardAction':
        board[data.index] = data.symbol;
        break;
      case 'turnAction':
        if (data.playerData.playerId === client.id) {
          const pick = p.tikora ? p.tikora(board.slice()) : board.indexOf(null);
          client.send(`checkMoveTikoraGame${ai}`, { index: pick });
        }
        break;
      case 'yesOrNoQuestionRoundOverAction':
      case 'TikoraGameRoundOverAction':
      case 'GuessTheEmojiQuestionRoundOverAction':
        rounds += 1;
        if (rounds < 3) client.send('nextGamePlayStartButtonPress');
        else client.send(`showFinalResultScreen${ai}`);
        break;
      default:
        break;
    }
    if (name === 'newQuestionInYesNoGameAction') handler.pressed = false;
  };
  client.socket.onAny(handler);
  return {
    stop() { client.socket.offAny(handler); },
  };
}

module.exports = { autoplay };
