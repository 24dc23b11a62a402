// The game's text format table.
#include "game/app/TurvStringFormats.h"

// Defines the tags that game texts write in braces, each row giving a name, a colour, a number
// that is negative in the short-line and credits rows, and a last number from 0 to 2. The rows
// must agree with kTurvStringFormatCount; one too many would not compile.
ZelStringListFormat gTurvStringFormats[kTurvStringFormatCount] = {
    {L"NORMAL", nullptr, Kova::Color(40, 50, 90, 255), 0, 0},
    {L"FLAVOR", nullptr, Kova::Color(143, 67, 27, 255), 0, 1},
    {L"KEYWORD", nullptr, Kova::Color(143, 67, 27, 255), 0, 0},
    {L"NOCTURNAL", nullptr, Kova::Color(136, 50, 170, 255), 0, 0},
    {L"AQUATIC", nullptr, Kova::Color(10, 151, 216, 255), 0, 0},
    {L"STAT", nullptr, Kova::Color(204, 36, 29, 255), 0, 0},
    {L"METAL", nullptr, Kova::Color(204, 36, 29, 255), 0, 2},
    {L"KEYMETAL", nullptr, Kova::Color(143, 67, 27, 255), 0, 2},
    {L"SHORTLINE", nullptr, Kova::Color(0, 0, 0, 0), -9, 0},
    {L"EXTRASHORTLINE", nullptr, Kova::Color(0, 0, 0, 0), -14, 0},
    {L"CREDITS1", nullptr, Kova::Color(0, 0, 0, 0), -4, 0},
    {L"CREDITS2", nullptr, Kova::Color(0, 0, 0, 0), -4, 0},
};
