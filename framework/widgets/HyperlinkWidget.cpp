// Hyperlink drawing: the centred label in its hover or normal colour with underline rows.
#include "framework/widgets/HyperlinkWidget.h"

#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"

namespace Kova {

// Draws nothing without a font; otherwise the text and its underline share one x and width, so the
// rows always match the label.
HyperlinkWidget::HyperlinkWidget(int id, ButtonListener* listener)
    : ButtonWidget(id, listener)
{
    mShowFingerOnHover = true;
}

void HyperlinkWidget::Draw(Graphics* g)
{
    if (mFont == nullptr)
        return;
    int labelWidth = mFont->StringWidth(mLabel);
    int x = (mWidth - labelWidth) / 2;
    // Baseline, not top edge: an ascent of 12 in a height of 30 gives 42 / 2 - 1 = 20.
    int y = (mFont->GetAscent() + mHeight) / 2 - 1;
    g->SetColor(mIsOver ? mOverColor : mColor);
    g->SetFont(mFont);
    g->DrawString(mLabel, x, y);
    for (int i = 0; i < mUnderlineSize; i++)
        g->FillRect(x, y + mUnderlineOffset + i, labelWidth, 1);
}

void HyperlinkWidget::MouseEnter() { ButtonWidget::MouseEnter(); }

void HyperlinkWidget::MouseLeave() { ButtonWidget::MouseLeave(); }

} // namespace Kova
