// The ids of the application's dialog table. A dialog's first button reaches
// TurvApp::ButtonDepress as 2000 + id and its second as 3000 + id.
#pragma once

enum DialogId : int {
    DIALOG_OPTIONS = 2,
    DIALOG_ALMANAC = 3,
    DIALOG_STORE = 4,
    DIALOG_QUIT = 13,
    DIALOG_NOT_RECOMMENDED = 16,
    DIALOG_GAME_OVER = 17,
    DIALOG_PAUSE = 19,
    DIALOG_LEAVE_LEVEL = 22,
    DIALOG_RESTART_LEVEL = 23,
    DIALOG_NOT_ENOUGH_MONEY = 25,
    DIALOG_MORE_SLOTS = 26,
    DIALOG_REPICK_WARNING = 28,
    DIALOG_PROFILES = 29,
    DIALOG_NEW_PROFILE = 30,
    DIALOG_DELETE_PROFILE = 31,
    DIALOG_RENAME_PROFILE = 32,
    DIALOG_NEW_PROFILE_NAME_ERROR = 33,
    DIALOG_RENAME_PROFILE_NAME_ERROR = 34,
    DIALOG_DEVELOPER_LEVEL = 35,
    DIALOG_DEVELOPER_LEVEL_ERROR = 36,
    DIALOG_CONTINUE = 37,
    DIALOG_START_OVER = 39,
    DIALOG_TREE_OF_WISDOM = 47,
    DIALOG_ZEN_PLANT_SALE = 48,
    DIALOG_MESSAGE_BOX = 49,
    DIALOG_IMITATER = 50,
    DIALOG_SEED_SLOT_OFFER = 51,
    DIALOG_ZEN_GARDEN_LOCKED = 57,
    DIALOG_PURCHASE = 59,
    DIALOG_DAMAGED_FILES = 60, // the notice listing damaged files
};

// The ids the shopkeeper's two speech-bubble buttons report to TurvApp::ButtonDepress.
enum RezuvZeduButtonId : int {
    REZUV_ZEDU_BUTTON_YES = 100,
    REZUV_ZEDU_BUTTON_NO = 101,
};
