/*
 * Sits between SDL's queue and the program, because one SDL event may give no input event, one or
 * several. Poll translates until something is pending and then hands out the oldest. Changes to
 * the window's picture leave a flag for the drawing code instead of an event. Key events also
 * decide whether the text that SDL sends after them is taken.
 */
#include "platform/sdl_events.h"

#include "base/text.h"
#include "platform/sdl_keys.h"

std::optional<InputEvent> SdlEventQueue::Poll()
{
    SDL_Event event;
    // Events that translate to nothing are passed over, so an empty answer means that SDL had no
    // more either.
    while (pending_.empty() && SDL_PollEvent(&event) != 0)
        Translate(event);
    if (pending_.empty())
        return std::nullopt;
    const InputEvent next = pending_.front();
    pending_.pop_front();
    return next;
}

void SdlEventQueue::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        pending_.emplace_back(CloseEvent{});
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKeyEvent(event.key);
        break;
    case SDL_TEXTINPUT:
        TranslateText(event.text);
        break;
    case SDL_MOUSEMOTION:
        pending_.emplace_back(MouseMoveEvent{toPicture_(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TranslateButtonEvent(event.button);
        break;
    case SDL_MOUSEWHEEL:
        pending_.emplace_back(WheelEvent{event.wheel.y});
        break;
    default:
        break;
    }
}

void SdlEventQueue::TranslateWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        pending_.emplace_back(CloseEvent{});
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        exposed = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        exposed = true;
        if (reportResizes)
            pending_.emplace_back(ResizeEvent{{event.data1, event.data2}});
        break;
    case SDL_WINDOWEVENT_MOVED:
        if (reportMoves)
            pending_.emplace_back(MoveEvent{{event.data1, event.data2}});
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        pending_.emplace_back(FocusEvent{event.event == SDL_WINDOWEVENT_FOCUS_GAINED});
        break;
    default:
        break;
    }
}

void SdlEventQueue::TranslateKeyEvent(const SDL_KeyboardEvent& event)
{
    const KeyEvent key{TranslateKey(event.keysym), TranslateModifiers(event.keysym.mod), event.state == SDL_PRESSED,
                       event.repeat != 0};
    pending_.emplace_back(key);
    // Set on press and release alike, so text is judged by the latest key event. The right Alt key
    // alone does not set it, and the characters typed with it get through.
    shortcutHeld_ = key.modifiers.alt || key.modifiers.ctrl;
    // These keys give their character here, right behind the key event and again on repeats.
    if (IsAlsoTyped(key.key) && key.down && !key.modifiers.alt)
        pending_.emplace_back(CharEvent{static_cast<char16_t>(key.key)});
}

void SdlEventQueue::TranslateText(const SDL_TextInputEvent& event)
{
    if (shortcutHeld_)
        return;
    // One SDL event may carry several characters; each UTF-16 unit becomes an event of its own.
    for (const char16_t unit : Utf8ToUniStr(event.text))
        pending_.emplace_back(CharEvent{unit});
}

void SdlEventQueue::TranslateButtonEvent(const SDL_MouseButtonEvent& event)
{
    // Side buttons count as the middle one too.
    const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    pending_.emplace_back(MouseButtonEvent{button, event.state == SDL_PRESSED, toPicture_(event.x, event.y)});
}
