~Version
VERS. 2.0 : CWLS LAS 2.0
WRAP. YES : multiple lines per depth step
~Well
STRT.FT 100.0 : start
STOP.FT 101.0 : stop
STEP.FT 0.5 : step
NULL. -999.25 : null
~Curve
DEPT.FT : depth
GR.API : gamma
DT.US/F : sonic
ILD.OHMM : deep resistivity
CALI.IN : caliper
~A
100.0
  40.0 90.5 12.5
  8.5
100.5
  41.0 91.5 -999.25
  8.6
101.0
  42.0 92.5
