// The almanac dialog: its pages, the live plant and zombie it shows, their descriptions, its
// drawing and its touches.
#include "game/menus/AlmanacDialog.h"

#include <cstring>
#include <new>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/ScrollWidget.h"
#include "game/app/AlmanacListener.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/app/TurvStringFormats.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/effects/ZelStringFile.h"
#include "game/effects/ZelWrappedText.h"
#include "game/menus/ZombieDefeated.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Plants and zombies expect the zero fill of the board's pools before their constructor runs.
template<typename T> T* NewZeroFilled()
{
    // The fill has to come before the constructor, or it would wipe what the constructor set. The
    // dialog owns the object and frees it in ClearPlantsAndZombies.
    void* memory = ::operator new(sizeof(T));
    std::memset(memory, 0, sizeof(T));
    return new (memory) T();
}

// A bit of mFormatFlags next to kZelFormatCollapseSpaces, which is 1, so a row can carry both.
// SetupZombie uses it to find the rows it shows or hides.
constexpr unsigned kMetalStyle = 2;

// Puts a gallery at the origin of a new scroll view. The view takes over the gallery, so the
// caller must delete only the view.
Kova::ScrollWidget* NewGalleryView(Kova::Widget* gallery, const Kova::TRect<int>& rect)
{
    Kova::ScrollWidget* view = new Kova::ScrollWidget();
    view->Resize(rect);
    view->AddWidget(gallery);
    gallery->Move(0, 0);
    view->EnableIndicators(Kova::IMAGE_SCROLL_INDICATOR);
    return view;
}

// The button's picture carries its word.
GameButton* NewAlmanacButton(int id, Kova::Image* image, const Kova::TRect<int>& rect,
                             int labelOffsetX)
{
    // The dialog's constructor does not add these buttons to its widgets, so the dialog itself
    // updates, draws, hit-tests and deletes them.
    GameButton* button = new GameButton(id);
    button->mButtonImage = image;
    button->SetFont(Kova::FONT_PELLORAZEL12);
    button->mColors[0] = Kova::Color(42, 42, 90);
    button->mColors[1] = Kova::Color(42, 42, 90);
    button->mTextOffsetX = labelOffsetX;
    button->mTextOffsetY = 1;
    button->Resize(rect.mX, rect.mY, rect.mWidth, rect.mHeight);
    return button;
}

KovaString Key(const wchar_t* format, const char* name) { return Kova::StrFormat(format, name); }

// "{NORMAL}" header, line break, text, line break; the text alone without a header.
KovaString JoinHeader(const char* name, const KovaString& text)
{
    // The header is optional: a missing key and an empty translation both give back the text
    // unchanged, without a stray blank line.
    const KovaString headerKey = Key(L"[%s_DESCRIPTION_HEADER]", name);
    if (!ZelStringListExists(headerKey))
        return text;
    const KovaString header = ZelStringTranslate(headerKey);
    if (header.empty())
        return text;
    return L"{NORMAL}" + header + L"\n" + text + L"\n";
}

// Picks the wait text by exact match on the refresh time, so a value other than 750 and 3000, even
// 751, counts as very long.
const wchar_t* WaitTimeKey(int refreshTime)
{
    if (refreshTime == 750)
        return L"[WAIT_TIME_SHORT]";
    if (refreshTime == 3000)
        return L"[WAIT_TIME_LONG]";
    return L"[WAIT_TIME_VERY_LONG]";
}

// The ground image behind a plant specimen.
Kova::Image* PlantGround(SeedType seed)
{
    // The first match wins, so a seed named in the two water tests gets its pool picture even if
    // Plant::IsNocturnal also holds for it.
    if (seed == SEED_LILY_PAD || seed == SEED_TANGLE_KELP || seed == SEED_CATTAIL)
        return Kova::IMAGE_ALMANAC_GROUNDPOOL;
    if (seed == SEED_SEA_SHROOM)
        return Kova::IMAGE_ALMANAC_GROUNDNIGHTPOOL;
    if (Plant::IsNocturnal(seed) || seed == SEED_GRAVE_BUSTER || seed == SEED_PLANTERN)
        return Kova::IMAGE_ALMANAC_GROUNDNIGHT;
    if (seed == SEED_FLOWER_POT)
        return Kova::IMAGE_ALMANAC_GROUNDROOF;
    return Kova::IMAGE_ALMANAC_GROUNDDAY;
}

