/*
 * Registers DocumentWindows as the window set that this family owns.
 */
#include "client2d/windows/game/documents/document_family.h"

#include "client2d/windows/game/documents/document_windows.h"

void RegisterDocumentFamily(WindowFamilyRegistration& family)
{
    family.Owns<DocumentWindows>();
}
