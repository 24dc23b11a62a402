// The bridge functions that reach the keyboard text entry and the photo picker.
#include "framework/app/KovaAppBase.h"
#include "framework/ios/KovaAppBridge.h"
#include "framework/ios/PhotoPickerManager.h"
#include "framework/widgets/EditManager.h"

bool KovaAppBridge_ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION orientation)
{
    if (!Kova::gKovaAppBase)
        return false;
    // The screen does not turn while the keyboard is up.
    if (Kova::EditManager::GetManager()->mEditing)
        return false;
    return Kova::gKovaAppBase->ShouldAutorotateToInterfaceOrientation(orientation) != 0;
}

bool KovaAppBridge_ShouldChangeCharacters(int location, int length, const wchar_t* text)
{
    return Kova::EditManager::GetManager()->ShouldChangeCharacters(location, length, text);
}

bool KovaAppBridge_EditingEnded() { return Kova::EditManager::GetManager()->EditingEnded(); }

bool KovaAppBridge_EditShouldClear() { return Kova::EditManager::GetManager()->ShouldClear(); }

void KovaAppBridge_DidFinishPickingImage(void* image, void* editingInfo)
{
    Kova::PhotoPickerManager::GetManager()->SelectionDone(image, editingInfo);
}

void KovaAppBridge_ImagePickerControllerDidCancel()
{
    Kova::PhotoPickerManager::GetManager()->SelectionCancelled();
}
