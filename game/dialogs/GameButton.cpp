// The least game button: keeps its label and rectangle.
#include "game/dialogs/GameButton.h"

#include "game/effects/ZelStringFile.h"

GameButton::GameButton(int id)
    : mId(id)
{
}

void GameButton::SetLabel(const KovaString& key) { mLabel = ZelStringTranslate(key.c_str()); }

void GameButton::Resize(int x, int y, int width, int height)
{
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
}

void GameButton::Update() {}

void GameButton::Draw(Kova::Graphics*) {}

bool GameButton::IsMouseOver() { return mIsOver && !mDisabled && !mBtnNoDraw; }
