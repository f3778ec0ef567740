#include "client3d/shell/exit_handlers.h"

void ExitHandlers::Register(std::string name, std::function<void()> handler)
{
    handlers_.push_back({std::move(name), std::move(handler)});
}

void ExitHandlers::RunAll()
{
    while (!handlers_.empty()) {
        // Taken off first, so that a handler that throws or registers again never runs twice.
        const Handler handler = std::move(handlers_.back());
        handlers_.pop_back();
        handler.run();
    }
}

std::vector<std::string> ExitHandlers::Names() const
{
    std::vector<std::string> names;
    names.reserve(handlers_.size());
    for (const Handler& handler : handlers_)
        names.push_back(handler.name);
    return names;
}