void DrawGround(Kova::Graphics* g, Kova::Image* image)
{
    if (image == nullptr)
        return;
    const int pad = Kova::InvertAndScale(4);
    const Kova::TRect<int> dest(Kova::AlmanacBackgroundPosition.mX - pad,
                                Kova::AlmanacBackgroundPosition.mY - pad,
                                image->GetWidth() + 2 * pad, image->GetHeight() + 2 * pad);
    g->DrawImage(image, dest, Kova::TRect<int>(0, 0, image->GetWidth(), image->GetHeight()));
}

// A frame around a picture leaves its middle open, so the picture inside shows.
void DrawBox(Kova::Graphics* g, const Kova::TRect<int>& rect, Kova::Image* image,
             bool drawCenter = true)
{
    if (image != nullptr)
        DrawImageBox(g, rect, image, drawCenter);
}

void DrawName(Kova::Graphics* g, const KovaString& name, const Kova::TPoint<int>& at,
              Kova::Color colour)
{
    if (Kova::FONT_VAVOZAVEVEVADED15 != nullptr)
        ZelDrawString(g, name, at.mX, at.mY, Kova::FONT_VAVOZAVEVEVADED15, colour, DS_ALIGN_CENTER);
}

Kova::TRect<int> Grown(const Kova::TRect<int>& rect, int by)
{
    return Kova::TRect<int>(rect.mX - by, rect.mY - by, rect.mWidth + 2 * by,
                            rect.mHeight + 2 * by);
}

bool RectHolds(const Kova::TRect<int>& rect, int x, int y)
{
    // The right and bottom edges are outside, so a rectangle at 10 with width 20 holds 10 to 29,
    // and touching neighbours share no pixel.
    return x >= rect.mX && x < rect.mX + rect.mWidth && y >= rect.mY && y < rect.mY + rect.mHeight;
}

// The specimen's frame offset on the zombie page, in SCALE units unless noted.
void ZombiePageOffset(ZombieType type, float& x, float& y)
{
    switch (type) {
    case ZOMBIE_FROSTCART:
        x -= 30 * Kova::SCALE;
        y += 5 * Kova::SCALE;
        break;
    case ZOMBIE_GARGANTUAR:
        y += 30 * Kova::SCALE;
        break;
    case ZOMBIE_FOOTBALL:
    case ZOMBIE_CATAPULT:
        x -= 10 * Kova::SCALE;
        break;
    case ZOMBIE_BALLOON:
        y -= 20 * Kova::SCALE;
        break;
    case ZOMBIE_BUNGEE:
        x += float(Kova::InvertAndScale(12));
        break;
    case ZOMBIE_BOSS:
        x -= 540 * Kova::SCALE;
        y -= 175 * Kova::SCALE;
        break;
    case ZOMBIE_POLE_VAULTING:
        x += float(Kova::InvertAndScale(17));
        break;
    default:
        break;
    }
}

bool DrawsShadowInAlmanac(ZombieType type)
{
    return type != ZOMBIE_BUNGEE && type != ZOMBIE_BOSS && type != ZOMBIE_FROSTCART &&
           type != ZOMBIE_CATAPULT;
}

} // namespace

