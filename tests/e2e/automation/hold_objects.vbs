' Creates objects and holds them until the test kills this client.
On Error Resume Next
Set app = CreateObject("Lumaro.Application")
Set f = app.CreateVisualFileComparison()
Set o = CreateObject("Lumaro.Options")
WScript.Echo "holding " & Err.Number
start = Timer
Do While Timer - start < 120
Loop
