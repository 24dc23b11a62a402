// The more-games list: reading the promotion list file with its pictures, the planks and the
// touch that opens a game's link.
#include "game/menus/MoreGamesListWidget.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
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
#include "platform/Log.h"

namespace {

// Fills the more-games list from an XML file and turns a touch on a plank into opening that game's
// link. LoadMoreGames prefers the copy in the Documents folder and falls back to the bundled one,
// then checks each entry's picture name, link and source rectangle before AddRow stacks it below
// the last. Drawing, touch and height all work from the tops stored in mRows, so they agree on
// where a plank lies.
constexpr int kFirstRowTop = 52;

// Also true for a folder, so a caller still has to see whether the file opens.
bool FileExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The folder of a path with its separator; the Documents folder when the path names none.
std::string FolderOf(const std::string& path)
{
    const size_t at = path.find_last_of("/\\");
    // A path whose last separator is its first character, such as "/a.xml", counts as naming no
    // folder.
    if (at == std::string::npos || at == 0)
        return Kova::GetDocumentsDir();
    return path.substr(0, at) + "/";
}

// The pointer leads into the element's own attributes, so use it before the parser refills that
// element.
const KovaString* Attribute(const Kova::XMLElement& element, const wchar_t* name)
{
    auto it = element.mAttributes.find(name);
    return it == element.mAttributes.end() ? nullptr : &it->second;
}

// The list is a user-writable file: it names at most this many games.
constexpr size_t kMaxEntries = 64;

// Decimal, 0 for text that is not a number; held within the int range.
long long Number(const KovaString& text) { return std::wcstoll(text.c_str(), nullptr, 10); }

// A picture name relative to the list's folder that stays inside it: not absolute, no "..".
bool StaysInFolder(const std::string& name)
{
    // A zero character is refused because a C-style path would end there, and the name opened
    // would differ from the name checked.
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    // Each part between separators is compared whole: "pics/../a.png" is refused, while "a..b.png"
    // passes. Both kinds of slash split the name, and the last part ends at the name's size.
    while (start <= name.size()) {
        const size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

// Only web links are opened: another scheme could run or open anything the system handles.
bool IsWebLink(const std::string& link)
{
    const size_t colon = link.find(':');
    if (colon == std::string::npos)
        return false;
    std::string scheme = link.substr(0, colon);
    for (char& c : scheme)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return (scheme == "http" || scheme == "https") && link.compare(colon, 3, "://") == 0;
}

// Replaces the field with the attribute's number when it is there; false when that number
// lies outside 0..limit.
bool ReadBounded(const Kova::XMLElement& element, const wchar_t* name, long long limit, int& field)
{
    const KovaString* text = Attribute(element, name);
    // An absent attribute is not an error: the field keeps the default the caller put in it.
    if (text == nullptr)
        return true;
    const long long value = Number(*text);
    // Compared as long long before narrowing, so a huge number cannot wrap into the range; the
    // limit itself is allowed.
    if (value < 0 || value > limit)
        return false;
    field = int(value);
    return true;
}

} // namespace

MoreGamesListWidget::MoreGamesListWidget(TurvApp* app)
    : mApp(app)
{
    // The height starts at 0 and adding rows does not change it; GetPreferredHeight tells how much
    // the rows need.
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
    // The gap is added after each plank, so the first row stays at the starting top and
    // mNextRowTop is always where the next one goes.
    mNextRowTop += Kova::MORE_GAMES_PLANK_HEIGHT + Kova::MORE_GAMES_ITEM_GAP;
}

int MoreGamesListWidget::GetPreferredHeight() const
{
    // Measured to the bottom of the last plank, without the gap below it; an empty list needs 0,
    // not the space above the first row.
    return mRows.empty() ? 0 : mRows.back().mTop + Kova::MORE_GAMES_PLANK_HEIGHT;
}

int MoreGamesListWidget::RowAt(int y) const
{
    for (size_t i = 0; i < mRows.size(); ++i) {
        // The top edge belongs to the plank and the bottom edge does not, so no y can match two
        // rows.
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
        // The chosen part of the picture is stretched to a fixed 256 by 73 box centred on the
        // plank, whatever its own size; 128 and 36 are the halves, the second rounded down.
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
    // While the menu is sliding between pages, a touch must not open a link.
    if (mApp->mGameSelector && mApp->mGameSelector->mSlideCounter != 0)
        return;
    const int row = RowAt(y);
    // The x position is ignored, so a touch beside the plank at its height counts as well.
    if (row >= 0)
        mApp->OpenURL(mRows[size_t(row)].mLink);
}

// Adds to the rows already in the list and does not clear them first. If neither copy of the file
// opens, the list is left as it was.
void LoadMoreGames(TurvApp* app, MoreGamesListWidget* list)
{
    Kova::XMLParser parser;
    std::string path = Kova::GetDocumentsDir() + "net_content/more_games.xml";
    std::string folder;
    if (FileExists(path) && parser.OpenFile(path)) {
        // Pictures are looked up beside the list that was opened, so the folder has to change
        // together with the path.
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
        // Counts rows added, not entries read, so refused entries do not use up the limit.
        if (list->mRows.size() >= kMaxEntries) {
            platform::Log(platform::LogLevel::Warning, "%s: only the first %zu games are listed",
                          path.c_str(), kMaxEntries);
            break;
        }
        const KovaString* image = Attribute(element, L"image");
        const KovaString* link = Attribute(element, L"link");
        if (!image || !link)
            continue;
        const std::string name = Kova::WStringToString(*image);
        const std::string url = Kova::WStringToString(*link);
        // Must come before the name is joined to the folder and loaded.
        if (!StaysInFolder(name)) {
            platform::Log(platform::LogLevel::Warning,
                          "%s: game entry refused: picture \"%s\" lies outside its folder",
                          path.c_str(), name.c_str());
            continue;
        }
        if (!IsWebLink(url)) {
            platform::Log(platform::LogLevel::Warning,
                          "%s: game entry refused: link \"%s\" is not http or https", path.c_str(),
                          url.c_str());
            continue;
        }
        Kova::SharedImageRef picture =
            app->GetSharedImage(folder + name, PixelFormat_RGBA4444, "", nullptr);
        Kova::Image* loaded = picture;
        if (!loaded)
            continue;
        const int width = loaded->GetWidth();
        const int height = loaded->GetHeight();
        Kova::TRect<int> source(0, 0, width, height);
        // Each number given lies within the picture; a size not given is the rest of it from
        // the corner given.
        bool inside = ReadBounded(element, L"x", width, source.mX) &&
                      ReadBounded(element, L"y", height, source.mY);
        // The corner has to be read first, because the sizes and their limits depend on it. In a
        // picture 200 wide, an x of 50 leaves a default width of 150, and a width of 151 is
        // refused.
        source.mWidth = width - source.mX;
        source.mHeight = height - source.mY;
        inside = inside && ReadBounded(element, L"width", width - source.mX, source.mWidth) &&
                 ReadBounded(element, L"height", height - source.mY, source.mHeight);
        if (!inside) {
            platform::Log(
                platform::LogLevel::Warning,
                "%s: game entry refused: a number lies outside its picture \"%s\" (%dx%d)",
                path.c_str(), name.c_str(), width, height);
            continue;
        }
        list->AddRow(picture, source, url);
    }
}