// Builds both galleries, the description view and the two buttons before the first SetPage, which
// reaches through those pointers. mPlant and mZombie have to start as null because SetPage first
// clears whatever they hold.
AlmanacDialog::AlmanacDialog(TurvApp* app, AlmanacListener* listener)
    : TurvDialog(app, nullptr, 3, true, L"[ALMANAC_HEADER]", L"", L"", Kova::Dialog::BUTTONS_NONE)
    , mApp(app)
    , mPlantsButtonRect(Kova::AlmanacPlantsButtonRect)
    , mZombiesButtonRect(Kova::AlmanacZombiesButtonRect)
    , mOpenPage(ALMANAC_PAGE_INDEX)
    , mSelectedSeed(SEED_PEASHOOTER)
    , mSelectedZombie(ZOMBIE_NORMAL)
    , mPlant(nullptr)
    , mZombie(nullptr)
    , mListener(listener)
{
    mPlantGallery = new PlantGalleryWidget(this);
    mPlantScrollWidget = NewGalleryView(mPlantGallery, Kova::AlmanacPlantScrollRect);
    AddWidget(mPlantScrollWidget);
    mPlantScrollWidget->SetVisible(false);
    mZombieGallery = new ZombieGalleryWidget(this);
    mZombieScrollWidget = NewGalleryView(mZombieGallery, Kova::AlmanacZombieScrollRect);
    AddWidget(mZombieScrollWidget);
    mZombieScrollWidget->SetVisible(false);

    mDescriptionScrollWidget = new Kova::ScrollWidget();
    mDescriptionScrollWidget->Resize(Kova::AlmanacDescriptionScrollRect);
    mDescriptionWidget = new DescriptionWidget();
    mDescriptionWidget->Resize(0, 0, mDescriptionScrollWidget->mWidth, 0);
    mDescriptionScrollWidget->AddWidget(mDescriptionWidget);
    mDescriptionScrollWidget->EnableIndicators(Kova::IMAGE_SCROLL_INDICATOR);
    AddWidget(mDescriptionScrollWidget);

    mCloseButton = NewAlmanacButton(ALMANAC_BUTTON_CLOSE, Kova::IMAGE_ALMANAC_CLOSEBUTTON,
                                    Kova::AlmanacCloseButtonRect, 0);
    mIndexButton = NewAlmanacButton(ALMANAC_BUTTON_INDEX, Kova::IMAGE_ALMANAC_BACKBUTTON,
                                    Kova::AlmanacIndexButtonRect, 8);

    SetPage(ALMANAC_PAGE_INDEX);

    // Opened over a paused board, the almanac leaves the music alone; otherwise it asks for its
    // own tune.
    const bool fromPause = mApp != nullptr && mApp->mBoard != nullptr && mApp->mBoard->mPaused;
    if (!fromPause && mApp != nullptr && mApp->mMusic != nullptr)
        mApp->mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_CHOOSE_YOUR_SEEDS);
}

// The buttons were not added as widgets and so are deleted directly. The specimens may already be
// gone through RemovedFromManager, which does no harm because ClearPlantsAndZombies nulls its
// pointers.
AlmanacDialog::~AlmanacDialog()
{
    delete mCloseButton;
    delete mIndexButton;
    ClearPlantsAndZombies();
    // Each scroll view deletes the gallery or text it holds.
    for (Kova::ScrollWidget* view :
         {mPlantScrollWidget, mZombieScrollWidget, mDescriptionScrollWidget}) {
        // Taken out of the dialog first, so the base destructor is not left with a pointer to a
        // deleted widget.
        RemoveWidget(view);
        delete view;
    }
}

void AlmanacDialog::RemovedFromManager(Kova::WidgetManager* manager)
{
    TurvDialog::RemovedFromManager(manager);
    ClearPlantsAndZombies();
}

// Gathers what the description and silhouette rules depend on. It is built anew at each call, so
// progress made while the dialog is open counts at once. Without a player profile just the
// defeated record is filled in and the rest keeps its defaults.
AlmanacProgress AlmanacDialog::GetProgress()
{
    AlmanacProgress progress;
    progress.mDefeated = gZombieDefeated;
    if (mApp != nullptr && mApp->mPlayerInfo != nullptr) {
        progress.mLevel = mApp->mPlayerInfo->GetLevel();
        progress.mFinishedCount = mApp->mPlayerInfo->mFinishedAdventure;
        progress.mCanSpawnYetis = mApp->CanSpawnYetis();
    }
    return progress;
}

bool AlmanacDialog::ZombieHasDescription(ZombieType type)
{
    return AlmanacZombieHasDescription(type, GetProgress());
}

bool AlmanacDialog::ZombieHasSilhouette(ZombieType type)
{
    return AlmanacZombieHasSilhouette(type, GetProgress());
}

