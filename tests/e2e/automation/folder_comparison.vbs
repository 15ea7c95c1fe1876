' Drives a folder comparison as another program would and writes what it
' reads, one fact a line. Arguments: first folder, second folder.
Option Explicit
On Error Resume Next
Dim args, app, d, w, failures, i, n, start, name
Set args = WScript.Arguments
failures = 0

Sub Check(what)
    If Err.Number <> 0 Then
        WScript.Echo "FAIL " & what & ": error " & Hex(Err.Number) & " " & Err.Description
        failures = failures + 1
        Err.Clear
    End If
End Sub

' Busy-waits (Wine's cscript has no Sleep) while the comparison runs.
Sub WaitWhileBusy()
    start = Timer
    Do While d.Busy And Timer - start < 60
    Loop
End Sub

Set app = CreateObject("Lumaro.Application")
Check "CreateObject Lumaro.Application"
Set d = app.CreateFolderComparison()
Check "CreateFolderComparison"
app.Visible = True
d.CompareFolders args(0), args(1)
Check "CompareFolders"
WaitWhileBusy
WScript.Echo "busy " & d.Busy & " error " & d.ComparisonError
n = d.NumberOfEntries
For i = 0 To n - 1
    name = d.FileEntryName(i, 0)
    If name = "" Then name = d.FileEntryName(i, 1)
    WScript.Echo "row " & d.FileEntryType(i, 0) & " " & d.FileEntryType(i, 1) & " " & name
Next
Check "rows"
WScript.Echo "folders " & d.FolderName(0) & "|" & d.FolderName(1)

WScript.Echo "select-changed " & d.SelectChangedFiles() & " " & d.ItemsSelected
For i = 0 To n - 1
    If d.Selected(i) Then WScript.Echo "selected " & d.FileEntryName(i, 0)
Next
WScript.Echo "compared " & d.CompareSelectedFiles()
d.DeselectAllFiles
WScript.Echo "deselected " & d.ItemsSelected
d.Selected(0) = True
WScript.Echo "select-one " & d.Selected(0) & " " & d.ItemsSelected
WScript.Echo "select-all " & d.SelectAllFiles() & " " & d.ItemsSelected
Check "selection"

' Out of range and read-only: neutral answers, no errors.
WScript.Echo "bad [" & d.FileEntryName(-1, 0) & "] " & d.FileEntryType(99999, 1) & " " & d.Selected(-5) & " " & _
             d.FileEntryType(2147483647, 0)
d.Busy = True
d.NumberOfEntries = 5
Check "out of range and read-only"

' Re-test, refresh and stop while running.
d.RetestSelected
WaitWhileBusy
d.Refresh
d.Stop
WaitWhileBusy
WScript.Echo "after-stop " & d.Busy
Check "re-test, refresh, stop"

' A folder comparison of the class factory has no view: neutral answers.
Set w = CreateObject("Lumaro.FolderComparison")
Check "CreateObject Lumaro.FolderComparison"
WScript.Echo "windowless " & w.NumberOfEntries & " " & w.SelectChangedFiles() & " " & w.Busy & " " & w.Visible & _
             " [" & w.FolderName(0) & "] " & w.CompareSelectedFiles()
Set w = Nothing
Check "windowless"

WScript.Echo "failures " & failures
Set d = Nothing
Set app = Nothing
WScript.Quit failures
