' The Application's window members and ActiveDocument, on a program the user
' started. Writes one fact a line; waits for the test between steps.
' Arguments: the file the test creates when it has looked at a step.
Option Explicit
On Error Resume Next
Dim args, app, f1, f2, failures, fso, step
Set args = WScript.Arguments
Set fso = CreateObject("Scripting.FileSystemObject")
failures = 0
step = 0

Sub Check(what)
    If Err.Number <> 0 Then
        WScript.Echo "FAIL " & what & ": error " & Hex(Err.Number) & " " & Err.Description
        failures = failures + 1
        Err.Clear
    End If
End Sub

' Tells the test a step is ready and waits (busy: no Sleep in Wine's
' cscript) until it has looked: it creates the file args(0) & step.
Sub Await(what)
    Dim start
    step = step + 1
    WScript.Echo "step " & step & " " & what
    start = Timer
    Do While Not fso.FileExists(args(0) & step) And Timer - start < 60
    Loop
End Sub

Set app = CreateObject("Lumaro.Application")
Check "CreateObject Lumaro.Application"
WScript.Echo "visible " & app.Visible
Set f1 = app.CreateVisualFileComparison()
f1.SetPanelTitles "One", "First"
Set f2 = app.CreateVisualFileComparison()
f2.SetPanelTitles "Two", "Second"
WScript.Echo "active-is-second " & (app.ActiveDocument Is f2)
Set app.ActiveDocument = f1
WScript.Echo "active-is-first " & (app.ActiveDocument Is f1)
Check "ActiveDocument"
Await "first-active"

app.Restore
app.Left = 20
app.Top = 40
app.Width = 800
app.Height = 600
WScript.Echo "placement " & app.Left & " " & app.Top & " " & app.Width & " " & app.Height
Await "placed"
app.Minimize
Await "minimized"
app.Restore
WScript.Echo "restored " & app.Left & " " & app.Top & " " & app.Width & " " & app.Height
Await "restored"
app.Maximize
Await "maximized"
app.Restore
Await "restored again"
app.Visible = False
WScript.Echo "hidden " & app.Visible
Await "hidden"
app.Activate
WScript.Echo "activated " & app.Visible
Check "window members"
WScript.Echo "failures " & failures
Set f1 = Nothing
Set f2 = Nothing
Set app = Nothing
WScript.Quit failures
