// Level win and loss and the saved battle. Until their own code lands no level ends by itself
// and no saved battle loads.
#include "game/board/Board.h"

void Board::UpdateLevelEndSequence() {}

bool Board::CheckForPostGameAchievements() { return false; }

bool Board::LoadGame(const std::string&) { return false; }
