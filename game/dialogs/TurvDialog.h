// The base of every game dialog: a frame of stone pieces with a centred header, a word-wrapped
// body, up to two stone buttons (ids 1000 and 1001) and a child that can play one animation.
#pragma once

#include "framework/widgets/Dialog.h"

class ReanimationWidget;
class TurvApp;
class TurvStoneButton;

// value rounded up to a whole number of steps; 0 below 1, value itself for a step below 1.
int MakeMultiple(int value, int step);

class TurvDialog : public Kova::Dialog {
public:
    TurvApp* mApp;
    int mButtonDelay = -1;
    ReanimationWidget* mReanimation;
    bool mDrawStandardBack = true;
    // Id 1000 (yes, OK or the footer) and 1001 (no or cancel); null when the mode has none.
    TurvStoneButton* mLeftButton = nullptr;
    TurvStoneButton* mRightButton = nullptr;
    // The tall bottom row, for dialogs with controls under their text.
    bool mTallBottom = false;
    bool mVerticalCenterText = true;
    int mDialogHeaderOffset = 0;
    int mDialogLinesOffset = 0;

    // Button mode 1 gives yes and no, 2 OK and cancel, 3 one button labelled with the footer,
    // any other none. The texts are string-table keys or plain text.
    TurvDialog(TurvApp* app, Kova::Image* buttonImage, int id, bool isModal,
               const KovaString& header, const KovaString& lines, const KovaString& footer,
               int buttonMode);
    ~TurvDialog() override;

    void AddedToManager(Kova::WidgetManager* manager) override;
    void RemovedFromManager(Kova::WidgetManager* manager) override;
    void Update() override;
    void Draw(Kova::Graphics* g) override;
    using Kova::Dialog::Resize;
    void Resize(int x, int y, int width, int height) override;
    // Game dialogs stay where they are put.
    void MouseDrag(int x, int y) override;
    using Kova::Dialog::ButtonPress;
    void ButtonPress(int id) override;
    // Passed on only once the update counter is past the button delay.
    void ButtonDepress(int id) override;
    // Both buttons stay disabled until the update counter reaches the delay.
    virtual void SetButtonDelay(int updates);
    virtual void CheckboxChecked(int id, bool checked);

    // The pause dialog hands keys to the board's typed codes first; in every dialog but dialog
    // 3, Space, Return and y press yes, and Escape and n press no where there is a no button.
    void KeyDown(Kova::KeyCode key) override;

    // Sizes the dialog around its header, body and frame pieces at its present position.
    void CalcSize(int extraX, int extraY, int minWidth);
    void SetDialogTextOffsetY(int header, int lines);
    // Whether the body's lines, as Draw lays them out, end above the buttons (or the frame's
    // bottom where there are none).
    bool LinesFitAboveButtons();

    // Where the content of subclasses goes.
    int GetLeft();
    int GetWidth();
    int GetContentTop();
    int GetTop();

protected:
    // Takes an owned child out of its parent, if any, and deletes it.
    static void DeleteChild(Kova::Widget* child);

private:
    // The body's layout, shared by Draw and the fit check.
    int HeaderBaseline() const;
    int LinesSpacing() const;
    Kova::TRect<int> LinesRect(Kova::Graphics* g);
};
