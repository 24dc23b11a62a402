// The cut scene's timeline in milliseconds, shared by its files: a few stored times and every
// other time derived from them.
#pragma once

namespace CutSceneTimes {

// The level intro hangs on this value: moving it moves the pans, the chooser, the seed bank and
// the start of play together.
constexpr int TimePanRightStart = 1500;
constexpr int TimeIntro_PresentsFadeIn = 1000;
constexpr int LostTimePanRightStart = 1500;
constexpr int TimeDoziMowerDuration = 250;

constexpr int TimePanRightEnd = TimePanRightStart + 2000;
constexpr int TimeEarlyZeduEnterStart = TimePanRightStart + 500;
constexpr int TimeEarlyZeduEnterEnd = TimeEarlyZeduEnterStart + 750;
constexpr int TimeEarlyZeduLeaveStart = TimeEarlyZeduEnterEnd + 500;
constexpr int TimeEarlyZeduLeaveEnd = TimeEarlyZeduLeaveStart + 750;
constexpr int TimeSeedChoserSlideOnStart = TimePanRightEnd + 500;
constexpr int TimeSeedChoserSlideOnEnd = TimeSeedChoserSlideOnStart + 250;
// Comes to 4500: 1500 + 2000 for the pan, then 500, 250 and 250 for the chooser.
constexpr int TimeSeedChoserSlideOffStart = TimeSeedChoserSlideOnEnd + 250;
constexpr int TimeSeedChoserSlideOffEnd = TimeSeedChoserSlideOffStart + 250;
constexpr int TimeSeedBankOnStart = TimeSeedChoserSlideOnStart;
constexpr int TimeSeedBankOnEnd = TimeSeedChoserSlideOnEnd;
// The view starts back at the moment the chooser starts to leave, and arrives at 4500 + 1500 =
// 6000.
constexpr int TimePanLeftStart = TimeSeedChoserSlideOffStart;
constexpr int TimePanLeftEnd = TimePanLeftStart + 1500;
constexpr int TimeSeedBankRightStart = TimeSeedChoserSlideOffEnd;
constexpr int TimeSeedBankRightEnd = TimePanLeftEnd;
// Sod, graves, the start message and the end of the intro share the 6000 mark; the sod runs to
// 8000, past that end.
constexpr int TimeRollSodStart = TimePanLeftEnd;
constexpr int TimeRollSodEnd = TimeRollSodStart + 2000;
constexpr int TimeGraveStoneStart = TimePanLeftEnd;
constexpr int TimeGraveStoneEnd = TimeRollSodStart + 1000;
// Row 5's mower comes first.
constexpr int TimeDoziMowerStart[6] = {TimePanLeftEnd + 300, TimePanLeftEnd + 250,
                                       TimePanLeftEnd + 200, TimePanLeftEnd + 150,
                                       TimePanLeftEnd + 100, TimePanLeftEnd + 50};
constexpr int TimeReadySetPlantStart = TimePanLeftEnd;
constexpr int TimeReadySetPlantEnd = TimeReadySetPlantStart + 1830;
// At 5950 the fog starts just before the view comes to rest.
constexpr int TimeFogRollIn = TimePanLeftEnd - 50;
constexpr int TimeIntroEnd = TimeReadySetPlantStart;
constexpr int LostTimePanRightEnd = TimePanRightStart + 2000;

constexpr int TimeIntro_LogoStart = TimeIntro_PresentsFadeIn + 4500;
constexpr int TimeIntro_LogoEnd = TimeIntro_LogoStart + 400;
// Comes to 5890, so the pan begins 10 before the logo ends at 5900.
constexpr int TimeIntro_PanRightStart = TimeIntro_PresentsFadeIn + 4890;
constexpr int TimeIntro_PanRightEnd = TimeIntro_PanRightStart + 6000;
// The fade runs from 10890 to 11890 and so ends together with the pan.
constexpr int TimeIntro_FadeOut = TimeIntro_PanRightStart + 5000;
constexpr int TimeIntro_FadeOutEnd = TimeIntro_FadeOut + 1000;
constexpr int TimeIntro_End = TimeIntro_FadeOutEnd + 2000;

} // namespace CutSceneTimes
