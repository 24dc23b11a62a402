// The rate-this-app prompt over the main menu: a darkened screen, a zombie's note with the
// request, and Yes, Later and No, whose answers go to the platform's rating counters.
#pragma once

#include "framework/util/Rect.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"

class TurvApp;

namespace Kova {
class ButtonWidget;
}

class RateViewController : public Kova::Widget, public Kova::ButtonListener {
public:
    enum {
        RATE_BUTTON_YES = 0,
        RATE_BUTTON_LATER = 1,
        RATE_BUTTON_NO = 2,
    };

    explicit RateViewController(TurvApp* app);
    ~RateViewController() override;

    void AddedToManager(Kova::WidgetManager* manager) override;
    void RemovedFromManager(Kova::WidgetManager* manager) override;
    void Update() override;
    void Draw(Kova::Graphics* g) override;
    using Kova::Widget::Resize;
    void Resize(int x, int y, int width, int height) override;
    void ButtonDepress(int id) override;

    TurvApp* mApp;
    KovaString mText;
    Kova::TRect<int> mTextRect;
    float mNoteScaleX = 1.0f;
    float mNoteScaleY = 1.0f;
    bool mGrowing = true;
    float mBackdropAlpha = 0.0f;
    float mFadingIn = 1.0f;
    Kova::ButtonWidget* mYesButton;
    Kova::ButtonWidget* mLaterButton;
    Kova::ButtonWidget* mNoButton;
};
