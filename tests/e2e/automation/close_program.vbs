' Asks a running program to close without confirmation; its objects go with it.
On Error Resume Next
Set o = CreateObject("Lumaro.Options")
o.ConfirmLumaroClose = False
Set app = CreateObject("Lumaro.Application")
WScript.Echo "visible " & app.Visible
WScript.Echo "close " & app.Close()
WScript.Echo "error " & Err.Number
WScript.Quit 0
