// A dialog's child that plays one animation inside the dialog; it takes no touches and is not
// clipped. The animation is the widget's own, outside the effect system's pool: the saved battle
// stores that pool whole, and a dialog's animation has no place in it.
#pragma once

#include "framework/widgets/Widget.h"
#include "game/effects/ReanimatorDefinition.h"

class Reanimation;

namespace Kova {
class Dialog;
}

class ReanimationWidget : public Kova::Widget {
public:
    Reanimation* mReanim = nullptr; // owned
    Kova::Dialog* mDialog;
    float mPosX = 0;
    float mPosY = 0;

    explicit ReanimationWidget(Kova::Dialog* dialog);
    ~ReanimationWidget() override;
    ReanimationWidget(const ReanimationWidget&) = delete;
    ReanimationWidget& operator=(const ReanimationWidget&) = delete;

    void Update() override;
    void Draw(Kova::Graphics* g) override;

    // Plays the type looping at (x, y), on its idle track when it has one; replaces any
    // animation played before.
    void AddReanimation(float x, float y, ReanimationType type);
    // Frees the animation, if any.
    void Dispose();
};
