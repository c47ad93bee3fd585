#include "games/board/tikora_gameplay_section_handler.h"
