// Numbers of every resource, command, string, dialog and control of Lumaro.
// Plain #defines because windres preprocesses this file together with the
// .rc script; C++ code includes it as it is.
#ifndef LUMARO_RESOURCE_IDS_H
#define LUMARO_RESOURCE_IDS_H

// ---------------------------------------------------------------------------
// Window kinds: menu, accelerator table, icon and document string share the
// number of their window kind.
#define IDR_MAINFRAME         5000
#define IDR_EDITING_TOOLBAR   5001  // merge editor toolbar (not in the script yet)
#define IDR_FILE_MERGE        5002
#define IDR_FILE_COMPARISON   5003
#define IDR_FOLDER_COMPARISON 5004
#define IDR_CONTEXT_MENUS     5005
#define IDR_MAIN_TOOLBAR      5006  // TOOLBAR and its BITMAP
#define IDR_FOLDER_TOOLBAR    5007  // folder window TOOLBAR and its BITMAP

// Pop-up positions inside IDR_CONTEXT_MENUS.
#define CONTEXT_MENU_FIRST_FILE    0
#define CONTEXT_MENU_SECOND_FILE   1
#define CONTEXT_MENU_EDITING       2
#define CONTEXT_MENU_FIRST_FOLDER  3
#define CONTEXT_MENU_SECOND_FOLDER 4

// ---------------------------------------------------------------------------
// Bitmaps.
#define IDB_GRIP_STRIP         6001  // 11 x 11 images, system-colour mapped
#define IDB_LOGO               6002  // 8-bit with colour table
#define IDB_CHANGE_BUTTONS     6003  // 10 x 7 images: next, previous, greyed next, greyed previous; mask 0xC0C0C0
#define IDB_MENU_ICONS         6004  // 16 x 16 images, system-colour mapped
#define IDB_TAB_IMAGES         6006  // 16 x 16 images, green is transparent
#define IDB_FOLDER_LIST_IMAGES 6007  // 21 images of 16 x 16, green is transparent

#define GRIP_IMAGE_SIZE         11
#define GRIP_IMAGE_SIDE_BY_SIDE 0
#define GRIP_IMAGE_STACKED      1
#define GRIP_IMAGE_ARROW_LEFT   2
#define GRIP_IMAGE_ARROW_RIGHT  3
#define GRIP_IMAGE_ARROW_UP     4
#define GRIP_IMAGE_ARROW_DOWN   5
#define GRIP_IMAGE_COUNT        6

#define MENU_ICON_SIZE       16
#define MENU_ICON_COUNT      51
#define MENU_ICON_CHECK_MARK 0

#define TAB_IMAGE_SIZE               16
#define TAB_IMAGE_FILE_COMPARISON    0
#define TAB_IMAGE_OTHER_WINDOW       1
#define TAB_IMAGE_TRANSPARENT_COLOUR 0x0000FF00  // COLORREF of pure green

#define MAIN_TOOLBAR_IMAGE_WIDTH  16
#define MAIN_TOOLBAR_IMAGE_HEIGHT 15

// ---------------------------------------------------------------------------
// Dialogs and their controls.
#define IDD_ABOUTBOX             4001
#define IDC_ABOUT_LOGO           1048
#define IDD_SPLASH               4009
#define IDD_WINDOW_LIST          4011
#define IDC_WINDOW_LIST_CLOSE    1072
#define IDC_WINDOW_LIST_BOX      1073
#define IDD_COPY_FILES           4015
#define IDC_COPY_LIST            1102
#define IDC_COPY_DESTINATION     1103
#define IDC_COPY_BROWSE          1104
#define IDC_COPY_CREATE_FOLDERS  1105
#define IDD_FIND_TEXT            4012
#define IDD_REPLACE_TEXT         4013
#define IDC_FIND_TEXT            1074
#define IDC_FIND_WHOLE_WORD      1075
#define IDC_FIND_MATCH_CASE      1076
#define IDC_REPLACE_TEXT         1077
#define IDC_REPLACE_SELECTION    1078
#define IDC_REPLACE_WHOLE_FILE   1079
#define IDC_REPLACE              1008
#define IDC_REPLACE_ALL          1009
#define IDD_SAVE_LINE_ENDINGS    4002  // below the Save As dialog's own controls
#define IDC_LINE_END_LF          1082
#define IDC_LINE_END_CRLF        1084
#define IDC_LINE_END_PRESERVE    1087
#define IDD_PRINT                4010
#define IDC_PRINT_CLOSE          1007
#define IDC_PRINT_LINE_NUMBERS   1054
#define IDC_PRINT_SETUP          1055
#define IDC_PRINT_FROM_PAGE      1056
#define IDC_PRINT_TO_PAGE        1057
#define IDC_PRINT_FROM_SPIN      1058
#define IDC_PRINT_TO_SPIN        1059
#define IDC_PRINT_LEFT_MARGIN    1060  // each margin field is followed by its spin
#define IDC_PRINT_RIGHT_MARGIN   1062
#define IDC_PRINT_TOP_MARGIN     1064
#define IDC_PRINT_BOTTOM_MARGIN  1066
#define IDC_PRINT_INCHES         1068
#define IDC_PRINT_CENTIMETRES    1069
#define IDC_PRINT_SCALE          1070
#define IDC_PRINT_SCALE_SPIN     1071
#define IDC_PRINT_PREVIEW        1089
#define IDC_PRINT_WRAP           1091
#define IDC_PRINT_WORD_WRAP      1092
#define IDC_PRINT_CHARACTER_WRAP 1093
#define IDC_PRINT_ONLY_CHANGES   1106

