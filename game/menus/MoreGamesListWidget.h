// The more-games page's list of wooden planks, each with a picture of another game whose link
// a touch opens; read from the game-promotion list.
#pragma once

#include <string>
#include <vector>

#include "framework/graphics/SharedImage.h"
#include "framework/util/Rect.h"
#include "framework/widgets/Widget.h"

class TurvApp;

class MoreGamesListWidget : public Kova::Widget {
public:
    struct GameInfo {
        Kova::SharedImageRef mImage;
        int mTop = 0;
        Kova::TRect<int> mSource;
        std::string mLink;
    };

    TurvApp* mApp;
    int mNextRowTop = 52;
    std::vector<GameInfo> mRows;

    explicit MoreGamesListWidget(TurvApp* app);
    ~MoreGamesListWidget() override;

    void Draw(Kova::Graphics* g) override;
    using Kova::Widget::MouseUp;
    void MouseUp(int x, int y, int clickCount) override;

    void AddRow(Kova::SharedImageRef image, const Kova::TRect<int>& source,
                const std::string& link);
    int GetPreferredHeight() const;
    // The row whose plank holds y, or -1 in a gap.
    int RowAt(int y) const;
};

// The list file as read: rows of picture path, source rectangle and link; a picture that does
// not load is skipped.
void LoadMoreGames(TurvApp* app, MoreGamesListWidget* list);
