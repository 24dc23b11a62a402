// The more-games list: reading the promotion list file with its pictures, the planks and the
// touch that opens a game's link.
#include "game/menus/MoreGamesListWidget.h"

#include <sys/stat.h>

#include <cwchar>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/ios/PlatformServices.h"
#include "framework/resources/XMLParser.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/menus/GameSelector.h"
#include "game/res/Resources.h"

namespace {

constexpr int kFirstRowTop = 52;

bool FileExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The folder of a path with its separator; the Documents folder when the path names none.
std::string FolderOf(const std::string& path)
{
    const size_t at = path.find_last_of("/\\");
    if (at == std::string::npos || at == 0)
        return Kova::GetDocumentsDir();
    return path.substr(0, at) + "/";
}

const KovaString* Attribute(const Kova::XMLElement& element, const wchar_t* name)
{
    auto it = element.mAttributes.find(name);
    return it == element.mAttributes.end() ? nullptr : &it->second;
}

int Number(const KovaString& text) { return int(std::wcstol(text.c_str(), nullptr, 10)); }

} // namespace

MoreGamesListWidget::MoreGamesListWidget(TurvApp* app)
    : mApp(app)
{
    Resize(0, 0, Kova::MORE_GAMES_PLANK_WIDTH + 20, 0);
}

MoreGamesListWidget::~MoreGamesListWidget() { mRows.clear(); }

void MoreGamesListWidget::AddRow(Kova::SharedImageRef image, const Kova::TRect<int>& source,
                                 const std::string& link)
{
    GameInfo row;
    row.mImage = image;
    row.mTop = mNextRowTop;
    row.mSource = source;
    row.mLink = link;
    mRows.push_back(row);
    mNextRowTop += Kova::MORE_GAMES_PLANK_HEIGHT + Kova::MORE_GAMES_ITEM_GAP;
}

int MoreGamesListWidget::GetPreferredHeight() const
{
    return mRows.empty() ? 0 : mRows.back().mTop + Kova::MORE_GAMES_PLANK_HEIGHT;
}

int MoreGamesListWidget::RowAt(int y) const
{
    for (size_t i = 0; i < mRows.size(); ++i) {
        if (mRows[i].mTop <= y && y < mRows[i].mTop + Kova::MORE_GAMES_PLANK_HEIGHT)
            return int(i);
    }
    return -1;
}

void MoreGamesListWidget::Draw(Kova::Graphics* g)
{
    const int cx = mWidth / 2;
    for (const GameInfo& row : mRows) {
        if (Kova::IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_PLANK)
            DrawImageBox(g,
                         Kova::TRect<int>(7, row.mTop, Kova::MORE_GAMES_PLANK_WIDTH,
                                          Kova::MORE_GAMES_PLANK_HEIGHT),
                         Kova::IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_PLANK, true);
        if (Kova::Image* picture = row.mImage)
            g->DrawImage(picture,
                         Kova::TRect<int>(cx - IAS(128),
                                          row.mTop + Kova::MORE_GAMES_PLANK_HEIGHT / 2 - IAS(36),
                                          IAS(256), IAS(73)),
                         row.mSource);
    }
}

void MoreGamesListWidget::MouseUp(int, int y, int)
{
    if (mApp->mGameSelector && mApp->mGameSelector->mSlideCounter != 0)
        return;
    const int row = RowAt(y);
    if (row >= 0)
        mApp->OpenURL(mRows[size_t(row)].mLink);
}

void LoadMoreGames(TurvApp* app, MoreGamesListWidget* list)
{
    Kova::XMLParser parser;
    std::string path = Kova::GetDocumentsDir() + "net_content/more_games.xml";
    std::string folder;
    if (FileExists(path) && parser.OpenFile(path)) {
        folder = Kova::GetDocumentsDir() + "net_content/";
    } else {
        path = Kova::GetResourceDir("net_content/more_games.xml");
        folder = FolderOf(path);
        if (!FileExists(path) || !parser.OpenFile(path))
            return;
    }
    Kova::XMLElement element;
    while (parser.NextElement(&element)) {
        if (element.mKind != Kova::XMLKind_Start || element.mValue != L"entry")
            continue;
        const KovaString* image = Attribute(element, L"image");
        const KovaString* link = Attribute(element, L"link");
        if (!image || !link)
            continue;
        Kova::SharedImageRef picture = app->GetSharedImage(folder + Kova::WStringToString(*image),
                                                           PixelFormat_RGBA4444, "", nullptr);
        Kova::Image* loaded = picture;
        if (!loaded)
            continue;
        Kova::TRect<int> source(0, 0, loaded->GetWidth(), loaded->GetHeight());
        if (const KovaString* x = Attribute(element, L"x"))
            source.mX = Number(*x);
        if (const KovaString* y = Attribute(element, L"y"))
            source.mY = Number(*y);
        if (const KovaString* w = Attribute(element, L"width"))
            source.mWidth = Number(*w);
        if (const KovaString* h = Attribute(element, L"height"))
            source.mHeight = Number(*h);
        list->AddRow(picture, source, Kova::WStringToString(*link));
    }
}
