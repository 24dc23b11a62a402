// The two functions through which the platform layer starts and stops the game; the game
// application defines them.
#pragma once

void AppMain();
void AppExit();
