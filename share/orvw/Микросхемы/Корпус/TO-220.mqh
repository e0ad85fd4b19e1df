limbor-document 3 fragment
view 0 0 1 800 600
layer 0 3 "0"
textstyle 0 d1f2e0ede4e0f0f2edfbe9(123)1440000000000000f03f(8)474f535420747970652041(165)
seg -5 0 5 0 s1
seg 5 0 5 9.2 s1
seg 5 9.2 -5 9.2 s1
seg -5 9.2 -5 0 s1
seg -5 9.2 5 9.2 s1
seg 5 9.2 5 15.5 s1
seg 5 15.5 -5 15.5 s1
seg -5 15.5 -5 9.2 s1
circle 0 12.7 1.8 s1
seg -2.99 -13.5 -2.09 -13.5 s2
seg -2.09 -13.5 -2.09 0 s2
seg -2.09 0 -2.99 0 s2
seg -2.99 0 -2.99 -13.5 s2
seg -0.45 -13.5 0.45 -13.5 s2
seg 0.45 -13.5 0.45 0 s2
seg 0.45 0 -0.45 0 s2
seg -0.45 0 -0.45 -13.5 s2
seg 2.09 -13.5 2.99 -13.5 s2
seg 2.99 -13.5 2.99 0 s2
seg 2.99 0 2.09 0 s2
seg 2.09 0 2.09 -13.5 s2
text -3.36 3.7 0 1.6 1 0 t0 "TO-220"
end-of-document
