/*
 * Registers the layout buttons, the combo box and the options gumps, in that order, with the
 * family's one registry.
 */
#include "client3d/windows/options/options_family.h"

#include "client3d/windows/options/combo_box.h"
#include "client3d/windows/options/layout_buttons.h"
#include "client3d/windows/options/options_gump.h"

void RegisterOptionsFamily(WindowFamilyRegistration& family)
{
    RegisterLayoutButtons(family.registry);
    RegisterComboBox(family.registry);
    RegisterOptionsGumps(family.registry);
}