const KovaString& AlmanacDialog::DescriptionText() const { return mDescriptionWidget->mText; }

void AlmanacDialog::ShowPlant(SeedType seed)
{
    // The selection must be set before SetPage, which builds the specimen and text from it.
    mSelectedSeed = seed;
    SetPage(ALMANAC_PAGE_PLANTS);
}

void AlmanacDialog::ShowZombie(ZombieType zombie)
{
    mSelectedZombie = zombie;
    SetPage(ALMANAC_PAGE_ZOMBIES);
}

// Switches page and rebuilds what it shows. The old specimens go first, then the plant and zombie
// pages build one specimen with its description, while the index builds one of each. One gallery
// is visible on the two detail pages, and none on the index.
void AlmanacDialog::SetPage(AlmanacPage page)
{
    mOpenPage = page;
    ClearPlantsAndZombies();
    switch (page) {
    case ALMANAC_PAGE_PLANTS:
        SetupPlant();
        mPlantScrollWidget->SetVisible(true);
        mPlantScrollWidget->ScrollToMin(false);
        mZombieScrollWidget->SetVisible(false);
        break;
    case ALMANAC_PAGE_ZOMBIES:
        SetupZombie();
        mZombieScrollWidget->SetVisible(true);
        mZombieScrollWidget->ScrollToMin(false);
        mPlantScrollWidget->SetVisible(false);
        break;
    default:
        mPlantScrollWidget->SetVisible(false);
        mZombieScrollWidget->SetVisible(false);
        mDescriptionScrollWidget->SetVisible(false);
        NewPlant(SEED_SUNFLOWER, Kova::AlmanacIndexPlantPos.mX, Kova::AlmanacIndexPlantPos.mY);
        NewZombie(ZOMBIE_NORMAL, float(Kova::AlmanacIndexZombiePos.mX),
                  float(Kova::AlmanacIndexZombiePos.mY));
        // Hiding the index button also turns off its touches, since ButtonHolds refuses a button
        // that isn't drawn. The return skips the lines that would show the description and this
        // button again.
        mIndexButton->mBtnNoDraw = true;
        return;
    }
    mDescriptionScrollWidget->SetVisible(true);
    mDescriptionScrollWidget->ScrollToMin(false);
    mIndexButton->mBtnNoDraw = false;
}

void AlmanacDialog::PlantSelected(SeedType seed)
{
    // A tap on the current plant changes nothing, so the specimen and the reading position are
    // kept and no sound plays.
    if (seed == mSelectedSeed)
        return;
    mSelectedSeed = seed;
    SetupPlant();
    mApp->PlaySample(Kova::SOUND_TAP);
}

void AlmanacDialog::ZombieSelected(ZombieType zombie)
{
    if (zombie == mSelectedZombie)
        return;
    mSelectedZombie = zombie;
    SetupZombie();
    mApp->PlaySample(Kova::SOUND_TAP);
}

// Retires and frees both specimens. Die and DieNoLoot run while the object still exists, and
// nulling the pointers lets this be called repeatedly and keeps Update and Draw from using a freed
// object.
void AlmanacDialog::ClearPlantsAndZombies()
{
    if (mPlant != nullptr) {
        mPlant->Die();
        delete mPlant;
        mPlant = nullptr;
    }
    if (mZombie != nullptr) {
        mZombie->DieNoLoot();
        delete mZombie;
        mZombie = nullptr;
    }
}

// Makes a plant that lives outside any board. The caller must have cleared mPlant, or the old
// plant would leak. The app and board fields are set before PlantInitialize and the position after
// it, so the given position is the one that stays.
void AlmanacDialog::NewPlant(SeedType seed, int x, int y)
{
    Plant* plant = NewZeroFilled<Plant>();
    plant->mApp = mApp;
    plant->mBoard = nullptr;
    plant->mIsOnBoard = false;
    plant->PlantInitialize(0, 0, seed, SEED_NONE);
    plant->mX = x;
    plant->mY = y;
    mPlant = plant;
}

