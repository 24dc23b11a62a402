// Framed dialog box with header, word-wrapped body, footer and up to two buttons (ids 1000/1001).
#pragma once

#include <memory>

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/DialogListener.h"
#include "framework/widgets/Widget.h"

namespace Kova {

class DialogButton;

extern KovaString DIALOG_YES_STRING;
extern KovaString DIALOG_NO_STRING;
extern KovaString DIALOG_OK_STRING;
extern KovaString DIALOG_CANCEL_STRING;

// The value of mResult while no button has been released.
constexpr int DIALOG_NO_RESULT = 0x7FFFFFFF;

class Dialog : public Widget, public ButtonListener {
public:
    enum {
        BUTTONS_NONE = 0,
        BUTTONS_YES_NO = 1,
        BUTTONS_OK_CANCEL = 2,
        BUTTONS_FOOTER = 3,
    };

    enum {
        ID_YES = 1000,
        ID_NO = 1001,
        ID_OK = 1000,
        ID_CANCEL = 1001,
        ID_FOOTER = 1000,
    };

    enum {
        COLOR_HEADER = 0,
        COLOR_LINES = 1,
        COLOR_FOOTER = 2,
        COLOR_BUTTON_TEXT = 3,
        COLOR_BUTTON_TEXT_HILITE = 4,
        COLOR_BKG = 5,
        COLOR_OUTLINE = 6,
        NUM_DIALOG_COLORS = 7,
    };

    DialogListener* mListener;
    Image* mBoxImage;
    DialogButton* mYesButton = nullptr;
    DialogButton* mNoButton = nullptr;
    KovaString mHeaderText;
    KovaString mFooterText;
    KovaString mLinesText;
    int mButtonMode;
    Font* mHeaderFont = nullptr;
    Font* mLinesFont = nullptr;
    int mLinesAlign = 0;
    int mLineSpacingExtra = 0;
    int mButtonHeight = 24;
    Insets mFrameInsets;
    Insets mContentInsets{24, 24, 24, 24};
    int mHeaderGap = 10;
    bool mDragging = false;
    int mDragX = 0;
    int mDragY = 0;
    int mId;
    bool mIsModal;
    int mResult = DIALOG_NO_RESULT;
    int mButtonGap = 8;
    int mButtonMargin = 0;

    Dialog(Image* boxImage, Image* buttonImage, int id, bool isModal, const KovaString& header,
           const KovaString& lines, const KovaString& footer, int buttonMode);
    ~Dialog() override;

    virtual void SetButtonFont(Font* font);
    virtual void SetHeaderFont(Font* font);
    virtual void SetLinesFont(Font* font);
    virtual int GetPreferredHeight(int width);
    virtual bool IsModal();
    virtual int WaitForResult(bool autoKill);
    void ButtonPress(int id) override;
    using ButtonListener::ButtonPress;
    void ButtonDepress(int id) override;
    void ButtonDownTick(int id) override;

    void AddedToManager(WidgetManager* manager) override;
    void RemovedFromManager(WidgetManager* manager) override;
    void OrderInManagerChanged() override;
    void SetColor(int index, const Color& color) override;
    using Widget::Resize;
    void Resize(int x, int y, int width, int height) override;
    void Update() override;
    void Draw(Graphics* g) override;
    using Widget::MouseDown;
    using Widget::MouseUp;
    void MouseDown(int x, int y, int button, int clickCount) override;
    void MouseUp(int x, int y, int button, int clickCount) override;
    void MouseDrag(int x, int y) override;

private:
    void LayoutButtons(int x, int y, int width, int height);

    // Cleared by the destructor, so that a nested frame loop can tell that its dialog is gone.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace Kova
