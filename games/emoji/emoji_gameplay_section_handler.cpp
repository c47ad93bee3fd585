#include "games/emoji/emoji_gameplay_section_handler.h"
