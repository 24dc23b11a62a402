// The Zen garden's tool bar on the board: button rectangles for hit testing and their drawing.
#include "game/board/Board.h"

void Board::DrawZenButtons(Kova::Graphics*) {}

void Board::DrawZenWheelBarrowButton(Kova::Graphics*, int) {}

Kova::TRect<int> Board::GetZenUIRect() { return {0, 0, 0, 0}; }

Kova::TRect<int> Board::GetZenButtonRect(GameObjectType) { return {0, 0, 0, 0}; }
