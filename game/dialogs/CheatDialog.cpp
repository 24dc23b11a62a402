// The developer level dialog: its field, the code it starts with and the reading of a typed code.
#include "game/dialogs/CheatDialog.h"

#include <algorithm>
#include <climits>
#include <cwctype>

#include "framework/util/Common.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/dialogs/DialogEditField.h"
#include "game/dialogs/TurvEditWidget.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/res/Resources.h"

namespace {

constexpr int kMaxCodeLength = 12;

int HeldInInt(long long n) { return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : int(n); }

// A decimal number as scanf's %d reads one: leading blanks, a sign, digits (held within the int
// range); false without a digit.
bool ReadNumber(const wchar_t*& at, int* value)
{
    const wchar_t* p = at;
    while (std::iswspace(static_cast<wint_t>(*p)))
        ++p;
    bool negative = false;
    if (*p == L'-' || *p == L'+')
        negative = *p++ == L'-';
    if (*p < L'0' || *p > L'9')
        return false;
    long long n = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p)
        if (n <= INT_MAX)
            n = n * 10 + (*p - L'0');
    if (negative)
        n = -n;
    *value = HeldInInt(n);
    at = p;
    return true;
}

// "<a>-<b>" when both numbers are there, else "<a>"; false without a first number.
bool ReadLevel(const wchar_t* at, int* level)
{
    int area = 0;
    if (!ReadNumber(at, &area))
        return false;
    int sub = 0;
    const wchar_t* after = at + 1;
    if (*at == L'-' && ReadNumber(after, &sub))
        *level = HeldInInt(10LL * area - 10 + sub);
    else
        *level = area;
    return true;
}

} // namespace

CheatDialog::CheatDialog(TurvApp* app)
    : TurvDialog(app, nullptr, 35, true, L"CHEAT", L"Enter New Level:", L"", BUTTONS_OK_CANCEL)
{
    mVerticalCenterText = false;
    mLevelEditWidget = MakeDialogEditField(this, this, kMaxCodeLength, Kova::FONT_PELLORAZEL12);

    KovaString code;
    if (app->mGameMode != GAMEMODE_ADVENTURE)
        code = Kova::StrFormat(L"C%d", int(app->mGameMode));
    else if (app->mPlayerInfo)
        code = (app->HasFinishedAdventure() ? L"F" : L"") +
               TurvApp::GetStageString(app->mPlayerInfo->GetLevel());
    mLevelEditWidget->SetText(code);
    CalcSize(Kova::InvertAndScale(110), Kova::InvertAndScale(40), 0);
}

CheatDialog::~CheatDialog() { DeleteChild(mLevelEditWidget); }

void CheatDialog::AddedToManager(Kova::WidgetManager* manager)
{
    TurvDialog::AddedToManager(manager);
    ShowDialogEditField(this, mLevelEditWidget, manager);
}

void CheatDialog::RemovedFromManager(Kova::WidgetManager* manager)
{
    TurvDialog::RemovedFromManager(manager);
    RemoveWidget(mLevelEditWidget);
}

void CheatDialog::Draw(Kova::Graphics* g)
{
    TurvDialog::Draw(g);
    DrawEditBox(g, mLevelEditWidget);
}

void CheatDialog::Resize(int x, int y, int width, int height)
{
    TurvDialog::Resize(x, y, width, height);
    // The field takes the room CalcSize leaves above the button row; measured from the bottom
    // alone it would cover the header and the text wherever the dialog's bottom is shallow.
    int fieldY = height - Kova::InvertAndScale(155);
    if (mLeftButton)
        fieldY = std::max(fieldY, mLeftButton->mY - Kova::InvertAndScale(44));
    PlaceDialogEditField(this, mLevelEditWidget, Kova::InvertAndScale(12), fieldY, width);
}

int CheatDialog::GetPreferredHeight(int width)
{
    return Kova::Dialog::GetPreferredHeight(width) + 40;
}

void CheatDialog::EditWidgetText(int, const KovaString&) { mApp->ButtonDepress(2000 + mId); }

bool CheatDialog::AllowChar(int, wchar_t c)
{
    return (c >= L'0' && c <= L'9') || c == L'-' || c == L'c' || c == L'C' || c == L'f' ||
           c == L'F';
}

bool CheatDialog::ApplyCheat()
{
    const KovaString& text = mLevelEditWidget->mText;
    const wchar_t* at = text.c_str();
    int value = 0;
    const wchar_t* number = at + 1;
    const bool modeCode = *at == L'c' || *at == L'C';
    if (modeCode && ReadNumber(number, &value)) {
        const int mode = std::clamp(value, int(GAMEMODE_ADVENTURE), int(GAMEMODE_QUICKPLAY_50));
        if (GameModeExists(mode)) {
            mApp->mGameMode = GameMode(mode);
            return true;
        }
    }
    const bool finished = *at == L'f' || *at == L'F';
    int level = 0;
    // The level tables hold the adventure's levels only: a level beyond them would be saved in
    // the profile and started against tables it overruns.
    if (!modeCode && ReadLevel(finished ? at + 1 : at, &level) && level >= 1 &&
        level <= NUM_ADVENTURE_LEVELS) {
        mApp->mGameMode = GAMEMODE_ADVENTURE;
        if (PlayerInfo* profile = mApp->mPlayerInfo) {
            profile->SetLevel(level);
            profile->mFinishedAdventure = finished ? 1 : 0;
            mApp->WriteCurrentUserConfig();
        }
        return true;
    }
    mApp->DoDialog(36, true, L"Enter Level",
                   L"Invalid Level. Do 'number' or 'area-subarea' or 'Cnumber' or "
                   L"'Farea-subarea'.",
                   L"OK", BUTTONS_FOOTER);
    return false;
}
