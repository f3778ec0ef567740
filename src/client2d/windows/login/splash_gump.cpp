/*
 * Shows a timed picture that is not closable; the window takes the login size before the picture
 * is centred.
 */
#include "client2d/windows/login/splash_gump.h"

#include "client2d/windows/login/main_menu_gump.h"
#include "platform/clock.h"

CSplashGump::CSplashGump(GumpArtId artId, Ticks duration, GumpAction onTimeUp) : CGump({}, artId)
{
    closable = false;
    onClosed = std::move(onTimeUp);
    CloseAfter(duration, GetTimeMs());
}

void CSplashGump::OnOpened()
{
    UseLoginScreenSize();
    Centre();
}