// The options sheet: its pages, their controls, and the colour dialog's
// template (it keeps every control the system's colour dialog expects).
#define IDD_OPTIONS_MERGING            4000
#define IDD_OPTIONS_STYLES             4003
#define IDD_OPTIONS_LINKING            4004
#define IDD_OPTIONS_MISC               4005
#define IDD_OPTIONS_LINES              4006
#define IDD_OPTIONS_FOLDERS            4007
#define IDD_CHOOSE_COLOUR              4008
// Styles page.
#define IDC_STYLE_UNCHANGED            1032
#define IDC_STYLE_CHANGED              1033
#define IDC_STYLE_INSERTED             1034
#define IDC_STYLE_REMOVED              1035
#define IDC_COLOUR_OVERVIEW            1031
#define IDC_COLOUR_LINKING             1010
// Lines page.
#define IDC_HIDE_CRLF                  1022
#define IDC_SHOW_LINE_NUMBERS          1023
#define IDC_EXPAND_TABS                1026
#define IDC_TAB_WIDTH                  1012
#define IDC_TAB_WIDTH_SPIN             1040
#define IDC_WHITESPACE_NONE            1013
#define IDC_WHITESPACE_LEADING         1014
#define IDC_WHITESPACE_ALL             1015
#define IDC_IGNORE_CASE                1051
// Linking page.
#define IDC_LINK_VERTICALLY            1024
#define IDC_LINK_HORIZONTALLY          1025
#define IDC_DELAYED_LINK               1011
#define IDC_EXTEND_LINKING_LINES       1020
#define IDC_SHOW_LINKING_CENTRE        1021
#define IDC_SHOW_OVERVIEW_STRIPS       1030
// Merging page.
#define IDC_ENABLE_MERGING             1036
#define IDC_SELECT_RIGHT_CHANGES       1107
#define IDC_MERGE_FIRST_UNCHANGED      1080
#define IDC_MERGE_SECOND_UNCHANGED     1081
#define IDC_MERGE_FIRST_CHANGED        1083
#define IDC_MERGE_SECOND_CHANGED       1085
#define IDC_MERGE_FIRST_REMOVED        1086
#define IDC_MERGE_SECOND_INSERTED      1088
#define IDC_MERGE_EDITOR_WORD_WRAP     1090
// Folder Comparison page.
#define IDC_MINIMIZE_FOLDER_WINDOW     1029
#define IDC_THOROUGH_COMPARISON        1037
#define IDC_RECURSIVE_COMPARISON       1038
#define IDC_SHOW_UNCHANGED_FILES       1044
#define IDC_SHOW_INSERTED_REMOVED      1043
#define IDC_USE_FILE_FILTER            1047
#define IDC_FILE_FILTER                1046
#define IDC_USE_INCLUDE_FILTER         1049
#define IDC_INCLUDE_FILTER             1050
#define IDC_CLOSE_ON_NO_CHANGES        1017
#define IDC_CLOSE_ON_ERROR             1016
#define IDC_LIMIT_OPENED_VIEWS         1018
#define IDC_VIEW_LIMIT                 1019
#define IDC_VIEW_LIMIT_SPIN            1039
// Miscellaneous page.
#define IDC_MAXIMIZE_ON_START          1028
#define IDC_OPEN_INITIAL_COMPARISON    1052
#define IDC_OPEN_INITIAL_FOLDER_WINDOW 1098
#define IDC_CONFIRM_CLOSE              1053
#define IDC_MAXIMIZE_FILE_WINDOWS      1094

