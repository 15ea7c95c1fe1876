#!/usr/bin/env bash
# Every option through automation, as a script writes it: cscript creates
# "Lumaro.Options" and "Lumaro.Options2" (the system starts lumaro.exe to
# serve them), writes each option and reads it back with the type a script
# sees, tries values and writes that must be refused, and releases the
# objects. The program then ends on its own and saves: the registry holds
# what was written. The table below drives both the script and the checks.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup automation_options
key='HKCU\Software\Ostrel\Lumaro\1.0'

# object | property | indexes | type the script sees | value | registry value | its data
table=$(cat <<'TABLE'
o|UnchangedFont||String|-12,0,0,0,400,0,0,0,0,3,2,1,49,Courier New|S0|-12,0,0,0,400,0,0,0,0,3,2,1,49,Courier New
o|ChangedFont||String|-13,0,0,0,400,255,0,0,0,3,2,1,49,Courier New|S1|-13,0,0,0,400,255,0,0,0,3,2,1,49,Courier New
o|InsertedFont||String|-14,0,0,0,700,0,0,0,0,3,2,1,49,Courier New|S2|-14,0,0,0,700,0,0,0,0,3,2,1,49,Courier New
o|RemovedFont||String|-15,0,0,0,400,0,0,1,0,3,2,1,49,Courier New|S3|-15,0,0,0,400,0,0,1,0,3,2,1,49,Courier New
o|EditFieldFont||String|-16,0,0,0,400,0,0,0,0,1,2,1,34,Tahoma|S4|-16,0,0,0,400,0,0,0,0,1,2,1,34,Tahoma
o|FileListFont||String|-17,0,0,0,400,0,0,0,0,1,2,1,34,Tahoma|S7|-17,0,0,0,400,0,0,0,0,1,2,1,34,Tahoma
o|FileFilter||String|*.bak;*.tmp;Build\|S8|*.bak;*.tmp;Build\
o|UnchangedFgnd||Long|1056816|L0|1056816
o|ChangedFgnd||Long|65280|L1|65280
o|InsertedFgnd||Long|16711680|L2|16711680
o|RemovedFgnd||Long|255|L3|255
o|LinkingLinesFgnd||Long|12632256|L4|12632256
o|OverviewFgnd||Long|4210752|L5|4210752
o|ExtendLinkingLines||Boolean|False|L10|0
o|ExpandTabs||Boolean|False|L11|0
o|LinkVertically||Boolean|False|L13|0
o|LinkHorizontally||Boolean|False|L14|0
o|MaximizeLumaroOnStart||Boolean|True|L16|1
o|MinFldrCompAfterComparingFiles||Boolean|True|L17|1
o|ShowLineNumbers||Boolean|False|L19|0
o|DelayedLink||Boolean|True|L20|1
o|IgnoreWhitespace||Integer|2|L15|2
o|CloseOnErrorOrNFF||Boolean|True|L21|1
o|CloseOnNoChanges||Boolean|False|L22|0
o|LimitOpenedViews||Boolean|False|L23|0
o|OpenViewLimit||Integer|7|L24|7
o|HideCRLF||Boolean|False|L25|0
o|ShowLinkingCentre||Boolean|False|L26|0
o|ShowOverviewStrips||Boolean|False|L27|0
o|EnableMerging||Boolean|False|L28|0
o|PerformThoroughComparison||Boolean|False|L31|0
o|RecursiveFolderComparison||Boolean|False|L32|1
o|ShowInsertedRemoved||Boolean|False|L33|0
o|ShowUnchangedFiles||Boolean|False|L34|0
o|UseFileFilter||Boolean|True|L35|1
o|IgnoreCase||Boolean|True|L37|1
o|OpenInitialComparisonWindow||Boolean|False|L38|0
o|ConfirmLumaroClose||Boolean|False|L39|0
o|FolderPrintShowLineNumbers||Boolean|False|L40|0
o|FolderPrintMarginUnits||Integer|1|L41|1
o|FilePrintShowLineNumbers||Boolean|False|L42|0
o|FilePrintMarginUnits||Integer|1|L43|1
o|FolderPrintTextScale||Integer|150|L44|150
o|FilePrintTextScale||Integer|50|L45|50
o|ShowFileTimestamps||Boolean|True|L46|1
o|FindMatchCase||Boolean|True|L47|1
o|FindWholeWordOnly||Boolean|True|L48|1
o|FindRange||Integer|0|L49|0
o|MergeEditorWordWrap||Boolean|False|L57|0
o|FilePrintWordWrap||Integer|1|L62|1
o|ExpandTabsTo||Integer|4|L12|4
o|FilePrintTopMargin||Double|1.25|D6|000000000000F43F
o|FilePrintBottomMargin||Double|2.5|D7|0000000000000440
o|FilePrintLeftMargin||Double|100|D4|0000000000005940
o|FilePrintRightMargin||Double|0|D5|0000000000000000
o|FolderPrintTopMargin||Double|0.75|D2|000000000000E83F
o|FolderPrintBottomMargin||Double|1.5|D3|000000000000F83F
o|FolderPrintLeftMargin||Double|3|D0|0000000000000840
o|FolderPrintRightMargin||Double|0.25|D1|000000000000D03F
o|FindHistory|0|String|needle|S9|needle
o|FindHistory|9|String|oldest needle|S18|oldest needle
o|ReplaceHistory|4|String|thread|S23|thread
o|UnchangedMergeFont|0|String|-11,0,0,0,400,0,0,0,0,3,2,1,49,Lucida Console|S29|-11,0,0,0,400,0,0,0,0,3,2,1,49,Lucida Console
o|UnchangedMergeFont|1|String|-12,0,0,0,400,0,0,0,0,3,2,1,49,Lucida Console|S30|-12,0,0,0,400,0,0,0,0,3,2,1,49,Lucida Console
o|ChangedMergeFont|1|String|-13,0,0,0,400,255,0,0,0,3,2,1,49,Lucida Console|S32|-13,0,0,0,400,255,0,0,0,3,2,1,49,Lucida Console
o|InsertedRemovedMergeFont|0|String|-14,0,0,0,400,0,0,1,0,3,2,1,49,Lucida Console|S33|-14,0,0,0,400,0,0,1,0,3,2,1,49,Lucida Console
o|FolderHistory|0, 0|String|C:\first|S35|C:\first
o|FolderHistory|1, 9|String|D:\second oldest|S54|D:\second oldest
o|FileHistory|0, 5|String|C:\a.txt|S60|C:\a.txt
o|FileHistory|1, 0|String|C:\b.txt|S65|C:\b.txt
o|UnchangedMergeFgnd|1|Long|32768|L51|32768
o|ChangedMergeFgnd|0|Long|8388736|L52|8388736
o|InsertedRemovedMergeFgnd|1|Long|128|L55|128
o2|IncludeFileFilter||String|*.txt;*.md|S75|*.txt;*.md
o2|UseIncludeFileFilter||Boolean|True|L64|1
o2|CopyFilesAutoFolderCreate||Boolean|True|L65|1
o2|PrintOnlyPagesWithChanges||Boolean|True|L66|1
o2|SelectRightChangesDefault||Boolean|True|L67|1
TABLE
)

