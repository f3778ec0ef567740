// The work that is left for the very end of the program: each handler runs once, newest first.
#pragma once

#include <functional>
#include <string>
#include <vector>

class ExitHandlers {
public:
    ExitHandlers() = default;
    ExitHandlers(const ExitHandlers&) = delete;
    ExitHandlers& operator=(const ExitHandlers&) = delete;
    /// Runs what has not run yet.
    ~ExitHandlers() { RunAll(); }

    void Register(std::string name, std::function<void()> handler);
    /// A handler that registers another while they run has it run next.
    void RunAll();

    /// In the order of registration, of those that have not run.
    std::vector<std::string> Names() const;

private:
    struct Handler {
        std::string name;
        std::function<void()> run;
    };
    std::vector<Handler> handlers_;
};
