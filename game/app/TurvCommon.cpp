// The day counter, the saved-battle file names, the game's check box and edit widget, and the
// drawing of framed and repeated images.
#include "game/app/TurvCommon.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/ios/PlatformServices.h"
#include "framework/util/Common.h"
#include "framework/widgets/Checkbox.h"
#include "game/app/LayoutConstants.h"
#include "game/dialogs/TurvEditWidget.h"
#include "game/res/Resources.h"
#include "platform/WallClock.h"

// Holds small helpers shared by screens and dialogs. The day counter turns the local date into a
// running number. CreateEditWidget makes a field without a border of its own, which DrawEditBox
// then frames using the rectangle from EditBoxFrame. The two image functions fill an area by
// repeating an image or by stretching its middle parts.
int gTurvEditWidgetColors[5][4] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255},
};

// The chosen player's row is a deep green: the pale names would not read on a bright one.
int gUserListWidgetColors[5][3] = {
    {23, 24, 35}, {0, 0, 0}, {235, 225, 180}, {255, 255, 255}, {16, 110, 12},
};

int DaysSince2000(int year, int yearDay)
{
    const int y = year - 2000;
    // The divisions count the leap days of the finished years after 2000, and the 1 adds the leap
    // day of 2000 itself. For 1 January 2005, y is 5: 1825 + 1 - 0 + 0 + 1 + 0 = 1827.
    return 365 * y + (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400 + 1 + yearDay;
}

int GetCurrentDaysSince2000()
{
    const platform::LocalTime now = platform::LocalNow();
    return DaysSince2000(now.year, now.yearDay);
}

std::string GetSavedGameName(GameMode mode, int profileId)
{
    // The profile comes first in the name, unlike in the parameters: profile 3 in mode 5 gives
    // game3_5.dat.
    return Kova::GetDocumentsDir() +
           Kova::StrFormat("userdata/game%d_%d.dat", profileId, int(mode));
}

Kova::Checkbox* MakeNewCheckbox(int id, Kova::CheckboxListener* listener, bool checked)
{
    auto* box = new Kova::Checkbox(Kova::IMAGE_OPTIONS_CHECKBOX0, Kova::IMAGE_OPTIONS_CHECKBOX1, id,
                                   listener);
    box->mChecked = checked;
    return box;
}

TurvEditWidget* CreateEditWidget(int id, Kova::EditListener* listener, Kova::Dialog* dialog)
{
    auto* widget = new TurvEditWidget(id, listener, dialog);
    widget->SetFont(Kova::FONT_DIDEDORIZAZEV14);
    widget->mBorderStyle = Kova::EDIT_BORDER_STYLE_NONE;
    // The 5 must match the number of rows in the colour table.
    widget->SetColors(gTurvEditWidgetColors, 5);
    return widget;
}

Kova::TRect<int> EditBoxFrame(const Kova::EditWidget* w)
{
    // Starting 7 further left but being only 10 wider, the frame reaches about 3 past the field on
    // the right, before scaling.
    return Kova::TRect<int>(w->mX - Kova::InvertAndScale(7), w->mY - Kova::InvertAndScale(6),
                            w->mWidth + Kova::InvertAndScale(10), w->mHeight + 15);
}

void DrawEditBox(Kova::Graphics* g, Kova::EditWidget* w)
{
    g->DrawImageBox(EditBoxFrame(w), Kova::IMAGE_EDITBOX);
}

void TileImageHorizontally(Kova::Graphics* g, Kova::Image* img, int x, int y, int width)
{
    const int imageWidth = img->GetWidth();
    // With a width of 0 the loop below would never use up the remaining width.
    if (imageWidth <= 0)
        return;
    // A width of 250 with an image 100 wide draws pieces of 100, 100 and 50.
    for (; width > 0; x += imageWidth, width -= imageWidth)
        g->DrawImage(img, x, y,
                     Kova::TRect<int>(0, 0, std::min(width, imageWidth), img->GetHeight()));
}

void DrawImageBox(Kova::Graphics* g, const Kova::TRect<int>& dest, Kova::Image* img,
                  bool drawCenter)
{
    const int cw = img->GetWidth() / 3;
    const int ch = img->GetHeight() / 3;
    // The middle takes what the division leaves over: an image 32 wide splits into 10, 12 and 10.
    const int mw = img->GetWidth() - 2 * cw;
    const int mh = img->GetHeight() - 2 * ch;
    const int x = dest.mX, y = dest.mY, w = dest.mWidth, h = dest.mHeight;
    using Rect = Kova::TRect<int>;
    g->DrawImage(img, x, y, Rect(0, 0, cw, ch));
    g->DrawImage(img, x + w - cw, y, Rect(cw + mw, 0, cw, ch));
    g->DrawImage(img, x, y + h - ch, Rect(0, ch + mh, cw, ch));
    g->DrawImage(img, x + w - cw, y + h - ch, Rect(cw + mw, ch + mh, cw, ch));
    // The edges fill what the corners leave, so dest should be at least 2 * cw wide and 2 * ch
    // high.
    g->DrawImage(img, Rect(x, y + ch, cw, h - 2 * ch), Rect(0, ch, cw, mh));
    g->DrawImage(img, Rect(x + w - cw, y + ch, cw, h - 2 * ch), Rect(cw + mw, ch, cw, mh));
    g->DrawImage(img, Rect(x + cw, y, w - 2 * cw, ch), Rect(cw, 0, mw, ch));
    g->DrawImage(img, Rect(x + cw, y + h - ch, w - 2 * cw, ch), Rect(cw, ch + mh, mw, ch));
    if (drawCenter)
        g->DrawImage(img, Rect(x + cw, y + ch, w - 2 * cw, h - 2 * ch), Rect(cw, ch, mw, mh));
}
