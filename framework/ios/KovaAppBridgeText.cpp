// The bridge functions that reach the keyboard text entry and the photo picker. Until the edit
// manager exists, editing is never in progress and edits are allowed.
#include "framework/KovaAppBase.h"
#include "framework/ios/KovaAppBridge.h"
#include "framework/ios/PhotoPickerManager.h"

#if __has_include("framework/EditManager.h")
#include "framework/EditManager.h"
#define KOVA_HAS_EDIT_MANAGER 1
#endif

bool KovaAppBridge_ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION orientation)
{
    if (!Kova::gKovaAppBase)
        return false;
#ifdef KOVA_HAS_EDIT_MANAGER
    // The screen does not turn while the keyboard is up.
    if (Kova::EditManager::GetManager()->mEditing)
        return false;
#endif
    return Kova::gKovaAppBase->ShouldAutorotateToInterfaceOrientation(orientation) != 0;
}

bool KovaAppBridge_ShouldChangeCharacters(int location, int length, const wchar_t* text)
{
#ifdef KOVA_HAS_EDIT_MANAGER
    return Kova::EditManager::GetManager()->ShouldChangeCharacters(location, length, text);
#else
    (void)location;
    (void)length;
    (void)text;
    return true;
#endif
}

bool KovaAppBridge_EditingEnded()
{
#ifdef KOVA_HAS_EDIT_MANAGER
    return Kova::EditManager::GetManager()->EditingEnded();
#else
    return true;
#endif
}

bool KovaAppBridge_EditShouldClear()
{
#ifdef KOVA_HAS_EDIT_MANAGER
    return Kova::EditManager::GetManager()->ShouldClear();
#else
    return true;
#endif
}

void KovaAppBridge_DidFinishPickingImage(void* image, void* editingInfo)
{
    Kova::PhotoPickerManager::GetManager()->SelectionDone(image, editingInfo);
}

void KovaAppBridge_ImagePickerControllerDidCancel()
{
    Kova::PhotoPickerManager::GetManager()->SelectionCancelled();
}
