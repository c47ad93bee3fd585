#include "gameplay/game_play_panel_handler.h"
