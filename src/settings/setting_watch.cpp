/*
 * Keeps the list of living watches and, when a key is announced, runs the actions registered for
 * it.
 */
#include "settings/setting_watch.h"

#include <algorithm>

SettingWatch::SettingWatch(ConfigKey key, std::function<void()> action) : key_(key), action_(std::move(action))
{
    SettingWatches::Get().watches.push_back(this);
}

SettingWatch::~SettingWatch()
{
    std::erase(SettingWatches::Get().watches, this);
}

void AnnounceSetting(ConfigKey key)
{
    const std::vector<SettingWatch*>& living = SettingWatches::Get().watches;
    // An action may close or open a window that holds a watch.
    for (SettingWatch* watch : std::vector(living)) {
        // The copied list may still hold a watch that an earlier action destroyed, so each is
        // looked up before it is dereferenced.
        if (std::find(living.begin(), living.end(), watch) != living.end() && watch->key_ == key)
            std::function(watch->action_)();
    }
}
