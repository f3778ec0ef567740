// What the player sees before the login.
#pragma once

/// Shows the splash picture for five seconds, and then calls `ShowIntroOrLogin`.
void ShowSplash();

/// Also gives a first launch its fonts and its view size.
void ShowIntroOrLogin();
