' Thousands of calls (about thirty a round) with arguments no member should choke on, some while a
' folder comparison runs. Writes "warm" after the first round and "done" at
' the end, then waits for the test each time (it measures the server's
' memory). Arguments: a file, a folder, a big folder tree, the test's file.
Option Explicit
On Error Resume Next
Dim args, app, f, d, o, fso, i, r, longPath, answered, rounds
Set args = WScript.Arguments
Set fso = CreateObject("Scripting.FileSystemObject")
longPath = "C:\" & String(10000, "a") & ".txt"

Sub Await(what)
    Dim start
    WScript.Echo what
    start = Timer
    Do While Not fso.FileExists(args(3) & what) And Timer - start < 60
    Loop
End Sub

Set app = CreateObject("Lumaro.Application")
Set f = CreateObject("Lumaro.FileComparison")
Set o = CreateObject("Lumaro.Options")
Set d = app.CreateFolderComparison()
If Err.Number <> 0 Then WScript.Echo "FAIL create " & Hex(Err.Number) : WScript.Quit 1

Sub Round()
    On Error Resume Next  ' a Sub does not inherit it: each bad call must not end the round
    r = f.CompareFiles(args(0), args(0), -1, 0, 0)
    r = f.GetLineData(5, 0) : r = f.GetLineData(0, -1) : r = f.GetLineData(0, 2147483647)
    r = f.GetLineData(Null, 0) : Err.Clear
    r = f.GetLineState(Empty, Empty) : r = f.GetLineLength("seven", 1) : Err.Clear
    r = f.GetChangeStartLine(-2147483647, -1) : r = f.GetChangeLength(1, 2147483647)
    r = f.CompareFiles(longPath, longPath, -1, 0, 0)
    r = f.CompareFiles(args(1), args(0), 2147483647, 99, -1)
    r = f.CompareFiles("", Null, -5, 0, 0) : Err.Clear
    r = f.CompareFiles2(args(0), "Z:\no\such\file.txt")
    r = d.FileEntryName(-1, -1) : r = d.FileEntryType(2147483647, 32767) : r = d.Selected(-1)
    d.Selected(99999) = True
    r = d.FolderName(-32768) : d.FolderName(5) = longPath
    r = o.FolderHistory(2, 0) & o.FindHistory(-1) & o.UnchangedMergeFgnd(7)
    o.IgnoreWhitespace = 3 : o.FilePrintLeftMargin = 100.5 : o.OpenViewLimit = -4
    o.FileFilter = Null : Err.Clear
    o.HistorySizes = 5 : Err.Clear
    r = o.IgnoreWhitespace("x") : Err.Clear
    r = app.NoSuchMember : Err.Clear
    Set app.ActiveDocument = o : Set app.ActiveDocument = Nothing
    Err.Clear
End Sub

' Calls while a folder comparison runs.
d.CompareFolders args(2), args(2)
For i = 1 To 20
    r = d.NumberOfEntries : r = d.FileEntryName(i, 0) : r = d.SelectAllFiles() : r = d.Busy
    d.RetestSelected
Next
d.Stop
Err.Clear

rounds = 0
For i = 1 To 10
    Round
    rounds = rounds + 1
Next
Await "warm"
For i = 1 To 90
    Round
    rounds = rounds + 1
Next
r = f.CompareFiles(args(0), args(0), -1, 0, 0)
answered = f.GetNumberOfChanges()
WScript.Echo "rounds " & rounds & " answered " & answered & " err " & Err.Number
Await "done"
Set d = Nothing
Set f = Nothing
Set o = Nothing
Set app = Nothing
WScript.Quit 0
