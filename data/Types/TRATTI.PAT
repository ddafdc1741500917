; Korvine hatch patterns, in metres at hatch scale 1.
; Each is a line "*NAME,description" and a line for each family of parallel lines:
; angle, origin x, origin y, shift along the line, spacing, then any dashes (positive), gaps (negative) and dots (0).
; The spacing of the first family sets the automatic scale.
; Drawings refer to patterns by position: add new ones at the end.

*DIAGONALE,Linee a 45 gradi
45,0,0,0,4
*DIAGONALE_INVERSA,Linee a 135 gradi
135,0,0,0,4
*ORIZZONTALE,Linee orizzontali
0,0,0,0,4
*VERTICALE,Linee verticali
90,0,0,0,4
*GRIGLIA,Maglia quadrata
0,0,0,0,5
90,0,0,0,5
*INCROCIATO,Maglia diagonale
45,0,0,0,5
135,0,0,0,5
*SEMINATIVO,Solchi continui e interrotti
0,0,0,0,6
0,0,3,2,6,2,-2
*PRATO,Ciuffi d'erba
90,0,0,5,5,2.4,-7.6
45,.5,0,0,7.0710678119,1.8,-5.2710678119
135,-.5,0,0,7.0710678119,1.8,-5.2710678119
*VIGNETO,Filari con pali
0,0,0,0,6,6,-2
90,3,-1,0,8,2,-4
*FRUTTETO,Piante a sesto quadrato
0,-1,0,0,7,2,-5
90,0,-1,0,7,2,-5
*OLIVETO,Chiome a quinconce
0,0,0,5,5,2.4,-7.6
0,0,2.4,5,5,2.4,-7.6
90,0,0,5,5,2.4,-7.6
90,2.4,0,5,5,2.4,-7.6
*BOSCO,Alberi
0,-2,0,6,6,4,-8
45,-2,0,0,8.4852813742,2.8284271247,-5.6568542495
135,2,0,0,8.4852813742,2.8284271247,-5.6568542495
90,0,-1.6,6,6,1.6,-10.4
*ACQUA,Specchio d'acqua
0,0,0,6,5,6,-6
0,1.5,-1.2,6,5,3,-9
*SABBIA,Punti sfalsati
0,0,0,1.5,2.5,0,-3
*MURATURA,Corsi di mattoni
0,0,0,0,3
90,0,0,3,3,3,-3
