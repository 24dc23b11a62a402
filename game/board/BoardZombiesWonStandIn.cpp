// The least loss of a level until the level win and loss code lands: the zombies-won scene and
// its cut scene for the zombie that reached the house. Delete this file when it does.
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/screens/CutScene.h"

void Board::ZombiesWon(Zombie* zombie)
{
    if (mApp->mGameScene == SCENE_ZOMBIES_WON)
        return;
    mApp->mGameScene = SCENE_ZOMBIES_WON;
    if (mCutScene != nullptr)
        mCutScene->StartZombiesWon(zombie);
}