void AlmanacDialog::NewZombie(ZombieType type, float x, float y)
{
    Zombie* zombie = NewZeroFilled<Zombie>();
    zombie->mApp = mApp;
    zombie->mBoard = nullptr;
    zombie->ZombieInitialize(0, type, false, nullptr, Zombie::kFromWaveAlmanac);
    zombie->mScaleZombie = 1.0f;
    zombie->mPosX = x;
    zombie->mPosY = y;
    mZombie = zombie;
}

// The order matters: the new text comes first, then the scroll view is told that its content
// changed size, then it returns to the top, so that a text read to its end doesn't leave the next
// one scrolled.
void AlmanacDialog::ShowDescription(const KovaString& text)
{
    KovaString copy = text;
    mDescriptionWidget->SetText(copy);
    mDescriptionScrollWidget->ClientSizeChanged();
    mDescriptionScrollWidget->ScrollToMin(false);
}

void AlmanacDialog::SetupPlant()
{
    ClearPlantsAndZombies();
    const SeedType seed = mSelectedSeed;
    int x = Kova::AlmanacPlantPosition.mX;
    int y = Kova::AlmanacPlantPosition.mY;
    switch (seed) {
    case SEED_TALL_NUT:
        y += Kova::InvertAndScale(18);
        break;
    case SEED_COB_CANNON:
        x += Kova::InvertAndScale(-20);
        break;
    case SEED_FLOWER_POT:
        y += Kova::InvertAndScale(-20);
        break;
    case SEED_COFFEE_BEAN:
        y += Kova::InvertAndScale(20);
        break;
    case SEED_GRAVE_BUSTER:
        y += Kova::InvertAndScale(35);
        break;
    default:
        break;
    }
    NewPlant(seed, x, y);

    const PlantDefinition& def = GetPlantDefinition(seed);
    KovaString text =
        JoinHeader(def.mPlantName, ZelStringTranslate(Key(L"[%s_DESCRIPTION]", def.mPlantName)));
    // A cost of 50 gives "{KEYWORD}{COST}:{STAT} 50". {COST} is a placeholder and not a format
    // tag; it has to be replaced before the text is laid out, because the layout leaves out
    // whatever stands in braces.
    KovaString cost = Kova::StrFormat(L"{KEYWORD}{COST}:{STAT} %d", def.mSeedCost);
    cost = ZelReplaceString(cost, L"{COST}", L"[COST]");
    KovaString wait = L"{KEYWORD}{WAIT_TIME}:{STAT} {WAIT_TIME_LENGTH}";
    // With a refresh time of 750 the placeholder makes way for [WAIT_TIME_SHORT]. The closing
    // brace is part of each search, so {WAIT_TIME} can't match the start of {WAIT_TIME_LENGTH}.
    wait = ZelReplaceString(wait, L"{WAIT_TIME_LENGTH}", WaitTimeKey(def.mRefreshTime));
    wait = ZelReplaceString(wait, L"{WAIT_TIME}", L"[WAIT_TIME]");
    // Ends whatever style the description left running before the wait and cost lines follow. The
    // imitater gets neither line.
    text += L"{NORMAL}";
    if (seed != SEED_IMITATER)
        text += L"\n" + wait + L"\n" + cost;
    ShowDescription(text);
}

void AlmanacDialog::SetupZombie()
{
    ClearPlantsAndZombies();
    NewZombie(mSelectedZombie, float(Kova::AlmanacZombiePosition.mX),
              float(Kova::AlmanacZombiePosition.mY));

    const ZombieDefinition& def = GetZombieDefinition(mSelectedZombie);
    KovaString text;
    // Having a description and having a silhouette are separate tests, so this text and the
    // picture in DrawZombies are decided independently.
    if (!ZombieHasDescription(mSelectedZombie))
        text = ZelStringTranslate(L"[NOT_ENCOUNTERED_YET]");
    else
        text = JoinHeader(def.mZombieName,
                          ZelStringTranslate(Key(L"[%s_DESCRIPTION]", def.mZombieName)));

    // The metal passages only mean something once the magnet-shroom can pull metal away.
    const bool metal = mApp != nullptr && mApp->HasSeedType(SEED_MAGNET_SHROOM);
    // Changes the shared format table itself, so the setting holds until the next zombie is set
    // up, and it has to come before ShowDescription passes the text on. Without the magnet-shroom
    // the passages get alpha 0 and 17 less line spacing, which hides them and pulls up the lines
    // that follow. A metal row needs a colour other than black, because all four channels at 0
    // would mean keeping the current colour.
    for (ZelStringListFormat& format : gTurvStringFormats) {
        if ((format.mFormatFlags & kMetalStyle) == 0)
            continue;
        format.mFormatColor.mAlpha = metal ? 255 : 0;
        format.mLineSpacingOffset = metal ? 0 : -17;
    }
    ShowDescription(text);
}

