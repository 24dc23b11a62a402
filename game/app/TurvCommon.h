// Helpers the game's screens and dialogs share: the day counter, saved-battle file names, the
// game's check box and edit widget, and the drawing of framed and repeated images.
#pragma once

#include <string>

#include "framework/util/Rect.h"
#include "game/app/GameMode.h"

namespace Kova {
class Checkbox;
class CheckboxListener;
class Dialog;
class EditListener;
class EditWidget;
class Graphics;
class Image;
} // namespace Kova
class TurvEditWidget;

// The edit widget's five colour slots (RGBA) and the profile list's five colours (RGB).
extern int gTurvEditWidgetColors[5][4];
extern int gUserListWidgetColors[5][3];

// The local calendar day: from 2001 on, the number of days since 1 January 2000.
int GetCurrentDaysSince2000();
// The day number of a local year (full year) and day of that year (0 for 1 January).
int DaysSince2000(int year, int yearDay);

// Documents + "userdata/game<profile>_<mode>.dat".
std::string GetSavedGameName(GameMode mode, int profileId);

// A new check box of the options images, reporting to the listener under the id; the caller
// owns and places it.
Kova::Checkbox* MakeNewCheckbox(int id, Kova::CheckboxListener* listener, bool checked);
// A new edit widget in the game's font and colours; the caller owns and places it.
TurvEditWidget* CreateEditWidget(int id, Kova::EditListener* listener, Kova::Dialog* dialog);
// The frame of an edit widget, drawn around it.
void DrawEditBox(Kova::Graphics* g, Kova::EditWidget* w);
// The rectangle that box covers, in the field's parent's coordinates.
Kova::TRect<int> EditBoxFrame(const Kova::EditWidget* w);
// Copies of the image side by side from (x, y), the last one cut to what is left of width.
void TileImageHorizontally(Kova::Graphics* g, Kova::Image* img, int x, int y, int width);
// The image as a 3 x 3 box over dest: corners as they are, edges and (with drawCenter) the
// centre stretched.
void DrawImageBox(Kova::Graphics* g, const Kova::TRect<int>& dest, Kova::Image* img,
                  bool drawCenter);
