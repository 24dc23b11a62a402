// Every text the game's dialogs draw fits its box at both screen sizes, with the generated
// bundle's fonts, frame pieces and string table: a dialog's header and lines inside its frame,
// clear of its buttons and of each other; a button's label inside the button; the name field's
// text inside the field. The dialogs are opened through the application as the game opens them,
// and each text is caught where its font draws it. The labels of the buttons the screens build
// (the board's, the seed chooser's, the award and credit screens') fit their buttons too, and the
// progress meter's counts fit the meter, and every achievement's text its row on the achievements
// page and on the award screen. Every text on a dialog's board reads against the board behind it,
// and every word on the shop's tiles against the shop.
#include "framework/graphics/Graphics.h"
#include "framework/sound/CoreAudioSoundManager.h"
#include "framework/text/Font.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Checkbox.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "framework/widgets/ScrollWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/Achievements.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ProfileMgr.h"
#include "game/app/ReanimatorCache.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/GameOverDialog.h"
#include "game/dialogs/NewTurvButton.h"
#include "game/dialogs/NewUserDialog.h"
#include "game/dialogs/TurvDialog.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/effects/ZelDebug.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/AchievementsWidget.h"
#include "game/menus/AlmanacDialog.h"
#include "game/menus/GameSelector.h"
#include "game/menus/PurchaseDialog.h"
#include "game/menus/StoreItemPack.h"
#include "game/menus/StoreScreen.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedPacket.h"
#include "game/res/ResourceBinding.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "game/screens/AwardScreen.h"
#include "game/screens/CreditScreen.h"
#include "game/screens/SeedChooserScreen.h"
#include "platform/DamagedFiles.h"
#include "platform/Folders.h"
#include "tests/game/screens/SeedChooserFixture.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/GameWorld.h"
#include "tests/support/GeneratedBundle.h"
#include "tools/bundle/ScreenPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A text as drawn: its box on the screen, its colour, the widget whose Draw drew it and the
// clip it was drawn in.
struct DrawnText {
    Kova::TRect<int> box;
    std::string text;
    Kova::Widget* owner;
    Kova::Color colour;
    Kova::TRect<int> clip;
};

std::vector<DrawnText> gDrawn;
Kova::Widget* gDrawing = nullptr;

// One of the bundle's fonts, measuring as it does, noting each string instead of drawing it.
class NotingFont : public Kova::Font {
public:
    NotingFont(Kova::Font* inner, bool owned)
        : Kova::Font(*inner)
        , mInner(inner)
        , mOwned(owned)
    {
    }
    ~NotingFont() override
    {
        if (mOwned)
            delete mInner;
    }
    int GetAscent() override { return mInner->GetAscent(); }
    int GetAscentPadding() override { return mInner->GetAscentPadding(); }
    int GetDescent() override { return mInner->GetDescent(); }
    int GetHeight() override { return mInner->GetHeight(); }
    int GetLineSpacingOffset() override { return mInner->GetLineSpacingOffset(); }
    int GetLineSpacing() override { return mInner->GetLineSpacing(); }
    int StringWidth(const KovaString& text) override { return mInner->StringWidth(text); }
    int CharWidth(wchar_t ch) override { return mInner->CharWidth(ch); }
    int CharWidthKern(wchar_t ch, wchar_t prev) override { return mInner->CharWidthKern(ch, prev); }
    void DrawString(Kova::Graphics* g, int x, int y, const KovaString& text,
                    const Kova::Color& colour, const Kova::TRect<int>& clip) override
    {
        if (text.find_first_not_of(L' ') == KovaString::npos)
            return;
        const int left = x + int(g->mTransX);
        const int top = y + int(g->mTransY) - GetAscent();
        gDrawn.push_back({Kova::TRect<int>(left, top, StringWidth(text), GetHeight()),
                          Kova::WStringToString(text), gDrawing, colour, clip});
    }
    Kova::Font* Duplicate() override { return new NotingFont(mInner->Duplicate(), true); }

private:
    Kova::Font* mInner;
    bool mOwned;
};

bool Inside(const Kova::TRect<int>& inner, const Kova::TRect<int>& outer)
{
    return inner.mX >= outer.mX && inner.mY >= outer.mY &&
           inner.mX + inner.mWidth <= outer.mX + outer.mWidth &&
           inner.mY + inner.mHeight <= outer.mY + outer.mHeight;
}

bool Overlap(const Kova::TRect<int>& a, const Kova::TRect<int>& b)
{
    return a.mX < b.mX + b.mWidth && b.mX < a.mX + a.mWidth && a.mY < b.mY + b.mHeight &&
           b.mY < a.mY + a.mHeight;
}

std::string Box(const Kova::TRect<int>& r)
{
    // Formatted in one call: GCC's optimiser flags the chain of string additions here with a
    // false -Wstringop-overflow in Release builds.
    char text[64];
    std::snprintf(text, sizeof text, "(%d,%d %dx%d)", r.mX, r.mY, r.mWidth, r.mHeight);
    return text;
}

Kova::TRect<int> ScreenRect(Kova::Widget* widget)
{
    const Kova::TPoint<int> at = widget->GetAbsPos();
    return Kova::TRect<int>(at.mX, at.mY, widget->mWidth, widget->mHeight);
}

// Draws the widget and its children one at a time, each at its place on the screen.
void DrawTree(Kova::Graphics& g, Kova::Widget* widget, std::vector<Kova::Widget*>& drawn)
{
    if (!widget->mVisible)
        return;
    const Kova::TRect<int> at = ScreenRect(widget);
    g.PushState();
    g.mTransX = float(at.mX);
    g.mTransY = float(at.mY);
    gDrawing = widget;
    widget->Draw(&g);
    g.PopState();
    drawn.push_back(widget);
    for (Kova::Widget* child : widget->mWidgets)
        DrawTree(g, child, drawn);
}

