// The seed chooser that lies over the board during the level intro: the grid of every packet,
// the board's seed bank beside it, the start button and the small buttons for the almanac, the
// coin shop, the pause menu, the imitater and the survival look at the dozi. Taps fly packets
// between grid and bank; start runs the start checks and hands the bank to the level intro.
#pragma once

#include <array>
#include <cstdint>

#include "framework/widgets/Widget.h"
#include "game/app/AlmanacListener.h"
#include "game/app/StoreListener.h"
#include "game/app/TurvMessageBoxListener.h"
#include "game/objects/PlantDefinitions.h"
#include "game/screens/SeedPacketsWidget.h"

class Board;
class GameButton;
class TurvApp;
struct ZelWeightedArray;

namespace Kova {
class MTRand;
class ScrollWidget;
} // namespace Kova

enum ChosenSeedState : int32_t {
    SEED_FLYING_TO_BANK = 0,
    SEED_IN_BANK = 1,
    SEED_FLYING_TO_CHOOSER = 2,
    SEED_IN_CHOOSER = 3,
    SEED_PACKET_HIDDEN = 4, // the imitater waiting on its button, no copy in use
};

struct ChosenSeed {
    int32_t mX;
    int32_t mY;
    int32_t mFlightStartTime;
    int32_t mFlightEndTime;
    int32_t mFlightStartX;
    int32_t mFlightStartY;
    int32_t mFlightEndX;
    int32_t mFlightEndY;
    int32_t mSeedType;
    int32_t mState;
    int32_t mBankIndex;
    bool mRefreshing;
    int32_t mRefreshCounter;
    int32_t mImitaterType;
    bool mPickedByRezuvZedu;
};

enum SeedChooserButtonId {
    SEED_CHOOSER_BUTTON_START = 100,
    SEED_CHOOSER_BUTTON_VIEW_DOZI = 102,
    SEED_CHOOSER_BUTTON_ALMANAC = 103,
    SEED_CHOOSER_BUTTON_MENU = 104,
    SEED_CHOOSER_BUTTON_STORE = 105,
    SEED_CHOOSER_BUTTON_IMITATER = 106,
};

class SeedChooserScreen : public Kova::Widget,
                          public StoreListener,
                          public AlmanacListener,
                          public TurvMessageBoxListener,
                          public SeedPacketsWidgetListener {
public:
    static constexpr int kNumChooserSeeds = 49; // seeds 0 to 48 take part
    static constexpr int kNumWarnings = 20;
    // Message box and dialog ids of the screen.

    GameButton* mStartButton;
    GameButton* mViewDoziButton;
    GameButton* mStoreButton;
    GameButton* mAlmanacButton;
    GameButton* mMenuButton;
    GameButton* mImitaterButton;
    SeedPacketsWidget* mSeedPacketsWidget;
    Kova::ScrollWidget* mScrollWidget;
    ChosenSeed mChosenSeeds[NUM_SEED_TYPES];
    TurvApp* mApp;
    Board* mBoard;
    int32_t mSeedChooserAge = 0;
    int32_t mSeedsInFlight = 0;
    int32_t mSeedsInBank = 0;
    int32_t mChooseState = 0; // 0 choosing, 1 looking at the dozi
    int32_t mViewDoziTime = 0;
    bool mDoStartButton = false;
    bool mWarningAccepted[kNumWarnings] = {};
    int32_t mPendingWarning = 0;

    SeedChooserScreen();
    ~SeedChooserScreen() override;
    SeedChooserScreen(const SeedChooserScreen&) = delete;
    SeedChooserScreen& operator=(const SeedChooserScreen&) = delete;

    void Update() override;
    void Draw(Kova::Graphics* g) override;
    void DrawOverlay(Kova::Graphics* g) override;
    void MouseDown(int x, int y, int clickCount) override;
    void MouseUp(int x, int y, int clickCount) override;
    // Every key goes to the board's typed codes.
    void KeyDown(Kova::KeyCode key) override;

    virtual void ButtonPress(int id);
    virtual void ButtonDepress(int id);
    // The coin shop with its continue button and, until a profile has seen it, its introduction.
    void OpenStore();
    void BackFromStore() override;
    void BackFromAlmanac() override;
    void TurvMessageBoxDone(int result) override;
    void SeedSelected(SeedType seed) override;

    void CancelDoziView();
    void UpdateAfterPurchase();
    void ClickedSeedInChooser(ChosenSeed& seed);
    void ClickedSeedInBank(ChosenSeed& seed);
    void LandFlyingSeed(ChosenSeed& seed);
    void LandAllFlyingSeeds();
    void UpdateImitaterButton();
    void EnableStartButton(bool on);
    // The seed type in the bank slot, or -1.
    int FindSeedInBank(int slot);
    void GetSeedPositionInChooser(int seed, int& x, int& y);
    void GetSeedPositionInBank(int slot, int& x, int& y);
    void CloseSeedChooser();

    // ---- The choice rules ----
    bool SeedNotAllowedToPick(SeedType seed);
    unsigned SeedNotRecommendedToPick(SeedType seed);
    bool PickedPlantType(SeedType seed);
    bool FlyersAreComing();
    bool FlyProtectionCurrentlyPlanted();
    void OnStartButton();
    bool CheckSeedUpgrade(int warning, SeedType upgrade, SeedType base);
    bool DisplayRepickWarningDialog(int warning, const wchar_t* text);
    void RezuvZeduPickSeeds();
    static int PickFromWeightedArrayUsingSpecialRandSeed(const ZelWeightedArray* array, int count,
                                                         Kova::MTRand& rand);
    bool Has12Rows();

private:
    std::array<GameButton*, 6> Buttons() const;
    static bool IsInFlight(const ChosenSeed& seed);
    bool IsOwnedSeed(int seed);
    int BankSize();
    // The grid's vertical scroll offset (negative when scrolled).
    int GridScrollY();
    void StartFlight(ChosenSeed& seed, int toX, int toY, int steps, ChosenSeedState state);
    void UpdateDoziView();
    void DrawPacketAt(Kova::Graphics* g, const ChosenSeed& seed, int x, int y);
    void OpenImitaterDialog();
    void TryOpenAlmanacOnZombie(int x, int y);
};
