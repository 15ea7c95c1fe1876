' Drives a file comparison as another program would and writes what it
' reads, one fact a line, for the test to hold against lumaro-diff.
' Arguments: first file, second file, a missing file, a folder.
Option Explicit
On Error Resume Next
Dim args, app, f, failures, flagSets, s, r, n, b, side, line
Set args = WScript.Arguments
failures = 0

Sub Check(what)
    If Err.Number <> 0 Then
        WScript.Echo "FAIL " & what & ": error " & Hex(Err.Number) & " " & Err.Description
        failures = failures + 1
        Err.Clear
    End If
End Sub

Function Shown(text)
    Shown = Replace(Replace(text, vbCr, "\r"), vbLf, "\n")
End Function

Set app = CreateObject("Lumaro.Application")
Check "CreateObject Lumaro.Application"
If Not IsObject(app) Then WScript.Quit 2
WScript.Echo "started-visible " & app.Visible
Set f = app.CreateVisualFileComparison()
Check "CreateVisualFileComparison"
WScript.Echo "before " & f.GetNumberOfChanges() & " " & f.GetComparisonResult() & " " & f.GetNumberOfLines(0)

' Expand tabs, ignore whitespace, ignore case: as lumaro-diff's options.
flagSets = Array(Array(-1, 0, 0), Array(4, 0, 0), Array(-1, 1, 0), Array(-1, 2, 0), Array(-1, 0, 1))
For Each s In flagSets
    r = f.CompareFiles(args(0), args(1), s(0), s(1), s(2))
    Check "CompareFiles"
    WScript.Echo "flags " & s(0) & " " & s(1) & " " & s(2) & " error " & r & " result " & f.GetComparisonResult()
    n = f.GetNumberOfChanges()
    For b = 0 To n - 1
        WScript.Echo "block " & f.GetChangeStartLine(0, b) & " " & f.GetChangeStartLine(1, b) & " " & _
                     f.GetChangeLength(0, b) & " " & f.GetChangeLength(1, b)
    Next
Next

' CompareFiles2 takes its rules from the options, set here as a user would.
Dim o
Set o = CreateObject("Lumaro.Options")
o.IgnoreWhitespace = 1
o.IgnoreCase = True
r = f.CompareFiles2(args(0), args(1))
Check "CompareFiles2"
WScript.Echo "options " & o.IgnoreWhitespace & " " & o.IgnoreCase & " error " & r
n = f.GetNumberOfChanges()
For b = 0 To n - 1
    WScript.Echo "block2 " & f.GetChangeStartLine(0, b) & " " & f.GetChangeStartLine(1, b) & " " & _
                 f.GetChangeLength(0, b) & " " & f.GetChangeLength(1, b)
Next
Set o = Nothing

r = f.CompareFiles(args(0), args(1), -1, 0, 0)
For side = 0 To 1
    For line = 0 To f.GetNumberOfLines(side) - 1
        WScript.Echo "line " & side & " " & line & " " & f.GetLineState(side, line) & " " & _
                     f.GetLineLength(side, line) & " [" & Shown(f.GetLineData(side, line)) & "]"
    Next
Next
Check "line queries"

' Arguments out of range answer -1 or an empty string, never an error.
WScript.Echo "bad " & f.GetLineState(2, 0) & " " & f.GetLineState(0, -1) & " " & f.GetLineLength(0, 100000) & " " & _
             f.GetChangeStartLine(0, 99) & " " & f.GetChangeLength(-1, 0) & " " & f.GetNumberOfLines(7) & _
             " [" & f.GetLineData(0, 2147483647) & "]"
Check "out-of-range queries"

' Two missing files, and a folder for a file: the engine's error codes.
r = f.CompareFiles(args(2), args(2) & "2", -1, 0, 0)
WScript.Echo "missing " & r & " " & f.GetComparisonError() & " " & f.GetNumberOfChanges()
Check "failing comparisons"

' A document of the class factory has no window: its failures are answered,
' not shown in a message box that would hold the caller up.
Dim w
Set w = CreateObject("Lumaro.FileComparison")
Check "CreateObject Lumaro.FileComparison"
WScript.Echo "windowless " & w.GetNumberOfChanges() & " " & w.Visible
r = w.CompareFiles(args(3), args(0), -1, 0, 0)
WScript.Echo "folder " & r & " " & w.GetComparisonError()
r = w.CompareFiles(args(0), args(0), -1, 0, 0)
WScript.Echo "identical " & r & " " & w.GetNumberOfChanges() & " " & w.GetComparisonResult()
Set w = Nothing
Check "windowless document"

' A string where a number belongs is the caller's error, reported as such.
r = f.GetLineState("x", 0)
WScript.Echo "type-mismatch " & Hex(Err.Number)
Err.Clear

' The window: titles, then position and size, checked by the test.
r = f.CompareFiles(args(0), args(1), -1, 0, 0)
f.SetPanelTitles "Left Title", "Right Title"
Check "SetPanelTitles"
app.Visible = True
app.Left = 40
app.Top = 30
app.Width = 900
app.Height = 700
Check "window placement"
WScript.Echo "visible " & app.Visible & " " & f.Visible
WScript.Echo "placement " & app.Left & " " & app.Top & " " & app.Width & " " & app.Height
WScript.Echo "failures " & failures
WScript.Echo "ready"

' Waits (busy: Wine's cscript has no Sleep) until the test has looked.
Dim fso, start
Set fso = CreateObject("Scripting.FileSystemObject")
start = Timer
Do While Not fso.FileExists(args(4)) And Timer - start < 60
Loop
' Lets go of everything (WScript.Quit alone would leave the server holding them).
Set f = Nothing
Set app = Nothing
WScript.Quit failures
