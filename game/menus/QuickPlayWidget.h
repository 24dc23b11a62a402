// The quick-play page's strip of level frames: one framed thumbnail per level or mini-game,
// scrolled sideways and touched to play it again; unbought mini-game packs show as one locked
// frame that opens the purchase dialog and, once bought, splits into its mini-games.
#pragma once

#include <vector>

#include "framework/util/Common.h"
#include "framework/widgets/Widget.h"
#include "game/app/GameMode.h"

class TurvApp;
struct StoreItemPack;
enum ZombieType : int32_t;

namespace Kova {

class QuickPlayWidgetListener {
public:
    virtual ~QuickPlayWidgetListener() = default;
    virtual void QuickPlayStageSelected(int mode, bool challenge) = 0;
};

struct QuickPlayWidgetLevel {
    int mIndex;
    GameMode mMode; // an adventure level for adventure areas; -1 for an unopened pack
    const StoreItemPack* mPack;
    bool mNew;
    int mSlideOffset;
    int mSlideCounter;
    int mFadeCounter;

    QuickPlayWidgetLevel(int index, GameMode mode, const StoreItemPack* pack, bool isNew);
};

// One row of the zombie thumbnails of an adventure level: a negative x draws it mirrored.
struct ZombieThumb {
    int mType; // -1 ends a group
    int mX;
    int mY;
};
constexpr int kZombieThumbGroups = 51;
constexpr int kZombieThumbRows = 5;
extern const ZombieThumb ZombieThumbTab[kZombieThumbGroups][kZombieThumbRows];

class QuickPlayWidget : public Widget {
public:
    static constexpr int kSlideSteps = 45;
    static constexpr int kFadeSteps = 90;

    float mShakeX = 0;
    float mShakeY = 0;
    std::vector<QuickPlayWidgetLevel> mLevels;
    int mUnlockState = 0; // 0 none, 1 the lock shakes, 2 the lock opens
    int mUnlockTimer = 0;
    int mUnlockEntry = -1;
    bool mSlidToPrevious = false;
    TurvApp* mApp;
    bool mChallengeEntries = false;
    QuickPlayWidgetListener* mListener;

    QuickPlayWidget(TurvApp* app, QuickPlayWidgetListener* listener);
    ~QuickPlayWidget() override;

    void Update() override;
    void Draw(Graphics* g) override;
    using Widget::MouseDown;
    using Widget::MouseUp;
    void MouseDown(int x, int y, int clickCount) override;
    void MouseUp(int x, int y, int clickCount) override;

    void Clear();
    void AddLevel(GameMode mode, const StoreItemPack* pack, int index, bool challenge, bool isNew);
    void AddLevel(int level);
    void AddChallengeLevel(GameMode mode);
    void SizeToFit(int extra);
    void UnlockStoreItem(const StoreItemPack* pack);
    void PurchasePackItem(const StoreItemPack* pack);
    void AddGameModesFromItem(int index);
    bool GameModeLocked(GameMode mode, ChallengePage page);
    void UpdateLock();
    void UpdateMovingItems();
    void UpdateSlideToPreviousGameMode();
    void DrawBackgroundThumbnailForLevel(Graphics* g, int x, int y, QuickPlayWidgetLevel* entry);
    void DrawZombieThumbnail(Graphics* g, ZombieType type, int x, int y, bool mirror);
    void DrawLockState(Graphics* g, int x, int y, int state);
    void DrawName(Graphics* g, const KovaString& name, int x, int y, int price);

    // The frame width every entry takes; 1 without the frame picture.
    static int FrameWidth();
    // Locked as a touch and the drawing see it: an unbought pack, or a mini-game of one.
    bool IsEntryLocked(const QuickPlayWidgetLevel& entry, int* price);
    bool AnyEntrySliding() const;
};

bool QuickPlayWidgetSort(const QuickPlayWidgetLevel& a, const QuickPlayWidgetLevel& b);

// Bought when the profile's purchase count of the pack's item is not 0.
bool IsPackBought(TurvApp* app, const StoreItemPack* pack);

// The first line of a strip name and, when it has to break, the rest; a name without a blank
// stays one line.
void SplitQuickPlayName(const KovaString& name, KovaString& first, KovaString& second);

} // namespace Kova
