~VERSION INFORMATION
 VERS.                 2.0 :   CWLS LOG ASCII STANDARD - VERSION 2.0
 WRAP.                  NO :   ONE LINE PER DEPTH STEP
~Well Information Block
#MNEM.UNIT       VALUE/NAME          DESCRIPTION
#---------     -----------         ---------------
 STRT.M          1670.0            : START DEPTH
 STOP.M          1670.5            : STOP DEPTH
 STEP.M          0.25              : STEP
 NULL.           -999.25           : NULL VALUE
 COMP.           NORTH SEA CO.     : COMPANY
 WELL.           OUR WELL 2        : WELL
 FLD .           NORTH FIELD       : FIELD
 DATE.           12-JAN-2024       : LOG DATE
~Curve Information Block
 DEPT.M                            : 1  DEPTH
 GR  .GAPI       07 310 01 00      : 2  GAMMA RAY
 RHOB.G/C3                         : 3  BULK DENSITY
 NPHI.V/V                          : 4  NEUTRON POROSITY
~Parameter Information Block
 BHT .DEGC       35.5              : BOTTOM HOLE TEMPERATURE
 RMF .OHMM       0.216             : MUD FILTRATE RESISTIVITY
~Other Information
 Logged after a wiper trip.
~ASCII LOG DATA  DEPT GR RHOB NPHI
 1670.000   45.125   2.4500   0.2210
 1670.250   52.500   -999.25  0.2305
 1670.500   60.750   2.4712   0.2399
