// The layered bitmap font: a shared description plus a point size, scale and tags, from which
// it picks the active layers, computes metrics, measures and draws text.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"
#include "framework/text/FontData.h"
#include "framework/util/CritSect.h"

namespace Kova {

class KovaAppBase;

class ActiveFontLayer {
public:
    ActiveFontLayer()
        : mBaseFontLayer(nullptr)
        , mScaledImage(nullptr)
    {
    }
    virtual ~ActiveFontLayer() {}
    // The glyph rectangle of ch (not mapped), or an empty one.
    void GetRectForChar(wchar_t ch, TRect<int>* rect);

    FontLayer* mBaseFontLayer;
    Image* mScaledImage; // null when the layer would need a scaled image
};

// The pool that text drawing queues its glyph draws in, chained by draw order.
constexpr int kRenderCommandPoolSize = 4096;
extern RenderCommand gRenderCommandPool[kRenderCommandPoolSize];
extern RenderCommand* gRenderHead[256];
extern RenderCommand* gRenderTail[256];
extern CritSect gRenderCritSec;

class ImageFont : public Font {
public:
    ImageFont(KovaAppBase* app, const std::string& path);
    ImageFont(Image* image, const std::string& path);
    ImageFont(const ImageFont& other);
    ImageFont& operator=(const ImageFont&) = delete;
    ~ImageFont() override;

    int StringWidth(const KovaString& text) override;
    int CharWidth(wchar_t ch) override;
    int CharWidthKern(wchar_t ch, wchar_t prevCh) override;
    void DrawString(Graphics* g, int x, int y, const KovaString& text, const Color& color,
                    const TRect<int>& clipRect) override;
    Font* Duplicate() override;

    virtual void GenerateActiveFontLayers();
    virtual void DrawStringEx(Graphics* g, int x, int y, const KovaString& text, const Color& color,
                              const TRect<int>* clipRect, std::list<TRect<int>>* drawnRects,
                              int* width);
    virtual void SetPointSize(int size);
    virtual int GetPointSize();
    virtual void SetScale(double scale);
    virtual int GetDefaultPointSize();
    virtual bool AddTag(const std::string& tag);
    virtual bool RemoveTag(const std::string& tag);
    virtual bool HasTag(const std::string& tag);
    virtual KovaString GetDefine(const KovaString& name);
    virtual void Prepare();
    virtual void WriteToCache(const std::string& path, const std::string& name);

    wchar_t GetMappedChar(wchar_t ch);
    // Queues the glyph layers of the text, pen from x and baseline at y, into the render-command
    // pool by draw order (lists cleared first). The caller holds gRenderCritSec. Returns the
    // pen's advance; nothing is queued for a font whose data failed to load.
    int QueueGlyphs(const KovaString& text, int x, int y, const Color& color,
                    std::list<TRect<int>>* drawnRects);

    FontData* mFontData;
    int32_t mPointSize;
    std::vector<std::string> mTagVector;
    bool mActiveListValid;
    std::list<ActiveFontLayer> mActiveLayerList;
    double mScale;

private:
    void FinishConstruction();
};

} // namespace Kova
