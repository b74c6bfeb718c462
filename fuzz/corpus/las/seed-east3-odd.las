~version information
 vers.   2.0 :   cwls log ascii standard - version 2.0
 wrap.   NO  :   one line per depth step
~well information
# a header comment in the middle of a section
 strt .m      812.0      : start depth
 stop .m      814.0      : stop depth
 step .m        0.5      : step
 null .   -999.2500      : null value
 well .  EAST-3 (side track)  : well name
 comp .  Müller & Søns Drilling : company (ISO 8859-1 text)
 date .  14/06/2023 : date
 this line has neither a dot nor a colon
~parameter information
 ekb  .m   123.4 : kelly bushing
~curve information
 dept .m     :  depth
 gr   .gapi  :  gamma ray
 rt   .ohmm  :  true resistivity
~other
Curves converted from the 1998 paper log.
~a
812.0	55.5	2.25
812.5	57.0	2.50
813.0	-999.2500	2.75
813.5	61.25
814.0	64.0	3.25