void AlmanacDialog::Update()
{
    // The buttons are not in the widget tree, so they get their updates by hand.
    mCloseButton->Update();
    mIndexButton->Update();
    if (mPlant != nullptr)
        mPlant->Update();
    if (mZombie != nullptr)
        mZombie->Update();
    MarkDirty();
}

void AlmanacDialog::PostUpdate(double elapsed, int updateCount)
{
    TurvDialog::PostUpdate(elapsed, updateCount);
    if (mPlant != nullptr)
        mPlant->PostUpdate(updateCount);
    if (mZombie != nullptr)
        mZombie->PostUpdate(updateCount);
}

void AlmanacDialog::Draw(Kova::Graphics* g)
{
    g->SetLinearBlend(true);
    if (mOpenPage == ALMANAC_PAGE_PLANTS)
        DrawPlants(g);
    else if (mOpenPage == ALMANAC_PAGE_ZOMBIES)
        DrawZombies(g);
    else
        DrawIndex(g);
    mCloseButton->Draw(g);
    mIndexButton->Draw(g);
    if (mOpenPage != ALMANAC_PAGE_INDEX)
        DeferOverlay();
}

void AlmanacDialog::DrawIndex(Kova::Graphics* g)
{
    g->SetClipRect(0, 0, Kova::BackBufferSize.mY, Kova::BackBufferSize.mX);
    DrawBox(g, Kova::TRect<int>(0, 0, mWidth, mHeight), Kova::IMAGE_ALMANAC_ROUNDED_OUTLINE);
    if (Kova::Image* header = Kova::IMAGE_ALMANAC_INDEX_HEADER)
        AlmanacDrawImage(g, header, (mWidth - header->GetWidth()) / 2, 4);
    if (mPlant != nullptr) {
        DrawBox(g, mPlantsButtonRect, Kova::IMAGE_ALMANAC_CLAY_BORDER);
        // A copy of the graphics takes the translation, so the name below is still placed in
        // dialog coordinates.
        Kova::Graphics plant(*g);
        plant.Translate(mPlant->mX, mPlant->mY);
        mPlant->Draw(&plant);
        DrawName(g, ZelStringTranslate(L"[VIEW_PLANTS]"), Kova::AlmanacIndexPlantTextPos,
                 Kova::Color(226, 174, 66));
    }
    if (mZombie != nullptr) {
        DrawBox(g, mZombiesButtonRect, Kova::IMAGE_ALMANAC_STONE_BORDER);
        Kova::Graphics zombie(*g);
        zombie.Translate(int(mZombie->mPosX), int(mZombie->mPosY));
        mZombie->Draw(&zombie);
        DrawName(g, ZelStringTranslate(L"[VIEW_ZOMBIES]"), Kova::AlmanacIndexZombieTextPos,
                 Kova::Color(21, 175, 0));
    }
}

