# Writes OUT, the checksum ccache reads in place of a precompiled header
# (CCACHE_PCH_EXTSUM). A compiled header differs byte for byte between two
# builds of the same sources, so hashing it would miss every time; what the
# header gives its users is its preprocessed text with every macro, so that
# is what is hashed, with the compiler's version and the flags. Paths of the
# tree are left out of the flags, so another clone of the same sources reads
# the same sum and reuses what this one compiled.
#
# Run as: cmake -DCXX=... -DHEADER=... -DFLAGS=a|b|c -DTOP=... -DBUILD=... -DOUT=... -P
string(REPLACE "|" ";" FLAGS "${FLAGS}")
execute_process(COMMAND ${CXX} --version OUTPUT_VARIABLE _version RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${CXX} --version failed")
endif()
execute_process(COMMAND ${CXX} ${FLAGS} -x c++-header -E -P -dD ${HEADER}
                OUTPUT_FILE ${OUT}.text RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  file(REMOVE ${OUT}.text)
  message(FATAL_ERROR "preprocessing ${HEADER} failed")
endif()
file(SHA256 ${OUT}.text _text)
file(REMOVE ${OUT}.text)
string(REPLACE "${BUILD}" "<build>" _flags "${FLAGS}")
string(REPLACE "${TOP}" "<top>" _flags "${_flags}")
string(SHA256 _sum "${_version}\n${_flags}\n${_text}\n")
file(WRITE ${OUT} "${_sum}\n")
