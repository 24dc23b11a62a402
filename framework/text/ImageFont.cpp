// Layered font measuring and drawing: active layers by point size, scale and tags, metrics,
// kerning, and glyph draws queued by draw order then issued through the drawing context.
#include "framework/text/ImageFont.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Kova {

// The pool holds the glyph draws of one string, linked through mNext into one list per draw order.
// Its content lasts for a single DrawStringEx call and is guarded by gRenderCritSec.
RenderCommand gRenderCommandPool[kRenderCommandPoolSize];
RenderCommand* gRenderHead[256];
RenderCommand* gRenderTail[256];
CritSect gRenderCritSec;

namespace {

// Rounds half away from zero, as every scaled metric and width is rounded.
int Round(double v) { return static_cast<int>(v >= 0 ? v + 0.501 : v - 0.501); }

bool EndsWithNoCase(const std::string& path, const char* extension)
{
    // Compares from the last dot, so the extension must be given with its dot; a path without one
    // never matches.
    size_t dot = path.rfind('.');
    return dot != std::string::npos && strcasecmp(path.c_str() + dot, extension) == 0;
}

} // namespace

void ActiveFontLayer::GetRectForChar(wchar_t ch, TRect<int>* rect)
{
    CharData* record = mBaseFontLayer->GetCharData(ch);
    *rect = record ? record->mImageRect : TRect<int>(0, 0, 0, 0);
}

ImageFont::ImageFont(KovaAppBase* app, const std::string& path)
    : mFontData(new FontData())
    , mPointSize(0)
    , mActiveListValid(false)
    , mScale(1.0)
{
    mFontData->mRefCount = 1;
    if (EndsWithNoCase(path, ".txt"))
        mFontData->Load(app, path);
    else if (EndsWithNoCase(path, ".dat"))
        mFontData->LoadBinary(app, path);
    FinishConstruction();
}

ImageFont::ImageFont(Image* image, const std::string& path)
    : mFontData(new FontData())
    , mPointSize(0)
    , mActiveListValid(false)
    , mScale(1.0)
{
    mFontData->mRefCount = 1;
    mFontData->LoadLegacy(image, path);
    FinishConstruction();
}

void ImageFont::FinishConstruction()
{
    mPointSize = mFontData->mDefaultPointSize;
    GenerateActiveFontLayers();
    mActiveListValid = true;
}

// The copy shares the loaded FontData but has its own size, scale and tags, so resizing one leaves
// the other alone. Copied layer pointers stay valid, as they point into the shared data.
ImageFont::ImageFont(const ImageFont& other)
    : Font(other)
    , mFontData(other.mFontData)
    , mPointSize(other.mPointSize)
    , mTagVector(other.mTagVector)
    , mActiveListValid(other.mActiveListValid)
    , mScale(other.mScale)
{
    ++mFontData->mRefCount;
    if (other.mActiveListValid)
        mActiveLayerList = other.mActiveLayerList;
}

ImageFont::~ImageFont()
{
    if (--mFontData->mRefCount == 0)
        delete mFontData;
}

Font* ImageFont::Duplicate() { return new ImageFont(*this); }

void ImageFont::SetPointSize(int size)
{
    mPointSize = size;
    // The layer list is rebuilt at the next Prepare, so several changes cost one rebuild. Until
    // then mAscent and the other metrics keep their old values.
    mActiveListValid = false;
}

int ImageFont::GetPointSize() { return mPointSize; }

void ImageFont::SetScale(double scale)
{
    mScale = scale;
    mActiveListValid = false;
}

int ImageFont::GetDefaultPointSize() { return mFontData->mDefaultPointSize; }

bool ImageFont::AddTag(const std::string& tag)
{
    if (HasTag(tag))
        return false;
    mTagVector.push_back(StringToUpper(tag));
    mActiveListValid = false;
    return true;
}

bool ImageFont::RemoveTag(const std::string& tag)
{
    auto it = std::find(mTagVector.begin(), mTagVector.end(), StringToUpper(tag));
    if (it == mTagVector.end())
        return false;
    mTagVector.erase(it);
    mActiveListValid = false;
    return true;
}

bool ImageFont::HasTag(const std::string& tag)
{
    // Tags are stored upper-cased, so they are looked up the same way.
    return std::find(mTagVector.begin(), mTagVector.end(), StringToUpper(tag)) != mTagVector.end();
}

KovaString ImageFont::GetDefine(const KovaString& name)
{
    DataElement* value = mFontData->Dereference(name);
    return value ? DescParser::DataElementToString(value, true) : KovaString();
}

void ImageFont::Prepare()
{
    if (!mActiveListValid) {
        GenerateActiveFontLayers();
        mActiveListValid = true;
    }
}

void ImageFont::WriteToCache(const std::string&, const std::string&) {}

wchar_t ImageFont::GetMappedChar(wchar_t ch) { return mFontData->MapChar(ch); }

