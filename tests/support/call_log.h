// The base of a fake that writes down the calls it gets.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

struct CallLog {
    /// The name, then each number in decimal, separated by spaces.
    template <class... Numbers>
    static std::string Describe(std::string name, Numbers... numbers)
    {
        ((name += " " + std::to_string(static_cast<long long>(numbers))), ...);
        return name;
    }

    template <class... Numbers>
    void Log(const char* name, Numbers... numbers)
    {
        if (logging)
            calls.push_back(Describe(name, numbers...));
    }

    /// How many calls had exactly these arguments.
    template <class... Numbers>
    int Count(const char* name, Numbers... numbers) const
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), Describe(name, numbers...)));
    }

    std::vector<std::string> calls;
    /// Off for long runs, which would otherwise spend their time writing down what nobody reads.
    bool logging = true;
};