// The folder comparison view's children.
#define IDC_FOLDER_FIRST_FIELD    1005
#define IDC_FOLDER_SECOND_FIELD   1006
#define IDC_FOLDER_FIRST_BROWSE   1041
#define IDC_FOLDER_SECOND_BROWSE  1042
#define IDC_FOLDER_LIST           1045
#define IDC_FOLDER_FIRST_HISTORY  1099
#define IDC_FOLDER_SECOND_HISTORY 1100

// Control identifier of the main frame's tab panel bar.
#define IDW_TAB_PANEL 33074

// ---------------------------------------------------------------------------
// Strings that are not command prompts.
#define IDS_BROWSE_FOR_FOLDER             2000
#define IDS_DISPLAY_HISTORY               2001
#define IDS_NEXT_CHANGE                   2002
#define IDS_PREVIOUS_CHANGE               2003
#define IDS_BROWSE_FOR_FILE               2004
#define IDS_CHOOSE_STRIP_COLOUR           2005
#define IDS_CHOOSE_LINKING_COLOUR         2006
// Titles of the style dialogs of the options sheet.
#define IDS_CHOOSE_CHANGED_STYLE          2007
#define IDS_CHOOSE_INSERTED_STYLE         2008
#define IDS_CHOOSE_REMOVED_STYLE          2009
#define IDS_CHOOSE_UNCHANGED_STYLE        2010
#define IDS_CHOOSE_SECOND_UNCHANGED_STYLE 2011
#define IDS_CHOOSE_FIRST_UNCHANGED_STYLE  2012
#define IDS_CHOOSE_SECOND_CHANGED_STYLE   2014
#define IDS_CHOOSE_FIRST_CHANGED_STYLE    2015
#define IDS_CHOOSE_SECOND_INSERTED_STYLE  2016
#define IDS_CHOOSE_FIRST_REMOVED_STYLE    2017
#define IDS_WHATS_THIS                    2080  // context help
#define IDS_HELP_FILE_MISSING             2081
#define IDS_NO_HELP_FOR_ITEM              2082
#define IDS_CLIPBOARD_BUSY                3000
#define IDS_MIGRATION_NOTE                3002
#define IDS_MESSAGE_CAPTION               3003
#define IDS_CANNOT_FIND_STRING            3008
#define IDS_OLE_INIT_FAILED               3009
#define IDS_CONFIRM_EXIT                  3010
#define IDS_FOLDERS_NOT_FOUND             3004
#define IDS_FOLDER_NOT_FOUND              3005
#define IDS_WINDOWS_TOO_OLD               3017
#define IDS_FOLDER_LIST_ERROR             3018
#define IDS_APP_TITLE                     57344
#define IDS_IDLE_PROMPT                   57345

// Messages of saving a merged file.
#define IDS_CANT_CREATE_FILE         3007
#define IDS_CANT_RENAME_ORIGINAL     3012
#define IDS_CANT_REPLACE_NOR_RECOVER 3013
#define IDS_CANT_REMOVE_SPARE        3015
#define IDS_CANT_REPLACE_FILE        3016

// The merge editor: its rich-edit control and its messages.
#define IDC_MERGE_EDIT          1004
#define IDS_CANT_WRITE_FILE     3006
#define IDS_OUT_OF_DISK_SPACE   3011
#define IDS_SAVE_EDITOR_CHANGES 3014

// Status bar panes (their strings size the panes).
#define ID_INDICATOR_LINE            33000
#define ID_INDICATOR_FOLDER_PROGRESS 33043
#define ID_INDICATOR_CAP             59137
#define ID_INDICATOR_NUM             59138

