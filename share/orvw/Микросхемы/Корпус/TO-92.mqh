limbor-document 3 fragment
view 0 0 1 800 600
layer 0 3 "0"
textstyle 0 d1f2e0ede4e0f0f2edfbe9(123)1440000000000000f03f(8)474f535420747970652041(165)
arc 0 0 2.4 332.72 207.28 1 s1
seg -2.1331 -1.1 2.1331 -1.1 s1
circle -1.27 0 0.3 s2
circle 0 0 0.3 s2
circle 1.27 0 0.3 s2
text -1.75 -2.8 0 1 1 0 t0 "TO-92"
end-of-document
