# LAS file exported from a field logging unit; first line is a comment
~Version Information
 VERS.                          2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
 WRAP.                          NO  : One line per depth step
~Well Information
#MNEM.UNIT              DATA                       DESCRIPTION
#----.----      ----------------------      -------------------------
 STRT.M                       1500.0000 : START DEPTH
 STOP.M                       1502.0000 : STOP DEPTH
 STEP.M                          0.2500 : STEP
 NULL.                         -999.25  : NULL VALUE
 COMP.          NORTHERN PETROLEUM LTD. : COMPANY
 WELL.                          NORTH-7 : WELL
 FLD .                     GREEN VALLEY : FIELD
 LOC .         12-34-056-07W5 : LOCATION
 DATE.              2023-06-14 10:42:00 : LOG DATE (time holds a colon)
 UWI .           100123405607W500       : UNIQUE WELL ID

~Curve Information
#MNEM.UNIT      API CODE      CURVE DESCRIPTION
 DEPT.M                       :  1  Measured depth
 GR  .GAPI      45 310 01 00  :  2  Gamma ray
 RHOB.K/M3      45 350 02 00  :  3  Bulk density
	NPHI.V/V      42 890 00 00  :  4  Neutron porosity (tab-indented line)
 ILD .OHMM      07 120 46 00  :  5  Deep induction
~Parameter Information
 BHT .DEGC                     67.5 : Bottom hole temperature
 MUD .             Water based      : Mud type
~Other
 Casing shoe at 1480 m.  Logged upward at 9 m/min.
 Repeat section omitted.
~A  DEPTH     GR        RHOB      NPHI     ILD
 1500.00   45.20   2450.00   0.2210   12.500
 1500.25   52.80   2461.50   0.2305   11.250
# a noisy interval follows
 1500.50   61.40   -999.25   0.2399   10.125

 1500.75   66.10   2472.10   0.2501  -999.25
 1501.00   70.00   2480.00   0.2600    9.875
 1501.25   58.30   2490.25   0.2412    9.500
 1501.50   49.90   2501.00   0.2333   10.750
 1501.75   47.15   2498.80   0.2290   11.125
 1502.00   44.00   2495.00   0.2250   12.000
