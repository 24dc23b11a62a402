// The application object's dialog table: dialogs opened, found and closed by id, modal dialogs
// kept over the widget tree, and their button reports turned into the game's button ids.
#include "framework/app/KovaAppBase.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"

namespace Kova {

// Opens, finds and closes dialogs by id, keeping mDialogMap and mDialogList in step: AddDialog
// enters a dialog into both and into the widget tree, and KillDialog takes it out again. DoDialog
// builds its dialog through the virtual NewDialog, so a subclass can supply its own kind. An id
// belongs to one dialog at a time, since adding under a used id first kills the earlier one.
// Button reports go out as the dialog id plus an offset.
Dialog* KovaAppBase::NewDialog(int id, bool isModal, const KovaString& header,
                               const KovaString& lines, const KovaString& footer, int buttonMode)
{
    return new Dialog(nullptr, nullptr, id, isModal, header, lines, footer, buttonMode);
}

Dialog* KovaAppBase::DoDialog(int id, bool isModal, const KovaString& header,
                              const KovaString& lines, const KovaString& footer, int buttonMode)
{
    KillDialog(id);
    Dialog* dialog = NewDialog(id, isModal, header, lines, footer, buttonMode);
    AddDialog(id, dialog);
    return dialog;
}

Dialog* KovaAppBase::GetDialog(int id)
{
    DialogMap::iterator it = mDialogMap.find(id);
    return it != mDialogMap.end() ? it->second : nullptr;
}

void KovaAppBase::AddDialog(int id, Dialog* dialog)
{
    // The dialog passed in must not be in the table under this id already: it would be queued for
    // deletion here and then added again.
    KillDialog(id);
    if (dialog->mWidth == 0) {
        // Unsized: half the screen wide, centred, its top at a fifth of the screen height.
        int width = mWidth / 2;
        int y = mHeight / 5;
        int height = dialog->GetPreferredHeight(width);
        // At 1024 by 768 this gives a width of 512 at x 256 and y 153.
        dialog->Resize((mWidth - width) / 2, y, width, height);
    }
    mDialogMap.insert(DialogMap::value_type(id, dialog));
    mDialogList.push_back(dialog);
    mWidgetManager->AddWidget(dialog);
    if (dialog->IsModal()) {
        mWidgetManager->AddBaseModal(dialog);
        ModalOpen();
    }
}

void KovaAppBase::AddDialog(Dialog* dialog) { AddDialog(dialog->mId, dialog); }

bool KovaAppBase::KillDialog(int id, bool removeWidget, bool deleteWidget)
{
    DialogMap::iterator it = mDialogMap.find(id);
    if (it == mDialogMap.end())
        return false;
    Dialog* dialog = it->second;
    if (dialog->mResult == -1)
        dialog->mResult = 0;
    for (DialogList::iterator l = mDialogList.begin(); l != mDialogList.end(); ++l) {
        if (*l == dialog) {
            mDialogList.erase(l);
            break;
        }
    }
    mDialogMap.erase(it);
    // Deletion implies removal from the tree. With deleteWidget false the dialog is not queued,
    // and deleting it is left to the caller.
    if (removeWidget || deleteWidget)
        mWidgetManager->RemoveWidget(dialog);
    if (dialog->IsModal()) {
        ModalClose();
        mWidgetManager->RemoveBaseModal(dialog);
    }
    // Deferred: a dialog may kill itself from its own button handler.
    if (deleteWidget)
        SafeDeleteWidget(dialog);
    return true;
}

bool KovaAppBase::KillDialog(int id) { return KillDialog(id, true, true); }

bool KovaAppBase::KillDialog(Dialog* dialog) { return KillDialog(dialog->mId); }

int KovaAppBase::GetDialogCount() { return static_cast<int>(mDialogMap.size()); }

void KovaAppBase::ModalOpen() {}

void KovaAppBase::ModalClose() {}

void KovaAppBase::DialogButtonPress(int dialogId, int buttonId)
{
    // Dialog 7 reports 2007 for yes and 3007 for no; other buttons are dropped. Dialog ids 1000
    // apart collide, as yes on 1001 and no on 1 both give 3001.
    if (buttonId == Dialog::ID_YES)
        ButtonPress(dialogId + 2000);
    else if (buttonId == Dialog::ID_NO)
        ButtonPress(dialogId + 3000);
}

void KovaAppBase::DialogButtonDepress(int dialogId, int buttonId)
{
    if (buttonId == Dialog::ID_YES)
        ButtonDepress(dialogId + 2000);
    else if (buttonId == Dialog::ID_NO)
        ButtonDepress(dialogId + 3000);
}

} // namespace Kova