# The script: one line per row, then the writes that must change nothing.
# cscript stops at no error (On Error Resume Next) and prints nothing of its
# own, so every line checks Err itself; the exit code counts the failures.
script="$E2E_DIR/options.vbs"
{
    cat <<'VBS'
Option Explicit
On Error Resume Next
Dim failures, got, status, o, o2
failures = 0
Sub Fail(text)
    WScript.Echo "FAIL: " & text
    failures = failures + 1
End Sub
' got: what was read back; status: the error of the writing and reading.
Sub Check(name, status, expected, typeName_)
    If status <> 0 Then
        Fail name & ": error " & Hex(status)
    ElseIf TypeName(got) <> typeName_ Then
        Fail name & ": " & TypeName(got) & " instead of " & typeName_
    ElseIf got <> expected Then
        Fail name & ": read " & got & " after " & expected
    End If
End Sub
Set o = CreateObject("Lumaro.Options")
If Err.Number <> 0 Then
    WScript.Echo "FAIL: Lumaro.Options could not be created: " & Hex(Err.Number)
    WScript.Quit 100
End If
Set o2 = CreateObject("Lumaro.Options2")
If Err.Number <> 0 Then
    WScript.Echo "FAIL: Lumaro.Options2 could not be created: " & Hex(Err.Number)
    WScript.Quit 100
End If
VBS
    while IFS='|' read -r object property indexes type value _ _; do
        member="$object.$property${indexes:+($indexes)}"
        case $type in
            String) literal="\"${value//\"/\"\"}\"" ;;
            Long) literal="CLng($value)" ;;
            Integer) literal="CInt($value)" ;;
            Double) literal="CDbl($value)" ;;
            *) literal=$value ;;
        esac
        echo "Err.Clear : got = Empty : $member = $literal : got = $member : Check \"$property${indexes:+($indexes)}\", Err.Number, $literal, \"$type\""
    done <<<"$table"
    cat <<'VBS'
