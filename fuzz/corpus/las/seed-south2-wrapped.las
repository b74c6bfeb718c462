~VERSION INFORMATION
 VERS.   2.0 : CWLS log ASCII Standard -VERSION 2.0
 WRAP.   YES : Multiple lines per depth step
~WELL INFORMATION BLOCK
 STRT.FT   3000.0 : START
 STOP.FT   3001.0 : STOP
 STEP.FT      0.5 : STEP
 NULL.     -9999  : NULL VALUE
 WELL.  SOUTH RIDGE 2 : WELL
 SRVC.  ACME WIRELINE : SERVICE COMPANY
~CURVE INFORMATION BLOCK
 DEPT.FT        : Depth
 GR  .API       : Gamma ray
 DT  .US/F      : Sonic transit time
 RHOB.G/C3      : Bulk density
 NPHI.V/V       : Neutron porosity
 CALI.IN        : Caliper
 SP  .MV        : Spontaneous potential
~ASCII
 3000.0
   88.25  101.5  2.351
   0.281  8.50  -42.0
 3000.5
   91.75  -9999  2.360
   0.275  8.55  -41.5
 3001.0
   79.00  99.25  2.402
   0.262  8.60  -40.0