void AlmanacDialog::DrawPlants(Kova::Graphics* g)
{
    DrawBox(g, Kova::TRect<int>(0, 0, mWidth, mHeight), Kova::IMAGE_ALMANAC_ROUNDED_OUTLINE);
    AlmanacDrawImage(g, Kova::IMAGE_ALMANAC_PLANTS_HEADER, Kova::Almanac_PlantsHeader_Pos.mX,
                     Kova::Almanac_PlantsHeader_Pos.mY);
    DrawBox(g, Kova::AlmanacClayRect, Kova::IMAGE_ALMANAC_CLAY_TABLET);
    DrawGround(g, PlantGround(mSelectedSeed));
    if (mPlant != nullptr) {
        Kova::Graphics plant(*g);
        plant.Translate(mPlant->mX, mPlant->mY);
        mPlant->Draw(&plant);
    }
    // Drawn after the plant with its middle left out, so the border covers any part of the plant
    // that reaches under it.
    DrawBox(g, Kova::AlmanacBrownRect, Kova::IMAGE_ALMANAC_BROWN_RECT, false);
    DrawName(g, Plant::GetNameString(mSelectedSeed, SEED_NONE), Kova::AlmanacNamePosition,
             Kova::Color(213, 159, 43));
    DrawPaper(g, Grown(mDescriptionScrollWidget->GetRect(), Kova::InvertAndScale(6)),
              Kova::Color(253, 186, 117));
}

void AlmanacDialog::DrawZombies(Kova::Graphics* g)
{
    DrawBox(g, Kova::TRect<int>(0, 0, mWidth, mHeight), Kova::IMAGE_ALMANAC_ROUNDED_OUTLINE);
    AlmanacDrawImage(g, Kova::IMAGE_ALMANAC_ZOMBIES_HEADER, Kova::Almanac_ZombieHeader_Pos.mX,
                     Kova::Almanac_ZombieHeader_Pos.mY);
    DrawBox(g, Kova::AlmanacZombieStoneRect, Kova::IMAGE_ALMANAC_STONE_TABLET);
    const bool icy = mSelectedZombie == ZOMBIE_FROSTCART || mSelectedZombie == ZOMBIE_BOBSLED_TEAM;
    DrawGround(g, icy ? Kova::IMAGE_ALMANAC_GROUNDICE : Kova::IMAGE_ALMANAC_GROUNDDAY);
    const bool silhouette = ZombieHasSilhouette(mSelectedZombie);
    // A zombie that is still a silhouette is not drawn at all: the page shows the bare ground and
    // the placeholder name.
    if (!silhouette && mZombie != nullptr) {
        Kova::Graphics zombie(*g);
        float x = mZombie->mPosX * Kova::SCALE;
        float y = mZombie->mPosY * Kova::SCALE;
        zombie.mTransX += x;
        zombie.mTransY += y;
        // The clip is given relative to the translation, so the position is taken off again: a
        // window at 300 with x at 320 becomes -20 and stays put on the page.
        zombie.ClipRect(Kova::AlmanacZombieClipRect.mX - int(x),
                        Kova::AlmanacZombieClipRect.mY - int(y), Kova::AlmanacZombieClipRect.mWidth,
                        Kova::AlmanacZombieClipRect.mHeight);
        // The offsets for single types are added after the clip is set. They move the zombie but
        // not the window, so the boss, shifted 540 * SCALE to the left, is still cut at the same
        // edges.
        float dx = 0;
        float dy = 0;
        ZombiePageOffset(mSelectedZombie, dx, dy);
        zombie.mTransX += dx;
        zombie.mTransY += dy;
        if (DrawsShadowInAlmanac(mSelectedZombie))
            mZombie->DrawShadow(&zombie);
        mZombie->Draw(&zombie);
    }
    DrawBox(g, Kova::AlmanacNavyRect, Kova::IMAGE_ALMANAC_NAVY_RECT, false);
    const KovaString name =
        silhouette
            ? ZelStringTranslate(L"[NOT_ENCOUNTERED_YET_NAME]")
            : ZelStringTranslate(Key(L"[%s]", GetZombieDefinition(mSelectedZombie).mZombieName));
    DrawName(g, name, Kova::AlmanacNamePosition, Kova::Color(0, 196, 0));
    DrawPaper(g, Grown(mDescriptionScrollWidget->GetRect(), Kova::InvertAndScale(6)),
              Kova::Color(171, 159, 207));
}

