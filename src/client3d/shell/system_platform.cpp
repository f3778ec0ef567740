/*
 * Opens the window host at once and notes the display's colour depth, but passes the mixer on as a
 * function for later.
 */
#include "client3d/shell/system_platform.h"

#include "platform/gl/gl_frame_host.h"
#include "platform/media/mixer.h"
#include "platform/window.h"

KretdPlatform OpenSystemPlatform()
{
    const DisplayInfo display = GetDisplayInfo();
    KretdPlatform platform;
    platform.host = OpenGlWindowHost();
    platform.bitsPerPixel = display.bitsPerPixel;
    platform.openMixer = OpenSystemMixer;
    return platform;
}