void ImageFont::GenerateActiveFontLayers()
{
    if (!mFontData->mInitialized)
        return;
    mActiveLayerList.clear();
    mAscent = mAscentPadding = mHeight = mLineSpacingOffset = 0;
    bool first = true;
    for (FontLayer& layer : mFontData->mFontLayerList) {
        // Both bounds are inclusive and -1 means no upper limit: a range of 10 to 20 accepts size
        // 20 but not 21.
        if (layer.mMinPointSize > mPointSize ||
            (layer.mMaxPointSize != -1 && mPointSize > layer.mMaxPointSize))
            continue;
        bool tagsMatch = true;
        for (const std::string& tag : layer.mRequiredTags)
            tagsMatch &= HasTag(tag);
        // One excluded tag among the font's tags rejects the layer. The comparison is exact and
        // the font's tags are upper-cased.
        for (const std::string& tag : mTagVector)
            tagsMatch &= std::find(layer.mExcludedTags.begin(), layer.mExcludedTags.end(), tag) ==
                         layer.mExcludedTags.end();
        if (!tagsMatch)
            continue;

        ActiveFontLayer active;
        // The active list keeps the layer's address, which is why the loop takes each layer by
        // reference.
        active.mBaseFontLayer = &layer;
        if (mScale == 1.0 && (layer.mPointSize == 0 || layer.mPointSize == mPointSize))
            active.mScaledImage = layer.GetImage();
        else
            platform::Print(platform::LogStream::Out, "**** UNSUPPORTED ****\n");
        mActiveLayerList.push_back(active);

        // A zero height falls back to the default height. Ascent and height take the largest
        // value, so a line has room for each active layer.
        int height = layer.mHeight != 0 ? layer.mHeight : layer.mDefaultHeight;
        mAscent = std::max(mAscent, Round(layer.mAscent * mScale));
        mHeight = std::max(mHeight, Round(height * mScale));
        int padding = Round(layer.mAscentPadding * mScale);
        int lineOffset = Round(layer.mLineSpacingOffset * mScale);
        // The first layer sets the starting value. Paddings 3 and 5 give 3, where a start from 0
        // would give 0; offsets -4 and -2 give -2, where 0 would win.
        mAscentPadding = first ? padding : std::min(mAscentPadding, padding);
        mLineSpacingOffset = first ? lineOffset : std::max(mLineSpacingOffset, lineOffset);
        first = false;
    }
}

// prevCh 0 means no character before. Layers overlay the same glyph, so the widest one sets the
// width, and a character found in no layer has width 0.
int ImageFont::CharWidthKern(wchar_t ch, wchar_t prevCh)
{
    Prepare();
    ch = GetMappedChar(ch);
    if (prevCh != 0)
        prevCh = GetMappedChar(prevCh);
    int width = 0;
    for (ActiveFontLayer& active : mActiveLayerList) {
        FontLayer* layer = active.mBaseFontLayer;
        CharData* record = layer->GetCharData(ch);
        if (!record)
            continue;
        // A layer size of 0 follows the scale alone. Otherwise size 24 at scale 1.0 on a layer of
        // 12 gives 2, and a width of 7 becomes 14.
        double factor = layer->mPointSize == 0 ? mScale : (mPointSize * mScale) / layer->mPointSize;
        int w = Round(record->mWidth * factor);
        int k = 0;
        if (prevCh != 0) {
            // Spacing is added unscaled and the pair offset scaled, then the sum is truncated: 1
            // and -3 at factor 0.5 give -0.5, so 0.
            double kern = layer->mSpacing;
            if (KernPair* pair = layer->LookupKerningInfo(ch, prevCh))
                kern += pair->mOffset * factor;
            k = static_cast<int>(kern);
        }
        // Starting from 0 keeps strong negative kerning from giving a negative width.
        width = std::max(width, w + k);
    }
    return width;
}

int ImageFont::CharWidth(wchar_t ch) { return CharWidthKern(ch, 0); }

int ImageFont::StringWidth(const KovaString& text)
{
    int width = 0;
    wchar_t prev = 0;
    for (wchar_t c : text) {
        width += CharWidthKern(c, prev);
        prev = c;
    }
    return width;
}

void ImageFont::DrawString(Graphics* g, int x, int y, const KovaString& text, const Color& color,
                           const TRect<int>& clipRect)
{
    DrawStringEx(g, x, y, text, color, &clipRect, nullptr, nullptr);
}

