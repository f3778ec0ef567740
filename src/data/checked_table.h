// The way into every table that is indexed by numbers from files or servers.
#pragma once

#include <cstddef>

/// A default record for an index outside the table.
template <class Table>
const typename Table::value_type& RecordOrDefault(const Table& table, int index)
{
    static const typename Table::value_type kDefault{};
    return static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)] : kDefault;
}
