// The least advice line: a text shown for 500 steps, or until cleared.
#include "game/dialogs/MessageWidget.h"

#include "game/effects/ZelStringFile.h"

MessageWidget::MessageWidget(TurvApp* app)
    : mApp(app)
{
}

void MessageWidget::SetLabel(const KovaString& text, int style, Kova::Image* image)
{
    mLabel = ZelStringTranslate(text.c_str());
    mMessageStyle = style;
    mImage = image;
    mDuration = 500;
}

void MessageWidget::ClearLabel()
{
    if (mDuration > 0)
        mDuration = 0;
}

void MessageWidget::SetOffsetY(int offsetY) { mOffsetY = offsetY; }

void MessageWidget::Update()
{
    if (mDuration > 0 && --mDuration == 0)
        mLabel.clear();
}

void MessageWidget::Draw(Kova::Graphics*) {}
