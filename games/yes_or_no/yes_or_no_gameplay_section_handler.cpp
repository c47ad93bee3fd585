#include "games/yes_or_no/yes_or_no_gameplay_section_handler.h"
