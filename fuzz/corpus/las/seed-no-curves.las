~Version Information
 VERS.  2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
 WRAP.  NO  : One line per depth step
~Well Information
 NULL.  -999.25 : NULL VALUE
 WELL.  BROKEN-1 : WELL
~A
 100.0  1.0
