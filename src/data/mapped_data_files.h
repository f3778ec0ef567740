// The data file store of `client`: every file of the data folder, mapped whole.
#pragma once

#include <memory>

#include "seam/data_file_store.h"

/// A required file that cannot be opened is fatal; an optional one is silently absent.
std::unique_ptr<DataFileStore> OpenDataFiles();
