// Tutorial and advice. Until the tutorial's own steps land, entering a state only records it and
// advice messages keep to their once-per-board rule.
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"

void Board::UpdateTutorial() {}

void Board::SetTutorialState(TutorialState state) { mTutorialState = state; }

void Board::DisplayAdvice(const KovaString& text, MessageStyle style, AdviceType type,
                          Kova::Image* image, int offsetY)
{
    const bool oneShot = type > ADVICE_NONE && type < NUM_ADVICE_TYPES;
    if (oneShot && mAdviceShown[type])
        return;
    if (oneShot)
        mAdviceShown[type] = true;
    mAdvice->SetLabel(text, style, image);
    mAdvice->SetOffsetY(offsetY);
    mAdviceType = type;
}

void Board::ClearAdvice(AdviceType type)
{
    if (type != ADVICE_NONE && type != mAdviceType)
        return;
    mAdvice->ClearLabel();
    mAdviceType = ADVICE_NONE;
}