// The caller must hold gRenderCritSec, since the pool and lists are shared by all ImageFont
// objects. Returns the distance the pen moved.
int ImageFont::QueueGlyphs(const KovaString& text, int x, int y, const Color& color,
                           std::list<TRect<int>>* drawnRects)
{
    // Cleared before the early return, so a font without data leaves empty lists instead of the
    // last string's draws.
    std::fill(std::begin(gRenderHead), std::end(gRenderHead), nullptr);
    std::fill(std::begin(gRenderTail), std::end(gRenderTail), nullptr);
    if (drawnRects)
        drawnRects->clear();
    if (!mFontData->mInitialized)
        return 0;
    Prepare();
    int used = 0;
    int pen = x;
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t c = GetMappedChar(text[i]);
        // Kerning is added to the advance of the earlier character here, so the pair is looked up
        // with the next one.
        wchar_t next = i + 1 < text.size() ? GetMappedChar(text[i + 1]) : 0;
        int nextPen = pen;
        for (ActiveFontLayer& active : mActiveLayerList) {
            FontLayer* layer = active.mBaseFontLayer;
            CharData* record = layer->GetCharData(c);
            if (!record)
                continue;
            double f = layer->mPointSize == 0
                           ? mScale
                           : mScale * (static_cast<double>(mPointSize) / layer->mPointSize);
            int gx, gy, advance, kerning = 0;
            KernPair* pair = next != 0 ? layer->LookupKerningInfo(next, c) : nullptr;
            if (f == 1.0) {
                gx = pen + layer->mOffset.mX + record->mOffset.mX;
                // y is the baseline and gy the image top: y 100, ascent 20 and a character offset
                // of 5 give 85.
                gy = y - (layer->mAscent - layer->mOffset.mY - record->mOffset.mY);
                advance = record->mWidth;
                if (next != 0)
                    kerning = layer->mSpacing + (pair ? pair->mOffset : 0);
            } else {
                // floor rounds toward the same side for either sign: -1.5 becomes -2, where a cast
                // would give -1.
                gx = pen +
                     static_cast<int>(std::floor((record->mOffset.mX + layer->mOffset.mX) * f));
                gy = y - static_cast<int>(std::floor(
                             (layer->mAscent - layer->mOffset.mY - record->mOffset.mY) * f));
                advance = static_cast<int>(record->mWidth * f);
                if (next != 0)
                    kerning = layer->mSpacing + (pair ? static_cast<int>(pair->mOffset * f) : 0);
            }
            auto channel = [](int value, int mult, int add) {
                // A multiplier of 255 keeps the value, and the sum is capped at 255: 200 with
                // multiplier 128 and add 40 gives 100 + 40 = 140.
                return std::min(value * mult / 255 + add, 255);
            };
            Color glyphColor(
                channel(color.mRed, layer->mColorMult.mRed, layer->mColorAdd.mRed),
                channel(color.mGreen, layer->mColorMult.mGreen, layer->mColorAdd.mGreen),
                channel(color.mBlue, layer->mColorMult.mBlue, layer->mColorAdd.mBlue),
                channel(color.mAlpha, layer->mColorMult.mAlpha, layer->mColorAdd.mAlpha));
            // A full pool drops the remaining glyph draws, which then no longer move the pen
            // either.
            if (used >= kRenderCommandPoolSize)
                break;
            RenderCommand& cmd = gRenderCommandPool[used++];
            cmd.mImage = active.mScaledImage;
            cmd.mDest[0] = gx;
            cmd.mDest[1] = gy;
            cmd.mSrc = record->mImageRect;
            cmd.mMode = layer->mDrawMode;
            cmd.mColor = glyphColor;
            cmd.mUseAlphaCorrection = layer->mUseAlphaCorrection;
            cmd.mNext = nullptr;
            // The sum is shifted so 0 lands in the middle: 0 goes to list 128, and -200 to list 0
            // after clamping.
            int order = std::clamp(record->mOrder + layer->mBaseOrder + 128, 0, 255);
            // Appending at the tail keeps text order among glyphs of equal draw order.
            if (gRenderTail[order])
                gRenderTail[order]->mNext = &cmd;
            else
                gRenderHead[order] = &cmd;
            gRenderTail[order] = &cmd;
            if (drawnRects)
                drawnRects->push_back(
                    TRect<int>(gx, gy, record->mImageRect.mWidth, record->mImageRect.mHeight));
            // Layers start at the same pen; the one reaching furthest sets the next position.
            nextPen = std::max(nextPen, pen + advance + kerning);
        }
        pen = nextPen;
    }
    return pen - x;
}

void ImageFont::DrawStringEx(Graphics* g, int x, int y, const KovaString& text, const Color& color,
                             const TRect<int>*, std::list<TRect<int>>* drawnRects, int* width)
{
    // Held through the drawing too, as the loop below still reads the shared lists.
    AutoCrit lock(gRenderCritSec);
    const bool initialized = mFontData->mInitialized;
    const int advance = QueueGlyphs(text, x, y, color, drawnRects);
    if (width)
        *width = advance;
    if (!initialized)
        return;
    bool colorize = g->GetColorizeImages();
    g->SetColorizeImages(true);

    Color oldColor = g->GetColor();
    // Low orders go first across the whole string, so a layer of higher order also covers the
    // lower layers of neighbouring glyphs.
    for (int order = 0; order < 256; ++order) {
        for (RenderCommand* cmd = gRenderHead[order]; cmd; cmd = cmd->mNext) {
            int oldMode = g->GetDrawMode();
            // A mode of -1 keeps the context's own; a mode set for one glyph is undone before the
            // next.
            if (cmd->mMode != -1)
                g->SetDrawMode(cmd->mMode);
            g->SetColor(cmd->mColor);
            if (cmd->mImage)
                g->DrawImage(cmd->mImage, cmd->mDest[0], cmd->mDest[1], cmd->mSrc);
            g->SetDrawMode(oldMode);
        }
    }
    g->SetColor(oldColor);
    g->SetColorizeImages(colorize);
}

} // namespace Kova
