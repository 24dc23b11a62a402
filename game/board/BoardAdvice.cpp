// Advice messages shown again or taken away: a one-shot message repeated on purpose, and
// clearing only the caller's own message or whatever is shown.
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"

void Board::DisplayAdviceAgain(const KovaString& text, MessageStyle style, AdviceType type)
{
    if (type > ADVICE_NONE && type < NUM_ADVICE_TYPES)
        mAdviceShown[type] = false;
    DisplayAdvice(text, style, type, nullptr, 0);
}

void Board::ClearAdvice(AdviceType type)
{
    if (type != ADVICE_NONE && type != mAdviceType)
        return;
    mAdvice->ClearLabel();
    mAdviceType = ADVICE_NONE;
}

void Board::ClearAdviceImmediately()
{
    ClearAdvice(ADVICE_NONE);
    mAdvice->mDuration = 0;
}
