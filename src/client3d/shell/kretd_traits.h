// The named ways in which `kretd` differs from `client` inside the shared core.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "net/packet_dispatcher.h"
#include "seam/file_traits.h"
#include "seam/program_traits.h"
#include "session/startup/instance_checks.h"

/// How copies of this program find each other. A second copy on a machine runs, with a report log of its own.
inline constexpr InstanceMarks kKretdInstanceMarks{"Kestral Online Ember Tide", true};

/// Gives the traits `kretd`'s values; the entry calls it before the core is made.
void UseKretdTraits(ProgramTraits& traits);

/// The same for files and fonts.
void UseKretdFileTraits(FileTraits& traits);

/// Yes or no to a text under a caption.
using YesNoQuestion = std::function<bool(const std::string& text, const std::string& caption)>;
/// For a file that was found before and no longer opens: asks whether to make it writable and try again, and on
/// yes makes it so. True to try again.
bool OfferToMakeWritable(std::string_view name, std::string_view path, const char* mode, const YesNoQuestion& ask);

/// `kretd`'s departures from the common table: two packets more, and those that it has no use for, which it passes
/// over unread.
void UseKretdHandlers(PacketDispatcher& dispatcher);
