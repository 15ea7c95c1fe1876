' Changes the colours of changed, inserted and removed lines and hides the
' line numbers, in a running program; args(0) is the colour (a COLORREF).
On Error Resume Next
Set o = CreateObject("Lumaro.Options")
If Err.Number <> 0 Then
    WScript.Echo "FAIL: Lumaro.Options could not be created: " & Hex(Err.Number)
    WScript.Quit 100
End If
colour = CLng(WScript.Arguments(0))
o.ChangedFgnd = colour
o.InsertedFgnd = colour
o.RemovedFgnd = colour
o.ShowLineNumbers = False
WScript.Echo "colour " & o.ChangedFgnd & " " & o.InsertedFgnd & " " & o.RemovedFgnd
WScript.Echo "error " & Err.Number
WScript.Quit 0