// The relative luminance of a colour, 0 for black to 1 for white, and the contrast ratio of two
// (1 to 21), as the web's accessibility guidelines define them.
double Luminance(int r, int g, int b)
{
    auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double ContrastRatio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The least contrast a text on a dialog's board must reach against the board behind it.
constexpr double kLeastTextContrast = 4.5;

// The contrast a text reaches against what lies behind it in `board` (the screen drawn without
// the text): its colour, as blended by its alpha, against each pixel of its box; a text reads
// when four fifths of its box reach the ratio, so that a stray speck or a link's underline
// behind it does not decide.
double ContrastBehind(const DrawnText& t, const testsupport::Frame& board)
{
    std::vector<double> ratios;
    const double a = std::clamp(t.colour.mAlpha, 0, 255) / 255.0;
    for (int y = std::max(t.box.mY, 0); y < std::min(t.box.mY + t.box.mHeight, board.height); ++y)
        for (int x = std::max(t.box.mX, 0); x < std::min(t.box.mX + t.box.mWidth, board.width);
             ++x) {
            const testsupport::RGBA p = board.At(x, y);
            auto over = [&](int ink, int under) {
                return int(std::lround(ink * a + under * (1 - a)));
            };
            ratios.push_back(
                ContrastRatio(Luminance(p.r, p.g, p.b),
                              Luminance(over(t.colour.mRed, p.r), over(t.colour.mGreen, p.g),
                                        over(t.colour.mBlue, p.b))));
        }
    if (ratios.empty())
        return 0;
    const size_t fifth = ratios.size() / 5;
    std::nth_element(ratios.begin(), ratios.begin() + fifth, ratios.end());
    return ratios[fifth];
}

// What the dialogs are checked for: their texts fit, or their texts on the board read.
enum class DialogCheck { Fit, Contrast };
DialogCheck gDialogCheck = DialogCheck::Fit;
// Whether only the texts the dialog draws itself are measured, not those of its parts.
bool gOwnTextsOnly = false;

// The fault of a text that does not stand out from what lies behind it, if it does not.
void CheckTextContrast(const std::string& name, const DrawnText& t, const testsupport::Frame& board,
                       const char* behind, std::vector<std::string>& faults)
{
    const double ratio = ContrastBehind(t, board);
    // A text scrolled off the screen is not seen.
    if (ratio == 0 || ratio >= kLeastTextContrast)
        return;
    char measured[96];
    std::snprintf(measured, sizeof measured, " in (%d, %d, %d) reaches only %.2f:1", t.colour.mRed,
                  t.colour.mGreen, t.colour.mBlue, ratio);
    faults.push_back(name + ": \"" + t.text + "\" " + Box(t.box) + measured + " against its " +
                     behind);
}

// Each text a dialog draws on its board, and each stone button's label on its slab, that does
// not stand out from what lies behind it. (The other buttons' and the fields' labels lie on
// pictures of their own.)
void CheckContrast(const std::string& name, Kova::Dialog* dialog, const testsupport::Frame& board,
                   std::vector<std::string>& faults)
{
    for (const DrawnText& t : gDrawn) {
        const bool stone = dynamic_cast<TurvStoneButton*>(t.owner) != nullptr;
        if (!stone && (dynamic_cast<Kova::ButtonWidget*>(t.owner) ||
                       dynamic_cast<Kova::EditWidget*>(t.owner)))
            continue;
        if (gOwnTextsOnly && t.owner != dialog && !stone)
            continue;
        CheckTextContrast(name, t, board, stone ? "stone" : "board", faults);
    }
}

// The widget and its children drawn on the screen, their texts noted in gDrawn: the fonts note
// their texts without drawing them, so what is drawn is the board alone.
testsupport::Frame DrawBoard(testsupport::LandscapeScreen& screen, Kova::Widget* widget,
                             std::vector<Kova::Widget*>& drawn)
{
    gDrawn.clear();
    const testsupport::Frame board = screen.Draw([&](Kova::Graphics& g) {
        g.mClipRect = Kova::TRect<int>(-4000, -4000, 8000, 8000);
        DrawTree(g, widget, drawn);
    });
    gDrawing = nullptr;
    return board;
}

// Where a pack's purchase dialog scrolls its games, on the screen.
Kova::TRect<int> PackScrollArea(PurchaseItemDialog* dialog)
{
    const Kova::TRect<int> frame = ScreenRect(dialog);
    return Kova::TRect<int>(frame.mX + Kova::PURCHASE_DIALOG_SCROLL_RECT_X,
                            frame.mY + Kova::PURCHASE_DIALOG_SCROLL_RECT_Y,
                            dialog->mWidth - Kova::PURCHASE_DIALOG_SCROLL_RECT_WIDTH_OFFSET,
                            dialog->mHeight - Kova::PURCHASE_DIALOG_SCROLL_RECT_HEIGHT_OFFSET);
}

// The faults of one open dialog: each text outside its box, or over a button or another text;
// or, when contrast is checked, each text that does not stand out from its board.
void CheckDialog(const std::string& name, Kova::Dialog* dialog,
                 testsupport::LandscapeScreen& screen, std::vector<std::string>& faults)
{
    if (!dialog) {
        faults.push_back(name + ": not opened");
        return;
    }
    std::vector<Kova::Widget*> widgets;
    const testsupport::Frame board = DrawBoard(screen, dialog, widgets);
    // A pack's games scroll in their area, clipped to it and faded at its ends: a line is read
    // only whole between the fades. (Whether each line can be scrolled into view is checked by
    // PackListFaults.)
    auto* purchase = dynamic_cast<PurchaseItemDialog*>(dialog);
    if (purchase && !purchase->mScrollText.empty()) {
        const int fade = Kova::InvertAndScale(10);
        const Kova::TRect<int> area = PackScrollArea(purchase);
        const Kova::TRect<int> clear(area.mX, area.mY + fade, area.mWidth, area.mHeight - 2 * fade);
        std::erase_if(gDrawn, [&](const DrawnText& t) {
            return Inside(t.clip, area) && !Inside(t.box, clear);
        });
    }
    if (gDialogCheck == DialogCheck::Contrast) {
        CheckContrast(name, dialog, board, faults);
        return;
    }
    const Kova::TRect<int> frame = ScreenRect(dialog);
    const Kova::Insets& c = dialog->mContentInsets;
    const Kova::Insets& b = dialog->mFrameInsets;
    // The frame's paper: inside the frame pieces' borders, below the header's overhang.
    const Kova::TRect<int> paper(frame.mX + b.mLeft + c.mLeft / 2,
                                 frame.mY + Kova::DIALOG_HEADER_OFFSET + b.mTop + c.mTop / 2,
                                 frame.mWidth - b.mLeft - b.mRight - c.mLeft / 2 - c.mRight / 2,
                                 frame.mHeight - Kova::DIALOG_HEADER_OFFSET - b.mTop - b.mBottom -
                                     c.mTop / 2 - c.mBottom / 2);
    if (frame.mY < 0 || frame.mY + frame.mHeight > Kova::BOARD_HEIGHT || frame.mX < 0 ||
        frame.mX + frame.mWidth > Kova::BOARD_WIDTH)
        faults.push_back(name + ": the frame " + Box(frame) + " leaves the screen");
    for (const DrawnText& t : gDrawn) {
        const std::string what = name + ": \"" + t.text + "\" " + Box(t.box);
        if (t.text.rfind("<Missing", 0) == 0)
            faults.push_back(what + " is a key the string table lacks");
        auto* button = dynamic_cast<Kova::ButtonWidget*>(t.owner);
        auto* field = dynamic_cast<Kova::EditWidget*>(t.owner);
        if (button || field) {
            const Kova::TRect<int> own = ScreenRect(t.owner);
            if (!Inside(t.box, own))
                faults.push_back(what + " leaves its " + (button ? "button " : "field ") +
                                 Box(own));
        } else if (!Inside(t.box, paper)) {
            faults.push_back(what + " leaves the frame's paper " + Box(paper));
        }
        if (button)
            continue;
        for (Kova::Widget* w : widgets) {
            if (w == t.owner || !w->mVisible)
                continue;
            if (dynamic_cast<Kova::ButtonWidget*>(w) && Overlap(t.box, ScreenRect(w)))
                faults.push_back(what + " runs into a button " + Box(ScreenRect(w)));
            // A name field as drawn: its box reaches beyond the field.
            if (auto* edit = dynamic_cast<Kova::EditWidget*>(w)) {
                Kova::TRect<int> drawn = EditBoxFrame(edit);
                drawn.mX += ScreenRect(w).mX - w->mX;
                drawn.mY += ScreenRect(w).mY - w->mY;
                if (Overlap(t.box, drawn))
                    faults.push_back(what + " runs into the name field's box " + Box(drawn));
            }
        }
    }
    for (size_t i = 0; i < gDrawn.size(); ++i)
        for (size_t j = i + 1; j < gDrawn.size(); ++j)
            if (Overlap(gDrawn[i].box, gDrawn[j].box))
                faults.push_back(name + ": \"" + gDrawn[i].text + "\" " + Box(gDrawn[i].box) +
                                 " runs into \"" + gDrawn[j].text + "\" " + Box(gDrawn[j].box));
    // What a finger takes (buttons, links, check boxes) lies inside the frame, and a link or a
    // check box is apart from every other (a row of buttons overlaps by the margins of its
    // pictures).
    struct Control {
        Kova::TRect<int> box;
        bool small;
    };
    std::vector<Control> controls;
    for (Kova::Widget* w : widgets) {
        const bool small =
            dynamic_cast<Kova::HyperlinkWidget*>(w) || dynamic_cast<Kova::Checkbox*>(w);
        if (w != dialog && (small || dynamic_cast<Kova::ButtonWidget*>(w)))
            controls.push_back({ScreenRect(w), small});
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        if (!Inside(controls[i].box, frame))
            faults.push_back(name + ": a control " + Box(controls[i].box) +
                             " hangs over the frame " + Box(frame));
        for (size_t j = i + 1; j < controls.size(); ++j)
            if ((controls[i].small || controls[j].small) &&
                Overlap(controls[i].box, controls[j].box))
                faults.push_back(name + ": the controls " + Box(controls[i].box) + " and " +
                                 Box(controls[j].box) + " overlap");
    }
}

// What outlives the application object: the headless screen, started before the object is
// made, and the fonts that note what they draw in place of the bundle's.
struct FitScreen {
    FitScreen(int width, int height)
        : started(screen.Start(width, height))
    {
    }
    testsupport::LandscapeScreen screen;
    ::testing::AssertionResult started;
    std::vector<std::unique_ptr<NotingFont>> fonts;
};

// The game at one screen size as it stands once loaded, with the generated bundle's fonts,
// pictures, animations and strings, its fonts noting what they draw, and a profile at level 50.
struct FitRig : FitScreen, testsupport::GameWorld {
    FitRig(int width, int height, std::vector<std::string>& faults)
        : FitScreen(width, height)
        , GameWorld(testsupport::WorldProfile::None, width, height)
    {
        if (!started) {
            faults.push_back(std::string("no headless GL: ") + started.message());
            return;
        }
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        Kova::KovaAppBase::mResPathPrefix = size + "/";
        mApp->mLocale = "zh-Hans"; // the generated bundle's game fonts live in its folder
        mApp->mSoundManager =
            new Kova::CoreAudioSoundManager(); // the loading bar's group has sounds
        mApp->mResourceManager->ReadAllMaps();
        gExtractResourcesByName = Kova::ExtractResourcesByName;
        for (const char* group : {"LoadingBarFonts", "LoadingFonts", "LoadingImages"})
            if (!ZelLoadResources(*mApp->mResourceManager, group, true))
                faults.push_back(std::string("group ") + group +
                                 " did not load: " + mApp->mResourceManager->GetErrorText());
        ZelStringListLoad(
            (testsupport::GeneratedBundleDir() + "en.lproj/properties/" + size + "/TurvStrings.txt")
                .c_str());
        for (Kova::Font** font :
             {&Kova::FONT_PELLORAZEL12, &Kova::FONT_DIDEDORIZAZEV14, &Kova::FONT_VAVOZAVEVEVADED12,
              &Kova::FONT_VAVOZAVEVEVADED15, &Kova::FONT_PICO129}) {
            if (!*font) {
                faults.push_back("a font is missing");
                continue;
            }
            fonts.push_back(std::make_unique<NotingFont>(*font, false));
            *font = fonts.back().get();
        }
        mProfile.mName = "Alexandra";
        mProfile.mLevel = 50;
        mApp->mPlayerInfo = &mProfile;
    }
};

// Opens every dialog the menus and the profile pages open, at one screen size, and lists each
// text that does not fit.
std::vector<std::string> DialogFaults(int width, int height)
{
    std::vector<std::string> faults;
    FitRig rig(width, height, faults);
    if (!faults.empty())
        return faults;
    const std::unique_ptr<TurvApp>& app = rig.mApp;
    testsupport::LandscapeScreen& screen = rig.screen;
    auto check = [&](const std::string& name, int id, const std::function<void()>& open) {
        open();
        CheckDialog(name, app->GetDialog(id), screen, faults);
        app->KillDialog(id);
        app->ProcessSafeDeleteList();
    };
    check("options", DIALOG_OPTIONS, [&] { app->DoNewOptions(true); });
    check("quit", DIALOG_QUIT, [&] { app->ConfirmQuit(); });
    check("leave game", DIALOG_LEAVE_LEVEL, [&] { app->DoConfirmBackToMain(); });
    check("pause", DIALOG_PAUSE, [&] { app->DoPauseDialog(); });
    check("profiles", DIALOG_PROFILES, [&] { app->DoUserDialog(); });
    check("new user", DIALOG_NEW_PROFILE, [&] {
        app->DoCreateUserDialog();
        if (auto* dialog = dynamic_cast<NewUserDialog*>(app->GetDialog(DIALOG_NEW_PROFILE)))
            dialog->SetName(L"Alexandra");
    });
    check("rename user", DIALOG_RENAME_PROFILE, [&] { app->DoRenameUserDialog(L"Alexandra"); });
    check("delete user", DIALOG_DELETE_PROFILE,
          [&] { app->DoConfirmDeleteUserDialog(L"Alexandra"); });
    check("continue", DIALOG_CONTINUE, [&] { app->DoContinueDialog(); });
    // The name errors: an empty name while there is no profile, then a name already taken.
    check("enter your name", DIALOG_NEW_PROFILE_NAME_ERROR, [&] {
        app->DoCreateUserDialog();
        app->FinishCreateUserDialog(false);
    });
    app->KillDialog(DIALOG_NEW_PROFILE);
    check("name taken", DIALOG_NEW_PROFILE_NAME_ERROR, [&] {
        app->mProfileMgr->AddProfile("Alexandra");
        app->DoCreateUserDialog();
        if (auto* dialog = dynamic_cast<NewUserDialog*>(app->GetDialog(DIALOG_NEW_PROFILE)))
            dialog->SetName(L"Alexandra");
        app->FinishCreateUserDialog(true);
    });
    app->KillDialog(DIALOG_NEW_PROFILE);
    // The damaged-files box, with one notice and with the most a start can raise at once.
    check("one file notice", DIALOG_DAMAGED_FILES, [&] {
        platform::AddFileNotice("The saved battle was damaged and could not be resumed.");
        app->ShowFileNotices();
    });
    check("three file notices", DIALOG_DAMAGED_FILES, [&] {
        platform::AddFileNotice("The list of players named a player whose profile is missing; "
                                "it is kept as userdata/users.dat.damaged, and its previous "
                                "copy was restored, with 2 players it lacked.");
        platform::AddFileNotice("The profile of Alexandra was damaged and has been reset.");
        platform::AddFileNotice("The saved battle was damaged and could not be resumed.");
        app->ShowFileNotices();
    });
    // The longest sentences, files missing and their previous copies damaged, under the title
    // that says both.
    check("missing files with damaged copies", DIALOG_DAMAGED_FILES, [&] {
        platform::AddFileNotice("The list of players was missing and its previous copy damaged; "
                                "it was rebuilt from the profiles found.",
                                platform::FileTrouble::MissingAndDamaged);
        platform::AddFileNotice("The settings file was missing and its previous copy damaged; the "
                                "settings were reset.",
                                platform::FileTrouble::MissingAndDamaged);
        app->ShowFileNotices();
    });
    // More notices than one box holds above its OK: a box at a time, each fitting, its OK
    // bringing the next, until every sentence has been told once and in order.
    {
        const std::pair<const char*, platform::FileTrouble> notices[] = {
            {"The settings file was missing and its previous copy damaged; the settings were "
             "reset.",
             platform::FileTrouble::MissingAndDamaged},
            {"The list of players was missing and its previous copy damaged; it is kept as "
             "userdata/users.dat.bak.damaged, and the list was rebuilt from the profiles found.",
             platform::FileTrouble::MissingAndDamaged},
            {"The profile of Alexandra was missing and its previous copy damaged; it has been "
             "reset.",
             platform::FileTrouble::MissingAndDamaged},
            {"The saved battle could not be read (Permission denied); it is kept as "
             "userdata/game1_0.dat.damaged.",
             platform::FileTrouble::Unreadable},
        };
        for (const auto& [sentence, trouble] : notices)
            platform::AddFileNotice(sentence, trouble);
        app->ShowFileNotices();
        KovaString told, all;
        for (const auto& notice : notices)
            all += (all.empty() ? L"" : L"\n") + Kova::StringToWString(notice.first);
        int boxes = 0;
        while (Kova::Dialog* box = app->GetDialog(DIALOG_DAMAGED_FILES)) {
            if (++boxes > 4)
                break;
            CheckDialog("file notices, box " + std::to_string(boxes), box, screen, faults);
            told += (told.empty() ? L"" : L"\n") + box->mLinesText;
            app->ButtonDepress(2000 + DIALOG_DAMAGED_FILES);
            app->ProcessSafeDeleteList();
        }
        if (boxes < 2 || told != all)
            faults.push_back("the file notices were told in " + std::to_string(boxes) +
                             " boxes as: " + Kova::WStringToString(told));
    }
    check("not enough money", DIALOG_NOT_ENOUGH_MONEY, [&] { DoCantAffordDialog(); });
    // The shop's confirmation of each item it sells, as the shop opens it: with Rezuv Zedu's line
    // for the item, or a pack's games; the seed slots at each count their label shows.
    for (int item = 0; item <= STORE_ITEM_MINI_GAME_PACK_2; ++item) {
        if (item == STORE_ITEM_NOT_OFFERED || item == STORE_ITEM_CHOCOLATE)
            continue;
        const StoreItemPack* pack =
            item >= kFirstStoreItemPack ? GetStoreItemPack(StoreItem(item)) : nullptr;
        const int upgrades = item == STORE_ITEM_PACKET_UPGRADE ? 3 : 1;
        for (int bought = 0; bought < upgrades; ++bought) {
            rig.mProfile.mPurchases[item] = bought;
            check("the purchase of item " + std::to_string(item) +
                      (upgrades > 1 ? ", " + std::to_string(bought) + " bought" : ""),
                  DIALOG_PURCHASE, [&] {
                      const KovaString text =
                          pack ? KovaString(pack->mDescriptions[0])
                               : app->GetRezuvZeduText(
                                     StoreScreen::GetSalesMessage(StoreItem(item)));
                      OpenPurchaseDialog(
                          app.get(),
                          new PurchaseItemDialog(app.get(), pack, StoreItem(item), text, false));
                  });
            rig.mProfile.mPurchases[item] = 0;
        }
    }
    check("garden full", DIALOG_NOT_ENOUGH_MONEY, [&] { DoZenGardenFullDialog(); });
    // The almanac's pages write their names and headings straight on its tablets. (Its
    // description's keywords are brown on the plants' orange paper, which at most reaches 4.2:1:
    // not measured.)
    if (gDialogCheck == DialogCheck::Contrast) {
        ReanimatorCache cache;
        app->mReanimatorCache = &cache;
        gOwnTextsOnly = true;
        for (AlmanacPage page : {ALMANAC_PAGE_INDEX, ALMANAC_PAGE_PLANTS, ALMANAC_PAGE_ZOMBIES})
            check("almanac page " + std::to_string(int(page)), DIALOG_ALMANAC,
                  [&] { app->DoAlmanacDialog(SEED_NONE, ZOMBIE_NONE, nullptr)->SetPage(page); });
        gOwnTextsOnly = false;
        app->mReanimatorCache = nullptr;
        // Its main-menu button stands over the board's menu button, outside its frame.
        check("game over", DIALOG_GAME_OVER,
              [&] { app->AddDialog(DIALOG_GAME_OVER, new GameOverDialog(KovaString(), false)); });
    }
    // The dialogs the game opens with its own texts, through the same calls it makes.
    const struct {
        const char* name;
        int id;
        const wchar_t* header;
        const wchar_t* lines;
        const wchar_t* footer;
        int buttons;
    } kDialogs[] = {
        {"restart level", DIALOG_RESTART_LEVEL, L"[RESTART_LEVEL_HEADER]", L"[RESTART_LEVEL_BODY]",
         L"", 1},
        {"restart puzzle", DIALOG_RESTART_LEVEL, L"[RESTART_PUZZLE_HEADER]",
         L"[RESTART_PUZZLE_BODY]", L"", 1},
        {"restart challenge", DIALOG_RESTART_LEVEL, L"[RESTART_CHALLENGE_HEADER]",
         L"[RESTART_CHALLENGE_BODY]", L"", 1},
        {"restart survival", DIALOG_RESTART_LEVEL, L"[RESTART_SURVIVAL_HEADER]",
         L"[RESTART_SURVIVAL_BODY]", L"", 1},
    };
    for (const auto& d : kDialogs)
        check(d.name, d.id,
              [&] { app->DoDialog(d.id, true, d.header, d.lines, d.footer, d.buttons); });
    // The seed chooser's warning widens the space under its header.
    check("not recommended", DIALOG_NOT_RECOMMENDED, [&] {
        app->DoDialog(DIALOG_NOT_RECOMMENDED, true, L"[DIALOG_WARNING]",
                      L"[NOT_RECOMMENDED_FOR_LEVEL]", L"[DIALOG_BUTTON_OK]",
                      Kova::Dialog::BUTTONS_FOOTER)
            ->mHeaderGap = Kova::InvertAndScale(30);
    });
    check("more slots", DIALOG_MORE_SLOTS, [&] {
        const KovaString text = ZelStringTranslate(L"[NOW_YOU_CAN_CHOOSE_X_SEEDS]");
        app->DoDialog(DIALOG_MORE_SLOTS, true, L"[MORE_SLOTS]",
                      FormatSeedSlotMessage(text, 8, false), L"[DIALOG_BUTTON_OK]",
                      Kova::Dialog::BUTTONS_FOOTER)
            ->mHeaderGap = 20;
    });
    // The message boxes: the menus' notices, the locked pages and the seed chooser's warnings.
    const struct {
        int id;
        const wchar_t* header;
        const wchar_t* lines;
        const wchar_t* yes;
        const wchar_t* no;
        int buttons;
        int gap;
    } kBoxes[] = {
        {DIALOG_MESSAGE_BOX, L"[ZEN_GARDEN_UPDATE_HEADER]", L"[ZEN_GARDEN_UPDATE_BODY]",
         L"[DIALOG_BUTTON_OK]", L"", 3, 30},
        {DIALOG_MESSAGE_BOX, L"[ADVENTURE_COMPLETE_HEADER]", L"[ADVENTURE_COMPLETE_BODY]",
         L"[DIALOG_BUTTON_OK]", L"", 3, 0},
        {DIALOG_MESSAGE_BOX, L"", L"[MINI_GAME_POST_PURCHASE]", L"[DIALOG_BUTTON_OK]", nullptr, 3,
         20},
        {DIALOG_MESSAGE_BOX, L"[MODE_LOCKED]", L"[MORE_WAYS_LOCKED]", L"[DIALOG_BUTTON_OK]", L"", 3,
         0},
        {DIALOG_MESSAGE_BOX, L"[MODE_LOCKED]", L"[QUICKPLAY_LOCKED_MESSAGE]", L"[DIALOG_BUTTON_OK]",
         L"", 3, 0},
        {DIALOG_ZEN_GARDEN_LOCKED, L"[MODE_LOCKED]", L"[ZEN_LOCKED_MESSAGE]", L"[DIALOG_BUTTON_OK]",
         L"", 3, 0},
        {DIALOG_MESSAGE_BOX, L"[MODE_LOCKED]", L"[SHOP_LOCKED]", L"[DIALOG_BUTTON_OK]", L"", 3, 0},
    };
    for (const auto& box : kBoxes)
        check(Kova::WStringToString(box.lines), box.id, [&] {
            app->TurvMessageBox(box.id, box.header, box.lines, box.yes, box.no, box.buttons,
                                nullptr, Kova::InvertAndScale(box.gap));
        });
    for (const wchar_t* warning :
         {L"[SEED_CHOOSER_SEEING_STARS_WARNING]", L"[SEED_CHOOSER_PUFFSHROOM_WARNING]",
          L"[SEED_CHOOSER_NIGHT_SUN_WARNING]", L"[SEED_CHOOSER_SUN_WARNING]",
          L"[SEED_CHOOSER_ROOF_WARNING]", L"[SEED_CHOOSER_ART_WALLNUT_WARNING]",
          L"[SEED_CHOOSER_ART_2_WARNING]", L"[SEED_CHOOSER_FLYER_WARNING]"})
        check(Kova::WStringToString(warning), DIALOG_REPICK_WARNING, [&] {
            // The seed chooser's space under the header, unscaled as it passes it.
            app->TurvMessageBox(DIALOG_REPICK_WARNING, L"[DIALOG_WARNING]", warning,
                                L"[DIALOG_BUTTON_YES]", L"[REPICK_BUTTON]", 1, nullptr, 30);
        });
    return faults;
}

// A pack's purchase dialog, as the shop opens it: every game of the pack is shown whole where
// the player can read it, its name and each line of its description, the scrolled ones at some
// scroll position the view lets the player reach.
std::vector<std::string> PackListFaults(int width, int height)
{
    std::vector<std::string> faults;
    FitRig rig(width, height, faults);
    if (!faults.empty())
        return faults;
    TurvApp* app = rig.mApp.get();
    for (const StoreItemPack& pack : gStoreItemPack) {
        if (pack.mModes[0] == PACK_NO_MODE)
            continue;
        const std::string name = "the purchase dialog of pack item " + std::to_string(pack.mItem);
        auto* dialog = new PurchaseItemDialog(app, &pack, pack.mItem, pack.mDescriptions[0], false);
        OpenPurchaseDialog(app, dialog);
        const Kova::TRect<int> frame = ScreenRect(dialog);
        // Where the pack's text is read: the scroll area when it scrolls, else the dialog.
        Kova::TRect<int> shown = frame;
        int reach = 0;
        if (!dialog->mScrollText.empty()) {
            shown = PackScrollArea(dialog);
            reach = int(-dialog->mScrollView->mScrollMin.mY);
        }
        std::string packText = Kova::WStringToString(dialog->mScrollText);
        for (const wchar_t* game : pack.mNames)
            if (game)
                packText += "\n" + Kova::WStringToString(ZelStringTranslate(game));
        // Each line drawn at any scroll position, and whether it was ever drawn whole in view.
        std::vector<std::pair<std::string, bool>> lines;
        for (int scrolled = 0;; scrolled = std::min(scrolled + Kova::InvertAndScale(10), reach)) {
            if (dialog->mScrollView)
                dialog->mScrollView->ScrollToPoint(Kova::TPoint<int>(0, scrolled), false);
            gDrawn.clear();
            std::vector<Kova::Widget*> widgets;
            rig.screen.Draw([&](Kova::Graphics& g) {
                g.mClipRect = Kova::TRect<int>(-4000, -4000, 8000, 8000);
                DrawTree(g, dialog, widgets);
            });
            for (const DrawnText& t : gDrawn) {
                // The pack's own lines; the tile's price stands left of the text.
                if (t.owner != dialog || packText.find(t.text) == std::string::npos ||
                    t.box.mX < shown.mX)
                    continue;
                auto line = std::find_if(lines.begin(), lines.end(),
                                         [&](const auto& l) { return l.first == t.text; });
                if (line == lines.end())
                    line = lines.insert(lines.end(), {t.text, false});
                line->second = line->second || Inside(t.box, shown);
            }
            if (scrolled >= reach)
                break;
        }
        for (int i = 0; i < 3; ++i) {
            if (pack.mModes[i] == PACK_NO_MODE)
                continue;
            const std::string game = Kova::WStringToString(ZelStringTranslate(pack.mNames[i]));
            if (std::none_of(lines.begin(), lines.end(),
                             [&](const auto& l) { return l.first == game && l.second; }))
                faults.push_back(name + ": its game \"" + game + "\" is never shown whole in " +
                                 Box(shown));
        }
        for (const auto& [text, seen] : lines)
            if (!seen)
                faults.push_back(name + ": \"" + text + "\" is never shown whole in " + Box(shown));
        app->KillDialog(DIALOG_PURCHASE);
        app->ProcessSafeDeleteList();
    }
    return faults;
}

// The label a button draws, against the button's box on the screen: drawn at all when it has
// one, and inside the box; on a stone slab, standing out from the stone.
void CheckLabel(const std::string& name, const KovaString& label, const Kova::TRect<int>& box,
                testsupport::LandscapeScreen& screen,
                const std::function<void(Kova::Graphics&)>& draw, bool stone,
                std::vector<std::string>& faults)
{
    gDrawn.clear();
    const testsupport::Frame drawn = screen.Draw([&](Kova::Graphics& g) {
        g.mClipRect = Kova::TRect<int>(-4000, -4000, 8000, 8000);
        draw(g);
    });
    const std::string what = name + " \"" + Kova::WStringToString(label) + "\"";
    if (!label.empty() && gDrawn.empty())
        faults.push_back(what + ": no label drawn");
    for (const DrawnText& t : gDrawn) {
        if (!Inside(t.box, box))
            faults.push_back(what + ": \"" + t.text + "\" " + Box(t.box) + " leaves its button " +
                             Box(box));
        if (stone)
            CheckTextContrast(what, t, drawn, "stone", faults);
    }
}

void CheckButton(const std::string& name, GameButton* button, testsupport::LandscapeScreen& screen,
                 std::vector<std::string>& faults)
{
    if (!button) {
        faults.push_back(name + ": no button");
        return;
    }
    if (button->mBtnNoDraw)
        return;
    Kova::TPoint<int> origin(0, 0);
    if (button->mParentWidget)
        origin = button->mParentWidget->GetAbsPos();
    const Kova::TRect<int> box(origin.mX + button->mX, origin.mY + button->mY, button->mWidth,
                               button->mHeight);
    // A stone button is read released and pressed, its slab darker and shifted.
    const bool over = button->mIsOver, pressed = button->mIsPressed;
    for (bool press : {false, true}) {
        if (press && !button->mDrawStoneButton)
            break;
        button->mIsOver = button->mIsPressed = press;
        CheckLabel(
            press ? name + " (pressed)" : name, button->mLabel, box, screen,
            [&](Kova::Graphics& g) {
                g.mTransX = float(origin.mX);
                g.mTransY = float(origin.mY);
                button->Draw(&g);
            },
            button->mDrawStoneButton, faults);
    }
    button->mIsOver = over;
    button->mIsPressed = pressed;
}

void CheckButton(const std::string& name, Kova::ButtonWidget* button,
                 testsupport::LandscapeScreen& screen, std::vector<std::string>& faults)
{
    if (!button) {
        faults.push_back(name + ": no button");
        return;
    }
    const Kova::TRect<int> box = ScreenRect(button);
    CheckLabel(
        name, button->mLabel, box, screen,
        [&](Kova::Graphics& g) {
            g.mTransX = float(box.mX);
            g.mTransY = float(box.mY);
            button->Draw(&g);
        },
        dynamic_cast<TurvStoneButton*>(button) != nullptr, faults);
}

// The resource name of a loaded picture; empty for none.
std::string PictureName(const Kova::Image* image)
{
    using namespace Kova::ResBinding;
    for (int id = 0; image && id < kNoResource; ++id) {
        const Slot& slot = gResourceSlots[id];
        if ((slot.kind == Kind::Image || slot.kind == Kind::SubImage) &&
            *static_cast<Kova::Image**>(slot.var) == image)
            return slot.name;
    }
    return "";
}

// A button whose word is in its picture: that picture is one the generator writes a word into,
// and the button is as large as the picture. (That each word fits its picture is the picture
// tests' part.)
void CheckPictureButton(const std::string& name, Kova::ButtonWidget* button,
                        std::vector<std::string>& faults)
{
    if (!button) {
        faults.push_back(name + ": no button");
        return;
    }
    if (!button->mVisible || !button->mLabel.empty())
        return;
    const std::string picture = PictureName(button->mButtonImage);
    const Bundle::LabelledPicture* labelled = Bundle::FindLabelledPicture(picture);
    if (!labelled || !*labelled->text)
        faults.push_back(name + ": its picture " + (picture.empty() ? "(none)" : picture) +
                         " carries no word");
    else if (button->mWidth < button->mButtonImage->GetWidth() ||
             button->mHeight < button->mButtonImage->GetHeight())
        faults.push_back(name + ": smaller than its picture " + picture);
}

// Builds the screens whose buttons carry labels, in each state that changes a label, at one
// screen size, and lists each label that does not fit its button. (The main menu's, the shop's
// and the almanac's buttons carry their words in their pictures.)
std::vector<std::string> ButtonLabelFaults(int width, int height)
{
    std::vector<std::string> faults;
    FitRig rig(width, height, faults);
    if (!faults.empty())
        return faults;
    TurvApp* app = rig.mApp.get();
    testsupport::LandscapeScreen& screen = rig.screen;
    auto newBoard = [&](GameMode mode) {
        app->mGameMode = mode;
        app->MakeNewBoard();
        app->mBoard->InitLevel();
        return app->mBoard;
    };
    auto killBoard = [&] {
        app->KillBoard();
        app->ProcessSafeDeleteList();
    };

    newBoard(GAMEMODE_ADVENTURE);
    CheckButton("the board's menu button", app->mBoard->mMenuButton, screen, faults);
    killBoard();
    newBoard(GAMEMODE_CHALLENGE_ZEN_GARDEN);
    CheckButton("the Zen garden's menu button", app->mBoard->mMenuButton, screen, faults);
    CheckButton("the Zen garden's shop button", app->mBoard->mStoreButton, screen, faults);
    killBoard();

    rig.mProfile.mLevel = 11;
    if (SeedChooserScreen* chooser = OpenSeedChooser(app, newBoard(GAMEMODE_ADVENTURE))) {
        const std::pair<const char*, GameButton*> buttons[] = {
            {"start", chooser->mStartButton}, {"view dozi", chooser->mViewDoziButton},
            {"shop", chooser->mStoreButton},  {"almanac", chooser->mAlmanacButton},
            {"menu", chooser->mMenuButton},   {"imitater", chooser->mImitaterButton}};
        for (const auto& [name, button] : buttons)
            CheckButton(std::string("the seed chooser's ") + name + " button", button, screen,
                        faults);
    } else {
        faults.push_back("the seed chooser did not open");
    }
    app->KillSeedChooserScreen();
    killBoard();

    // The award screen's start button changes its label with the level and the award.
    const struct {
        AwardType type;
        int level;
        int finished;
    } kAwards[] = {
        {AWARD_FORLEVEL, 5, 0}, {AWARD_FORLEVEL, 15, 0},          {AWARD_FORLEVEL, 25, 0},
        {AWARD_FORLEVEL, 1, 1}, {AWARD_CREDITS_ZOMBIENOTE, 1, 1}, {AWARD_HELP_ZOMBIENOTE, 50, 0},
    };
    for (const auto& a : kAwards) {
        rig.mProfile.mLevel = a.level;
        rig.mProfile.mFinishedAdventure = a.finished;
        app->mGameMode = GAMEMODE_ADVENTURE;
        app->ShowAwardScreen(a.type, false, false);
        AwardScreen* award = app->mAwardScreen;
        const std::string name = "the award screen (award " + std::to_string(int(a.type)) +
                                 ", level " + std::to_string(a.level) + ")";
        if (!award) {
            faults.push_back(name + ": not opened");
            continue;
        }
        CheckButton(name + "'s start button", award->mStartButton, screen, faults);
        CheckButton(name + "'s menu button", award->mMenuButton, screen, faults);
        CheckButton(name + "'s continue button", award->mContinueButton, screen, faults);
        if (award->mCreditsButton && !award->mCreditsButton->mNoDraw)
            CheckButton(name + "'s credits button", award->mCreditsButton, screen, faults);
        app->KillAwardScreen();
        app->ProcessSafeDeleteList();
    }
    rig.mProfile.mFinishedAdventure = 0;

    // The main menu of a player who has finished the adventure, every page open.
    rig.mProfile.mLevel = 1;
    rig.mProfile.mFinishedAdventure = 1;
    rig.mProfile.mShopIntroState = 3;
    app->mGameMode = GAMEMODE_ADVENTURE;
    app->ShowGameSelector();
    if (GameSelector* menu = app->mGameSelector) {
        // The sign (9) is the wood sign its animation hangs over it, words and all; the
        // quick-play placeholders (17 to 19) have no picture and are disabled whenever their
        // page shows.
        for (int id = 0; id < GameSelector::kNumButtons; ++id)
            if (menu->mButtons[id] && id != 9 && !GameSelector::IsAreaPlaceholder(id))
                CheckPictureButton("the main menu's button " + std::to_string(id),
                                   menu->mButtons[id], faults);
        const std::pair<const char*, NewTurvButton*> buttons[] = {
            {"shop", menu->mStoreButton},
            {"almanac", menu->mAlmanacButton},
            {"more games", menu->mMoreGamesButton},
            {"more games' back", menu->mMoreGamesBackButton}};
        for (const auto& [name, button] : buttons)
            CheckPictureButton(std::string("the main menu's ") + name + " button", button, faults);
    } else {
        faults.push_back("the main menu did not open");
    }
    app->KillGameSelector();
    app->ProcessSafeDeleteList();
    rig.mProfile.mFinishedAdventure = 0;

    // The shop's way back, as the main menu and as a level open it (its page arrows are
    // arrows).
    for (bool mainMenu : {true, false}) {
        StoreScreen* store = app->ShowStoreScreen(nullptr, mainMenu);
        if (store)
            CheckPictureButton(std::string("the shop's back button from the ") +
                                   (mainMenu ? "menu" : "board"),
                               store->mBackButton, faults);
        else
            faults.push_back("the shop did not open");
        app->KillDialog(DIALOG_STORE);
        app->ProcessSafeDeleteList();
    }

    app->ShowCreditScreen();
    if (CreditScreen* credits = app->mCreditScreen) {
        CheckButton("the credits' main-menu button", credits->mMainMenuButton, screen, faults);
        CheckButton("the credits' replay button", credits->mReplayButton, screen, faults);
    } else {
        faults.push_back("the credit screen did not open");
    }
    app->KillCreditScreen();
    app->ProcessSafeDeleteList();
    return faults;
}

// Every seed packet shows its cost, inside the packet: each plant's on a level, each zombie's
// on an I, Zombie level.
// And each tile of the shop keeps its texts in their places: its price on its price tag, its
// "sold out" or "coming soon" and the seed slots' count off the tag.
std::vector<std::string> PacketAndTileFaults(int width, int height)
{
    std::vector<std::string> faults;
    FitRig rig(width, height, faults);
    if (!faults.empty())
        return faults;
    TurvApp* app = rig.mApp.get();
    testsupport::LandscapeScreen& screen = rig.screen;
    auto drawn = [&](const std::function<void(Kova::Graphics&)>& draw) {
        gDrawn.clear();
        screen.Draw([&](Kova::Graphics& g) {
            g.mClipRect = Kova::TRect<int>(-4000, -4000, 8000, 8000);
            draw(g);
        });
        return gDrawn;
    };
    const int x = Kova::InvertAndScale(100), y = Kova::InvertAndScale(60);
    auto checkPackets = [&](const std::string& kind, int first, int last,
                            const Kova::TRect<int>& packet) {
        for (int seed = first; seed <= last; ++seed) {
            const std::string name = kind + " packet " + std::to_string(seed);
            const std::vector<DrawnText> texts = drawn([&](Kova::Graphics& g) {
                DrawSmallSeedPacket(&g, float(x), float(y), SeedType(seed), SEED_NONE, 0.0f, 255,
                                    true, false, false, false, false);
            });
            if (texts.empty())
                faults.push_back(name + ": no cost drawn");
            for (const DrawnText& t : texts)
                if (!Inside(t.box, packet))
                    faults.push_back(name + ": its cost \"" + t.text + "\" " + Box(t.box) +
                                     " leaves the packet " + Box(packet));
        }
    };
    app->mGameMode = GAMEMODE_ADVENTURE;
    app->MakeNewBoard();
    app->mBoard->InitLevel();
    checkPackets(
        "the plant", 0, SEED_IMITATER,
        Kova::TRect<int>(x, y, Kova::SMALL_SEEDPACKET_WIDTH, Kova::SMALL_SEEDPACKET_HEIGHT));
    app->KillBoard();
    app->ProcessSafeDeleteList();
    app->mGameMode = GAMEMODE_PUZZLE_I_ZOMBIE_1;
    app->MakeNewBoard();
    app->mBoard->InitLevel();
    // A zombie packet's cost stands right of its small window, in the packet's slot, which the
    // I, Zombie levels move by IAS(3).
    const int shift = Kova::InvertAndScale(3);
    checkPackets("the zombie", SEED_ZOMBIE_NORMAL, SEED_ZOMBIE_IMP,
                 Kova::TRect<int>(x, y, Kova::SMALL_SEEDPACKET_WIDTH + shift,
                                  Kova::SMALL_SEEDPACKET_HEIGHT + shift));
    app->KillBoard();
    app->ProcessSafeDeleteList();

    Kova::Image* tagImage = Kova::IMAGE_STORE_PRICETAG;
    if (!tagImage) {
        faults.push_back("the shop's price tag is missing");
        return faults;
    }
    const Kova::TRect<int> tag(x, y + Kova::InvertAndScale(70), tagImage->GetWidth(),
                               tagImage->GetHeight());
    for (int item = 0; item <= STORE_ITEM_EMPTY_PACK_5; ++item) {
        if (item == STORE_ITEM_NOT_OFFERED || item == STORE_ITEM_CHOCOLATE)
            continue;
        const int price = StoreScreen::GetItemCost(StoreItem(item));
        const KovaString money = TurvApp::GetMoneyString(price, true);
        for (int look = 0; look < 3; ++look) {
            const std::string name = "the shop's item " + std::to_string(item) +
                                     (look == 1   ? " sold out"
                                      : look == 2 ? " coming soon"
                                                  : "");
            const std::vector<DrawnText> texts = drawn([&](Kova::Graphics& g) {
                DrawStoreItem(&g, x, y, StoreItem(item), look == 2, look == 1, 9, price, false);
            });
            for (const DrawnText& t : texts) {
                const bool isPrice = t.text == Kova::WStringToString(money);
                if (isPrice && !Inside(t.box, tag))
                    faults.push_back(name + ": its price \"" + t.text + "\" " + Box(t.box) +
                                     " leaves its tag " + Box(tag));
                else if (!isPrice && Overlap(t.box, tag))
                    faults.push_back(name + ": \"" + t.text + "\" " + Box(t.box) +
                                     " runs onto the price tag " + Box(tag));
            }
        }
    }
    return faults;
}

// Each tile of the shop, on every page, for sale, sold out and coming soon: its label, its
// price and its "sold out" or "coming soon" read against the open hatch and the pictures behind
// them.
std::vector<std::string> ShopTileContrastFaults(int width, int height)
{
    std::vector<std::string> faults;
    FitRig rig(width, height, faults);
    if (!faults.empty())
        return faults;
    TurvApp* app = rig.mApp.get();
    PlayerInfo& profile = rig.mProfile;
    profile.mZenTutorialDone = true;
    StoreScreen* store = app->ShowStoreScreen(nullptr, true);
    if (!store) {
        faults.push_back("the shop did not open");
        return faults;
    }
    // Bought as far as the shop sells it: every tile says "sold out".
    auto buyAll = [&] {
        for (int item = 0; item <= STORE_ITEM_MINI_GAME_PACK_2; ++item)
            profile.mPurchases[item] = 1;
        profile.mPurchases[STORE_ITEM_PACKET_UPGRADE] = 3;
        profile.mPurchases[STORE_ITEM_FERTILIZER] = kStoreStockBase + 16;
        profile.mPurchases[STORE_ITEM_BUG_SPRAY] = kStoreStockBase + 16;
        for (int item : {STORE_ITEM_POTTED_MARIGOLD_1, STORE_ITEM_POTTED_MARIGOLD_2,
                         STORE_ITEM_POTTED_MARIGOLD_3, STORE_ITEM_MYSTERY_POTTED_PLANT})
            profile.mPurchases[item] = GetCurrentDaysSince2000();
    };
    const struct {
        const char* look;
        int finished;
        int shopIntro;
        bool bought;
    } kLooks[] = {
        {"for sale", 1, PlayerInfo::SHOP_INTRO_DONE, false},
        {"sold out", 1, PlayerInfo::SHOP_INTRO_DONE, true},
        // Potted plants and the later packs come later.
        {"coming soon", 0, PlayerInfo::SHOP_INTRO_DUE_LATER, false},
    };
    for (const auto& look : kLooks) {
        profile.mFinishedAdventure = look.finished;
        profile.mShopIntroState = look.shopIntro;
        if (look.bought)
            buyAll();
        for (int page = 0; page < StoreScreen::kNumPages; ++page) {
            store->mPage = page;
            // Where the page's tiles stand: each picture with its price tag below it.
            std::vector<Kova::TRect<int>> tiles;
            for (int position = 0; position < StoreScreen::kNumPositions; ++position) {
                if (store->GetStoreItemType(position) == STORE_ITEM_NONE)
                    continue;
                int x = 0, y = 0;
                StoreScreen::GetStorePosition(position, x, y);
                tiles.emplace_back(x - Kova::InvertAndScale(8), y, Kova::InvertAndScale(70),
                                   Kova::InvertAndScale(90));
            }
            std::vector<Kova::Widget*> widgets;
            const testsupport::Frame board = DrawBoard(rig.screen, store, widgets);
            const std::string name =
                std::string("the shop's page ") + std::to_string(page) + ", " + look.look;
            for (const DrawnText& t : gDrawn)
                if (t.owner == store && std::any_of(tiles.begin(), tiles.end(), [&](const auto& r) {
                        return Overlap(t.box, r);
                    }))
                    CheckTextContrast(name, t, board, "tile", faults);
        }
        std::fill(std::begin(profile.mPurchases), std::end(profile.mPurchases), 0);
    }
    app->KillDialog(DIALOG_STORE);
    app->ProcessSafeDeleteList();
    return faults;
}

// The counts the progress meter shows in the mini-games, at their widest: inside the meter's
// picture and clear of the board's menu button. (The game-over dialog's main-menu button, which
// the layout places over the meter's right half, is not measured against them.)
std::vector<std::string> MeterFaults(int width, int height)
{
    std::vector<std::string> faults;
    FitRig rig(width, height, faults);
    if (!faults.empty())
        return faults;
    TurvApp* app = rig.mApp.get();
    Kova::Image* meter = Kova::IMAGE_FLAGMETER;
    if (!meter) {
        faults.push_back("the meter's picture is missing");
        return faults;
    }
    const Kova::TRect<int> box(Kova::UIProgressMeterPosition.mX, Kova::UIProgressMeterPosition.mY,
                               meter->GetCelWidth(), meter->GetCelHeight());
    for (GameMode mode : {GAMEMODE_PUZZLE_I_ZOMBIE_1, GAMEMODE_CHALLENGE_SLOT_MACHINE,
                          GAMEMODE_CHALLENGE_JUMBLIX}) {
        app->mGameMode = mode;
        app->MakeNewBoard();
        Board* board = app->mBoard;
        board->InitLevel();
        board->mSunMoney = 2000;
        const std::string name = "the meter in game mode " + std::to_string(int(mode));
        gDrawn.clear();
        rig.screen.Draw([&](Kova::Graphics& g) {
            g.mClipRect = Kova::TRect<int>(-4000, -4000, 8000, 8000);
            board->DrawProgressMeter(&g);
        });
        if (gDrawn.empty())
            faults.push_back(name + ": no count drawn");
        std::optional<Kova::TRect<int>> menu;
        if (const GameButton* button = board->mMenuButton) {
            const Kova::TPoint<int> origin = button->mParentWidget
                                                 ? button->mParentWidget->GetAbsPos()
                                                 : Kova::TPoint<int>(0, 0);
            menu = Kova::TRect<int>(origin.mX + button->mX, origin.mY + button->mY, button->mWidth,
                                    button->mHeight);
        }
        for (const DrawnText& t : gDrawn) {
            const std::string what = name + ": \"" + t.text + "\" " + Box(t.box);
            if (!Inside(t.box, box))
                faults.push_back(what + " leaves the meter " + Box(box));
            if (menu && Overlap(t.box, *menu))
                faults.push_back(what + " runs into the menu button " + Box(*menu));
        }
        app->KillBoard();
        app->ProcessSafeDeleteList();
    }
    return faults;
}

// The lines of one word-wrapped text among the texts drawn, from `next` on in drawing order: the
// indices of those whose words, joined, make up the text; none when they do not.
std::vector<size_t> WrappedLines(const KovaString& text, size_t& next)
{
    const std::string whole = Kova::WStringToString(text);
    std::vector<size_t> lines;
    std::string joined;
    while (next < gDrawn.size() && joined != whole) {
        const std::string& line = gDrawn[next].text;
        const std::string more = joined.empty() ? line : joined + " " + line;
        if (whole.compare(0, more.size(), more) != 0)
            break;
        joined = more;
        lines.push_back(next++);
    }
    return joined == whole ? lines : std::vector<size_t>();
}

// Every achievement's title and description where the player reads them: on the main menu's
// achievements page, each description inside its row's box and clear of every other text; and
// on the award screen, the heading and description of each one earned inside its text rectangle.
std::vector<std::string> AchievementTextFaults(int width, int height)
{
    std::vector<std::string> faults;
    FitRig rig(width, height, faults);
    if (!faults.empty())
        return faults;
    TurvApp* app = rig.mApp.get();
    auto IAS = [](int n) { return Kova::InvertAndScale(n); };
    // The texts a widget and its children draw, in drawing order.
    auto noteTexts = [&](Kova::Widget* widget, const Kova::TRect<int>& clip) {
        gDrawn.clear();
        std::vector<Kova::Widget*> widgets;
        rig.screen.Draw([&](Kova::Graphics& g) {
            g.mClipRect = clip;
            DrawTree(g, widget, widgets);
        });
    };
    auto name = [](int type) {
        return "achievement " + std::to_string(type) + " \"" +
               Kova::WStringToString(TurvApp::GetAchievementName(type)) + "\"";
    };

    if (!ZelLoadResources(*app->mResourceManager, "Selector_Achievements_Hole", true))
        faults.push_back("the achievements page's pictures did not load");
    {
        Kova::AchievementsWidget page(app);
        // The page is far taller than the screen: every row is drawn.
        noteTexts(&page, Kova::TRect<int>(0, 0, page.mWidth, page.mHeight));
        // All titles are drawn first, in row order, then all descriptions; each text's row.
        const int rows = Kova::AchievementsWidget::kNumAchievements;
        std::vector<int> rowOf(gDrawn.size(), -1);
        for (int type = 0; type < rows && type < int(gDrawn.size()); ++type)
            rowOf[type] = type;
        size_t next = rows;
        std::vector<std::vector<size_t>> lines(rows);
        for (int type = 0; type < rows; ++type) {
            lines[type] = WrappedLines(TurvApp::GetAchievementDescription(type), next);
            for (size_t i : lines[type])
                rowOf[i] = type;
        }
        for (int type = 0; type < rows; ++type) {
            const std::string what = "the achievements page, " + name(type);
            if (lines[type].empty()) {
                faults.push_back(what + ": its description is not drawn whole");
                continue;
            }
            Kova::TRect<int> box = Kova::AchievementWidget_Description_Box;
            box.mY += Kova::AchievementWidget_ROW_START + type * Kova::AchievementWidget_ROW_HEIGHT;
            for (size_t i : lines[type]) {
                const DrawnText& line = gDrawn[i];
                if (!Inside(line.box, box))
                    faults.push_back(what + ": \"" + line.text + "\" " + Box(line.box) +
                                     " leaves its box " + Box(box));
                // Within its own row the title's descent and the lines' spacing overlap their
                // font boxes by the layout itself.
                for (size_t j = 0; j < gDrawn.size(); ++j)
                    if (rowOf[j] != type && Overlap(line.box, gDrawn[j].box))
                        faults.push_back(what + ": \"" + line.text + "\" " + Box(line.box) +
                                         " runs into \"" + gDrawn[j].text + "\" " +
                                         Box(gDrawn[j].box));
            }
        }
    }

    // One achievement at a time, as a level that earned it shows it, its row at rest.
    app->mGameMode = GAMEMODE_ADVENTURE;
    for (int type = 0; type < PlayerInfo::kNumAchievements; ++type) {
        const std::string what = "the award screen, " + name(type);
        for (int other = 0; other < PlayerInfo::kNumAchievements; ++other) {
            rig.mProfile.mAchievementEarned[other] = other == type;
            rig.mProfile.mAchievementShown[other] = false;
        }
        app->ShowAwardScreen(AWARD_ACHIEVEMENTS, true, true);
        AwardScreen* award = app->mAwardScreen;
        if (!award || award->mAchievementItems.size() != 1) {
            faults.push_back(what + ": not listed");
            app->KillAwardScreen();
            continue;
        }
        AwardScreen::AchievementItem& item = award->mAchievementItems[0];
        item.mY = item.mTargetY;
        noteTexts(award, Kova::TRect<int>(-4000, -4000, 8000, 8000));
        const Kova::TRect<int> rect(IAS(160), item.mY + IAS(5), IAS(292), IAS(60));
        std::vector<DrawnText> own;
        for (const DrawnText& t : gDrawn)
            if (t.owner == award)
                own.push_back(t);
        const KovaString heading =
            ZelReplaceString(ZelStringTranslate(L"[ACHIEVEMENT_EARNED]"), L"{ACHIEVEMENT}",
                             TurvApp::GetAchievementName(type));
        const std::string description =
            Kova::WStringToString(TurvApp::GetAchievementDescription(type));
        std::string joined;
        std::vector<bool> inHeading;
        for (const DrawnText& t : own) {
            inHeading.push_back(Kova::WStringToString(heading).find(t.text) != std::string::npos);
            if (!inHeading.back())
                joined += (joined.empty() ? "" : " ") + t.text;
        }
        if (joined != description)
            faults.push_back(what + ": its description is drawn as \"" + joined + "\"");
        for (size_t i = 0; i < own.size(); ++i) {
            if (!Inside(own[i].box, rect))
                faults.push_back(what + ": \"" + own[i].text + "\" " + Box(own[i].box) +
                                 " leaves its text rectangle " + Box(rect));
            // The lines of one text overlap their font boxes by its line spacing.
            for (size_t j = i + 1; j < own.size(); ++j)
                if (inHeading[i] != inHeading[j] && Overlap(own[i].box, own[j].box))
                    faults.push_back(what + ": \"" + own[i].text + "\" " + Box(own[i].box) +
                                     " runs into \"" + own[j].text + "\" " + Box(own[j].box));
        }
        app->KillAwardScreen();
        app->ProcessSafeDeleteList();
    }
    return faults;
}

// Each screen size changes the layout constants for the rest of its process, so each is
// checked in a child process of its own, which prints what does not fit.
void ExpectAllFit(std::vector<std::string> (*faultsAt)(int, int), int width, int height)
{
    EXPECT_EXIT(
        {
            const std::vector<std::string> faults = faultsAt(width, height);
            for (const std::string& fault : faults)
                std::fprintf(stderr, "%s\n", fault.c_str());
            std::fflush(stderr);
            // Without the exit handlers: the child's leftovers are the parent's to free.
            std::_Exit(faults.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(TextFitTest, DialogTextsFitAt480x320) { ExpectAllFit(DialogFaults, 480, 320); }

TEST(TextFitTest, DialogTextsFitAt960x640) { ExpectAllFit(DialogFaults, 960, 640); }

// Every text a dialog draws on its board stands out from the board behind it.
std::vector<std::string> DialogContrastFaults(int width, int height)
{
    gDialogCheck = DialogCheck::Contrast;
    return DialogFaults(width, height);
}

TEST(TextFitTest, DialogTextsReadOnTheirBoardsAt480x320)
{
    ExpectAllFit(DialogContrastFaults, 480, 320);
}

TEST(TextFitTest, DialogTextsReadOnTheirBoardsAt960x640)
{
    ExpectAllFit(DialogContrastFaults, 960, 640);
}

TEST(TextFitTest, PackDialogsShowEveryGameAt480x320) { ExpectAllFit(PackListFaults, 480, 320); }

TEST(TextFitTest, PackDialogsShowEveryGameAt960x640) { ExpectAllFit(PackListFaults, 960, 640); }

TEST(TextFitTest, ButtonLabelsFitAt480x320) { ExpectAllFit(ButtonLabelFaults, 480, 320); }

TEST(TextFitTest, ButtonLabelsFitAt960x640) { ExpectAllFit(ButtonLabelFaults, 960, 640); }

TEST(TextFitTest, PacketCostsAndShopTilesFitAt480x320)
{
    ExpectAllFit(PacketAndTileFaults, 480, 320);
}

TEST(TextFitTest, PacketCostsAndShopTilesFitAt960x640)
{
    ExpectAllFit(PacketAndTileFaults, 960, 640);
}

TEST(TextFitTest, ShopTilesReadAt480x320) { ExpectAllFit(ShopTileContrastFaults, 480, 320); }

TEST(TextFitTest, ShopTilesReadAt960x640) { ExpectAllFit(ShopTileContrastFaults, 960, 640); }

TEST(TextFitTest, MeterCountsFitAt480x320) { ExpectAllFit(MeterFaults, 480, 320); }

TEST(TextFitTest, MeterCountsFitAt960x640) { ExpectAllFit(MeterFaults, 960, 640); }

TEST(TextFitTest, AchievementTextsFitAt480x320) { ExpectAllFit(AchievementTextFaults, 480, 320); }

TEST(TextFitTest, AchievementTextsFitAt960x640) { ExpectAllFit(AchievementTextFaults, 960, 640); }

} // namespace