' Values out of range and indexes outside the lists change nothing.
Err.Clear : o.IgnoreWhitespace = 3 : got = o.IgnoreWhitespace : Check "IgnoreWhitespace after 3", Err.Number, 2, "Integer"
Err.Clear : o.FilePrintTextScale = 201 : got = o.FilePrintTextScale : Check "FilePrintTextScale after 201", Err.Number, 50, "Integer"
Err.Clear : o.FilePrintLeftMargin = 100.5 : got = o.FilePrintLeftMargin : Check "FilePrintLeftMargin after 100.5", Err.Number, 100, "Double"
Err.Clear : o.FolderHistory(2, 0) = "E:\nowhere" : got = o.FolderHistory(2, 0) : Check "FolderHistory(2, 0)", Err.Number, "", "String"
Err.Clear : got = o.InsertedRemovedMergeFgnd(2) : Check "InsertedRemovedMergeFgnd(2)", Err.Number, -1, "Long"
Err.Clear : got = o.HistorySizes : Check "HistorySizes", Err.Number, 10, "Integer"
' An empty text is a text: it clears the entry.
Err.Clear : o.FindHistory(1) = "first" : o.FindHistory(1) = "" : got = o.FindHistory(1) : Check "FindHistory(1) after an empty text", Err.Number, "", "String"
' Errors of the dispatch layer reach the script.
Err.Clear : o.HistorySizes = 5
status = Err.Number
If status = 0 Then Fail "writing HistorySizes raised no error"
WScript.Echo "writing HistorySizes: error " & Hex(status)
' The dispatch exception's scode 0x800A017F: VBScript's error 383.
If Hex(status) <> "17F" Then Fail "writing HistorySizes raised " & Hex(status) & " instead of 17F"
Err.Clear : o.OpenViewLimit = "many"
If Err.Number = 0 Then Fail "a text for OpenViewLimit raised no error"
Err.Clear : got = o.OpenViewLimit : Check "OpenViewLimit after a text", Err.Number, 7, "Integer"
Set o = Nothing
Set o2 = Nothing
WScript.Echo "done, failures: " & failures
WScript.Quit failures
VBS
} >"$script"

cd "$E2E_TMP"
# Registration as an installer would run it.
e2e_start_lumaro /RegServer /NoSplash
e2e_wait_exit 30
[ -n "$(e2e_reg_query 'HKCR\Lumaro.Options\CLSID' '(Default)')" ] || e2e_fail "/RegServer did not register Lumaro.Options"
[ -n "$(e2e_reg_query 'HKCR\Lumaro.Options2\CLSID' '(Default)')" ] || e2e_fail "/RegServer did not register Lumaro.Options2"

# The script starts the program; released, the program ends and saves.
e2e_cscript "$script"
e2e_assert_eq "done, failures: 0" "$(grep '^done' "$E2E_SCRIPT_OUT")" \
    "script failures ($(grep '^FAIL' "$E2E_SCRIPT_OUT" | paste -sd'|'))"
e2e_wait_no_lumaro 30

values=$(e2e_reg_values "$key")
while IFS='|' read -r _ property indexes _ _ name data; do
    e2e_assert_eq "$data" "$(e2e_reg_data "$name" <<<"$values")" "$name after $property${indexes:+($indexes)}"
done <<<"$table"
# The writes that were refused left their options as they were.
e2e_assert_eq 2 "$(e2e_reg_data L15 <<<"$values")" "L15 (IgnoreWhitespace) after 3"
# FolderHistory(2, 0) would be the slot of FileHistory(0, 0).
e2e_assert_eq "You can type a filename here" "$(e2e_reg_data S55 <<<"$values")" "S55 after FolderHistory(2, 0)"

# A C++ client in its own process: the exact types through the marshalled
# IDispatch, a parameterised property, the refused write. Its write of
# FolderHistory(1, 4) is saved when the program it started ends.
e2e_client_start "${E2E_OPTIONS_CLIENT:?E2E_OPTIONS_CLIENT is not set}"
e2e_wait_exit 60 "$E2E_CLIENT_PID"
e2e_assert_eq "ok" "$(tr -d '\r' <"$E2E_CLIENT_OUT" | paste -sd'|')" "the C++ client's checks (exit code $E2E_EXIT_CODE)"
e2e_wait_no_lumaro 30
e2e_assert_eq 'C:\from the client' "$(e2e_reg_query "$key" S49)" "S49 after FolderHistory(1, 4) from the C++ client"
e2e_assert_eq 7 "$(e2e_reg_query "$key" L24)" "L24 (OpenViewLimit) kept by the second run"
