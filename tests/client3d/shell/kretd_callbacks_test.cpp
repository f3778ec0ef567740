// Every id of the table that gives definition-built widgets their action reaches a handler of its own once the
// program's windows are up.
#include <gtest/gtest.h>

#include <algorithm>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "platform/clock.h"
#include "support3d/kretd_fixture.h"

namespace {

struct Entry {
    int id;
    int kind;
};

constexpr int kButton = CallbackKind::kButton, kDragger = CallbackKind::kDragger, kValue = CallbackKind::kValue;

const Entry kTable[] = {
    {10002, kButton}, {10003, kButton}, {10004, kButton},  {10005, kButton}, {10006, kButton},  {40002, kButton},
    {10009, kButton}, {10010, kButton}, {50002, kDragger}, {10026, kButton}, {10027, kButton},  {10028, kButton},
    {10029, kButton}, {10030, kButton}, {10031, kButton},  {10032, kButton}, {10035, kButton},  {10036, kButton},
    {10037, kButton}, {40003, kButton}, {10040, kButton},  {10060, kButton}, {140210, kButton}, {140210, kValue},
    {110020, kValue}, {10064, kButton}, {10008, kButton},  {10068, kButton}, {10069, kButton},  {10007, kButton},
    {40007, kButton}, {10071, kButton}, {10072, kButton},  {10073, kButton}, {120009, kValue},  {120010, kValue},
    {10077, kButton}, {10015, kButton}, {10016, kButton},  {10083, kButton}, {10084, kButton},  {10088, kButton},
    {10089, kButton}, {10090, kButton}, {10091, kButton},  {10092, kButton}, {120011, kValue},  {10078, kButton},
    {10079, kButton}, {10080, kButton}, {40010, kButton},  {10085, kButton}, {10086, kButton},  {10087, kButton},
};

} // namespace

TEST(KretdCallbacks, EveryEntryOfTheTableHasAHandlerOnceTheWindowsAreUp)
{
    const ManualClock clock;
    KretdFixture fixture;
    const Kretd kretd(fixture.folder.Path(), fixture.MakePlatform());
    EXPECT_EQ(std::size(kTable), 54U);
    for (const Entry& entry : kTable)
        EXPECT_NE(Interface().registry.FindCallback(entry.id, entry.kind), nullptr)
            << "id " << entry.id << " kind " << entry.kind;
    // Anything more would make a button of that id act in every definition, not only in the window that owns it.
    for (const auto& registered : Interface().registry.callbacks)
        EXPECT_TRUE(
            std::any_of(std::begin(kTable), std::end(kTable),
                        [&](const Entry& entry) { return entry.id == registered.id && entry.kind == registered.kind; }))
            << "id " << registered.id << " kind " << registered.kind << " is not in the table";
}
