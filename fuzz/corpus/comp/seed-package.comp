#COMPLETION
#Well-01
#Main string
#Invalid
Tubing	,Tubing 2 7/8"	,0	,1500.25
  Packer 	,Packer 7"	,1500.25	,1502.5
Gauge	,Gauge‚ Memory	,1502.5	,1503
Plug‚ lower	,	,1600	,1601.123456789
Ünïcode ñame	,Tubing 2 7/8"	,0.1	,-999.25