// ---------------------------------------------------------------------------
// Lumaro's own commands.
#define ID_FILE_COMPARE_FOLDERS      33001
#define ID_FILE_COMPARE_FILES        33002
#define ID_FIELD_ENTER               33003  // Enter in a view
#define ID_FIELD_NEXT                33004  // Tab
#define ID_FIELD_PREVIOUS            33005  // Shift+Tab
#define ID_PANEL_OPTIONS             33006
#define ID_WINDOW_CLOSE_ALL          33007
#define ID_FILE_OPEN_FIRST           33008
#define ID_VIEW_REFRESH              33009
#define ID_PANEL_SWAP_FILES          33010
#define ID_FILE_OPEN_SECOND          33011
#define ID_PANEL_CLOSE               33012
#define ID_FIRST_SELECT_ALL          33013
#define ID_FIRST_DESELECT_ALL        33014
#define ID_FIRST_SAVE_MERGED         33015
#define ID_SECOND_SELECT_ALL         33016
#define ID_SECOND_DESELECT_ALL       33017
#define ID_SECOND_SAVE_MERGED        33018
#define ID_PANEL_ENABLE_MERGING      33019
#define ID_VIEW_OPTIONS              33020
#define ID_HELP_TOPICS               33021
#define ID_PANEL_EDIT_MERGED         33022
#define ID_FILE_SAVE_TO_FIRST        33023
#define ID_FILE_SAVE_TO_SECOND       33024
#define ID_EDIT_DELETE               33025
#define ID_EDIT_FIND_NEXT            33026
#define ID_EDIT_NEXT_CHANGE          33027
#define ID_EDIT_PREVIOUS_CHANGE      33028
#define ID_FIRST_SELECT_CHANGES      33029
#define ID_SECOND_SELECT_CHANGES     33030
#define ID_HELP_MAKER_HOME_PAGE      33031
#define ID_HELP_PRODUCT_HOME_PAGE    33032
#define ID_VIEW_EDITING_TOOLBAR      33033
#define ID_EDIT_FIND_PREVIOUS        33034
#define ID_HELP_PATCHES_AND_UPGRADES 33035
#define ID_FOLDER_SELECT_CHANGED     33036
#define ID_FOLDER_DESELECT_ALL       33037
#define ID_FOLDER_COMPARE_SELECTED   33038
#define ID_FOLDER_REFRESH            33039
#define ID_FOLDER_TOGGLE_TIMESTAMPS  33040
#define ID_WINDOW_SPLIT_HORIZONTALLY 33041
#define ID_WINDOW_SPLIT_VERTICALLY   33042
#define ID_FOLDER_STOP               33044
#define ID_FOLDER_COPY_TO_RIGHT      33045
#define ID_FOLDER_COPY_TO_LEFT       33046
#define ID_FOLDER_HIDE_SELECTED      33047
#define ID_FOLDER_SHOW_ALL           33048
#define ID_FOLDER_CLOSE              33049
// History picks: entry k of a history list is FIRST + k, k = 0..9.
#define ID_PICK_FOLDER_HISTORY_FIRST 33050
#define ID_PICK_FOLDER_HISTORY_LAST  33059
#define ID_PICK_FILE_HISTORY_FIRST   33060
#define ID_PICK_FILE_HISTORY_LAST    33069
#define ID_FOLDER_SHOW_HIDDEN        33070
#define ID_FOLDER_RETEST_SELECTED    33071
#define ID_FOLDER_SELECT_ALL         33072
#define ID_VIEW_TAB_PANEL            33073

// ---------------------------------------------------------------------------
// The framework's standard commands, with their standard numbers.
#define ID_FILE_NEW           57600
#define ID_FILE_CLOSE         57602
#define ID_FILE_SAVE_AS       57604
#define ID_FILE_PRINT_SETUP   57606
#define ID_FILE_PRINT         57607
#define ID_FILE_PRINT_PREVIEW 57609
#define ID_EDIT_COPY          57634
#define ID_EDIT_CUT           57635
#define ID_EDIT_FIND          57636
#define ID_EDIT_PASTE         57637
#define ID_EDIT_REPLACE       57641
#define ID_EDIT_SELECT_ALL    57642
#define ID_EDIT_UNDO          57643
#define ID_WINDOW_NEW         57648
#define ID_WINDOW_ARRANGE     57649
#define ID_WINDOW_CASCADE     57650
#define ID_WINDOW_TILE        57651
#define ID_APP_ABOUT          57664
#define ID_APP_EXIT           57665
#define ID_HELP_INDEX         57666
#define ID_HELP_FINDER        57667
#define ID_HELP_USING         57668
#define ID_CONTEXT_HELP       57669
#define ID_HELP_COMMAND       57670  // F1 help
#define ID_DEFAULT_HELP       57671
#define ID_NEXT_PANE          57680
#define ID_PREV_PANE          57681
#define ID_VIEW_TOOLBAR       59392
#define ID_VIEW_STATUS_BAR    59393
#define ID_WINDOW_MORE        65289  // "Windows..." list of all windows

#endif
