' Times reading a comparison through automation from another process: one
' GetLineData round trip (the mean of a thousand) and reading every line of
' the first file. Arguments: first file, second file.
Option Explicit
Dim args, f, r, i, n, start, oneCall, allLines, total
Set args = WScript.Arguments
Set f = CreateObject("Lumaro.FileComparison")
start = Timer
r = f.CompareFiles(args(0), args(1), -1, 0, 0)
WScript.Echo "compare " & FormatNumber(Timer - start, 3) & " s (error " & r & ", " & f.GetNumberOfChanges() & " blocks)"
start = Timer
For i = 1 To 1000
    r = f.GetLineData(0, i)
Next
oneCall = (Timer - start) / 1000
WScript.Echo "GetLineData round trip " & FormatNumber(oneCall * 1000, 3) & " ms"
n = f.GetNumberOfLines(0)
total = 0
start = Timer
For i = 0 To n - 1
    total = total + Len(f.GetLineData(0, i))
    If (i + 1) Mod 20000 = 0 Then WScript.Echo "  " & (i + 1) & " lines in " & FormatNumber(Timer - start, 2) & " s"
Next
allLines = Timer - start
WScript.Echo "all " & n & " lines " & FormatNumber(allLines, 2) & " s (" & total & " characters)"
Set f = Nothing
