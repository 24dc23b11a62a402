// Texts the game builds for the player: coin amounts, singular or plural messages, the name of
// an adventure stage, and the plain name of what the game is doing for the support library.
#include <cwchar>
#include <cwctype>

#include "framework/util/Common.h"
#include "game/app/GameModuleHooks.h"
#include "game/app/TurvApp.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelStringFile.h"

namespace {

// The stage text comes from the string table, which is data: it is used as a format only when
// its conversions are the two integers it is given, else the plain form is.
bool IsTwoIntFormat(const KovaString& format)
{
    int conversions = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != L'%')
            continue;
        if (++i < format.size() && format[i] == L'%')
            continue;
        while (i < format.size() && wcschr(L"-+ #0", format[i]))
            ++i;
        while (i < format.size() && (iswdigit(format[i]) || format[i] == L'.'))
            ++i;
        if (i >= format.size() || (format[i] != L'd' && format[i] != L'i'))
            return false;
        ++conversions;
    }
    return conversions <= 2;
}

} // namespace

KovaString TurvApp::GetMoneyString(int amount, bool withCurrency)
{
    const KovaString number = Kova::CommaSeperate(amount * 10);
    if (!withCurrency)
        return number;
    const KovaString text = ZelReplaceString(KovaString(L"[CURRENCY_STRING]"), L"{CURRENCY_SYMBOL}",
                                             L"[CURRENCY_SYMBOL]");
    return ZelReplaceString(text, L"{AMOUNT}", number);
}

KovaString TurvApp::Pluralize(int count, const wchar_t* singular, const wchar_t* plural)
{
    return ZelReplaceNumberString(count == 1 ? singular : plural, L"{COUNT}", count);
}

KovaString TurvApp::GetStageString(int level)
{
    const int area = ClampInt((level - 1) / 10 + 1, 1, 6);
    const int sub = level - (area * 10 - 10);
    KovaString format = ZelStringTranslate(L"[STAGE_STRING]");
    if (!IsTwoIntFormat(format))
        format = L"%d-%d";
    return Kova::StrFormat(format.c_str(), area, sub);
}

std::string TurvGetCurrentLevelName()
{
    TurvApp* app = gTurvApp;
    if (!app)
        return "Before App";
    switch (app->mGameScene) {
    case SCENE_LOADING:
        return "Game Loading";
    case SCENE_MENU:
        return "Game Selector";
    case SCENE_AWARD:
        return "Award Screen";
    case SCENE_CHALLENGE:
        return "Challenge Screen";
    case SCENE_CREDIT:
        return "Credits";
    default:
        break;
    }
    if (!app->mBoard)
        return "Not Playing";
    const std::string stage =
        Kova::WStringToString(TurvApp::GetStageString(GetBoardLevel(*app->mBoard)));
    if (app->IsFirstTimeAdventureMode())
        return stage;
    if (app->IsAdventureMode() || app->IsQuickPlayMode())
        return Kova::StrFormat("F%s", stage.c_str());
    const ChallengeDefinition* def = app->GetCurrentChallengeDef();
    return def != nullptr && def->mChallengeName != nullptr
               ? Kova::WStringToString(def->mChallengeName)
               : std::string();
}