void AlmanacDialog::DrawPaper(Kova::Graphics* g, const Kova::TRect<int>& rect, Kova::Color colour)
{
    if (Kova::IMAGE_ALMANAC_PAPER == nullptr)
        return;
    // Tint and colorizing are set on a copy, so they end with this call and do not colour later
    // drawings.
    Kova::Graphics paper(*g);
    paper.SetColorizeImages(true);
    paper.SetColor(colour);
    paper.DrawImageBox(rect, Kova::IMAGE_ALMANAC_PAPER);
}

// Lays the two gradients over the open gallery. Their x comes from its scroll view, the top
// position and width differ between the pages, and the bottom position is shared. The index has no
// gallery and gets none.
void AlmanacDialog::DrawOverlay(Kova::Graphics* g)
{
    Kova::Image* top = Kova::IMAGE_ALMANAC_PLANTS_TOPGRADIENT;
    Kova::Image* bottom = Kova::IMAGE_ALMANAC_PLANTS_BOTTOMGRADIENT;
    int x = 0;
    int topY = 0;
    int width = 0;
    if (mOpenPage == ALMANAC_PAGE_PLANTS) {
        x = mPlantScrollWidget->mX;
        topY = Kova::AlmanacPlantTopGradientY;
        width = Kova::AlmanacPlantGradientWidth;
    } else if (mOpenPage == ALMANAC_PAGE_ZOMBIES) {
        x = mZombieScrollWidget->mX;
        topY = Kova::AlmanacZombieTopGradientY;
        width = Kova::AlmanacZombieGradientWidth;
    } else {
        return;
    }
    Kova::Graphics overlay(*g);
    overlay.SetColorizeImages(true);
    overlay.SetColor(Kova::Color(255, 186, 115));
    if (top != nullptr)
        overlay.DrawImage(top, x, topY, width, top->GetHeight());
    if (bottom != nullptr)
        overlay.DrawImage(bottom, x, Kova::AlmanacBottomGradientY, width, bottom->GetHeight());
}

// A button that is hidden or disabled takes no touches. This is what keeps the index button dead
// on the index page, where SetPage hides it.
bool AlmanacDialog::ButtonHolds(GameButton* button, int x, int y) const
{
    if (button->mBtnNoDraw || button->mDisabled)
        return false;
    return RectHolds(Kova::TRect<int>(button->mX, button->mY, button->mWidth, button->mHeight), x,
                     y);
}

// Plays the sound for what was pressed; the action itself waits for MouseUp. The plant and zombie
// rectangles count on the index page alone, where they are drawn.
void AlmanacDialog::MouseDown(int x, int y, int)
{
    mCloseButton->Update();
    mIndexButton->Update();
    const bool index = mOpenPage == ALMANAC_PAGE_INDEX;
    if ((index && RectHolds(mPlantsButtonRect, x, y)) || ButtonHolds(mCloseButton, x, y) ||
        ButtonHolds(mIndexButton, x, y))
        mApp->PlaySample(Kova::SOUND_TAP);
    else if (index && RectHolds(mZombiesButtonRect, x, y))
        mApp->PlaySample(Kova::SOUND_GRAVEBUTTON);
}

// Acts on the point of release. The first match wins, and the two page rectangles are tested only
// on the index, so elsewhere just the buttons respond.
void AlmanacDialog::MouseUp(int x, int y, int)
{
    if (mOpenPage == ALMANAC_PAGE_INDEX && RectHolds(mPlantsButtonRect, x, y)) {
        SetPage(ALMANAC_PAGE_PLANTS);
    } else if (mOpenPage == ALMANAC_PAGE_INDEX && RectHolds(mZombiesButtonRect, x, y)) {
        mApp->PlaySample(Kova::SOUND_GRAVEBUTTON);
        SetPage(ALMANAC_PAGE_ZOMBIES);
    } else if (ButtonHolds(mCloseButton, x, y)) {
        // The dialog's deletion is deferred, so it still exists while the listener runs.
        AlmanacListener* listener = mListener;
        mApp->KillAlmanacDialog();
        if (listener != nullptr)
            listener->BackFromAlmanac();
    } else if (ButtonHolds(mIndexButton, x, y)) {
        SetPage(ALMANAC_PAGE_INDEX);
    }
}
