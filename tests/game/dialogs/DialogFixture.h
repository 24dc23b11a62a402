// The setting of the game-dialog tests: the board fixture's application with frame pieces,
// button pieces and a fixed-pitch font of known sizes bound in place of the bundle's, so that
// sizes and places can be worked out by hand.
#pragma once

#include <utility>
#include <vector>

#include "framework/graphics/Image.h"
#include "game/res/Resources.h"
#include "tests/framework/widgets/WidgetTestHelpers.h"
#include "tests/game/board/BoardFixture.h"

class DialogFixture : public BoardFixture {
protected:
    // Frame pieces: left columns 30, middles 10, right columns 32 wide; the top row 28, centre
    // rows 20, the bottom row 26 and the tall bottom row 60 high; the header 100 x 30. Button
    // pieces: caps 12, middles 16 wide, all 32 high.
    DialogFixture()
    {
        Bind(Kova::IMAGE_DIALOG_TOPLEFT, 30, 28);
        Bind(Kova::IMAGE_DIALOG_TOPMIDDLE, 10, 28);
        Bind(Kova::IMAGE_DIALOG_TOPRIGHT, 32, 28);
        Bind(Kova::IMAGE_DIALOG_CENTERLEFT, 30, 20);
        Bind(Kova::IMAGE_DIALOG_CENTERMIDDLE, 10, 20);
        Bind(Kova::IMAGE_DIALOG_CENTERRIGHT, 32, 20);
        Bind(Kova::IMAGE_DIALOG_BOTTOMLEFT, 30, 26);
        Bind(Kova::IMAGE_DIALOG_BOTTOMMIDDLE, 10, 26);
        Bind(Kova::IMAGE_DIALOG_BOTTOMRIGHT, 32, 26);
        Bind(Kova::IMAGE_DIALOG_BIGBOTTOMLEFT, 30, 60);
        Bind(Kova::IMAGE_DIALOG_BIGBOTTOMMIDDLE, 10, 60);
        Bind(Kova::IMAGE_DIALOG_BIGBOTTOMRIGHT, 32, 60);
        Bind(Kova::IMAGE_DIALOG_HEADER, 100, 30);
        for (Kova::Image** piece : {&Kova::IMAGE_BUTTON_LEFT, &Kova::IMAGE_BUTTON_RIGHT,
                                    &Kova::IMAGE_BUTTON_DOWN_LEFT, &Kova::IMAGE_BUTTON_DOWN_RIGHT})
            Bind(*piece, 12, 32);
        Bind(Kova::IMAGE_BUTTON_MIDDLE, 16, 32);
        Bind(Kova::IMAGE_BUTTON_DOWN_MIDDLE, 16, 32);
        for (Kova::Font** font : {&Kova::FONT_VAVOZAVEVEVADED15, &Kova::FONT_PELLORAZEL12,
                                  &Kova::FONT_DIDEDORIZAZEV14, &Kova::FONT_PICO129}) {
            mFonts.emplace_back(font, *font);
            *font = &mFont;
        }
    }
    ~DialogFixture() override
    {
        // Dialogs and their copies of the font go before the font and the pieces do.
        for (int id = 0; id < 62; ++id)
            mApp->KillDialog(id);
        mApp->KillBoard();
        mApp->ProcessSafeDeleteList();
        for (auto& [global, old] : mImages)
            *global = old;
        for (auto& [global, old] : mFonts)
            *global = old;
    }

    void Bind(Kova::Image*& global, int w, int h)
    {
        mPieces.emplace_back();
        mPieces.back().mWidth = w;
        mPieces.back().mHeight = h;
        mImages.emplace_back(&global, global);
        global = &mPieces.back();
    }

    // A board in play (game scene 3) of the mode for a profile on the level.
    Board* Playing(int mode, int level = 1, int finished = 0)
    {
        Board* board = SetUp(mode, level, finished);
        mApp->mGameScene = SCENE_PLAYING;
        return board;
    }

    widgettest::TestFont mFont; // 6 wide a character, ascent 10, height 14, line spacing 16
    std::list<Kova::Image> mPieces;
    std::vector<std::pair<Kova::Image**, Kova::Image*>> mImages;
    std::vector<std::pair<Kova::Font**, Kova::Font*>> mFonts;
};
