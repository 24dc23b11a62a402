// Developer keys and the typed codes of the hidden modes. Until their own code lands keys reach
// only the widget base.
#include "game/board/Board.h"

void Board::KeyChar(wchar_t ch) { Kova::Widget::KeyChar(ch); }

void Board::KeyDown(Kova::KeyCode key) { Kova::Widget::KeyDown(key); }

void Board::DoTypingCheck(Kova::KeyCode) {}
